/*
 * Keeps each error text as UTF-16 and as UTF-8, both filled at construction, so that what()
 * returns a pointer without converting. The derived classes inherit both constructors and add no
 * members; they differ only in which handlers catch them.
 */
#pragma once
// Root of the system's exceptions: a UTF-16 message, and what() for 8-bit consumers.
#include <exception>
#include <string>

#include "RtlString.h"

class Exception : public std::exception {
 public:
  explicit Exception(String aMessage);
  explicit Exception(std::string_view aUtf8Message);
  const String& Message() const noexcept { return fMessage; }
  const char* what() const noexcept override { return fWhat.c_str(); }

 private:
  // Must stay declared before fWhat, which one constructor builds from it.
  String fMessage;
  std::string fWhat;
};

// The run-time library's own failures.
class EListError : public Exception { using Exception::Exception; };
class EConvertError : public Exception { using Exception::Exception; };
class EInvalidCast : public Exception { using Exception::Exception; };
class EStreamError : public Exception { using Exception::Exception; };
// Handlers for EStreamError catch this too.
class EReadError : public EStreamError { using EStreamError::EStreamError; };
class EWriteError : public EStreamError { using EStreamError::EStreamError; };
class EFOpenError : public EStreamError { using EStreamError::EStreamError; };
