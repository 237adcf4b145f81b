#include "Menus.h"

// --- TMenuActionLink

bool TMenuActionLink::IsCaptionLinked() {
  return TActionLink::IsCaptionLinked() && fClient->Caption() == ContainedAction()->Caption();
}

bool TMenuActionLink::IsCheckedLinked() {
  return TActionLink::IsCheckedLinked() && fClient->Checked() == ContainedAction()->Checked();
}

bool TMenuActionLink::IsEnabledLinked() {
  return TActionLink::IsEnabledLinked() && fClient->Enabled() == ContainedAction()->Enabled();
}

bool TMenuActionLink::IsHintLinked() {
  return TActionLink::IsHintLinked() && fClient->Hint() == ContainedAction()->Hint();
}

bool TMenuActionLink::IsImageIndexLinked() {
  return TActionLink::IsImageIndexLinked() && fClient->ImageIndex() == ContainedAction()->ImageIndex();
}

bool TMenuActionLink::IsShortCutLinked() {
  return TActionLink::IsShortCutLinked() && fClient->ShortCut() == ContainedAction()->ShortCut();
}

bool TMenuActionLink::IsVisibleLinked() {
  return TActionLink::IsVisibleLinked() && fClient->Visible() == ContainedAction()->Visible();
}

bool TMenuActionLink::IsOnExecuteLinked() {
  return Action() != nullptr && fClient->OnClick().SameMethod(Action()->OnExecute());
}

void TMenuActionLink::SetCaption(const String& aValue) {
  if (IsCaptionLinked()) fClient->SetCaption(aValue);
}

void TMenuActionLink::SetChecked(bool aValue) {
  if (IsCheckedLinked()) fClient->SetChecked(aValue);
}

void TMenuActionLink::SetEnabled(bool aValue) {
  if (IsEnabledLinked()) fClient->SetEnabled(aValue);
}

void TMenuActionLink::SetHint(const String& aValue) {
  if (IsHintLinked()) fClient->SetHint(aValue);
}

void TMenuActionLink::SetImageIndex(int aValue) {
  if (IsImageIndexLinked()) fClient->SetImageIndex(aValue);
}

void TMenuActionLink::SetShortCut(TShortCut aValue) {
  if (IsShortCutLinked()) fClient->SetShortCut(aValue);
}

void TMenuActionLink::SetVisible(bool aValue) {
  if (IsVisibleLinked()) fClient->SetVisible(aValue);
}

void TMenuActionLink::SetOnExecute(const TNotifyEvent& aValue) {
  if (IsOnExecuteLinked()) fClient->SetOnClick(aValue);
}

// --- TMenuItem

TMenuItem::TMenuItem(TComponent* aOwner) : TComponent(aOwner) {}

TMenuItem::~TMenuItem() = default;

void TMenuItem::BeforeDestruction() {
  Destroying();
  fActionLink.reset();
  TComponent::BeforeDestruction();
}

TBasicAction* TMenuItem::Action() const { return fActionLink ? fActionLink->Action() : nullptr; }

void TMenuItem::SetAction(TBasicAction* aAction) {
  if (aAction == nullptr) {
    fActionLink.reset();
    return;
  }
  if (!fActionLink) fActionLink = std::make_unique<TMenuActionLink>(this);
  fActionLink->SetAction(aAction);
  fActionLink->SetOnChange(TNotifyEvent::Of<&TMenuItem::DoActionChange>(this));
  ActionChange(aAction, ComponentState().Contains(csLoading));
  aAction->FreeNotification(this);
}

void TMenuItem::DoActionChange(TObject* aSender) {
  if (fActionLink && aSender == fActionLink->Action()) ActionChange(aSender, false);
}

void TMenuItem::ActionChange(TObject* aSender, bool aCheckDefaults) {
  auto* action = dynamic_cast<TCustomAction*>(aSender);
  if (action == nullptr) return;
  if (!aCheckDefaults || fCaption.empty()) SetCaption(action->Caption());
  if (!aCheckDefaults || !fChecked) SetChecked(action->Checked());
  if (!aCheckDefaults || fEnabled) SetEnabled(action->Enabled());
  if (!aCheckDefaults || fHint.empty()) SetHint(action->Hint());
  if (!aCheckDefaults || fImageIndex == -1) SetImageIndex(action->ImageIndex());
  if (!aCheckDefaults || fShortCut == 0) SetShortCut(action->ShortCut());
  if (!aCheckDefaults || fVisible) SetVisible(action->Visible());
  if (!aCheckDefaults || !fOnClick) fOnClick = action->OnExecute();
}

void TMenuItem::Click() { ClickClient(this, fOnClick, fActionLink.get()); }

void TMenuItem::Notification(TComponent* aComponent, TOperation aOperation) {
  TComponent::Notification(aComponent, aOperation);
  if (aOperation == opRemove && aComponent != nullptr && aComponent == Action()) SetAction(nullptr);
}
