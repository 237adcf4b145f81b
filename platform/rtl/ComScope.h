#pragma once
// COM on this thread while the scope lives. A thread that already runs COM in another
// apartment model (a host may) keeps it, and COM is still usable there.
#include <objbase.h>

class TComScope {
 public:
  TComScope() : fResult(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~TComScope() {
    if (SUCCEEDED(fResult)) CoUninitialize();
  }
  TComScope(const TComScope&) = delete;
  TComScope& operator=(const TComScope&) = delete;
  bool Usable() const { return SUCCEEDED(fResult) || fResult == RPC_E_CHANGED_MODE; }

 private:
  HRESULT fResult;
};
