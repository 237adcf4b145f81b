#pragma once
// What the window tests share: running waiting messages, window texts, clicks and keys
// sent as Windows sends them, and the debugger output that the code under test writes.
#include <windows.h>

#include <string>
#include <vector>

#include "Application.h"
#include "Control.h"
#include "WinControl.h"
#include "rtl/RtlString.h"

inline void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

inline String WindowText(HWND aWindow) {
  wchar_t buffer[512];
  const int length = GetWindowTextW(aWindow, buffer, 512);
  return FromWide(buffer, static_cast<size_t>(length));
}

// The window that receives a control's mouse messages, and the point in its client area.
inline HWND MouseTarget(TControl& aControl, POINT& aPoint) {
  aPoint = {aControl.Width() / 2, aControl.Height() / 2};
  if (auto* windowed = dynamic_cast<TWinControl*>(&aControl)) return windowed->Handle();
  aPoint.x += aControl.Left();
  aPoint.y += aControl.Top();
  return aControl.Parent()->Handle();
}

// A left click at the control's centre, as the mouse sends it.
inline void ClickControl(TControl& aControl) {
  POINT point;
  HWND window = MouseTarget(aControl, point);
  SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  PumpMessages();
}

// Key down, the character Windows would make of it, key up: posted to the window with the
// focus and run through the message loop, with Shift or Ctrl held as asked.
inline void PressKey(WORD aKey, bool aShift = false, bool aControl = false) {
  BYTE state[256];
  GetKeyboardState(state);
  state[VK_SHIFT] = aShift ? 0x80 : 0;
  state[VK_CONTROL] = aControl ? 0x80 : 0;
  SetKeyboardState(state);
  HWND focus = GetFocus();
  const UINT scan = MapVirtualKeyW(aKey, MAPVK_VK_TO_VSC);
  PostMessageW(focus, WM_KEYDOWN, aKey, 1 | (scan << 16));
  PumpMessages();
  PostMessageW(GetFocus(), WM_KEYUP, aKey, 1 | (scan << 16) | 0xC0000000u);
  PumpMessages();
  state[VK_SHIFT] = 0;
  state[VK_CONTROL] = 0;
  SetKeyboardState(state);
}

// Collects what OutputDebugString writes while it lives.
class TDebugOutputCapture {
 public:
  TDebugOutputCapture() {
    fInstance = this;
    fHandler = AddVectoredExceptionHandler(1, Handler);
  }
  ~TDebugOutputCapture() {
    RemoveVectoredExceptionHandler(fHandler);
    fInstance = nullptr;
  }
  const std::vector<std::string>& Lines() const { return fLines; }

 private:
  // A debugger that takes the line: the wide form (which Windows raises first) or the
  // narrow one; a taken wide line is not raised again as a narrow one.
  static LONG CALLBACK Handler(EXCEPTION_POINTERS* aInfo) {
    const DWORD code = aInfo->ExceptionRecord->ExceptionCode;
    if (fInstance == nullptr || (code != DBG_PRINTEXCEPTION_C && code != kWidePrint)) return EXCEPTION_CONTINUE_SEARCH;
    const ULONG_PTR* args = aInfo->ExceptionRecord->ExceptionInformation;
    if (code == kWidePrint) {
      fInstance->fLines.push_back(StringToUtf8(FromWide(reinterpret_cast<const wchar_t*>(args[1]))));
    } else {
      fInstance->fLines.emplace_back(reinterpret_cast<const char*>(args[1]));
    }
    return EXCEPTION_CONTINUE_EXECUTION;
  }

  static constexpr DWORD kWidePrint = 0x4001000A;  // DBG_PRINTEXCEPTION_WIDE_C
  static inline TDebugOutputCapture* fInstance = nullptr;
  void* fHandler = nullptr;
  std::vector<std::string> fLines;
};
