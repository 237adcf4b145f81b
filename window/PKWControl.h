#pragma once
// What every language-bound control adds to the control it derives from: caption, hint
// and hot name taken from the language manager by caption identifier, the enabled state
// that follows the window panel's State and the user rights, hot keys that the panel
// forwards, and the PKW messages through which the panel, the manager and a caption
// editor talk to it.
//
// TBase is the control class the member derives from. What differs between members
// follows from it: a label (never focused) tests Enabled and Visible where the others test
// the focus; an edit has a text hint where the others have a caption; aClicksOnHotKey makes
// a hot key click the control after focusing it (the buttons).
#include <memory>
#include <type_traits>

#include "PKWHotKeyText.h"
#include "PKWMain.h"
#include "rtl/Color.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/ShortCut.h"
#include "ui/WinControl.h"
#include "uPKWAction.h"
#include "uPKWTypes.h"
#include "uPKWUserRights.h"
#include "uPKWWindow.h"

enum TPKWHotKeyStyle : uint8_t { hksAlwaysActive = 0, hksActiveWhenFocused = 1 };

// (Sender, Text): the text to append to the panel's key text.
using TPKWGetHotKeyTextEvent = TEvent<TObject*, String&>;
// (Sender, Enable): may overrule the computed enabled state.
using TPKWStateChangeEvent = TEvent<TObject*, bool&>;

template <class TBase, bool aClicksOnHotKey = false>
class TPKWControl : public TBase {
 public:
  static constexpr bool kWindowed = std::is_base_of_v<TWinControl, TBase>;
  static constexpr bool kLabel = std::is_base_of_v<TCustomLabel, TBase>;
  static constexpr bool kEdit = std::is_base_of_v<TCustomEdit, TBase>;
  static constexpr bool kHasCaption = !kEdit;

  explicit TPKWControl(TComponent* aOwner)
      : TBase(aOwner), fUserRights(std::make_unique<TPKWControlRights>(this, PKWAllUserGroups, PKWAllUserGroups)) {}

  TPKWStates States() const { return fStates; }
  void SetStates(TPKWStates aValue) {
    fStates = aValue;
    Enable();
  }
  bool IgnoreState() const { return fIgnoreState; }
  void SetIgnoreState(bool aValue) { fIgnoreState = aValue; }
  TPKWCustomWindow* Window() const { return fWindow; }
  void SetWindow(TPKWCustomWindow* aValue) {
    NotifyWindow();
    Track(fWindow, aValue);
    Enable();
    NotifyWindow();
  }
  // The own manager; it overrides the panel's.
  TPKWMain* PKWMain() const { return fPKWMain; }
  void SetPKWMain(TPKWMain* aValue) { Track(fPKWMain, aValue); }
  TShortCut HotKey() const { return fHotKey; }
  void SetHotKey(TShortCut aValue) {
    fHotKey = aValue;
    NotifyWindow();
  }
  TPKWControlRights& UserRights() const { return *fUserRights; }
  void SetUserRights(const TPKWControlRights& aValue) {
    fUserRights->SetVisibleRight(aValue.VisibleRight());
    fUserRights->SetEnabledRight(aValue.EnabledRight());
  }
  TPKWHotKeyStyle HotKeyStyle() const { return fHotKeyStyle; }
  void SetHotKeyStyle(TPKWHotKeyStyle aValue) {
    if (aValue == fHotKeyStyle) return;
    fHotKeyStyle = aValue;
    NotifyWindow();
  }
  // The control that performs the hot key instead of this one.
  TWinControl* HotKeyReceiver() const { return fHotKeyReceiver; }
  void SetHotKeyReceiver(TWinControl* aValue) { Track(fHotKeyReceiver, aValue); }
  bool AutoUpdateCharset() const { return fAutoUpdateCharset; }
  void SetAutoUpdateCharset(bool aValue) { fAutoUpdateCharset = aValue; }

