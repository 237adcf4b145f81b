#include "Action.h"

#include <algorithm>

#include "Control.h"
#include "ImageList.h"
#include "rtl/PointerList.h"

// --- TBasicActionLink

TBasicActionLink::~TBasicActionLink() {
  if (fAction != nullptr) fAction->UnRegisterChanges(this);
}

void TBasicActionLink::SetAction(TBasicAction* aAction) {
  if (aAction == fAction) return;
  if (fAction != nullptr) fAction->UnRegisterChanges(this);
  fAction = aAction;
  if (fAction != nullptr) fAction->RegisterChanges(this);
}

bool TBasicActionLink::Execute(TComponent* aTarget) {
  if (fAction == nullptr) return false;
  fAction->SetActionComponent(aTarget);
  try {
    const bool result = fAction->Execute();
    fAction->SetActionComponent(nullptr);
    return result;
  } catch (...) {
    if (fAction != nullptr) fAction->SetActionComponent(nullptr);
    throw;
  }
}

bool TBasicActionLink::Update() { return fAction != nullptr && fAction->Update(); }

void TBasicActionLink::Change() {
  if (fOnChange) fOnChange(fAction);
}

void ClickClient(TComponent* aClient, const TNotifyEvent& aOnClick, TBasicActionLink* aLink) {
  TBasicAction* action = aLink != nullptr ? aLink->Action() : nullptr;
  if (aOnClick && action != nullptr && !aOnClick.SameMethod(action->OnExecute())) {
    aOnClick(aClient);
  } else if (action != nullptr) {
    aLink->Execute(aClient);
  } else if (aOnClick) {
    aOnClick(aClient);
  }
}

// --- TBasicAction

TBasicAction::TBasicAction(TComponent* aOwner) : TComponent(aOwner) {}

void TBasicAction::BeforeDestruction() {
  Destroying();
  // The links stay with their clients; they only let go of the action.
  while (!fClients.empty()) fClients.back()->SetAction(nullptr);
  TComponent::BeforeDestruction();
}

bool TBasicAction::Execute() {
  if (!fOnExecute) return false;
  fOnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!fOnUpdate) return false;
  fOnUpdate(this);
  return true;
}

void TBasicAction::SetOnExecute(TNotifyEvent aHandler) {
  for (TBasicActionLink* link : std::vector<TBasicActionLink*>(fClients)) link->SetOnExecute(aHandler);
  fOnExecute = std::move(aHandler);
  Change();
}

void TBasicAction::RegisterChanges(TBasicActionLink* aLink) {
  if (std::find(fClients.begin(), fClients.end(), aLink) == fClients.end()) fClients.push_back(aLink);
}

void TBasicAction::UnRegisterChanges(TBasicActionLink* aLink) {
  fClients.erase(std::remove(fClients.begin(), fClients.end(), aLink), fClients.end());
}

void TBasicAction::Change() {
  for (TBasicActionLink* link : std::vector<TBasicActionLink*>(fClients)) link->Change();
}

// --- TContainedAction

TContainedAction::TContainedAction(TComponent* aOwner) : TBasicAction(aOwner) {}

void TContainedAction::BeforeDestruction() {
  Destroying();
  if (fActionList != nullptr) fActionList->RemoveAction(this);
  TBasicAction::BeforeDestruction();
}

void TContainedAction::SetActionList(TCustomActionList* aList) {
  if (aList == fActionList) return;
  if (fActionList != nullptr) fActionList->RemoveAction(this);
  if (aList != nullptr) aList->AddAction(this);
}

