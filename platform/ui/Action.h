#pragma once
// Actions and action links: an action holds a caption, hint, enabled and checked state,
// image index, short cut and an OnExecute handler; every client (a control, a menu item)
// has a link that copies the action's values into it while the client's value still
// equals the action's ("is linked").
#include <memory>
#include <vector>

#include "Component.h"
#include "Events.h"
#include "ShortCut.h"
#include "rtl/RtlString.h"

class TBasicAction;
class TContainedAction;
class TCustomActionList;
class TCustomImageList;
class TChangeLink;
class TControl;

class TBasicActionLink : public TObject {
 public:
  TBasicActionLink() = default;
  TBasicActionLink(const TBasicActionLink&) = delete;
  TBasicActionLink& operator=(const TBasicActionLink&) = delete;
  ~TBasicActionLink() override;  // leaves the action's clients

  TBasicAction* Action() const { return fAction; }
  virtual void SetAction(TBasicAction* aAction);  // leaves the old action's clients, joins the new one's
  // Runs the action with aTarget as the component that started it; False without action.
  virtual bool Execute(TComponent* aTarget = nullptr);
  virtual bool Update();
  virtual bool IsOnExecuteLinked() { return true; }
  virtual void SetOnExecute(const TNotifyEvent& aValue) {}
  // The action changed: tells OnChange.
  virtual void Change();
  const TNotifyEvent& OnChange() const { return fOnChange; }
  void SetOnChange(TNotifyEvent aHandler) { fOnChange = std::move(aHandler); }

 private:
  TBasicAction* fAction = nullptr;
  TNotifyEvent fOnChange;
};

class TBasicAction : public TComponent {
 public:
  explicit TBasicAction(TComponent* aOwner);
  void BeforeDestruction() override;  // the clients' links let go of the action

  // OnExecute (with the action as sender); False when it has none.
  virtual bool Execute();
  virtual bool Update();  // OnUpdate; False when it has none
  const TNotifyEvent& OnExecute() const { return fOnExecute; }
  virtual void SetOnExecute(TNotifyEvent aHandler);  // tells the links
  const TNotifyEvent& OnUpdate() const { return fOnUpdate; }
  void SetOnUpdate(TNotifyEvent aHandler) { fOnUpdate = std::move(aHandler); }
  // The component whose action runs now (during Execute from a link), or nullptr.
  TComponent* ActionComponent() const { return fActionComponent; }
  void SetActionComponent(TComponent* aComponent) { fActionComponent = aComponent; }

  void RegisterChanges(TBasicActionLink* aLink);
  void UnRegisterChanges(TBasicActionLink* aLink);
  // The links of the clients, in the order they joined.
  const std::vector<TBasicActionLink*>& Clients() const { return fClients; }

 protected:
  friend class TCustomActionList;
  virtual void Change();  // every client link's Change

 private:
  std::vector<TBasicActionLink*> fClients;
  TNotifyEvent fOnExecute, fOnUpdate;
  TComponent* fActionComponent = nullptr;
};

// A client's click (a control's, a menu item's): its own OnClick when that is not the
// action's handler; else the action, through aLink with aClient as the one that started it;
// else OnClick.
void ClickClient(TComponent* aClient, const TNotifyEvent& aOnClick, TBasicActionLink* aLink);

class TContainedActionLink : public TBasicActionLink {
 public:
  virtual bool IsCaptionLinked() { return false; }
  virtual bool IsCheckedLinked() { return false; }
  virtual bool IsEnabledLinked() { return false; }
  virtual bool IsGroupIndexLinked() { return false; }
  virtual bool IsHintLinked() { return false; }
  virtual bool IsImageIndexLinked() { return false; }
  virtual bool IsShortCutLinked() { return false; }
  virtual bool IsVisibleLinked() { return false; }
  // Each gives the client the action's new value (before the action stores it) when linked.
  virtual void SetCaption(const String& aValue) {}
  virtual void SetChecked(bool aValue) {}
  virtual void SetEnabled(bool aValue) {}
  virtual void SetGroupIndex(int aValue) {}
  virtual void SetHint(const String& aValue) {}
  virtual void SetImageIndex(int aValue) {}
  virtual void SetShortCut(TShortCut aValue) {}
  virtual void SetVisible(bool aValue) {}
};

class TContainedAction : public TBasicAction {
 public:
  explicit TContainedAction(TComponent* aOwner);  // enabled, visible, image index -1
  void BeforeDestruction() override;              // leaves its action list

  TCustomActionList* ActionList() const { return fActionList; }
  void SetActionList(TCustomActionList* aList);
  int Index() const;  // in the action list, -1 without one
  const String& Category() const { return fCategory; }
  void SetCategory(const String& aCategory);