  int32_t GetCaptionId()
    requires kHasCaption
  {
    return fCaptionData.Id;
  }
  void SetCaptionId(int32_t aValue)
    requires kHasCaption
  {
    if (aValue == fCaptionData.Id) return;
    fCaptionData.Id = aValue;
    if (const String text = TextOf(aValue); !text.empty()) this->SetCaption(text + fCaptionData.Suffix);
  }
  String GetCaptionSuffix()
    requires kHasCaption
  {
    return fCaptionData.Suffix;
  }
  void SetCaptionSuffix(const String& aValue)
    requires kHasCaption
  {
    if (aValue == fCaptionData.Suffix) return;
    fCaptionData.Suffix = aValue;
    if (const String text = TextOf(fCaptionData.Id); !text.empty()) this->SetCaption(text + aValue);
  }
  virtual int32_t GetHintId() { return fHintData.Id; }
  virtual void SetHintId(int32_t aValue) {
    if (aValue == fHintData.Id) return;
    fHintData.Id = aValue;
    if (const String text = TextOf(aValue); !text.empty()) this->SetHint(text);
  }
  int32_t GetTextHintId()
    requires kEdit
  {
    return fTextHintData.Id;
  }
  void SetTextHintId(int32_t aValue)
    requires kEdit
  {
    if (aValue == fTextHintData.Id) return;
    fTextHintData.Id = aValue;
    if (const String text = TextOf(aValue); !text.empty()) this->SetTextHint(text);
  }
  virtual int32_t GetHotNameId() { return fHotNameData.Id; }
  virtual void SetHotNameId(int32_t aValue) {
    if (aValue == fHotNameData.Id) return;
    fHotNameData.Id = aValue;
    if (const String text = TextOf(aValue); !text.empty()) SetHotName(text);
  }
  // The name that follows the key in the panel's key text.
  const String& HotName() const { return fHotNameData.DefText; }
  void SetHotName(const String& aValue) {
    fHotNameData.DefText = aValue;
    NotifyWindow();
  }
  // The own manager, else the panel's, else nullptr.
  virtual TPKWMain* FindPKWMain() {
    if (fPKWMain != nullptr) return fPKWMain;
    return fWindow != nullptr ? fWindow->PKWMain() : nullptr;
  }

  const TNotifyEvent& OnHotKey() const { return fOnHotKey; }
  void SetOnHotKey(TNotifyEvent aHandler) { fOnHotKey = std::move(aHandler); }
  const TPKWGetHotKeyTextEvent& OnGetHotKeyText() const { return fOnGetHotKeyText; }
  void SetOnGetHotKeyText(TPKWGetHotKeyTextEvent aHandler) { fOnGetHotKeyText = std::move(aHandler); }
  const TPKWStateChangeEvent& OnStateChange() const { return fOnStateChange; }
  void SetOnStateChange(TPKWStateChangeEvent aHandler) { fOnStateChange = std::move(aHandler); }

  void Dispatch(TMessage& aMessage) override {
    // The messages that carry the address of a text are for the library's own calls: from
    // outside (posted, or sent by another thread or process) the address would make the
    // control read or write memory at random, so they are answered 0 there.
    if (CarriesAddress(aMessage.Msg) && !IsPerformedMessage()) {
      aMessage.Result = 0;
      return;
    }
    switch (aMessage.Msg) {
      case PKW_QUERYCONTROL:
        aMessage.Result = PKW_QUERYCONTROL;
        return;
      case PKW_UPDATESTATE:
        Enable();
        return;
      case PKW_HOTKEY:
        HotKeyPressed(static_cast<uint16_t>(aMessage.WParam), static_cast<uint16_t>(aMessage.LParam & 0xFFFF));
        return;
      case PKW_DOHOTKEY:
        if (MayAct()) DoHotKey();
        return;
      case PKW_GETHOTKEYTEXT:
        if (aMessage.LParam != 0) AppendHotKeyText(*reinterpret_cast<String*>(aMessage.LParam));
        return;
      case PKW_UPDATERIGHTS:
        UpdateRights();
        return;
      case PKW_UPDATELANGUAGE:
        UpdateCharset();
        UpdateTexts();
        return;
      case PKW_SETHINT:
        this->SetHint(MessageText(aMessage.WParam));
        SetHintId(static_cast<int32_t>(aMessage.LParam));
        return;
      case PKW_SETHOTNAME:
        SetHotName(MessageText(aMessage.WParam));
        SetHotNameId(static_cast<int32_t>(aMessage.LParam));
        return;
      case PKW_GETHINTDATA:
        fHintData.DefText = this->Hint();
        aMessage.Result = reinterpret_cast<LRESULT>(&fHintData);
        return;
      case PKW_GETHOTNAMEDATA:
        aMessage.Result = reinterpret_cast<LRESULT>(&fHotNameData);
        return;
      case PKW_GETWINDOW:
        aMessage.Result = reinterpret_cast<LRESULT>(fWindow);
        return;
      case PKW_GETMAIN:
        aMessage.Result = reinterpret_cast<LRESULT>(FindPKWMain());
        return;
      case CM_ENABLEDCHANGED:
      case CM_VISIBLECHANGED:
        TBase::Dispatch(aMessage);
        NotifyWindow();
        return;
      case WM_DESTROY:
        TBase::Dispatch(aMessage);
        // Posted: the control is going away.
        if constexpr (kWindowed) {
          if (fWindow != nullptr && fWindow->HandleAllocated()) PostMessageW(fWindow->Handle(), PKW_CONTROLCHANGED, 0, 0);
        }
        return;
      default:
        break;
    }
    if constexpr (kHasCaption) {
      switch (aMessage.Msg) {
        case PKW_SETCAPTION:
          this->SetCaption(MessageText(aMessage.WParam));
          SetCaptionId(static_cast<int32_t>(aMessage.LParam));
          return;
        case PKW_GETCAPTIONDATA:
          fCaptionData.DefText = this->Caption();
          aMessage.Result = reinterpret_cast<LRESULT>(&fCaptionData);
          return;
        default:
          break;
      }
    }
    if constexpr (kEdit) {
      switch (aMessage.Msg) {
        case PKW_SETTEXTHINT:
          this->SetTextHint(MessageText(aMessage.WParam));
          SetTextHintId(static_cast<int32_t>(aMessage.LParam));
          return;
        case PKW_GETTEXTHINTDATA:
          fTextHintData.DefText = this->TextHint();
          aMessage.Result = reinterpret_cast<LRESULT>(&fTextHintData);
          return;
        default:
          break;
      }
    }
    TBase::Dispatch(aMessage);
  }

