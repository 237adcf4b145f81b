/*
 * Runs the message loop, routes caught exceptions and creates and frees the module-wide objects.
 * ProcessMessages and HandleMessage both go through ProcessMessage, which offers a key typed in a
 * foreign window to the nearest enclosing control before it dispatches it. A quit message is taken
 * off the queue and kept as a flag and an exit code until TakeQuit posts it again. InitializeForms
 * has to run before Application or Screen is used; FinalizeForms frees the forms first and the
 * window classes and activation context after them.
 */
#include "Application.h"

#include <commctrl.h>
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "ControlCanvas.h"
#include "Form.h"
#include "Screen.h"
#include "WindowClasses.h"

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {
// The readable name of an exception's class.
String ClassNameOf(const std::exception& aException) {
  // Through a reference typeid answers the class of the object thrown, not std::exception.
  const char* mangled = typeid(aException).name();
  int status = 0;
  // The demangled name comes from malloc, hence std::free as deleter. If demangling fails, the
  // mangled name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return Utf8ToString(status == 0 && demangled ? demangled.get() : mangled);
}

String MessageOf(const std::exception& aException) {
  if (const auto* exception = dynamic_cast<const Exception*>(&aException)) return exception->Message();
  return Utf8ToString(aException.what());
}

// A key message for a window that is not one of the layer's goes to the nearest control
// that holds it first, as a key for one of the layer's windows does in its procedure.
bool IsKeyMessageForForeignWindow(MSG& aMsg) {
  if (aMsg.message != WM_KEYDOWN && aMsg.message != WM_SYSKEYDOWN && aMsg.message != WM_CHAR &&
      aMsg.message != WM_SYSCHAR) {
    return false;
  }
  if (FindControl(aMsg.hwnd) != nullptr) return false;
  // The first control found on the way up decides. A result other than 0 means it used the key;
  // the caller then skips TranslateMessage too, so no WM_CHAR follows a used WM_KEYDOWN.
  for (HWND window = GetParent(aMsg.hwnd); window != nullptr; window = GetParent(window)) {
    if (TWinControl* control = FindControl(window)) {
      return control->Perform(CN_BASE + aMsg.message, aMsg.wParam, aMsg.lParam) != 0;
    }
  }
  return false;
}
}  // namespace

TApplication::TApplication(TComponent* aOwner) : TComponent(aOwner) {}

TApplication::~TApplication() = default;

void TApplication::DebugOutputException(const std::exception& aException) {
  const String line = ClassNameOf(aException) + u": " + MessageOf(aException);
  OutputDebugStringW(WidePtr(line));
}

void TApplication::HandleException(TObject* aSender) {
  // A bare throw with no exception in flight would end the process.
  if (!std::current_exception()) return;
  try {
    // Throwing it again gives the exception back its type, so one method serves callers that
    // caught with (...).
    throw;
  } catch (const std::exception& e) {
    if (!fOnException) {
      DebugOutputException(e);
      return;
    }
    // An exception from the handler stops here, as a caller may be a window procedure, which it
    // must not leave.
    try {
      fOnException(aSender, e);
    } catch (const std::exception& nested) {
      DebugOutputException(nested);
    } catch (...) {
      OutputDebugStringW(L"Unknown exception in the exception handler");
    }
  } catch (...) {
    // Something thrown that is not a std::exception is replaced by this object, so OnException
    // still has one to receive.
    const Exception unknown(std::string_view("Unknown exception"));
    try {
      if (fOnException) {
        fOnException(aSender, unknown);
      } else {
        DebugOutputException(unknown);
      }
    } catch (...) {
      OutputDebugStringW(L"Unknown exception in the exception handler");
    }
  }
}

int TApplication::MessageBox(const String& aText, const String& aCaption, UINT aFlags) {
  HWND owner = nullptr;
  // A form without a visible window is passed over as owner, and the next candidates are tried.
  if (Screen != nullptr && Screen->ActiveForm() != nullptr && Screen->ActiveForm()->HandleAllocated() &&
      IsWindowVisible(Screen->ActiveForm()->Handle())) {
    owner = Screen->ActiveForm()->Handle();
  }
  if (owner == nullptr) owner = GetActiveWindow();
  if (owner == nullptr) owner = fHandle;
  return ::MessageBoxW(owner, WidePtr(aText), WidePtr(aCaption), aFlags);
}

bool TApplication::ProcessMessage(MSG& aMsg) {
  FreeDeviceContexts();
  if (!PeekMessageW(&aMsg, nullptr, 0, 0, PM_REMOVE)) return false;
  // The quit is not dispatched. Answering true counts it as a message; the loop in ProcessMessages
  // then ends on fTerminated.
  if (aMsg.message == WM_QUIT) {
    fTerminated = true;
    fQuitCode = static_cast<int>(aMsg.wParam);
    return true;
  }
  if (!IsKeyMessageForForeignWindow(aMsg)) {
    TranslateMessage(&aMsg);
    DispatchMessageW(&aMsg);
  }
  return true;
}

void TApplication::ProcessMessages() {
  MSG msg;
  while (!fTerminated && ProcessMessage(msg)) {
  }
}

void TApplication::HandleMessage() {
  MSG msg;
  // With an empty queue this call just waits; the message that ends the wait is run by the next
  // call.
  if (!ProcessMessage(msg)) WaitMessage();
}

void TApplication::TakeQuit() {
  if (!fTerminated) return;
  // Cleared before posting, so a second call does nothing and the message loop can be used again.
  fTerminated = false;
  // The quit belongs to the host's loop: it gets it back.
  PostQuitMessage(fQuitCode);
}

HINSTANCE HInstance() {
  static HINSTANCE instance = [] {
    HMODULE module = nullptr;
    // The function's own address identifies the module. The reference count stays unchanged, so
    // there is nothing to release.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&HInstance), &module);
    return static_cast<HINSTANCE>(module);
  }();
  return instance;
}

void InitializeForms() {
  if (Application != nullptr) return;
  CreateActivationContext();
  {
    TActivationScope scope;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_DATE_CLASSES |
                                                       ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
  }
  Application = new TApplication(nullptr);
  Screen = new TScreen(nullptr);
}

void FinalizeForms() {
  if (Application == nullptr) return;
  delete Application;  // with the forms it owns
  // Cleared before the remaining forms are deleted, so code that runs meanwhile finds no
  // half-destroyed application object.
  Application = nullptr;
  // Forms without owner that are still alive would keep windows of this module.
  while (Screen->FormCount() > 0) delete Screen->Forms(Screen->FormCount() - 1);
  // Screen has to outlive the loop above, which takes the forms from its list.
  delete Screen;
  Screen = nullptr;
  FreeDeviceContexts();
  // Windows refuses to unregister a class that still has windows, so this comes after the forms
  // are gone.
  UnregisterControlClasses();
  ReleaseActivationContext();
}
