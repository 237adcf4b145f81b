#pragma once
// The edit with a button at its right edge and a drop-down popup window: the popup is
// a borderless top-level tool window that never takes activation or the focus from its
// editor, placed below the editor (above it at the bottom of the monitor).
#include <windows.h>

#include <cstdint>
#include <memory>

#include "ui/CustomControl.h"
#include "ui/ImageList.h"
#include "ui/ShortCut.h"
#include "uPKEdit.h"
#include "uPKSimpleButton.h"

class TCustomPKEditCombo;

// (Sender, Accept)
using TCloseUpEvent = TEvent<TObject*, bool>;

enum TPopupAlign : uint8_t { epaRight = 0, epaLeft };
enum TGlyphKind : uint8_t { gkCustom = 0, gkDefault, gkDropDown, gkEllipsis };

// The drop-down part of an edit combo; a descendant shows and edits the value.
class TPopupWindow : public TCustomControl {
 public:
  // aOwner, the editor, is also the popup's parent control; the popup starts hidden.
  explicit TPopupWindow(TComponent* aOwner);

  // At aOrigin (screen), in front, without activating it and without resizing.
  void Show(TPoint aOrigin);
  // Hidden without activating anything, moving, sizing or changing the z-order.
  void Hide();

  // Tells OnCloseUp whether the value is to be taken.
  virtual void FinishPopup(bool aAccept);
  virtual TEditValue GetValue() = 0;
  virtual void SetValue(const TEditValue& aValue) = 0;
  virtual String GetPopupText() { return String(); }

  const TCloseUpEvent& OnCloseUp() const { return FCloseUp; }
  void SetOnCloseUp(TCloseUpEvent aHandler) { FCloseUp = std::move(aHandler); }

  void Dispatch(TMessage& aMessage) override;

 protected:
  TWinControl* Editor() const { return FEditor; }
  void CreateParams(TCreateParams& aParams) override;

 private:
  // A left release inside accepts, outside cancels.
  void HandleMouseUp(TObject* aSender, TMouseButton aButton, TShiftState aShift, int aX, int aY);

  TWinControl* FEditor;
  TCloseUpEvent FCloseUp;
};

// The edit combo's button: the simple button with an optional image, whose click while
// the popup is open only closes it.
class TEditButton : public TPKSimpleButton {
 public:
  explicit TEditButton(TComponent* aOwner);

  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* aImages);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int aIndex);

  void Click() override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void Notification(TComponent* aComponent, TOperation aOperation) override;

 private:
  TCustomPKEditCombo* Combo() const;

  bool FNoAction = false;
  TCustomImageList* FImages = nullptr;
  int FImageIndex = -1;
};

class TCustomPKEditCombo : public TCustomPKEdit {
 public:
  // The button in its container at the right edge; 21 pixels high.
  explicit TCustomPKEditCombo(TComponent* aOwner);
  void BeforeDestruction() override;

  bool PopupVisible() const { return FPopup && FPopupVisible; }
  // The button's click: nothing for a read-only box unless AlwaysEnable.
  void DoClick();

  TEditButton* Button() const { return FButton; }
  const String& ButtonHint() const { return FButton->Hint(); }
  void SetButtonHint(const String& aHint) { FButton->SetHint(aHint); }
  TShortCut ClickKey() const { return FClickKey; }
  void SetClickKey(TShortCut aKey) { FClickKey = aKey; }
  bool FlatButton() const { return FButton->Flat(); }
  TPopupAlign PopupAlign() const { return FPopupAlign; }
  void SetPopupAlign(TPopupAlign aAlign) { FPopupAlign = aAlign; }
  const TNotifyEvent& OnButtonClick() const { return FOnButtonClick; }
  void SetOnButtonClick(TNotifyEvent aHandler) { FOnButtonClick = std::move(aHandler); }

  void Dispatch(TMessage& aMessage) override;

  virtual void SetFlatButton(bool aFlat);

 protected:
  friend class TEditButton;

  int ButtonWidth() const { return FButton->Width(); }
  void SetButtonWidth(int aWidth);
  TPicture& Glyph() { return FButton->Glyph(); }
  void SetGlyph(const TPersistent& aGlyph);  // the glyph kind becomes gkCustom
  int ButtonNumGlyphs() const { return FButton->NumGlyphs(); }
  void SetButtonNumGlyphs(int aNumGlyphs);
  TGlyphKind GlyphKind() const { return FGlyphKind; }
  void SetGlyphKind(TGlyphKind aKind);

  TPopupWindow* Popup() const { return FPopup; }
  // A descendant makes its popup (owned by the control) and hands it over here.
  void SetPopup(TPopupWindow* aPopup) { FPopup = aPopup; }

  virtual void PlaceButton();
  virtual void CalcButtonRect(TRect& aRect);
  // A default glyph for gkDefault; this class has none.
  virtual std::unique_ptr<TBitmap> CreateDefaultGlyph() { return nullptr; }
  virtual void ShowPopupAt(TPoint aOrigin);
  virtual void HidePopupWindow();
  virtual bool AcceptPopupValue(const TEditValue& aValue) { return true; }
  virtual void PassValueToPopup(const TEditValue& aValue);
  virtual TEditValue TakeValueFromPopup();
  // The text changed while the popup is dropped down.
  virtual void PopupTextChange() {}
  virtual void PopupDropDown();
  virtual void PopupCloseUp(TObject* aSender, bool aAccept);
  virtual void HandleButtonClick();

  void AssignValue(const TEditValue& aValue) override;
  void CalcTextRect(TRect& aRect) override;
  // While dropped down the text change goes to PopupTextChange instead of OnChange.
  void Change() override;
  void KeyDown(uint16_t& aKey, TShiftState aShift) override;
  void KeyPress(char16_t& aKey) override;
  // The popup, when it is freed before the control, is forgotten.
  void Notification(TComponent* aComponent, TOperation aOperation) override;

 private:
  void ButtonClicked(TObject* aSender);
  void RefreshPopupVisible() { FPopupVisible = FPopup && FPopup->Visible(); }
  void UpdateButtonGlyph();
  void LeftButtonDown(TMessage& aMessage);
  // Cancel mode from another control closes the popup; from one of the combo's own
  // parts it does not.
  bool IsOwnPart(TControl* aControl);

  TEditButton* FButton;
  TWinControl* FBtnControl;
  TNotifyEvent FOnButtonClick;
  TShortCut FClickKey = 32808;  // Alt+Down
  TPopupAlign FPopupAlign = epaRight;
  TGlyphKind FGlyphKind = gkCustom;
  bool FPopupVisible = false;
  bool FButtonVisible = true;
  TPopupWindow* FPopup = nullptr;
  int FDefNumGlyphs = 1;
  // The focus is going to another control: closing the popup does not take it back.
  bool fFocusLeaving = false;
};
