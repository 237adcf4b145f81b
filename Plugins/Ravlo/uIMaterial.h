/*
 * Reads a host material's properties; the slots declared here offer no way to change them.
 */
#pragma once
#include "uICommon.h"

struct IMaterial : public IUnknown {
  virtual HRESULT __stdcall GetId(int64_t* aResult) = 0;  // 3
  ARP_RESERVED_SLOT(4);
  virtual HRESULT __stdcall GetName(BSTR* aResult) = 0;  // 5
  ARP_RESERVED_SLOT(6);
  virtual HRESULT __stdcall GetKind(TMaterialKind* aResult) = 0;  // 7
  ARP_RESERVED_SLOT(8);
  virtual HRESULT __stdcall GetWidth(uint32_t* aResult) = 0;  // 9
  ARP_RESERVED_SLOT(10);
  // Unsigned, while IArdeno::NewMaterial takes the thickness as int32_t.
  virtual HRESULT __stdcall GetThickness(uint32_t* aResult) = 0;  // 11
};