 protected:
  void Loaded() override {
    TBase::Loaded();
    UpdateCharset();
    UpdateTexts();
  }

  void Notification(TComponent* aComponent, TOperation aOperation) override {
    TBase::Notification(aComponent, aOperation);
    if (aOperation != opRemove) return;
    // A referenced component that goes away is forgotten, never reached into.
    if (aComponent == fWindow) fWindow = nullptr;
    if (aComponent == fPKWMain) fPKWMain = nullptr;
    if (aComponent == fHotKeyReceiver) fHotKeyReceiver = nullptr;
  }

  void ActionChange(TObject* aSender, bool aCheckDefaults) override {
    TBase::ActionChange(aSender, aCheckDefaults);
    auto* action = dynamic_cast<TPKWAction*>(aSender);
    if (action == nullptr) return;
    if (!aCheckDefaults || fPKWMain == nullptr) Track(fPKWMain, action->PKWMain());
    if constexpr (kHasCaption) {
      if (!aCheckDefaults || fCaptionData.Id == -1) SetCaptionId(action->CaptionId());
      if (!aCheckDefaults || fCaptionData.Suffix.empty()) SetCaptionSuffix(action->CaptionSuffix());
    }
    if (!aCheckDefaults || fHintData.Id == -1) SetHintId(action->HintId());
    if (!aCheckDefaults || HotName().empty()) SetHotName(action->HotName());
    if (!aCheckDefaults || fHotNameData.Id == -1) SetHotNameId(action->HotNameId());
  }

  // Enabled from the panel's State, States and the user rights (OnStateChange may overrule
  // it); nothing without panel or manager or with IgnoreState.
  virtual void Enable() {
    TPKWMain* main = FindPKWMain();
    if (fWindow == nullptr || main == nullptr || fIgnoreState) return;
    bool enable = fStates.Contains(fWindow->State()) && fUserRights->EnabledRight().Contains(main->UserProfile().Group());
    if (fOnStateChange) fOnStateChange(this, enable);
    if constexpr (kEdit) this->SetColor(enable ? clWindow : clBtnFace);
    this->SetEnabled(enable);
  }

  // OnHotKey; else the control's own reaction: a label focuses its FocusControl, the
  // others take the focus (and the buttons click).
  virtual void DoHotKey() {
    if (fOnHotKey) {
      fOnHotKey(this);
    } else if constexpr (kLabel) {
      TWinControl* target = this->FocusControl();
      if (target != nullptr && target->CanFocus()) target->SetFocus();
    } else {
      this->SetFocus();
      if constexpr (aClicksOnHotKey) this->Click();
    }
  }

  // The texts of the current language: an empty translation keeps the text there is.
  virtual void UpdateTexts() {
    if (FindPKWMain() == nullptr) return;
    if constexpr (kHasCaption) {
      if (const String text = TextOf(fCaptionData.Id); !text.empty()) this->SetCaption(text + fCaptionData.Suffix);
    }
    if (const String text = TextOf(fHintData.Id); !text.empty()) this->SetHint(text);
    if constexpr (kEdit) {
      if (const String text = TextOf(fTextHintData.Id); !text.empty()) this->SetTextHint(text);
    }
    if (const String text = TextOf(fHotNameData.Id); !text.empty()) SetHotName(text);
  }

