/*
 * Wraps the Windows button and moves the default mark between buttons as the focus moves. fDefault
 * is the lasting setting, fActive tells whether the button acts as default at the moment; the
 * window style, the Return key and the answer to WM_GETDLGCODE follow fActive. Mouse clicks,
 * dialog keys and accelerators all end in Click.
 */
#include "Button.h"

#include "Action.h"

TButtonControl::TButtonControl(TComponent* aOwner) : TWinControl(aOwner) {}

std::unique_ptr<TControlActionLink> TButtonControl::CreateActionLink() { return std::make_unique<TButtonActionLink>(this); }

void TButtonControl::CreateParams(TCreateParams& aParams) {
  TWinControl::CreateParams(aParams);
  if (fWordWrap) aParams.Style |= BS_MULTILINE;
}

void TButtonControl::SetWordWrap(bool aWordWrap) {
  if (aWordWrap == fWordWrap) return;
  fWordWrap = aWordWrap;
  RecreateWnd();
}

TButton::TButton(TComponent* aOwner) : TButtonControl(aOwner) {
  SetControlStyle({csSetCaption, csDoubleClicks});
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clBtnFace);
}

void TButton::CreateParams(TCreateParams& aParams) {
  TButtonControl::CreateParams(aParams);
  CreateSubClass(aParams, L"BUTTON");
  aParams.Style |= (fActive ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
}

void TButton::SetDefault(bool aDefault) {
  if (aDefault == fDefault) return;
  fDefault = aDefault;
  // Every button of the form looks again at which one is the default now.
  if (HandleAllocated()) {
    // Without a window there is nothing to tell yet; CreateWnd picks up fDefault.
    if (TCustomForm* form = GetParentForm(this)) {
      form->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->ActiveControl()));
    }
  }
}

void TButton::SetButtonStyle(bool aActive) {
  if (aActive == fActive) return;
  fActive = aActive;
  if (HandleAllocated()) SendMessageW(Handle(), BM_SETSTYLE, aActive ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TButton::Click() {
  // Set before the base runs, so code called from there sees the result and can still change it.
  if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(fModalResult);
  TButtonControl::Click();
}

void TButton::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case CN_COMMAND:
      if (HIWORD(aMessage.WParam) == BN_CLICKED) Click();
      return;
    case CM_DIALOGKEY:
      // Return asks fActive, not fDefault, so a focused button takes it from the default one. With
      // a shift key held, neither key matches.
      if (((aMessage.WParam == VK_RETURN && fActive) || (aMessage.WParam == VK_ESCAPE && fCancel)) &&
          KeyDataToShiftState(aMessage.LParam).Empty() && CanFocus()) {
        Click();
        aMessage.Result = 1;
        return;
      }
      TButtonControl::Dispatch(aMessage);
      return;
    case CM_DIALOGCHAR:
      if (IsAccel(aMessage.WParam, Caption()) && CanFocus()) {
        Click();
        aMessage.Result = 1;
        return;
      }
      TButtonControl::Dispatch(aMessage);
      return;
    case CM_FOCUSCHANGED: {
      auto* focused = reinterpret_cast<TWinControl*>(aMessage.LParam);
      // Say OK is Default: when the focus goes to Cancel, Cancel becomes active and OK does not;
      // when it goes to an edit, or nowhere, fDefault decides and OK is active again.
      SetButtonStyle(dynamic_cast<TButton*>(focused) != nullptr ? focused == this : fDefault);
      TButtonControl::Dispatch(aMessage);
      return;
    }
    case WM_GETDLGCODE:
      // The button of the form that acts as default says so; the others do not.
      TButtonControl::Dispatch(aMessage);
      // The base has filled in the result, so both marks are cleared before the right one is set.
      aMessage.Result &= ~static_cast<LRESULT>(DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
      aMessage.Result |= fActive ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON;
      return;
    default:
      TButtonControl::Dispatch(aMessage);
      return;
  }
}

void TButton::CreateWnd() {
  TButtonControl::CreateWnd();
  fActive = fDefault;
  // Sent directly because CreateParams used the earlier fActive, and SetButtonStyle would do
  // nothing with the value already stored.
  SendMessageW(Handle(), BM_SETSTYLE, fActive ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}
