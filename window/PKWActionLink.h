#pragma once
// The action link of a language-bound control: the link class of its base, plus the
// interface through which a language-bound action hands the control its manager,
// identifiers, caption suffix and hot name.
#include "uPKWAction.h"

template <class TLinkBase, class TClient>
class TPKWActionLinkOf : public TLinkBase, public IPKWActionLink {
 public:
  explicit TPKWActionLinkOf(TClient* aClient) : TLinkBase(aClient) {}

  // Each: the action is a language-bound one and the control's value equals the action's.
  bool IsPKWMainLinked() override {
    TPKWAction* action = PKWAction();
    return action != nullptr && BoundClient()->PKWMain() == action->PKWMain();
  }
  bool IsCaptionIdLinked() override {
    if constexpr (TClient::kHasCaption) {
      TPKWAction* action = PKWAction();
      return action != nullptr && BoundClient()->GetCaptionId() == action->CaptionId();
    } else {
      return false;
    }
  }
  bool IsCaptionSuffixLinked() override {
    if constexpr (TClient::kHasCaption) {
      TPKWAction* action = PKWAction();
      return action != nullptr && BoundClient()->GetCaptionSuffix() == action->CaptionSuffix();
    } else {
      return false;
    }
  }
  bool IsHintIdLinked() override {
    TPKWAction* action = PKWAction();
    return action != nullptr && BoundClient()->GetHintId() == action->HintId();
  }
  bool IsHotNameLinked() override {
    TPKWAction* action = PKWAction();
    return action != nullptr && BoundClient()->HotName() == action->HotName();
  }
  bool IsHotNameIdLinked() override {
    TPKWAction* action = PKWAction();
    return action != nullptr && BoundClient()->GetHotNameId() == action->HotNameId();
  }

  // The manager goes into the control's field as it is; the others through its setters.
  void SetPKWMain(TPKWMain* aValue) override { BoundClient()->SetPKWMain(aValue); }
  void SetCaptionId(int32_t aValue) override {
    if constexpr (TClient::kHasCaption) BoundClient()->SetCaptionId(aValue);
  }
  void SetCaptionSuffix(const String& aValue) override {
    if constexpr (TClient::kHasCaption) BoundClient()->SetCaptionSuffix(aValue);
  }
  void SetHintId(int32_t aValue) override { BoundClient()->SetHintId(aValue); }
  void SetHotName(const String& aValue) override { BoundClient()->SetHotName(aValue); }
  void SetHotNameId(int32_t aValue) override { BoundClient()->SetHotNameId(aValue); }
  void ImageListChanged() override {}

 protected:
  TClient* BoundClient() const { return static_cast<TClient*>(this->Client()); }
  TPKWAction* PKWAction() const { return dynamic_cast<TPKWAction*>(this->Action()); }
};
