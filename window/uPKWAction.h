#pragma once
// An action whose caption and hint come from the language manager by caption identifier,
// and which hands its identifiers, caption suffix and hot name to the language-bound
// controls linked to it, through the link interface that their action links implement.
#include <cstdint>

#include "PKWMain.h"
#include "rtl/RtlString.h"
#include "ui/Action.h"

// {E241434D-F11F-473F-9507-1FEDB3D6669D}. A control's action link implements it when the
// action may set the control's identifiers; the action asks each link whether it does.
class IPKWActionLink {
 public:
  // Whether the control's value comes from the action.
  virtual bool IsPKWMainLinked() = 0;
  virtual bool IsCaptionIdLinked() = 0;
  virtual bool IsCaptionSuffixLinked() = 0;
  virtual bool IsHintIdLinked() = 0;
  virtual bool IsHotNameLinked() = 0;
  virtual bool IsHotNameIdLinked() = 0;
  virtual void SetPKWMain(TPKWMain* aValue) = 0;
  virtual void SetCaptionId(int32_t aValue) = 0;
  virtual void SetCaptionSuffix(const String& aValue) = 0;
  virtual void SetHintId(int32_t aValue) = 0;
  virtual void SetHotName(const String& aValue) = 0;
  virtual void SetHotNameId(int32_t aValue) = 0;
  // The action list's image list is being changed.
  virtual void ImageListChanged() = 0;

 protected:
  ~IPKWActionLink() = default;
};

class TPKWAction : public TControlAction {
 public:
  explicit TPKWAction(TComponent* aOwner);
  // Leaves the manager's caption updates. The manager must outlive the action.
  ~TPKWAction() override;

  TPKWMain* PKWMain() const { return thePKWMain; }
  void SetPKWMain(TPKWMain* aValue);
  int32_t CaptionId() const { return theCaptionId; }
  void SetCaptionId(int32_t aValue);
  const String& CaptionSuffix() const { return theCaptionSuffix; }
  void SetCaptionSuffix(const String& aValue);
  // The suffix that menu items show instead of CaptionSuffix.
  const String& CaptionMenuSuffix() const { return theCaptionMenuSuffix; }
  void SetCaptionMenuSuffix(const String& aValue);
  int32_t HintId() const { return theHintId; }
  void SetHintId(int32_t aValue);
  const String& HotName() const { return theHotName; }
  void SetHotName(const String& aValue);
  int32_t HotNameId() const { return theHotNameId; }
  void SetHotNameId(int32_t aValue);

  // The action keeps the caption without suffix; its clients show it with theirs.
  void SetCaption(const String& aValue) override;

 protected:
  void Change() override;

 private:
  void LanguageChanged(TObject* aSender);
  void UpdateCaption();
  void UpdateHint();
  template <class TCall>
  void TellLinks(TCall aCall);

  TPKWMain* thePKWMain = nullptr;
  int32_t theCaptionId = -1;
  String theCaptionSuffix;
  String theCaptionMenuSuffix;
  int32_t theHintId = -1;
  String theHotName;
  int32_t theHotNameId = -1;
};
