#include "uPKUxTheme.h"

#include <memory>

#include "uKvLog.h"

namespace {
std::unique_ptr<TKvLock> gLock;
int gUserCount = 0;
HMODULE gLibrary = nullptr;
TPKUxThemeEntryPoints gEntryPoints;
bool gEnabled = false;

class TLocked {
 public:
  TLocked() { gLock->Enter(); }
  TLocked(const TLocked&) = delete;
  TLocked& operator=(const TLocked&) = delete;
  ~TLocked() { gLock->Leave(); }
};

void ResolveEntryPoints() {
#define PK_UXTHEME_RESOLVE(aName) \
  gEntryPoints.aName =             \
      reinterpret_cast<decltype(gEntryPoints.aName)>(reinterpret_cast<void (*)()>(GetProcAddress(gLibrary, #aName)));
  PK_UXTHEME_ENTRY_POINTS(PK_UXTHEME_RESOLVE)
#undef PK_UXTHEME_RESOLVE
}
}  // namespace

const TPKUxThemeEntryPoints& UxTheme() { return gEntryPoints; }

bool InitThemeLibrary() {
  TLocked locked;
  ++gUserCount;
  if (gLibrary) return true;
  // Only the system's own copy: a "uxtheme.dll" beside the host or in its working
  // folder is not loaded in its place.
  gLibrary = LoadLibraryExW(L"uxtheme.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!gLibrary) return false;
  ResolveEntryPoints();
  return true;
}

void FreeThemeLibrary() {
  TLocked locked;
  if (gUserCount > 0) --gUserCount;
  if (gLibrary && gUserCount == 0) {
    FreeLibrary(gLibrary);
    gLibrary = nullptr;
    gEntryPoints = {};
  }
}

bool IsThemeLibraryActive() {
  return gLibrary && gEntryPoints.IsAppThemed && gEntryPoints.IsAppThemed() && gEntryPoints.IsThemeActive &&
         gEntryPoints.IsThemeActive();
}

bool UseThemes() { return gEnabled && IsThemeLibraryActive(); }

void InitializePKUxTheme() {
  gLock = std::make_unique<TKvLock>(TKvLock::lkCriticalSection);
  gEnabled = InitThemeLibrary();
}

void FinalizePKUxTheme() {
  if (!gLock) return;
  {
    TLocked locked;
    // Unloading a library while the loader lock is held may deadlock or run its
    // detach code too early; the system library stays loaded with the module's
    // reference, which the process drops when it ends.
    gUserCount = 0;
    gLibrary = nullptr;
    gEntryPoints = {};
    gEnabled = false;
  }
  gLock.reset();
}
