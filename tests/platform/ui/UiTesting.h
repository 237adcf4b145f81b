#pragma once
// What the window tests share: running waiting messages, window texts, clicks and keys
// sent as Windows sends them, and the debugger output that the code under test writes.
#include <windows.h>

#include <cstdio>
#include <functional>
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

// Runs steps one after another from inside a message loop (a modal form's, for instance):
// each step is a posted message to a small window of the test, so a step runs only once
// the loop has handled what the step before it caused.
class TScript {
 public:
  TScript() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"RavloTestScript";
    RegisterClassW(&windowClass);
    fWindow = CreateWindowExW(0, L"RavloTestScript", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), this);
    SetWindowLongPtrW(fWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~TScript() { DestroyWindow(fWindow); }
  TScript(const TScript&) = delete;
  TScript& operator=(const TScript&) = delete;

  void Add(std::function<void()> aStep) { fSteps.push_back(std::move(aStep)); }
  void Start() { PostMessageW(fWindow, WM_APP, 0, 0); }
  bool Finished() const { return fNext == fSteps.size(); }

 private:
  static LRESULT CALLBACK Procedure(HWND aWindow, UINT aMsg, WPARAM aWParam, LPARAM aLParam) {
    auto* script = reinterpret_cast<TScript*>(GetWindowLongPtrW(aWindow, GWLP_USERDATA));
    if (aMsg != WM_APP || script == nullptr || script->Finished()) return DefWindowProcW(aWindow, aMsg, aWParam, aLParam);
    // The next step is posted only now: what this step pumps does not run it.
    const size_t step = script->fNext++;
    script->fSteps[step]();
    if (!script->Finished()) PostMessageW(aWindow, WM_APP, 0, 0);
    return 0;
  }

  HWND fWindow = nullptr;
  std::vector<std::function<void()>> fSteps;
  size_t fNext = 0;
};

// The colour that a control's window shows at (aX, aY) once it has painted all of itself.
inline COLORREF ScreenPixel(TWinControl& aControl, int aX, int aY) {
  RedrawWindow(aControl.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
  HDC dc = GetDC(aControl.Handle());
  const COLORREF color = GetPixel(dc, aX, aY);
  ReleaseDC(aControl.Handle(), dc);
  return color;
}

// With RAVLO_PAUSE set, shows the windows as they are for a few seconds, so that a person
// can take a screenshot of the screen (xwd -root); aWhat names the moment on stderr.
inline void PauseForScreenshot(const char* aWhat) {
  char value[8];
  if (GetEnvironmentVariableA("RAVLO_PAUSE", value, sizeof value) == 0) return;
  // Without a window manager nothing raises the active window over its owner.
  if (HWND active = GetActiveWindow()) SetWindowPos(active, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  PumpMessages();
  fprintf(stderr, "screenshot: %s\n", aWhat);
  const DWORD end = GetTickCount() + 5000;
  while (GetTickCount() < end) {
    PumpMessages();
    Sleep(50);
  }
}
