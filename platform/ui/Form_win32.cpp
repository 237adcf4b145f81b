#include "Form.h"

#include <algorithm>
#include <vector>

#include "Application.h"
#include "Screen.h"

namespace {
// How often the focus moved: a handler that moved it again ends the move it was called in.
int gFocusCount = 0;

bool SendFocusMessage(TControl* aControl, UINT aMsg) {
  const int count = gFocusCount;
  aControl->Perform(aMsg, 0, 0);
  return gFocusCount == count;
}

struct TDisabledWindows {
  HWND Keep;
  std::vector<HWND> Windows;
};

BOOL CALLBACK DisableTaskWindow(HWND aWindow, LPARAM aData) {
  auto& list = *reinterpret_cast<TDisabledWindows*>(aData);
  if (aWindow != list.Keep && IsWindowVisible(aWindow) && IsWindowEnabled(aWindow)) {
    list.Windows.push_back(aWindow);
    EnableWindow(aWindow, FALSE);
  }
  return TRUE;
}

constexpr UINT kDpiChanged = 0x02E0;  // WM_DPICHANGED
}  // namespace

TCustomForm::TCustomForm(TComponent* aOwner) : TWinControl(aOwner) {
  BeginBuild();
  fFormState.Include(fsCreating);
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
  SetVisible(false);
  SetParentFont(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 320, 240);
  if (Screen != nullptr) Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  if (Screen != nullptr) Screen->RemoveForm(this);
}

void TCustomForm::AfterConstruction() {
  TWinControl::AfterConstruction();
  fFormState.Exclude(fsCreating);
  DoCreate();
}

void TCustomForm::BeforeDestruction() {
  if (!fDestroyDone) {
    fDestroyDone = true;
    Destroying();
    // Freeing never raises: a failing OnDestroy is reported like a handler's failure.
    try {
      DoDestroy();
    } catch (...) {
      if (Application != nullptr) Application->HandleException(this);
    }
    if (Screen != nullptr) Screen->RemoveForm(this);
  }
  TWinControl::BeforeDestruction();
}

// --- window

void TCustomForm::CreateParams(TCreateParams& aParams) {
  TWinControl::CreateParams(aParams);
  aParams.Style &= ~static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_TABSTOP);
  aParams.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  aParams.ExStyle |= WS_EX_CONTROLPARENT;
  aParams.WndParent = Application != nullptr ? Application->Handle() : nullptr;
  switch (fBorderStyle) {
    case bsNone: aParams.Style |= WS_POPUP; break;
    case bsSingle:
    case bsToolWindow: aParams.Style |= WS_CAPTION | WS_BORDER; break;
    case bsSizeable:
    case bsSizeToolWin: aParams.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog:
      aParams.Style |= WS_POPUP | WS_CAPTION;
      aParams.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
      break;
  }
  if (fBorderStyle == bsToolWindow || fBorderStyle == bsSizeToolWin) aParams.ExStyle |= WS_EX_TOOLWINDOW;
  if (fBorderStyle == bsSingle || fBorderStyle == bsSizeable || fBorderStyle == bsNone) {
    if (fBorderIcons.Contains(biMinimize)) aParams.Style |= WS_MINIMIZEBOX;
    if (fBorderIcons.Contains(biMaximize)) aParams.Style |= WS_MAXIMIZEBOX;
  }
  if (fBorderStyle != bsNone && fBorderIcons.Contains(biSystemMenu)) aParams.Style |= WS_SYSMENU;
  if (fBorderIcons.Contains(biHelp) && fBorderStyle != bsNone) aParams.ExStyle |= WS_EX_CONTEXTHELP;
}

void TCustomForm::CreateWnd() { TWinControl::CreateWnd(); }

void TCustomForm::DestroyWnd() {
  fActive = false;
  TWinControl::DestroyWnd();
}

TRect TCustomForm::NonClientFrame() const {
  TCreateParams params;
  const_cast<TCustomForm*>(this)->CreateParams(params);
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, params.Style, FALSE, params.ExStyle);
  return {frame.left, frame.top, frame.right, frame.bottom};
}

