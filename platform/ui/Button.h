#pragma once
// The Windows push button. A default button takes Return and a cancel button Escape from
// the form's dialog-key broadcast; a click gives the form the button's ModalResult.
#include "Form.h"
#include "WinControl.h"

class TButtonControl : public TWinControl {
 public:
  explicit TButtonControl(TComponent* aOwner);
  bool WordWrap() const { return fWordWrap; }
  void SetWordWrap(bool aWordWrap);  // recreates the window

 protected:
  std::unique_ptr<TControlActionLink> CreateActionLink() override;  // a TButtonActionLink
  void CreateParams(TCreateParams& aParams) override;

 private:
  bool fWordWrap = false;
};

class TButton : public TButtonControl {
 public:
  explicit TButton(TComponent* aOwner);  // 75 x 25, tab stop

  bool Default() const { return fDefault; }
  void SetDefault(bool aDefault);
  bool Cancel() const { return fCancel; }
  void SetCancel(bool aCancel) { fCancel = aCancel; }
  TModalResult ModalResult() const { return fModalResult; }
  void SetModalResult(TModalResult aResult) { fModalResult = aResult; }
  // The button acts as the form's default button now: it is Default and no other button
  // has the focus, or it has the focus itself.
  bool Active() const { return fActive; }

  void Click() override;  // the form's ModalResult, then the base
  void Dispatch(TMessage& aMessage) override;

 protected:
  void CreateParams(TCreateParams& aParams) override;
  void CreateWnd() override;

 private:
  void SetButtonStyle(bool aActive);

  bool fDefault = false, fCancel = false, fActive = false;
  TModalResult fModalResult = mrNone;
};
