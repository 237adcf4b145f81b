#pragma once
// Menu items with their action link: a caption (with its accelerator), a short cut, the
// checked, enabled and visible state, and OnClick.
#include <memory>

#include "Action.h"
#include "Component.h"

class TMenuItem;

class TMenuActionLink : public TActionLink {
 public:
  explicit TMenuActionLink(TMenuItem* aClient) : fClient(aClient) {}
  TMenuItem* Client() const { return fClient; }

  bool IsCaptionLinked() override;
  bool IsCheckedLinked() override;
  bool IsEnabledLinked() override;
  bool IsHintLinked() override;
  bool IsImageIndexLinked() override;
  bool IsShortCutLinked() override;
  bool IsVisibleLinked() override;
  bool IsOnExecuteLinked() override;
  void SetCaption(const String& aValue) override;
  void SetChecked(bool aValue) override;
  void SetEnabled(bool aValue) override;
  void SetHint(const String& aValue) override;
  void SetImageIndex(int aValue) override;
  void SetShortCut(TShortCut aValue) override;
  void SetVisible(bool aValue) override;
  void SetOnExecute(const TNotifyEvent& aValue) override;

 private:
  TMenuItem* fClient;
};

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* aOwner);
  ~TMenuItem() override;
  void BeforeDestruction() override;

  const String& Caption() const { return fCaption; }
  void SetCaption(const String& aCaption) { fCaption = aCaption; }
  const String& Hint() const { return fHint; }
  void SetHint(const String& aHint) { fHint = aHint; }
  bool Checked() const { return fChecked; }
  void SetChecked(bool aChecked) { fChecked = aChecked; }
  bool Enabled() const { return fEnabled; }
  void SetEnabled(bool aEnabled) { fEnabled = aEnabled; }
  bool Visible() const { return fVisible; }
  void SetVisible(bool aVisible) { fVisible = aVisible; }
  int ImageIndex() const { return fImageIndex; }
  void SetImageIndex(int aIndex) { fImageIndex = aIndex; }
  TShortCut ShortCut() const { return fShortCut; }
  void SetShortCut(TShortCut aShortCut) { fShortCut = aShortCut; }

  TBasicAction* Action() const;
  void SetAction(TBasicAction* aAction);  // nullptr removes the link
  TMenuActionLink* ActionLink() const { return fActionLink.get(); }

  virtual void Click();  // OnClick, or the action
  const TNotifyEvent& OnClick() const { return fOnClick; }
  void SetOnClick(TNotifyEvent aHandler) { fOnClick = std::move(aHandler); }

 protected:
  void Notification(TComponent* aComponent, TOperation aOperation) override;
  // The action changed (or was just linked: aCheckDefaults keeps the item's own values).
  virtual void ActionChange(TObject* aSender, bool aCheckDefaults);

 private:
  void DoActionChange(TObject* aSender);

  String fCaption, fHint;
  bool fChecked = false, fEnabled = true, fVisible = true;
  int fImageIndex = -1;
  TShortCut fShortCut = 0;
  std::unique_ptr<TMenuActionLink> fActionLink;
  TNotifyEvent fOnClick;
};
