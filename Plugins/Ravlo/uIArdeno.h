#pragma once
#include "uIBands.h"
#include "uIMaterials.h"
#include "uIProjects.h"

struct IArdeno : public IUnknown {
  ARP_RESERVED_SLOT(3);
  ARP_RESERVED_SLOT(4);
  ARP_RESERVED_SLOT(5);
  ARP_RESERVED_SLOT(6);
  virtual HRESULT __stdcall GetMaterials(IMaterials** aResult) = 0;  // 7
  virtual HRESULT __stdcall GetBands(IBands** aResult) = 0;          // 8
  ARP_RESERVED_SLOT(9);
  ARP_RESERVED_SLOT(10);
  virtual HRESULT __stdcall GetProjects(IProjects** aResult) = 0;  // 11
  ARP_RESERVED_SLOT(12);
  ARP_RESERVED_SLOT(13);
  ARP_RESERVED_SLOT(14);
  virtual HRESULT __stdcall GetUseProjects(Boolean* aResult) = 0;  // 15
  ARP_RESERVED_SLOT(16);
  ARP_RESERVED_SLOT(17);
  ARP_RESERVED_SLOT(18);
  // Creates a host material (called with aKind 2 and aFlags 0) or answers nil.
  virtual HRESULT __stdcall NewMaterial(BSTR aName, int32_t aKind, int32_t aFlags, int32_t aThickness,
                                        IMaterial** aResult) = 0;  // 19
  // Creates a host band (called with 0, 0, aWidth, 0) or answers nil.
  virtual HRESULT __stdcall NewBand(BSTR aName, int32_t aArg2, int32_t aArg3, int32_t aWidth, int32_t aArg5,
                                    IBand** aResult) = 0;  // 20
  ARP_RESERVED_SLOT(21);
  ARP_RESERVED_SLOT(22);
  ARP_RESERVED_SLOT(23);
  // A length in hundredths of a millimetre as the host shows it (called with aMode 1).
  virtual HRESULT __stdcall FormatLength(double aValue, int32_t aMode, BSTR* aResult) = 0;          // 24
  virtual HRESULT __stdcall FormatLengthWithUnit(double aValue, int32_t aMode, BSTR* aResult) = 0;  // 25
};
