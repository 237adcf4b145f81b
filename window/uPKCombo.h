#pragma once
// The in-house combo box and its drop-down list. With Editing False it is a pick-list:
// it shows only texts of its list (highlighted while focused), steps through the list
// with the arrow keys and finds items by typed prefixes; with Editing True it is an edit
// box with a list. The list paints its rows itself and has its own scroll bar.
#include <windows.h>

#include <cstdint>
#include <memory>

#include "rtl/StringList.h"
#include "uPKEditCombo.h"

class TCustomPKCombo;

// (Sender, Canvas, Index, Selected, Rect)
using TOnDrawItem = TEvent<TObject*, TCanvas&, int, bool, const TRect&>;

class TListPopup : public TPopupWindow {
 public:
  // aOwner is the combo.
  explicit TListPopup(TComponent* aOwner);

  TStringList& GetItems() const;
  // The owner; EInvalidCast when it is not a combo box.
  TCustomPKCombo& GetCombo() const;
  // DropListItemHeight when set, else the taller of the system font and the list's font.
  int GetItemHeight();
  // DropDownCount rows at most, as many as there are items, at least one.
  int GetVisibleRows();
  // Width and height after the combo's settings and the item count.
  void UpdateSize();
  int TopRow() const { return fTopRow; }
  void SetTopRow(int aRow);
  int SelRow() const { return fSelRow; }
  void SetSelRow(int aRow);
  void MakeSelVisible();

  TEditValue GetValue() override;
  void SetValue(const TEditValue& aValue) override;
  String GetPopupText() override { return String(); }
  // The text typed while the list is shown: the first item that begins with it is
  // selected.
  void TextChanged(const String& aNewText);

  void Dispatch(TMessage& aMessage) override;

 protected:
  friend class TCustomPKCombo;

  void CreateParams(TCreateParams& aParams) override;
  void CreateWnd() override;
  void Paint() override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseMove(TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  // The keys the combo passes on while the list is shown.
  void KeyDown(uint16_t& aKey, TShiftState aShift) override;
  // Letter search among the items after the selected one, then from the top.
  void KeyPress(char16_t& aKey) override;

 private:
  void UpdateScrollBar();
  void Scroll(WPARAM aRequest);
  void AutoScroll();
  int LastRow() { return GetItems().Count() - 1; }

  int fTopRow = 0;
  int fSelRow = -1;
  bool theScrolling = false;
};

class TCustomPKCombo : public TCustomPKEditCombo {
 public:
  // Its list popup is made with it; the button is the drop-down arrow.
  explicit TCustomPKCombo(TComponent* aOwner);
  ~TCustomPKCombo() override;

  // The items and their attached objects, which the list owns: clearing frees them.
  TStringList& Items() { return *fItems; }
  void SetItems(const TStringList& aItems);  // the other list's texts
  int ItemIndex() const { return fItemIndex; }
  void SetItemIndex(int aIndex);
  int DropDownCount() const { return fDropDownCount; }
  void SetDropDownCount(int aCount);
  int DropListWidth() const { return FDropListWidth; }  // 0: the combo's width
  void SetDropListWidth(int aWidth);
  int DropListItemHeight() const { return FDropListItemHeight; }  // 0: from the fonts
  void SetDropListItemHeight(int aHeight);
  const TOnDrawItem& OnDrawListItem() const { return FOnDrawListItem; }
  void SetOnDrawListItem(TOnDrawItem aHandler) { FOnDrawListItem = std::move(aHandler); }
  // The first item equal to aText (ignoring case) becomes ItemIndex; the box shows
  // aText when editing or found, else nothing.
  void SetText(const String& aText);
  // The first item that begins with aPrefix (ignoring case) becomes ItemIndex.
  bool FindItemByPrefix(const String& aPrefix);

  void SetEditing(bool aEditing) override;
  void Dispatch(TMessage& aMessage) override;

 protected:
  bool IsFocused() override;
  void PopupTextChange() override;
  void CreateWnd() override;
  void KeyDown(uint16_t& aKey, TShiftState aShift) override;
  void KeyPress(char16_t& aKey) override;

 private:
  void ItemsChange(TObject* aSender);
  // Takes the character that the message loop made of a key-down out of the queue.
  void DropQueuedCharacter(char16_t aChar);
  TListPopup& List() const { return static_cast<TListPopup&>(*Popup()); }

  TOnDrawItem FOnDrawListItem;
  std::unique_ptr<TStringList> fItems;
  int fItemIndex = -1;
  int fDropDownCount = 8;
  int FDropListWidth = 0;
  int FDropListItemHeight = 0;
  String FSearchKey;
};

// The combo box as forms place it.
class TPKCombo : public TCustomPKCombo {
 public:
  using TCustomPKCombo::TCustomPKCombo;
};
