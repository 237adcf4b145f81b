/*
 * Creates a panel with NewFormat and puts it in the list only through AddFormat.
 */
#pragma once
#include "uIFormat.h"

struct IFormats : public IUnknown {
  ARP_RESERVED_SLOT(3);
  ARP_RESERVED_SLOT(4);
  ARP_RESERVED_SLOT(5);
  virtual HRESULT __stdcall NewFormat(IFormat** aResult) = 0;  // 6: not yet in the list
  virtual HRESULT __stdcall AddFormat(IFormat* aFormat) = 0;   // 7
};
