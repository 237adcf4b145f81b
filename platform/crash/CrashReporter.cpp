#include "CrashReporter.h"

#include <exception>

#include "rtl/Exception.h"

namespace {
std::vector<TCrashReport> gReports;

String CurrentExceptionMessage() {
  std::exception_ptr current = std::current_exception();
  if (!current) return u"Unknown exception";
  try {
    std::rethrow_exception(current);
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return Utf8ToString(e.what());
  } catch (...) {
    return u"Unknown exception";
  }
}
}  // namespace

void HandleException(TExceptType, const void*, void*, bool aCanContinue) {
  try {
    // Keep the latest reports only; a host that loops on a failing call must not grow this without bound.
    if (gReports.size() >= 64) gReports.erase(gReports.begin());
    gReports.push_back({CurrentExceptionMessage(), aCanContinue});
  } catch (...) {
    // Out of memory while reporting: the report is lost, the host must still go on.
  }
}

const std::vector<TCrashReport>& CrashReports() { return gReports; }

void ClearCrashReports() { gReports.clear(); }
