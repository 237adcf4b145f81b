#include "uPKWAction.h"

#include <vector>

#include "ui/Menus.h"

TPKWAction::TPKWAction(TComponent* aOwner) : TControlAction(aOwner) {}

TPKWAction::~TPKWAction() {
  if (thePKWMain) thePKWMain->OnUpdateCaptions().Remove(TNotifyEvent::Of<&TPKWAction::LanguageChanged>(this));
}

// Only the links that implement the link interface hear of the identifiers.
template <class TCall>
void TPKWAction::TellLinks(TCall aCall) {
  const std::vector<TBasicActionLink*> links = Clients();
  for (TBasicActionLink* link : links)
    if (auto* pkwLink = dynamic_cast<IPKWActionLink*>(link)) aCall(*pkwLink);
}

void TPKWAction::LanguageChanged(TObject*) {
  UpdateCaption();
  UpdateHint();
}

// Unlike the controls, the action takes an empty text too.
void TPKWAction::UpdateCaption() {
  if (theCaptionId >= 0 && thePKWMain && thePKWMain->TranslationsLoaded())
    SetCaption(thePKWMain->GetCaption(theCaptionId));
}

void TPKWAction::UpdateHint() {
  if (theHintId >= 0 && thePKWMain && thePKWMain->TranslationsLoaded())
    TControlAction::SetHint(thePKWMain->GetCaption(theHintId));
}

void TPKWAction::SetCaption(const String& aValue) {
  if (aValue == FCaption) return;
  FCaption = aValue;
  Change();
}

// Every client first takes the action's own caption (the toolkit's action change), then
// the client links give menu items the caption with the menu suffix and every other
// client the caption with the caption suffix, so that no change of the action loses them.
void TPKWAction::Change() {
  if (ActionList() && ActionList()->ImagesChanging())
    TellLinks([](IPKWActionLink& aLink) { aLink.ImageListChanged(); });
  TControlAction::Change();
  const std::vector<TBasicActionLink*> links = Clients();
  for (TBasicActionLink* link : links) {
    auto* containedLink = dynamic_cast<TContainedActionLink*>(link);
    if (!containedLink) continue;
    const String& suffix = dynamic_cast<TMenuActionLink*>(link) ? theCaptionMenuSuffix : theCaptionSuffix;
    containedLink->SetCaption(FCaption + suffix);
  }
}

void TPKWAction::SetPKWMain(TPKWMain* aValue) {
  if (aValue == thePKWMain) return;
  TellLinks([&](IPKWActionLink& aLink) { aLink.SetPKWMain(aValue); });
  const TNotifyEvent handler = TNotifyEvent::Of<&TPKWAction::LanguageChanged>(this);
  if (thePKWMain) thePKWMain->OnUpdateCaptions().Remove(handler);
  thePKWMain = aValue;
  if (thePKWMain) thePKWMain->OnUpdateCaptions().Add(handler);
  UpdateCaption();
  UpdateHint();
  Change();
}

void TPKWAction::SetCaptionId(int32_t aValue) {
  if (aValue == theCaptionId) return;
  TellLinks([&](IPKWActionLink& aLink) { aLink.SetCaptionId(aValue); });
  theCaptionId = aValue;
  UpdateCaption();
  Change();
}

void TPKWAction::SetCaptionSuffix(const String& aValue) {
  if (aValue == theCaptionSuffix) return;
  TellLinks([&](IPKWActionLink& aLink) { aLink.SetCaptionSuffix(aValue); });
  theCaptionSuffix = aValue;
  UpdateCaption();
  Change();
}

void TPKWAction::SetCaptionMenuSuffix(const String& aValue) {
  if (aValue == theCaptionMenuSuffix) return;
  theCaptionMenuSuffix = aValue;
  UpdateCaption();
  Change();
}

void TPKWAction::SetHintId(int32_t aValue) {
  if (aValue == theHintId) return;
  TellLinks([&](IPKWActionLink& aLink) { aLink.SetHintId(aValue); });
  theHintId = aValue;
  UpdateHint();
  Change();
}

void TPKWAction::SetHotName(const String& aValue) {
  if (aValue == theHotName) return;
  TellLinks([&](IPKWActionLink& aLink) { aLink.SetHotName(aValue); });
  theHotName = aValue;
  Change();
}

void TPKWAction::SetHotNameId(int32_t aValue) {
  if (aValue == theHotNameId) return;
  TellLinks([&](IPKWActionLink& aLink) { aLink.SetHotNameId(aValue); });
  theHotNameId = aValue;
  Change();
}
