/*
 * Gives access to the host's materials by index or by identifier, starting at slot 16 after
 * thirteen reserved ones.
 */
#pragma once
#include "uIMaterial.h"

struct IMaterials : public IUnknown {
  ARP_RESERVED_SLOT(3);
  ARP_RESERVED_SLOT(4);
  ARP_RESERVED_SLOT(5);
  ARP_RESERVED_SLOT(6);
  ARP_RESERVED_SLOT(7);
  ARP_RESERVED_SLOT(8);
  ARP_RESERVED_SLOT(9);
  ARP_RESERVED_SLOT(10);
  ARP_RESERVED_SLOT(11);
  ARP_RESERVED_SLOT(12);
  ARP_RESERVED_SLOT(13);
  ARP_RESERVED_SLOT(14);
  ARP_RESERVED_SLOT(15);
  virtual HRESULT __stdcall GetCount(int32_t* aResult) = 0;                   // 16
  virtual HRESULT __stdcall GetItem(int32_t aIndex, IMaterial** aResult) = 0;  // 17
  // Takes the 64-bit value that IMaterial::GetId yields; an identifier narrowed to 32 bits could
  // miss its material.
  virtual HRESULT __stdcall FindById(int64_t aId, IMaterial** aResult) = 0;    // 18
};
