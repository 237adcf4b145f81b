/*
 * Puts one window procedure in front of the Windows classes that controls use.
 * RegisterControlClass copies a class under a name of this module and hands back the copied
 * class's procedure for default handling. SetCreatingControl must run on the creating thread
 * before the window is created: the first message from an unbound window takes that control and
 * stores it as a window property, where FindControl reads it until WM_NCDESTROY. Class look-ups
 * run inside a TActivationScope, so CreateActivationContext has to come before them for the
 * manifest to count.
 */
#include "WindowClasses.h"

#include <map>
#include <string>
#include <utility>

#include "Application.h"
#include "Control.h"

namespace {
// INVALID_HANDLE_VALUE stands for no context; CreateActCtxW also returns it on failure, and scopes
// then do nothing.
HANDLE gActivationContext = INVALID_HANDLE_VALUE;
thread_local TWinControl* gCreatingControl = nullptr;
// From Windows class name and style to registered name and default procedure. RegisterControlClass
// returns pointers into these strings, which stay valid until the map is cleared, since map nodes
// do not move.
std::map<std::pair<std::wstring, UINT>, std::pair<std::wstring, WNDPROC>> gClasses;

// Window properties and class names carry the module's address: another copy of the
// plug-in (or a reload at another address) never takes this copy's windows or classes.
std::wstring ModuleTag() {
  wchar_t tag[20];
  wsprintfW(tag, L"%p", static_cast<void*>(HInstance()));
  return tag;
}

const std::wstring& ControlProperty() {
  static const std::wstring name = L"RavloControl" + ModuleTag();
  return name;
}

constexpr UINT kKeptClassStyles = ~static_cast<UINT>(CS_OWNDC | CS_CLASSDC | CS_PARENTDC | CS_GLOBALCLASS);

// The expected character after a key that was taken as a dialog key.
wchar_t CharOfKey(WPARAM aKey) {
  switch (aKey) {
    case VK_TAB: return L'\t';
    case VK_RETURN: return L'\r';
    case VK_ESCAPE: return 0x1B;
    case VK_BACK: return 0x08;
    default: return 0;
  }
}

// A key-down that a control took must not arrive as a character after all.
void DropCharOfKey(HWND aWindow, UINT aMsg, WPARAM aKey) {
  const wchar_t expected = CharOfKey(aKey);
  if (expected == 0) return;
  const UINT charMsg = aMsg == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  MSG pending;
  // TranslateMessage posts the character before the key-down is dispatched, so it is already
  // queued here. It is looked at first and removed only on a match: a taken Tab removes a waiting
  // L'\t', but a waiting L'a' stays.
  if (PeekMessageW(&pending, aWindow, charMsg, charMsg, PM_NOREMOVE | PM_NOYIELD) && pending.wParam == expected) {
    PeekMessageW(&pending, aWindow, charMsg, charMsg, PM_REMOVE | PM_NOYIELD);
  }
}

bool IsKeyMessage(UINT aMsg) {
  return aMsg == WM_KEYDOWN || aMsg == WM_SYSKEYDOWN || aMsg == WM_KEYUP || aMsg == WM_CHAR || aMsg == WM_SYSCHAR;
}

// Call it from a catch block only: the bare throw needs an exception in flight and would end the
// process without one.
void ReportException(TWinControl* aControl) {
  if (Application != nullptr) {
    Application->HandleException(aControl);
    return;
  }
  try {
    throw;
  } catch (const std::exception& e) {
    TApplication::DebugOutputException(e);
  } catch (...) {
    OutputDebugStringW(L"Unknown exception in a window procedure");
  }
}
}  // namespace

TWinControl* FindControl(HWND aWindow) {
  if (aWindow == nullptr) return nullptr;
  return static_cast<TWinControl*>(GetPropW(aWindow, ControlProperty().c_str()));
}

void SetCreatingControl(TWinControl* aControl) { gCreatingControl = aControl; }

// Calls Perform directly, without the catch of ControlWindowProcedure. A window of another thread,
// a dead handle (thread id 0) or a window without a control gives 0.
LRESULT SendControlMessage(HWND aWindow, UINT aMsg, WPARAM aWParam, LPARAM aLParam) {
  if (aWindow == nullptr || GetWindowThreadProcessId(aWindow, nullptr) != GetCurrentThreadId()) return 0;
  TWinControl* control = FindControl(aWindow);
  return control != nullptr ? control->Perform(aMsg, aWParam, aLParam) : 0;
}

