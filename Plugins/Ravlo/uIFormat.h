/*
 * Lets the plug-in fill in a host panel: its project, material, size, quantity, name and edge
 * bands. A panel comes from IFormats::NewFormat and enters the list only with AddFormat. Reserved
 * slots hold the numbering, so the called methods stay at their offsets.
 */
#pragma once
#include "uIBanding.h"
#include "uIMaterial.h"
#include "uIProject.h"

// One panel of the host; lengths in hundredths of a millimetre.
struct IFormat : public IUnknown {
  ARP_RESERVED_SLOT(3);
  ARP_RESERVED_SLOT(4);
  ARP_RESERVED_SLOT(5);
  virtual HRESULT __stdcall SetProject(IProject* aProject) = 0;  // 6
  ARP_RESERVED_SLOT(7);
  // A panel 600 mm long is passed as 60000.
  virtual HRESULT __stdcall SetLength(int32_t aLength) = 0;  // 8
  ARP_RESERVED_SLOT(9);
  virtual HRESULT __stdcall SetWidth(int32_t aWidth) = 0;  // 10
  ARP_RESERVED_SLOT(11);
  virtual HRESULT __stdcall SetQuantity(int32_t aQuantity) = 0;  // 12
  ARP_RESERVED_SLOT(13);
  ARP_RESERVED_SLOT(14);
  ARP_RESERVED_SLOT(15);
  virtual HRESULT __stdcall SetActive(Boolean aActive) = 0;  // 16
  ARP_RESERVED_SLOT(17);
  ARP_RESERVED_SLOT(18);
  ARP_RESERVED_SLOT(19);
  virtual HRESULT __stdcall SetName(BSTR aName) = 0;  // 20
  ARP_RESERVED_SLOT(21);
  ARP_RESERVED_SLOT(22);
  ARP_RESERVED_SLOT(23);
  ARP_RESERVED_SLOT(24);
  ARP_RESERVED_SLOT(25);
  ARP_RESERVED_SLOT(26);
  ARP_RESERVED_SLOT(27);
  ARP_RESERVED_SLOT(28);
  ARP_RESERVED_SLOT(29);
  virtual HRESULT __stdcall SetMaterial(IMaterial* aMaterial) = 0;  // 30
  ARP_RESERVED_SLOT(31);
  ARP_RESERVED_SLOT(32);
  ARP_RESERVED_SLOT(33);
  ARP_RESERVED_SLOT(34);
  // Hands out the object on which the four sides' bands are set; by COM convention the caller
  // releases the reference.
  virtual HRESULT __stdcall GetBanding(IBanding** aResult) = 0;  // 35
};
