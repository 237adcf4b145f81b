/*
 * Creates and frees the one module-wide application object behind a nesting counter, and fills in
 * its paths and versions on construction. The first initialise call builds the system information
 * and then the object; the finalise call that brings the counter back to 0 takes them down in
 * reverse.
 */
#include "uKvApplicationInfo.h"

#include <string>

#ifdef _WIN32
#include "uKvSystemInfo.h"
#endif

TKvApplicationInfo* KvApplicationInfo = nullptr;

namespace {
std::unique_ptr<TKvApplicationInfo> gApplicationInfo;
int gApplicationInfoInitCount = 0;
}  // namespace

TKvApplicationInfo::TKvApplicationInfo()
    : theLog(std::make_unique<TKvLog>()), theCodePage(std::make_unique<TKvCodePage>()) {
  theModuleName = KvModuleFileName();
  const String executable = KvExecutableFileName();
  // Keeps the text through the last delimiter: C:\Apps\host.exe gives C:\Apps\. Without one, npos
  // + 1 wraps to 0 and the path is empty.
  theAppPath = executable.substr(0, executable.find_last_of(u"\\/:") + 1);
  GetProductVersion(theModuleName, theVersionMajor, theVersionMinor, theVersionRelease, theVersionBuild);
  theBaseVersion = AsciiToString(std::to_string(theVersionMajor) + "." + std::to_string(theVersionMinor));
}

TKvApplicationInfo::~TKvApplicationInfo() {
  theLog.reset();
  theCodePage.reset();
}

void TKvApplicationInfo::LogToDebugView() { theLog->AddOutput(std::make_unique<TKvDebugLogOutput>()); }

void KvInitializeApplicationInfo() {
  if (gApplicationInfoInitCount > 0) {
    ++gApplicationInfoInitCount;
    return;
  }
#ifdef _WIN32
  KvInitializeSystemInfo();  // when it raises, nothing has been made
  try {
    gApplicationInfo = std::make_unique<TKvApplicationInfo>();
  } catch (...) {
    KvFinalizeSystemInfo();
    throw;
  }
#else
  gApplicationInfo = std::make_unique<TKvApplicationInfo>();
#endif
  KvApplicationInfo = gApplicationInfo.get();
  // Counted last, so a failed start leaves the counter at 0 and the next call tries again.
  ++gApplicationInfoInitCount;
}

void KvFinalizeApplicationInfo() {
  if (gApplicationInfoInitCount == 0 || --gApplicationInfoInitCount > 0) return;
  KvApplicationInfo = nullptr;
  gApplicationInfo.reset();
#ifdef _WIN32
  KvFinalizeSystemInfo();
#endif
}