LRESULT CALLBACK ControlWindowProcedure(HWND aWindow, UINT aMsg, WPARAM aWParam, LPARAM aLParam) {
  TWinControl* control = FindControl(aWindow);
  if (control == nullptr) {
    control = gCreatingControl;
    if (control == nullptr) return DefWindowProcW(aWindow, aMsg, aWParam, aLParam);
    // Cleared at once, or the next unbound window on this thread, such as a child created while
    // this message is handled, would be bound to the same control.
    gCreatingControl = nullptr;
    control->fHandle = aWindow;
    SetPropW(aWindow, ControlProperty().c_str(), control);
  }
  TMessage message{aMsg, aWParam, aLParam, 0};
  // Messages nest, as handling one can send another. The outer flag is kept in a local and put
  // back on both ways out, also after an exception.
  const bool outerPerformed = IsPerformedMessage();
  SetPerformedMessage(false);
  // No exception may unwind through Windows: it ends here, with the application's handling.
  try {
    // The focused control sees its keys first (tab, dialog keys, accelerators).
    if (IsKeyMessage(aMsg) && control->Perform(CN_BASE + aMsg, aWParam, aLParam) != 0) {
      if (aMsg == WM_KEYDOWN || aMsg == WM_SYSKEYDOWN) DropCharOfKey(aWindow, aMsg, aWParam);
      SetPerformedMessage(outerPerformed);
      return 0;
    }
    control->WindowProc()(message);
  } catch (...) {
    ReportException(control);
    message.Result = 0;
  }
  SetPerformedMessage(outerPerformed);
  // WM_NCDESTROY is the last message a window gets. The comparison keeps fHandle when the control
  // already holds a newer window.
  if (aMsg == WM_NCDESTROY) {
    RemovePropW(aWindow, ControlProperty().c_str());
    if (control->fHandle == aWindow) control->fHandle = nullptr;
  }
  return message.Result;
}

UINT WindowsClassStyle(const wchar_t* aClassName) {
  TActivationScope scope;
  WNDCLASSEXW info{};
  info.cbSize = sizeof info;
  if (!GetClassInfoExW(nullptr, aClassName, &info) && !GetClassInfoExW(HInstance(), aClassName, &info)) return 0;
  return info.style & kKeptClassStyles;
}

const wchar_t* RegisterControlClass(const TCreateParams& aParams, WNDPROC& aDefaultProcedure) {
  const std::wstring base(aParams.WinClassName.begin(), aParams.WinClassName.end());
  const auto key = std::make_pair(base, aParams.ClassStyle);
  auto found = gClasses.find(key);
  if (found == gClasses.end()) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    WNDPROC defaultProcedure = DefWindowProcW;
    if (!base.empty()) {
      TActivationScope scope;
      WNDCLASSEXW system{};
      system.cbSize = sizeof system;
      if (!GetClassInfoExW(nullptr, base.c_str(), &system) && !GetClassInfoExW(HInstance(), base.c_str(), &system)) {
        throw EInvalidOperation(u"Window class " + aParams.WinClassName + u" does not exist");
      }
      // Taken before lpfnWndProc is replaced below. The copied structure keeps the class's extra
      // window bytes, which this procedure may rely on.
      defaultProcedure = system.lpfnWndProc;
      windowClass = system;
      windowClass.cbSize = sizeof windowClass;
    } else {
      windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    }
    wchar_t style[16];
    wsprintfW(style, L"%X", aParams.ClassStyle);
    // For base EDIT and style CS_DBLCLKS (8) this gives Ravlo, the module tag, then .EDIT.8.
    const std::wstring name = L"Ravlo" + ModuleTag() + L"." + (base.empty() ? std::wstring(L"Control") : base) + L"." + style;
    windowClass.style = aParams.ClassStyle;
    windowClass.lpfnWndProc = ControlWindowProcedure;
    windowClass.hInstance = HInstance();
    windowClass.lpszClassName = name.c_str();
    windowClass.lpszMenuName = nullptr;
    windowClass.hIconSm = nullptr;
    // A class left by a copy of this module at the same address has the same procedure.
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
      throw EInvalidOperation(u"Window class " + aParams.WinClassName + u" cannot be registered");
    }
    // Reached only when the class is registered, so a throw above leaves no entry and the next
    // call tries again.
    found = gClasses.emplace(key, std::make_pair(name, defaultProcedure)).first;
  }
  aDefaultProcedure = found->second.second;
  return found->second.first.c_str();
}

// Windows refuses to unregister a class that still has windows, so those must be destroyed first.
// Names returned by RegisterControlClass are invalid afterwards.
void UnregisterControlClasses() {
  for (const auto& entry : gClasses) UnregisterClassW(entry.second.first.c_str(), HInstance());
  gClasses.clear();
}

void CreateActivationContext() {
  if (gActivationContext != INVALID_HANDLE_VALUE) return;
  wchar_t moduleName[MAX_PATH];
  if (GetModuleFileNameW(HInstance(), moduleName, MAX_PATH) == 0) return;
  ACTCTXW context{};
  context.cbSize = sizeof context;
  context.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.lpSource = moduleName;
  context.hModule = HInstance();
  context.lpResourceName = MAKEINTRESOURCEW(2);  // ISOLATIONAWARE_MANIFEST_RESOURCE_ID
  gActivationContext = CreateActCtxW(&context);
}

void ReleaseActivationContext() {
  if (gActivationContext == INVALID_HANDLE_VALUE) return;
  ReleaseActCtx(gActivationContext);
  gActivationContext = INVALID_HANDLE_VALUE;
}

TActivationScope::TActivationScope() {
  if (gActivationContext != INVALID_HANDLE_VALUE) fActive = ActivateActCtx(gActivationContext, &fCookie) != FALSE;
}

TActivationScope::~TActivationScope() {
  // Activations form a stack per thread. Scopes used as local objects undo them in reverse order,
  // and a failed activation has no cookie to undo.
  if (fActive) DeactivateActCtx(0, fCookie);
}
