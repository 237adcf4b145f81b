#pragma once
// Operating-system failures (Windows only): the error number with the system's message.
#include <cstdint>

#include "Exception.h"

class EOSError : public Exception {
 public:
  EOSError(uint32_t aErrorCode, String aMessage) : Exception(std::move(aMessage)), fErrorCode(aErrorCode) {}
  uint32_t ErrorCode() const { return fErrorCode; }

 private:
  uint32_t fErrorCode;
};

// The system's text for an error number (language neutral), without its trailing line break.
String SysErrorMessage(uint32_t aErrorCode);
// Raises EOSError for the calling thread's last error.
[[noreturn]] void RaiseLastOSError();
