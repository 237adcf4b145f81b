#pragma once
// The crash reporter's exception handler. Every interface wrapper hands it the
// exception it is handling before turning it into a result code, so that the user
// learns of the fault while the host goes on.
#include <vector>

#include "rtl/RtlString.h"

enum TExceptType : uint8_t { etNormal = 0, etFrozen = 1, etHidden = 2 };

// With aCanContinue True and the other arguments zero or nil, reports the exception
// that is being handled at the moment of the call. Never raises.
void HandleException(TExceptType aExceptType = etNormal, const void* aExceptObject = nullptr,
                     void* aExceptAddr = nullptr, bool aCanContinue = false);

// What the handler has reported in this module, oldest first.
struct TCrashReport {
  String Message;
  bool CanContinue;
};
const std::vector<TCrashReport>& CrashReports();
void ClearCrashReports();