TRect TCustomForm::ClientRect() {
  if (HandleAllocated()) return TWinControl::ClientRect();
  const TRect frame = NonClientFrame();
  return {0, 0, std::max(0, Width() - frame.Width()), std::max(0, Height() - frame.Height())};
}

void TCustomForm::SetClientSize(int aWidth, int aHeight) {
  if (HandleAllocated()) {
    TWinControl::SetClientSize(aWidth, aHeight);
    return;
  }
  const TRect frame = NonClientFrame();
  SetBounds(Left(), Top(), aWidth + frame.Width(), aHeight + frame.Height());
}

void TCustomForm::SetBorderStyle(TFormBorderStyle aStyle) {
  if (aStyle == fBorderStyle) return;
  const TRect client = ClientRect();
  fBorderStyle = aStyle;
  SetClientSize(client.Width(), client.Height());
  RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons aIcons) {
  if (aIcons == fBorderIcons) return;
  fBorderIcons = aIcons;
  RecreateWnd();
}

// --- showing and closing

void TCustomForm::Show() {
  SetVisible(true);
  if (HandleAllocated()) SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TCustomForm::ShowingChanged() {
  if (Visible()) {
    HandleNeeded();
    fFormState.Include(fsShowing);
    try {
      if (!fShownOnce && fPosition == poScreenCenter && Screen != nullptr) {
        const TRect work = Screen->MonitorFromRect(BoundsRect())->WorkareaRect();
        SetBounds(work.Left + (work.Width() - Width()) / 2, work.Top + (work.Height() - Height()) / 2, Width(), Height());
      }
      fShownOnce = true;
      DoShow();
    } catch (...) {
      fFormState.Exclude(fsShowing);
      throw;
    }
    fFormState.Exclude(fsShowing);
    fFormState.Include(fsVisible);
    ShowWindow(Handle(), SW_SHOW);
  } else {
    fFormState.Exclude(fsVisible);
    DoHide();
    if (HandleAllocated()) {
      ShowWindow(Handle(), SW_HIDE);
    }
    if (Screen != nullptr && Screen->fFocusedForm == this) Screen->fFocusedForm = nullptr;
  }
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || fFormState.Contains(fsModal)) {
    throw EInvalidOperation(std::string_view("Cannot make a visible window modal"));
  }
  if (HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
  ReleaseCapture();
  fFormState.Include(fsModal);
  HWND activeWindow = GetActiveWindow();
  TDisabledWindows disabled{nullptr, {}};
  EnumThreadWindows(GetCurrentThreadId(), DisableTaskWindow, reinterpret_cast<LPARAM>(&disabled));
  TModalResult result = mrNone;
  try {
    Show();
    try {
      fModalResult = mrNone;
      do {
        Application->HandleMessage();
        if (Application->Terminated()) {
          fModalResult = mrCancel;
        } else if (fModalResult != mrNone) {
          CloseModal();
        }
      } while (fModalResult == mrNone);
      result = fModalResult;
      if (GetActiveWindow() != Handle()) activeWindow = nullptr;
    } catch (...) {
      Hide();
      throw;
    }
    Hide();
  } catch (...) {
    for (auto it = disabled.Windows.rbegin(); it != disabled.Windows.rend(); ++it) EnableWindow(*it, TRUE);
    if (activeWindow != nullptr) SetActiveWindow(activeWindow);
    fFormState.Exclude(fsModal);
    Application->TakeQuit();
    throw;
  }
  for (auto it = disabled.Windows.rbegin(); it != disabled.Windows.rend(); ++it) EnableWindow(*it, TRUE);
  if (activeWindow != nullptr) SetActiveWindow(activeWindow);
  fFormState.Exclude(fsModal);
  Application->TakeQuit();
  return result;
}

void TCustomForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone) fModalResult = mrNone;
  if (action == caFree) Release();
}

void TCustomForm::Close() {
  if (fFormState.Contains(fsModal)) {
    fModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caHide) {
    Hide();
  } else if (action == caMinimize) {
    if (HandleAllocated()) ShowWindow(Handle(), SW_MINIMIZE);
  } else if (action == caFree) {
    Release();
  }
}

void TCustomForm::Release() {
  if (HandleAllocated()) PostMessageW(Handle(), CM_RELEASE, 0, 0);
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (fOnCloseQuery) fOnCloseQuery(this, canClose);
  return canClose;
}

