/*
 * Assigns bands to a panel's four sides through the even slots 4 to 10; the reserved odd slots
 * keep those offsets fixed.
 */
#pragma once
#include "uIBand.h"

struct IBanding : public IUnknown {
  ARP_RESERVED_SLOT(3);
  virtual HRESULT __stdcall SetTop(IBand* aBand) = 0;  // 4
  ARP_RESERVED_SLOT(5);
  virtual HRESULT __stdcall SetBottom(IBand* aBand) = 0;  // 6
  ARP_RESERVED_SLOT(7);
  virtual HRESULT __stdcall SetLeft(IBand* aBand) = 0;  // 8
  ARP_RESERVED_SLOT(9);
  virtual HRESULT __stdcall SetRight(IBand* aBand) = 0;  // 10
};
