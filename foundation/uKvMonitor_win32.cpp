#include "uKvMonitor.h"

namespace {
// MDT_EFFECTIVE_DPI of the shell-scaling library, which older systems lack.
using TGetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

TGetDpiForMonitor DpiForMonitorEntry() {
  static const TGetDpiForMonitor entry = [] {
    HMODULE shcore = LoadLibraryW(L"shcore.dll");
    return shcore ? reinterpret_cast<TGetDpiForMonitor>(
                        reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
                  : nullptr;
  }();
  return entry;
}

int ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int ppi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return ppi > 0 ? ppi : 96;
}
}  // namespace

int KvMonitorPixelsPerInch(HMONITOR aMonitor) {
  UINT x = 0, y = 0;
  const auto entry = DpiForMonitorEntry();
  if (entry != nullptr && aMonitor != nullptr && SUCCEEDED(entry(aMonitor, 0, &x, &y)) && y > 0) {
    return static_cast<int>(y);
  }
  return ScreenPixelsPerInch();
}

RECT KvMonitorWorkArea(HMONITOR aMonitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (aMonitor != nullptr && GetMonitorInfoW(aMonitor, &info)) return info.rcWork;
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}
