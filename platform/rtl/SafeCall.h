#pragma once
// A host call's failing HRESULT becomes an exception in our code.
#include <windows.h>

#include "Exception.h"

class ESafecallException : public Exception {
 public:
  explicit ESafecallException(HRESULT aResult);
  HRESULT Result() const { return fResult; }

 private:
  HRESULT fResult;
};

inline void SafeCall(HRESULT aResult) {
  if (FAILED(aResult)) throw ESafecallException(aResult);
}