  TPKWTextData fCaptionData;
  TPKWTextData fHintData;
  TPKWTextData fHotNameData;
  TPKWTextData fTextHintData;

 private:
  static bool CarriesAddress(UINT aMsg) {
    return aMsg == PKW_GETHOTKEYTEXT || aMsg == PKW_SETCAPTION || aMsg == PKW_SETHINT || aMsg == PKW_SETHOTNAME ||
           aMsg == PKW_SETTEXTHINT;
  }

  // The text of an identifier in the current language; empty for -1 or without manager.
  String TextOf(int32_t aId) {
    TPKWMain* main = aId >= 0 ? FindPKWMain() : nullptr;
    return main != nullptr ? main->GetCaption(aId) : String();
  }

  static String MessageText(WPARAM aText) {
    const auto* text = reinterpret_cast<const char16_t*>(aText);
    return text != nullptr ? String(text) : String();
  }

  // Stores a reference to another component and hears when it is freed.
  template <class T>
  void Track(T*& aField, T* aValue) {
    if (aField == aValue) return;
    T* old = aField;
    aField = aValue;
    if (old != nullptr && !References(old)) old->RemoveFreeNotification(this);
    if (aValue != nullptr) aValue->FreeNotification(this);
  }
  bool References(TComponent* aComponent) const {
    return aComponent == fWindow || aComponent == fPKWMain || aComponent == fHotKeyReceiver;
  }

  void NotifyWindow() {
    if (fWindow != nullptr) fWindow->Perform(PKW_CONTROLCHANGED, 0, 0);
  }

  void UpdateCharset() {
    TPKWMain* main = FindPKWMain();
    if (fAutoUpdateCharset && main != nullptr) this->Font().SetCharset(main->Charset());
  }

  void UpdateRights() {
    TPKWMain* main = FindPKWMain();
    if (main == nullptr) return;
    this->SetVisible(fUserRights->VisibleRight().Contains(main->UserProfile().Group()));
    Enable();
  }

  // The control may act on a hot key now: a label when enabled and visible, any other
  // control when it can take the focus.
  bool MayAct() {
    if constexpr (kLabel) {
      return this->Enabled() && this->Visible();
    } else {
      return this->CanFocus();
    }
  }
  // ... and its hot key is active: a label's only with hksAlwaysActive (it is never
  // focused), another control's also while it has the focus.
  bool HotKeyActive() {
    if (!MayAct()) return false;
    if (fHotKeyStyle == hksAlwaysActive) return true;
    if constexpr (kLabel) {
      return false;
    } else {
      return this->Focused();
    }
  }

  void HotKeyPressed(uint16_t aKey, uint16_t aShift) {
    if (!HotKeyActive()) return;
    uint16_t key = 0;
    TShiftState shift;
    ShortCutToKey(fHotKey, key, shift);
    if (key != aKey || shift.Bits() != aShift) return;
    if (fHotKeyReceiver == nullptr) {
      DoHotKey();
    } else if (IsPKWControl(fHotKeyReceiver)) {
      fHotKeyReceiver->Perform(PKW_DOHOTKEY, 0, 0);
    }
  }

  void AppendHotKeyText(String& aText) {
    if (!HotKeyActive()) return;
    if (fHotKeyReceiver != nullptr && !fHotKeyReceiver->CanFocus()) return;
    if (fOnGetHotKeyText) {
      String text;
      fOnGetHotKeyText(this, text);
      aText += text;
    } else if (fHotKey != 0 && !HotName().empty()) {
      aText += FormatHotKeyText(fHotKey, HotName());
    }
  }

  TPKWStates fStates = PKWAllStates;
  bool fIgnoreState = false;
  TPKWCustomWindow* fWindow = nullptr;
  TPKWMain* fPKWMain = nullptr;
  TShortCut fHotKey = 0;
  std::unique_ptr<TPKWControlRights> fUserRights;
  TPKWHotKeyStyle fHotKeyStyle = hksAlwaysActive;
  TWinControl* fHotKeyReceiver = nullptr;
  bool fAutoUpdateCharset = true;
  TNotifyEvent fOnHotKey;
  TPKWGetHotKeyTextEvent fOnGetHotKeyText;
  TPKWStateChangeEvent fOnStateChange;
};