int TContainedAction::Index() const {
  if (fActionList == nullptr) return -1;
  const auto& list = fActionList->fActions;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TContainedAction::SetCategory(const String& aCategory) {
  if (aCategory == fCategory) return;
  fCategory = aCategory;
  Change();
}

namespace {
// Every link of the action that is a contained-action link, in order.
template <class F>
void ForEachContainedLink(const std::vector<TBasicActionLink*>& aClients, F aCall) {
  for (TBasicActionLink* link : std::vector<TBasicActionLink*>(aClients)) {
    if (auto* contained = dynamic_cast<TContainedActionLink*>(link)) aCall(*contained);
  }
}
}  // namespace

void TContainedAction::SetCaption(const String& aValue) {
  if (aValue == FCaption) return;
  ForEachContainedLink(Clients(), [&](TContainedActionLink& aLink) { aLink.SetCaption(aValue); });
  FCaption = aValue;
  Change();
}

void TContainedAction::SetHint(const String& aValue) {
  if (aValue == fHint) return;
  ForEachContainedLink(Clients(), [&](TContainedActionLink& aLink) { aLink.SetHint(aValue); });
  fHint = aValue;
  Change();
}

void TContainedAction::SetEnabled(bool aValue) {
  if (aValue == fEnabled) return;
  ForEachContainedLink(Clients(), [&](TContainedActionLink& aLink) { aLink.SetEnabled(aValue); });
  fEnabled = aValue;
  Change();
}

void TContainedAction::SetChecked(bool aValue) {
  if (aValue == fChecked) return;
  ForEachContainedLink(Clients(), [&](TContainedActionLink& aLink) { aLink.SetChecked(aValue); });
  fChecked = aValue;
  // Of a group of actions in one list only one is checked.
  if (aValue && fGroupIndex > 0 && fActionList != nullptr) {
    for (TContainedAction* other : std::vector<TContainedAction*>(fActionList->fActions)) {
      if (other != this && other->fGroupIndex == fGroupIndex) other->SetChecked(false);
    }
  }
  Change();
}

void TContainedAction::SetVisible(bool aValue) {
  if (aValue == fVisible) return;
  ForEachContainedLink(Clients(), [&](TContainedActionLink& aLink) { aLink.SetVisible(aValue); });
  fVisible = aValue;
  Change();
}

void TContainedAction::SetImageIndex(int aValue) {
  if (aValue == fImageIndex) return;
  ForEachContainedLink(Clients(), [&](TContainedActionLink& aLink) { aLink.SetImageIndex(aValue); });
  fImageIndex = aValue;
  Change();
}

void TContainedAction::SetGroupIndex(int aValue) {
  if (aValue == fGroupIndex) return;
  ForEachContainedLink(Clients(), [&](TContainedActionLink& aLink) { aLink.SetGroupIndex(aValue); });
  fGroupIndex = aValue;
  Change();
}

void TContainedAction::SetShortCut(TShortCut aValue) {
  if (aValue == fShortCut) return;
  ForEachContainedLink(Clients(), [&](TContainedActionLink& aLink) { aLink.SetShortCut(aValue); });
  fShortCut = aValue;
  Change();
}

bool TContainedAction::Execute() {
  if (!fEnabled) return false;
  if (fAutoCheck) SetChecked(!fChecked);
  return TBasicAction::Execute();
}

TCustomImageList* TCustomAction::Images() const { return ActionList() != nullptr ? ActionList()->Images() : nullptr; }

// --- TActionLink

TContainedAction* TActionLink::ContainedAction() const { return dynamic_cast<TContainedAction*>(Action()); }

bool TActionLink::IsCaptionLinked() { return ContainedAction() != nullptr; }
bool TActionLink::IsCheckedLinked() { return ContainedAction() != nullptr; }
bool TActionLink::IsEnabledLinked() { return ContainedAction() != nullptr; }
bool TActionLink::IsGroupIndexLinked() { return ContainedAction() != nullptr; }
bool TActionLink::IsHintLinked() { return ContainedAction() != nullptr; }
bool TActionLink::IsImageIndexLinked() { return ContainedAction() != nullptr; }
bool TActionLink::IsShortCutLinked() { return ContainedAction() != nullptr; }
bool TActionLink::IsVisibleLinked() { return ContainedAction() != nullptr; }

// --- TControlActionLink

bool TControlActionLink::IsCaptionLinked() {
  return TActionLink::IsCaptionLinked() && fClient->Caption() == ContainedAction()->Caption();
}

bool TControlActionLink::IsEnabledLinked() {
  return TActionLink::IsEnabledLinked() && fClient->Enabled() == ContainedAction()->Enabled();
}

bool TControlActionLink::IsHintLinked() {
  return TActionLink::IsHintLinked() && fClient->Hint() == ContainedAction()->Hint();
}

bool TControlActionLink::IsVisibleLinked() {
  return TActionLink::IsVisibleLinked() && fClient->Visible() == ContainedAction()->Visible();
}

bool TControlActionLink::IsOnExecuteLinked() {
  return Action() != nullptr && fClient->OnClick().SameMethod(Action()->OnExecute());
}

void TControlActionLink::SetCaption(const String& aValue) {
  if (IsCaptionLinked()) fClient->SetCaption(aValue);
}

void TControlActionLink::SetEnabled(bool aValue) {
  if (IsEnabledLinked()) fClient->SetEnabled(aValue);
}

void TControlActionLink::SetHint(const String& aValue) {
  if (IsHintLinked()) fClient->SetHint(aValue);
}

void TControlActionLink::SetVisible(bool aValue) {
  if (IsVisibleLinked()) fClient->SetVisible(aValue);
}

void TControlActionLink::SetOnExecute(const TNotifyEvent& aValue) {
  if (IsOnExecuteLinked()) fClient->SetOnClick(aValue);
}

// --- TCustomActionList

TCustomActionList::TCustomActionList(TComponent* aOwner)
    : TComponent(aOwner), fImageChangeLink(std::make_unique<TChangeLink>()) {
  fImageChangeLink->SetOnChange(TNotifyEvent::Of<&TCustomActionList::ImageListChange>(this));
}

TCustomActionList::~TCustomActionList() = default;

void TCustomActionList::BeforeDestruction() {
  Destroying();
  while (!fActions.empty()) RemoveAction(fActions.back());
  SetImages(nullptr);
  TComponent::BeforeDestruction();
}

TContainedAction* TCustomActionList::Actions(int aIndex) const {
  if (aIndex < 0 || aIndex >= ActionCount()) TList::IndexError(aIndex);
  return fActions[static_cast<size_t>(aIndex)];
}

void TCustomActionList::AddAction(TContainedAction* aAction) {
  fActions.push_back(aAction);
  aAction->fActionList = this;
}

void TCustomActionList::RemoveAction(TContainedAction* aAction) {
  fActions.erase(std::remove(fActions.begin(), fActions.end(), aAction), fActions.end());
  aAction->fActionList = nullptr;
}

void TCustomActionList::SetImages(TCustomImageList* aImages) {
  if (aImages == fImages) return;
  if (fImages != nullptr) {
    fImages->UnRegisterChanges(fImageChangeLink.get());
    fImages->RemoveFreeNotification(this);
  }
  fImages = aImages;
  if (fImages != nullptr) {
    fImages->RegisterChanges(fImageChangeLink.get());
    fImages->FreeNotification(this);
  }
  ImageListChange(fImages);
}

void TCustomActionList::ImageListChange(TObject* aSender) {
  if (ComponentState().Contains(csDestroying)) return;
  fImagesChanging = true;
  try {
    for (TContainedAction* action : std::vector<TContainedAction*>(fActions)) action->Change();
  } catch (...) {
    fImagesChanging = false;
    throw;
  }
  fImagesChanging = false;
}

void TCustomActionList::Notification(TComponent* aComponent, TOperation aOperation) {
  TComponent::Notification(aComponent, aOperation);
  if (aOperation == opRemove && aComponent == fImages) {
    fImages = nullptr;
    ImageListChange(nullptr);
  }
}