// --- focus

void TCustomForm::SetActive(bool aActive) {
  fActive = aActive;
  if (!aActive) return;
  if (fActiveControl == nullptr) {
    if (TWinControl* first = FindNextControl(nullptr, true, true, false)) fActiveControl = first;
  }
  SetWindowFocus();
}

void TCustomForm::SetWindowFocus() {
  TWinControl* target = fActiveControl != nullptr && fActiveControl->CanFocus() ? fActiveControl : this;
  if (!target->HandleAllocated() && !HandleAllocated()) return;
  ::SetFocus(target->Handle());
}

void TCustomForm::SetActiveControl(TWinControl* aControl) {
  if (aControl == fActiveControl) return;
  if (aControl != nullptr &&
      (aControl == this || GetParentForm(aControl) != this ||
       (!ComponentState().Contains(csLoading) && !aControl->CanFocus()))) {
    throw EInvalidOperation(std::string_view("Cannot focus a disabled or invisible window"));
  }
  fActiveControl = aControl;
  if (!ComponentState().Contains(csLoading) && fActive) SetWindowFocus();
}

void TCustomForm::FocusControl(TWinControl* aControl) {
  const bool wasActive = fActive;
  SetActiveControl(aControl);
  if (!wasActive) SetFocus();
}

void TCustomForm::SetFocus() {
  if (fActive) return;
  if (!Visible() || !Enabled()) throw EInvalidOperation(std::string_view("Cannot focus a disabled or invisible window"));
  SetWindowFocus();
}

void TCustomForm::DefocusControl(TWinControl* aControl, bool aRemoving) {
  if (aRemoving && fFocusedControl != nullptr && aControl->ContainsControl(fFocusedControl)) {
    fFocusedControl = aControl->Parent();
  }
  if (fActiveControl != nullptr && aControl->ContainsControl(fActiveControl)) fActiveControl = nullptr;
}

bool TCustomForm::SetFocusedControl(TWinControl* aControl) {
  ++gFocusCount;
  fActiveControl = aControl != this ? aControl : nullptr;
  if (Screen != nullptr) {
    Screen->fActiveControl = aControl;
    Screen->fActiveForm = this;
  }
  if (aControl->ControlState().Contains(csFocusing)) return false;
  TControlState state = aControl->ControlState();
  state.Include(csFocusing);
  aControl->SetControlState(state);
  const auto endFocusing = [aControl] {
    TControlState done = aControl->ControlState();
    done.Exclude(csFocusing);
    aControl->SetControlState(done);
  };
  try {
    if (Screen != nullptr && Screen->fFocusedForm != this) {
      if (TCustomForm* previous = Screen->fFocusedForm) {
        Screen->fFocusedForm = nullptr;
        if (!SendFocusMessage(previous, CM_DEACTIVATE)) {
          endFocusing();
          return false;
        }
      }
      Screen->fFocusedForm = this;
      if (!SendFocusMessage(this, CM_ACTIVATE)) {
        endFocusing();
        return false;
      }
    }
    if (fFocusedControl == nullptr) fFocusedControl = this;
    if (fFocusedControl != aControl) {
      // Leave every control that does not hold the new one, innermost first ...
      while (fFocusedControl != nullptr && !fFocusedControl->ContainsControl(aControl)) {
        TWinControl* leaving = fFocusedControl;
        fFocusedControl = leaving->Parent();
        if (!SendFocusMessage(leaving, CM_EXIT)) {
          endFocusing();
          return false;
        }
      }
      // ... then enter each one down to it.
      while (fFocusedControl != aControl) {
        TWinControl* entering = aControl;
        while (entering->Parent() != fFocusedControl) entering = entering->Parent();
        fFocusedControl = entering;
        if (!SendFocusMessage(entering, CM_ENTER)) {
          endFocusing();
          return false;
        }
      }
      Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(aControl));
    }
  } catch (...) {
    endFocusing();
    throw;
  }
  endFocusing();
  if (Screen != nullptr) Screen->UpdateLastActive();
  return true;
}

// --- density

