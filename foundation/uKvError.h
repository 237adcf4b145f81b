#pragma once
// The outcome of an operation that reports errors by object rather than by exception:
// an error code of the library's own, or an operating-system error number with its message.
#include <cstdint>

#include "rtl/RtlString.h"

enum TKvErrorCode : uint8_t {
  kveWindows,
  kveOK,
  kveFailed,
  kveCannotInitialize,
  kveCannotRead,
  kveCannotWrite,
  kveCannotGetHostName,
  kveCannotSelect,
  kveCannotSetOption,
  kveCannotCreate,
  kveCannotGetHostByName,
  kveCannotConnect,
  kveCannotBind,
  kveCannotListen,
  kveConnectionClosed
};

class TKvError {
 public:
  TKvErrorCode ErrCode() const { return theErrCode; }
  uint32_t WinErrCode() const { return theWinErrCode; }

  void SetWindowsError(uint32_t aErrCode);
  void SetWindowsLastError();  // the calling thread's last error
  void SetError(TKvErrorCode aError);  // keeps WinErrCode
  void SetOK();

  bool IsError() const;
  // The system's message for an operating-system error; empty for every other code
  // and when the system has no text.
  const String& Description();

 private:
  TKvErrorCode theErrCode = kveOK;
  uint32_t theWinErrCode = 0;
  String theDescription;
  bool theDescriptionValid = true;
};

// The system's message text for an error number, without its trailing line break;
// empty when it has none.
String KvSystemErrorMessage(uint32_t aErrCode);
// The calling thread's last operating-system error number.
uint32_t KvLastSystemError();
