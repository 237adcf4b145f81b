// The window memory of the application object: a form's position, size and state in the
// registry, in pixels at 96 PPI.
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

#include "uKvApplicationInfo.h"
#include "uKvAutoScalingForm.h"
#include "uKvMonitor.h"
#include "uKvRegistry.h"

namespace {
constexpr int kStoredPixelsPerInch = 96;
constexpr uint32_t kSaveAccess = KEY_WRITE;
constexpr uint32_t kReadAccess = KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;
const String kWindowSizes = u"Window Sizes";

enum TStoredState { ssNormal = 0, ssMinimized = 1, ssMaximized = 2 };

int FormPixelsPerInch(const TKvWindowForm& aForm) { return aForm.PixelsPerInch > 0 ? aForm.PixelsPerInch : 96; }

// The pixels per inch a form takes on a monitor: the monitor's times the module's scale
// factor, as the auto-scaling forms compute it, so that a rectangle stored from a scaled
// form comes back at the size it was stored at.
// A factor that gives no such number (the host may set any) raises, which leaves the
// window centred.
int TargetPixelsPerInch(HMONITOR aMonitor) {
  const double target = std::nearbyint(KvMonitorPixelsPerInch(aMonitor) * static_cast<double>(AutoScaleFactor()));
  if (!(target >= INT_MIN && target <= INT_MAX)) throw Exception(std::string_view("Invalid scale factor"));
  return static_cast<int>(target);
}

// Stored values may lie anywhere in the 32-bit range: positions are clamped in 64 bits
// and brought back into the range that a window position takes.
int Saturated(int64_t aValue) { return static_cast<int>(std::clamp<int64_t>(aValue, INT_MIN, INT_MAX)); }

bool IsSizeable(HWND aWindow) { return (GetWindowLongW(aWindow, GWL_STYLE) & WS_THICKFRAME) != 0; }

HWND ChildParent(HWND aWindow) {
  return (GetWindowLongW(aWindow, GWL_STYLE) & WS_CHILD) != 0 ? GetParent(aWindow) : nullptr;
}

// The window's bounds as its position is set: screen coordinates, or the parent's client
// coordinates for a child window.
RECT Bounds(HWND aWindow) {
  RECT bounds{};
  GetWindowRect(aWindow, &bounds);
  if (HWND parent = ChildParent(aWindow)) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

int CurrentState(HWND aWindow) {
  if (IsIconic(aWindow)) return ssMinimized;
  if (IsZoomed(aWindow)) return ssMaximized;
  return ssNormal;
}

POINT Centre(const RECT& aRect) {
  return {aRect.left + (aRect.right - aRect.left) / 2, aRect.top + (aRect.bottom - aRect.top) / 2};
}

void CentreOnMonitor(HWND aWindow) {
  const RECT work = KvMonitorWorkArea(MonitorFromWindow(aWindow, MONITOR_DEFAULTTONEAREST));
  const RECT bounds = Bounds(aWindow);
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  SetWindowPos(aWindow, nullptr, (work.right - work.left - width) / 2 + work.left,
               (work.bottom - work.top - height) / 2 + work.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowNormal(HWND aWindow) {
  if (IsIconic(aWindow) || IsZoomed(aWindow)) ShowWindow(aWindow, SW_RESTORE);
}

// A stored state other than normal: maximized by a posted system command (the stored
// rectangle stays unused), minimized when allowed. Answers whether the state was not normal.
bool ApplyStoredState(HWND aWindow, int aState, bool aAllowMinimized) {
  if (aState == ssNormal) return false;
  if (aState == ssMaximized) PostMessageW(aWindow, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  else if (aState == ssMinimized && aAllowMinimized) ShowWindow(aWindow, SW_MINIMIZE);
  return true;
}

// The stored rectangle, on the monitor nearest to the stored monitor centre and clamped
// into its work area. The size is applied to sizeable windows only.
void ApplyStoredRect(TKvRegistry& aReg, const TKvWindowForm& aForm) {
  const POINT centre{aReg.ReadInteger(u"Monitor Center X"), aReg.ReadInteger(u"Monitor Center Y")};
  const HMONITOR monitor = MonitorFromPoint(centre, MONITOR_DEFAULTTONEAREST);
  const int ppi = TargetPixelsPerInch(monitor);
  ShowNormal(aForm.Handle);
  POINT position{MulDiv(aReg.ReadInteger(u"Left"), ppi, kStoredPixelsPerInch),
                 MulDiv(aReg.ReadInteger(u"Top"), ppi, kStoredPixelsPerInch)};
  const bool sizeable = IsSizeable(aForm.Handle);
  const RECT bounds = Bounds(aForm.Handle);
  int width, height;
  if (sizeable) {
    width = MulDiv(aReg.ReadInteger(u"Width"), ppi, kStoredPixelsPerInch);
    height = MulDiv(aReg.ReadInteger(u"Height"), ppi, kStoredPixelsPerInch);
  } else {
    width = MulDiv(bounds.right - bounds.left, ppi, FormPixelsPerInch(aForm));
    height = MulDiv(bounds.bottom - bounds.top, ppi, FormPixelsPerInch(aForm));
  }
  const HWND parent = ChildParent(aForm.Handle);
  if (parent) MapWindowPoints(parent, nullptr, &position, 1);
  const RECT work = KvMonitorWorkArea(monitor);
  int64_t x = position.x, y = position.y;
  if (x + width < work.left) x = work.left;
  if (x >= work.right) x = int64_t{work.right} - width;
  if (y + height < work.top) y = work.top;
  if (y >= work.bottom) y = int64_t{work.bottom} - height;
  position = {Saturated(x), Saturated(y)};
  if (parent) MapWindowPoints(nullptr, parent, &position, 1);
  SetWindowPos(aForm.Handle, nullptr, position.x, position.y, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE | (sizeable ? 0 : SWP_NOSIZE));
}

// The stored size and state only, at the form's own pixels per inch.
void ApplyStoredDims(TKvRegistry& aReg, const TKvWindowForm& aForm) {
  ShowNormal(aForm.Handle);
  if (!IsSizeable(aForm.Handle)) return;
  const int ppi = FormPixelsPerInch(aForm);
  const int width = MulDiv(aReg.ReadInteger(u"Width"), ppi, kStoredPixelsPerInch);
  const int height = MulDiv(aReg.ReadInteger(u"Height"), ppi, kStoredPixelsPerInch);
  SetWindowPos(aForm.Handle, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

bool OpenFormKey(TKvRegistry& aReg, const String& aRegKey, const String& aName, bool aCanCreate) {
  return aReg.OpenKey(aRegKey, aCanCreate) && aReg.OpenKey(kWindowSizes, aCanCreate) && aReg.OpenKey(aName, aCanCreate);
}

using TApply = void (*)(TKvRegistry&, const TKvWindowForm&);

// Reads the state from the open form key and applies it; a normal state applies aApply.
// Whatever fails leaves a window of normal state centred on its monitor.
template <class TOpen>
void Restore(const TKvWindowForm& aForm, TOpen aOpen, bool aAllowMinimized, TApply aApply) {
  int state = ssNormal;
  try {
    TKvRegistry reg(kReadAccess);
    reg.SetRootKey(HKEY_CURRENT_USER);
    if (aOpen(reg)) {
      state = reg.ReadInteger(u"WindowState") & 0xFF;
      if (ApplyStoredState(aForm.Handle, state, aAllowMinimized)) return;
      aApply(reg, aForm);
      return;
    }
  } catch (const std::exception&) {
  }
  if (state == ssNormal) CentreOnMonitor(aForm.Handle);
}
}  // namespace

void TKvApplicationInfo::SaveWindowRect(const TKvWindowForm& aForm, const String& aRegKey) {
  TKvRegistry reg(kSaveAccess);
  reg.SetRootKey(HKEY_CURRENT_USER);
  // A key that does not open must not let the values land in the key above it.
  if (!OpenFormKey(reg, aRegKey, aForm.Name, true)) return;
  const RECT bounds = Bounds(aForm.Handle);
  const int ppi = FormPixelsPerInch(aForm);
  reg.WriteInteger(u"Left", MulDiv(bounds.left, kStoredPixelsPerInch, ppi));
  reg.WriteInteger(u"Top", MulDiv(bounds.top, kStoredPixelsPerInch, ppi));
  reg.WriteInteger(u"Width", MulDiv(bounds.right - bounds.left, kStoredPixelsPerInch, ppi));
  reg.WriteInteger(u"Height", MulDiv(bounds.bottom - bounds.top, kStoredPixelsPerInch, ppi));
  reg.WriteInteger(u"WindowState", CurrentState(aForm.Handle));
  const POINT centre = Centre(KvMonitorWorkArea(MonitorFromWindow(aForm.Handle, MONITOR_DEFAULTTONEAREST)));
  reg.WriteInteger(u"Monitor Center X", centre.x);
  reg.WriteInteger(u"Monitor Center Y", centre.y);
}

void TKvApplicationInfo::JustReadWindowRect(const TKvWindowForm& aForm, const String& aRegKey) {
  Restore(aForm, [&](TKvRegistry& aReg) { return OpenFormKey(aReg, aRegKey, aForm.Name, false); }, true,
          ApplyStoredRect);
}

void TKvApplicationInfo::JustReadWindowDims(const TKvWindowForm& aForm, const String& aRegKey) {
  Restore(aForm, [&](TKvRegistry& aReg) { return OpenFormKey(aReg, aRegKey, aForm.Name, false); }, true,
          ApplyStoredDims);
}

void TKvApplicationInfo::ReadWindowRect(const TKvWindowForm& aForm, const String& aBaseRegKey, bool aAllowMinimized) {
  auto open = [&](TKvRegistry& aReg) {
    String version;
    if (!aReg.OpenAppRootKey(aBaseRegKey, version) || !aReg.OpenKey(kWindowSizes, false)) return false;
    if (version != theBaseVersion) {
      // Sizes of an older version are taken over into this version's key; the old key stays.
      if (!aReg.OpenKey(aBaseRegKey, true)) return false;
      aReg.MoveKey(version + u"\\" + kWindowSizes, theBaseVersion + u"\\" + kWindowSizes, false);
      if (!aReg.OpenKey(theBaseVersion + u"\\" + kWindowSizes, false)) return false;
    }
    return aReg.OpenKey(aForm.Name, false);
  };
  Restore(aForm, open, aAllowMinimized, ApplyStoredRect);
}
