#include "uKvError.h"

void TKvError::SetWindowsError(uint32_t aErrCode) {
  theErrCode = kveWindows;
  theWinErrCode = aErrCode;
  theDescriptionValid = false;
}

void TKvError::SetWindowsLastError() { SetWindowsError(KvLastSystemError()); }

void TKvError::SetError(TKvErrorCode aError) {
  theErrCode = aError;
  theDescriptionValid = false;
}

void TKvError::SetOK() { SetError(kveOK); }

bool TKvError::IsError() const {
  if (theErrCode == kveWindows) return theWinErrCode != 0;
  return theErrCode != kveOK;
}

const String& TKvError::Description() {
  // The text is built anew on every read while the object is marked invalid.
  if (!theDescriptionValid) {
    theDescription = theErrCode == kveWindows ? KvSystemErrorMessage(theWinErrCode) : String();
  }
  return theDescription;
}
