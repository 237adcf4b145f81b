#include "Screen.h"

#include <algorithm>

#include "Form.h"
#include "rtl/PointerList.h"

namespace {
// MDT_EFFECTIVE_DPI of the shell-scaling library, which older systems lack.
using TGetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

TGetDpiForMonitor DpiForMonitorEntry() {
  static const TGetDpiForMonitor entry = [] {
    HMODULE shcore = LoadLibraryW(L"shcore.dll");
    return shcore ? reinterpret_cast<TGetDpiForMonitor>(reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
                  : nullptr;
  }();
  return entry;
}

int SystemPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int ppi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return ppi > 0 ? ppi : 96;
}

bool MonitorInfo(HMONITOR aMonitor, MONITORINFO& aInfo) {
  aInfo = MONITORINFO{};
  aInfo.cbSize = sizeof aInfo;
  return aMonitor != nullptr && GetMonitorInfoW(aMonitor, &aInfo);
}

TRect ToRect(const RECT& aRect) { return {aRect.left, aRect.top, aRect.right, aRect.bottom}; }

DWORD Flags(TMonitorDefaultTo aDefault) {
  switch (aDefault) {
    case mdNull: return MONITOR_DEFAULTTONULL;
    case mdPrimary: return MONITOR_DEFAULTTOPRIMARY;
    default: return MONITOR_DEFAULTTONEAREST;
  }
}

BOOL CALLBACK CollectMonitor(HMONITOR aMonitor, HDC, LPRECT, LPARAM aList) {
  reinterpret_cast<std::vector<HMONITOR>*>(aList)->push_back(aMonitor);
  return TRUE;
}

std::vector<HMONITOR> SystemMonitors() {
  std::vector<HMONITOR> monitors;
  EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

const struct {
  TCursor Cursor;
  LPCWSTR Id;
} kCursors[] = {
    {crArrow, IDC_ARROW},       {crCross, IDC_CROSS},       {crIBeam, IDC_IBEAM},       {crSizeNESW, IDC_SIZENESW},
    {crSizeNS, IDC_SIZENS},     {crSizeNWSE, IDC_SIZENWSE}, {crSizeWE, IDC_SIZEWE},     {crUpArrow, IDC_UPARROW},
    {crHourGlass, IDC_WAIT},    {crNo, IDC_NO},             {crAppStart, IDC_APPSTARTING}, {crHelp, IDC_HELP},
    {crHandPoint, IDC_HAND},    {crSizeAll, IDC_SIZEALL},
};
}  // namespace

int TMonitor::MonitorNum() const {
  const std::vector<HMONITOR> monitors = SystemMonitors();
  const auto it = std::find(monitors.begin(), monitors.end(), fHandle);
  return it == monitors.end() ? -1 : static_cast<int>(it - monitors.begin());
}

bool TMonitor::Primary() const {
  MONITORINFO info;
  return MonitorInfo(fHandle, info) && (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
}

TRect TMonitor::BoundsRect() const {
  MONITORINFO info;
  if (MonitorInfo(fHandle, info)) return ToRect(info.rcMonitor);
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

TRect TMonitor::WorkareaRect() const {
  MONITORINFO info;
  if (MonitorInfo(fHandle, info)) return ToRect(info.rcWork);
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return ToRect(work);
}

int TMonitor::PixelsPerInch() const {
  UINT x = 0, y = 0;
  const auto entry = DpiForMonitorEntry();
  if (entry != nullptr && fHandle != nullptr && SUCCEEDED(entry(fHandle, 0, &x, &y)) && y > 0) return static_cast<int>(y);
  return SystemPixelsPerInch();
}

TScreen::TScreen(TComponent* aOwner) : TComponent(aOwner) {}

TScreen::~TScreen() = default;

TCustomForm* TScreen::Forms(int aIndex) const {
  if (aIndex < 0 || aIndex >= FormCount()) TList::IndexError(aIndex);
  return fForms[static_cast<size_t>(aIndex)];
}

void TScreen::AddForm(TCustomForm* aForm) { fForms.push_back(aForm); }

void TScreen::RemoveForm(TCustomForm* aForm) {
  fForms.erase(std::remove(fForms.begin(), fForms.end(), aForm), fForms.end());
  if (fFocusedForm == aForm) fFocusedForm = nullptr;
  if (fActiveForm == aForm) fActiveForm = nullptr;
  if (fLastActiveForm == aForm) fLastActiveForm = nullptr;
  if (fActiveControl != nullptr && aForm->ContainsControl(fActiveControl)) fActiveControl = nullptr;
  if (fLastActiveControl != nullptr && aForm->ContainsControl(fLastActiveControl)) fLastActiveControl = nullptr;
  UpdateLastActive();
}

void TScreen::RemoveControl(TWinControl* aControl) {
  if (fActiveControl == aControl) fActiveControl = nullptr;
  if (fLastActiveControl == aControl) fLastActiveControl = nullptr;
}

void TScreen::UpdateLastActive() {
  if (fLastActiveForm != fActiveForm) {
    fLastActiveForm = fActiveForm;
    if (fOnActiveFormChange) fOnActiveFormChange(this);
  }
  if (fLastActiveControl != fActiveControl) {
    fLastActiveControl = fActiveControl;
    if (fOnActiveControlChange) fOnActiveControlChange(this);
  }
}

TMonitor* TScreen::Find(HMONITOR aHandle) {
  if (aHandle == nullptr) return nullptr;
  for (const auto& monitor : fMonitors) {
    if (monitor->Handle() == aHandle) return monitor.get();
  }
  fMonitors.push_back(std::make_unique<TMonitor>(aHandle));
  return fMonitors.back().get();
}

int TScreen::MonitorCount() { return static_cast<int>(SystemMonitors().size()); }

TMonitor* TScreen::Monitors(int aIndex) {
  const std::vector<HMONITOR> monitors = SystemMonitors();
  if (aIndex < 0 || aIndex >= static_cast<int>(monitors.size())) TList::IndexError(aIndex);
  return Find(monitors[static_cast<size_t>(aIndex)]);
}

TMonitor* TScreen::MonitorFromPoint(TPoint aPoint, TMonitorDefaultTo aDefault) {
  return Find(::MonitorFromPoint(POINT{aPoint.X, aPoint.Y}, Flags(aDefault)));
}

TMonitor* TScreen::MonitorFromRect(const TRect& aRect, TMonitorDefaultTo aDefault) {
  return Find(::MonitorFromRect(reinterpret_cast<const RECT*>(&aRect), Flags(aDefault)));
}

TMonitor* TScreen::MonitorFromWindow(HWND aWindow, TMonitorDefaultTo aDefault) {
  return Find(::MonitorFromWindow(aWindow, Flags(aDefault)));
}

TMonitor* TScreen::PrimaryMonitor() { return Find(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY)); }

int TScreen::Width() const { return GetSystemMetrics(SM_CXSCREEN); }

int TScreen::Height() const { return GetSystemMetrics(SM_CYSCREEN); }

TRect TScreen::WorkAreaRect() const {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return ToRect(work);
}

int TScreen::PixelsPerInch() const { return SystemPixelsPerInch(); }

void TScreen::SetCursor(TCursor aCursor) {
  if (aCursor == fCursor) return;
  fCursor = aCursor;
  ::SetCursor(Cursors(aCursor == crDefault ? crArrow : aCursor));
}

HCURSOR TScreen::Cursors(TCursor aCursor) const {
  for (const auto& entry : kCursors) {
    if (entry.Cursor == aCursor) return LoadCursorW(nullptr, entry.Id);
  }
  return LoadCursorW(nullptr, IDC_ARROW);
}