  const String& Caption() const { return FCaption; }
  // Each setter does nothing for the current value; otherwise the client links get the
  // new value, then it is stored, then Change.
  virtual void SetCaption(const String& aValue);
  const String& Hint() const { return fHint; }
  virtual void SetHint(const String& aValue);
  bool Enabled() const { return fEnabled; }
  virtual void SetEnabled(bool aValue);
  bool Checked() const { return fChecked; }
  virtual void SetChecked(bool aValue);  // in a group, unchecks the other actions of it
  bool Visible() const { return fVisible; }
  virtual void SetVisible(bool aValue);
  int ImageIndex() const { return fImageIndex; }
  virtual void SetImageIndex(int aValue);
  int GroupIndex() const { return fGroupIndex; }
  virtual void SetGroupIndex(int aValue);
  TShortCut ShortCut() const { return fShortCut; }
  virtual void SetShortCut(TShortCut aValue);
  bool AutoCheck() const { return fAutoCheck; }  // Execute toggles Checked
  void SetAutoCheck(bool aAutoCheck) { fAutoCheck = aAutoCheck; }

  bool Execute() override;  // AutoCheck, then OnExecute (or the action list's)

 protected:
  // The caption itself, for a descendant that stores it without telling the links.
  String FCaption;

 private:
  friend class TCustomActionList;
  TCustomActionList* fActionList = nullptr;
  String fCategory, fHint;
  bool fEnabled = true, fChecked = false, fVisible = true, fAutoCheck = false;
  int fImageIndex = -1, fGroupIndex = 0;
  TShortCut fShortCut = 0;
};

class TCustomAction : public TContainedAction {
 public:
  using TContainedAction::TContainedAction;
  // The action list's image list, or nullptr.
  TCustomImageList* Images() const;
};

class TAction : public TCustomAction {
 public:
  using TCustomAction::TCustomAction;
};

// The action kind that controls offer (the base of the language-bound action).
class TCustomControlAction : public TCustomAction {
 public:
  using TCustomAction::TCustomAction;
};

class TControlAction : public TCustomControlAction {
 public:
  using TCustomControlAction::TCustomControlAction;
};

class TActionLink : public TContainedActionLink {
 public:
  // Linked whenever the action is a TContainedAction; the clients' links narrow it down.
  bool IsCaptionLinked() override;
  bool IsCheckedLinked() override;
  bool IsEnabledLinked() override;
  bool IsGroupIndexLinked() override;
  bool IsHintLinked() override;
  bool IsImageIndexLinked() override;
  bool IsShortCutLinked() override;
  bool IsVisibleLinked() override;

 protected:
  TContainedAction* ContainedAction() const;  // the action as a TContainedAction, or nullptr
};

// The link of a control: the control's caption, enabled state, hint, visibility and
// OnClick follow the action while they equal the action's.
class TControlActionLink : public TActionLink {
 public:
  explicit TControlActionLink(TControl* aClient) : fClient(aClient) {}
  TControl* Client() const { return fClient; }

  bool IsCaptionLinked() override;
  bool IsEnabledLinked() override;
  bool IsHintLinked() override;
  bool IsVisibleLinked() override;
  bool IsOnExecuteLinked() override;
  void SetCaption(const String& aValue) override;
  void SetEnabled(bool aValue) override;
  void SetHint(const String& aValue) override;
  void SetVisible(bool aValue) override;
  void SetOnExecute(const TNotifyEvent& aValue) override;

 private:
  TControl* fClient;
};

class TWinControlActionLink : public TControlActionLink {
 public:
  using TControlActionLink::TControlActionLink;
};

// The link of a button control.
class TButtonActionLink : public TWinControlActionLink {
 public:
  using TWinControlActionLink::TWinControlActionLink;
};

class TCustomActionList : public TComponent {
 public:
  explicit TCustomActionList(TComponent* aOwner);
  ~TCustomActionList() override;
  void BeforeDestruction() override;  // its actions leave it

  int ActionCount() const { return static_cast<int>(fActions.size()); }
  TContainedAction* Actions(int aIndex) const;  // EListError outside 0..ActionCount-1
  TCustomImageList* Images() const { return fImages; }
  void SetImages(TCustomImageList* aImages);
  // True while the actions are told of a change of the image list.
  bool ImagesChanging() const { return fImagesChanging; }

 protected:
  void Notification(TComponent* aComponent, TOperation aOperation) override;

 private:
  friend class TContainedAction;
  void ImageListChange(TObject* aSender);  // Change of every action, with ImagesChanging set
  void AddAction(TContainedAction* aAction);
  void RemoveAction(TContainedAction* aAction);

  std::vector<TContainedAction*> fActions;
  TCustomImageList* fImages = nullptr;
  std::unique_ptr<TChangeLink> fImageChangeLink;
  bool fImagesChanging = false;
};

class TActionList : public TCustomActionList {
 public:
  using TCustomActionList::TCustomActionList;
};