void TCustomForm::ScaleForPPI(int aNewPPI) {
  if (aNewPPI <= 0 || aNewPPI == fPixelsPerInch) return;
  DisableAlign();
  try {
    ChangeScale(aNewPPI, fPixelsPerInch);
  } catch (...) {
    EnableAlign();
    throw;
  }
  fPixelsPerInch = aNewPPI;
  EnableAlign();
}

void TCustomForm::ChangeScale(int aM, int aD) {
  if (aM == aD || aD == 0) return;
  const TRect client = ClientRect();
  DisableAlign();
  Font().SetPixelsPerInch(MulDiv(Font().PixelsPerInch(), aM, aD));
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->ChangeScale(aM, aD);
  SetClientSize(MulDiv(client.Width(), aM, aD), MulDiv(client.Height(), aM, aD));
  EnableAlign();
}

TMonitor* TCustomForm::Monitor() {
  if (Screen == nullptr) return nullptr;
  return HandleAllocated() ? Screen->MonitorFromWindow(Handle()) : Screen->MonitorFromRect(BoundsRect());
}

void TCustomForm::DoBeforeMonitorDpiChanged(int aOldDPI, int aNewDPI) {
  if (fOnBeforeMonitorDpiChanged) fOnBeforeMonitorDpiChanged(this, aOldDPI, aNewDPI);
}

void TCustomForm::DoAfterMonitorDpiChanged(int aOldDPI, int aNewDPI) {
  if (fOnAfterMonitorDpiChanged) fOnAfterMonitorDpiChanged(this, aOldDPI, aNewDPI);
}

// --- events

void TCustomForm::DoCreate() {
  if (fOnCreate) fOnCreate(this);
}

void TCustomForm::DoDestroy() {
  if (fOnDestroy) fOnDestroy(this);
}

void TCustomForm::DoShow() {
  if (fOnShow) fOnShow(this);
}

void TCustomForm::DoHide() {
  if (fOnHide) fOnHide(this);
}

void TCustomForm::Activate() {
  if (fOnActivate) fOnActivate(this);
}

void TCustomForm::Deactivate() {
  if (fOnDeactivate) fOnDeactivate(this);
}

void TCustomForm::DoClose(TCloseAction& aAction) {
  if (fOnClose) fOnClose(this, aAction);
}

// --- messages

void TCustomForm::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case CM_VISIBLECHANGED:
      ShowingChanged();
      return;
    case WM_ACTIVATE:
      SetActive(LOWORD(aMessage.WParam) != WA_INACTIVE);
      return;
    case CM_ACTIVATE:
      Activate();
      return;
    case CM_DEACTIVATE:
      Deactivate();
      return;
    case WM_CLOSE:
      Close();
      return;
    case CM_RELEASE:
      delete this;
      return;
    case CM_DIALOGKEY:
      if (GetKeyState(VK_MENU) >= 0) {
        switch (aMessage.WParam) {
          case VK_TAB:
            if (GetKeyState(VK_CONTROL) >= 0) {
              SelectNext(fActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
              aMessage.Result = 1;
              return;
            }
            break;
          case VK_LEFT:
          case VK_RIGHT:
          case VK_UP:
          case VK_DOWN:
            if (fActiveControl != nullptr && fActiveControl->Parent() != nullptr) {
              fActiveControl->Parent()->SelectNext(fActiveControl,
                                                   aMessage.WParam == VK_RIGHT || aMessage.WParam == VK_DOWN, false);
              aMessage.Result = 1;
            }
            return;
          default:
            break;
        }
      }
      TWinControl::Dispatch(aMessage);
      return;
    case kDpiChanged: {
      const int oldPPI = fPixelsPerInch;
      const int newPPI = HIWORD(aMessage.WParam);
      if (newPPI != oldPPI) {
        DoBeforeMonitorDpiChanged(oldPPI, newPPI);
        ScaleForPPI(newPPI);
      }
      const RECT& suggested = *reinterpret_cast<const RECT*>(aMessage.LParam);
      SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
      if (newPPI != oldPPI) DoAfterMonitorDpiChanged(oldPPI, newPPI);
      aMessage.Result = 0;
      return;
    }
    default:
      TWinControl::Dispatch(aMessage);
      return;
  }
}
