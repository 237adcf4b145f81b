#include "ShellOpen.h"

#include <windows.h>
#include <shellapi.h>

namespace {
void OpenWithShell(const String& aTarget) {
  ShellExecuteW(nullptr, nullptr, WidePtr(aTarget), nullptr, nullptr, SW_SHOWNORMAL);
}

TShellOpenFunction gShellOpen = OpenWithShell;
}  // namespace

void ShellOpen(const String& aTarget) { gShellOpen(aTarget); }

TShellOpenFunction SetShellOpenFunction(TShellOpenFunction aFunction) {
  const TShellOpenFunction previous = gShellOpen;
  gShellOpen = aFunction != nullptr ? aFunction : OpenWithShell;
  return previous;
}
