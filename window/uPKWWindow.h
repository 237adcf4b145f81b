#pragma once
// The window panel: the language-aware background of a form. It links the form to the
// language manager, lets the form write its texts when the language changes, keeps the
// form's editing state and has the bound controls re-evaluate their enabled state when it
// changes, hands the form's key presses to those controls as hot keys and collects their
// hot-key texts into one text. It looks like a panel: two bevels and a border gap.
#include <cstdint>

#include "ui/CustomControl.h"
#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/Panel.h"
#include "uPKWTypes.h"

class TPKWMain;

// (Sender, Text)
using TPKWKeyTextChangeEvent = TEvent<TObject*, const String&>;

class TPKWCustomWindow : public TCustomControl {
 public:
  // 185 x 41, no bevels, button face, State sBrowse.
  explicit TPKWCustomWindow(TComponent* aOwner);
  // Gives the form back the key handler it had before Loaded.
  void BeforeDestruction() override;

  String About() const { return String(); }
  void SetAbout(const String&) {}

  TPKWMain* PKWMain() const { return fPKWMain; }
  // A new manager re-assigns its user profile to itself, which reports a profile change.
  void SetPKWMain(TPKWMain* aValue);
  TPKWState State() const { return fState; }
  // Tells every bound control of the form (PKW_UPDATESTATE), then rebuilds the key text and
  // fires OnStateChange. EPKWError "State is already changing!" from inside that broadcast.
  void SetState(TPKWState aValue);

  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut aValue);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut aValue);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int aValue);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int aValue);  // sets DefBorderWidth too
  int DefBorderWidth() const { return FDefBorderWidth; }
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle aValue);  // bsNone or bsSingle; recreates the window
  bool FullRepaint() const { return FFullRepaint; }
  void SetFullRepaint(bool aValue) { FFullRepaint = aValue; }
  bool Locked() const { return FLocked; }
  void SetLocked(bool aValue) { FLocked = aValue; }

  const TNotifyEvent& OnStateChange() const { return fOnStateChange; }
  void SetOnStateChange(TNotifyEvent aHandler) { fOnStateChange = std::move(aHandler); }
  const TNotifyEvent& OnControlChange() const { return fOnControlChange; }
  void SetOnControlChange(TNotifyEvent aHandler) { fOnControlChange = std::move(aHandler); }
  const TNotifyEvent& OnUpdateLanguage() const { return fOnUpdateLanguage; }
  void SetOnUpdateLanguage(TNotifyEvent aHandler) { fOnUpdateLanguage = std::move(aHandler); }
  const TPKWKeyTextChangeEvent& OnKeyTextChange() const { return fOnKeyTextChange; }
  void SetOnKeyTextChange(TPKWKeyTextChangeEvent aHandler) { fOnKeyTextChange = std::move(aHandler); }

  // OnUpdateLanguage, unless the panel is being loaded.
  virtual void UpdateLanguage();
  // Collects the hot-key texts of the form's bound controls and fires OnKeyTextChange.
  virtual void RebuildKeyText();

  void Dispatch(TMessage& aMessage) override;

 protected:
  // Installs the key hook on the owner form and writes the texts; EPKWError without manager.
  void Loaded() override;
  void Notification(TComponent* aComponent, TOperation aOperation) override;
  void CreateParams(TCreateParams& aParams) override;
  void AdjustClientRect(TRect& aRect) override;
  void Paint() override;

  // The owner form's OnKeyDown: PKW_HOTKEY to every enabled, visible bound control, then
  // the form's previous handler.
  virtual void FormKeyDown(TObject* aSender, uint16_t& aKey, TShiftState aShift);
  virtual void DoStateChange();
  virtual void DoKeyTextChange(const String& aText);

 private:
  TCustomForm* OwnerForm() const;
  bool BeingDestroyed() const;
  int FrameWidth() const;  // border gap plus the bevels
  void FrameChanged();
  void EraseBackground(TMessage& aMessage);
  void WindowPosChanged(TMessage& aMessage);
  void PrintClient(TMessage& aMessage);

  TPKWMain* fPKWMain = nullptr;
  TKeyEvent fOldKeyEvent;
  bool fStateChanging = false;
  TPKWState fState = sBrowse;
  TNotifyEvent fOnStateChange;
  TNotifyEvent fOnControlChange;
  TNotifyEvent fOnUpdateLanguage;
  TPKWKeyTextChangeEvent fOnKeyTextChange;
  TBevelCut FBevelInner = bvNone, FBevelOuter = bvNone;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  int FDefBorderWidth = 0;
  TBorderStyle FBorderStyle = bsNone;
  bool FFullRepaint = true;
  bool FLocked = false;
};

// The window panel as forms place it; it adds nothing to the behaviour.
class TPKWWindow : public TPKWCustomWindow {
 public:
  using TPKWCustomWindow::TPKWCustomWindow;
};
