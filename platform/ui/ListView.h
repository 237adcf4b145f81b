#pragma once
// The Windows list view in report view: columns with captions, widths and minimum widths;
// items with a caption, sub-items, check box and data, which keep their identity while the
// list sorts itself; selection and check events.
//
// Sorting: with SortType stText the list re-sorts whenever an item's caption is set, with
// stData whenever its data is set, with stBoth on either; the order compares captions by
// the system's locale (case-sensitive).
#include <windows.h>

#include <memory>
#include <vector>

#include "WinControl.h"

class TListView;
class TListItems;

enum TViewStyle : uint8_t { vsIcon = 0, vsSmallIcon, vsList, vsReport };
enum TSortType : uint8_t { stNone = 0, stData, stText, stBoth };
enum TDisplayCode : uint8_t { drBounds = 0, drIcon, drLabel, drSelectBounds };

class TListColumn {
 public:
  TListColumn(TListView& aListView, int aIndex);
  int Index() const { return fIndex; }
  const String& Caption() const { return fCaption; }
  void SetCaption(const String& aCaption);
  int Width();  // as the list shows it now
  void SetWidth(int aWidth);  // not below MinWidth
  int MinWidth() const { return fMinWidth; }
  void SetMinWidth(int aMinWidth);  // the user cannot drag the column narrower
  TAlignment Alignment() const { return fAlignment; }
  void SetAlignment(TAlignment aAlignment);

 private:
  friend class TListView;
  TListView& fListView;
  int fIndex;
  String fCaption;
  int fWidth = 50, fMinWidth = 0;
  TAlignment fAlignment = taLeftJustify;
};

class TListColumns {
 public:
  explicit TListColumns(TListView& aListView) : fListView(aListView) {}
  TListColumn* Add();  // a column at the end, 50 wide
  int Count() const { return static_cast<int>(fColumns.size()); }
  TListColumn* Items(int aIndex) const;  // EListError outside 0..Count-1
  void Clear();

 private:
  friend class TListView;
  TListView& fListView;
  std::vector<std::unique_ptr<TListColumn>> fColumns;
};

class TListItem {
 public:
  explicit TListItem(TListItems& aOwner) : fOwner(aOwner) {}
  TListView& ListView() const;
  int Index() const;  // its row now
  const String& Caption() const { return fCaption; }
  void SetCaption(const String& aCaption);
  // The texts of columns 1, 2, ... (sub-item i is column i + 1).
  int SubItemCount() const { return static_cast<int>(fSubItems.size()); }
  const String& SubItems(int aIndex) const;  // EListError outside 0..SubItemCount-1
  void SetSubItem(int aIndex, const String& aText);  // an index past the end adds empty texts before it
  int AddSubItem(const String& aText);
  void* Data() const { return fData; }
  void SetData(void* aData);
  bool Checked() const;
  void SetChecked(bool aChecked);
  bool Selected() const;
  void SetSelected(bool aSelected);
  bool Focused() const;
  void SetFocused(bool aFocused);
  // Scrolls the row into view (only as far as to show part of it, with aPartialOK).
  void MakeVisible(bool aPartialOK);
  TRect DisplayRect(TDisplayCode aCode) const;
  // The rectangle of column aColumn (0 = the caption's) of this row, in the list's client coordinates.
  TRect ColumnRect(int aColumn) const;
  void Delete();  // frees the item

 private:
  friend class TListItems;
  friend class TListView;
  TListItems& fOwner;
  String fCaption;
  std::vector<String> fSubItems;
  void* fData = nullptr;
  bool fChecked = false, fSelected = false;  // while the list has no window
};

class TListItems {
 public:
  explicit TListItems(TListView& aListView) : fListView(aListView) {}
  ~TListItems();
  TListView& Owner() const { return fListView; }
  TListItem* Add();  // a new row at the end (the list may sort it elsewhere)
  int Count() const;
  TListItem* Item(int aIndex) const;  // the item in row aIndex; EListError outside 0..Count-1
  void Delete(int aIndex);
  void Clear();
  // Updates (painting and sorting) wait until the last EndUpdate.
  void BeginUpdate();
  void EndUpdate();

 private:
  friend class TListItem;
  friend class TListView;
  TListView& fListView;
  std::vector<std::unique_ptr<TListItem>> fItems;
  int fUpdateCount = 0;
};

// (Sender, Item, Selected)
using TLVSelectItemEvent = TEvent<TObject*, TListItem*, bool>;
// (Sender, Item)
using TLVCheckedItemEvent = TEvent<TObject*, TListItem*>;

class TListView : public TWinControl {
 public:
  explicit TListView(TComponent* aOwner);  // 250 x 150, tab stop, window colour, icon view
  ~TListView() override;

  TListColumns& Columns() { return *fColumns; }
  TListItems& Items() { return *fItems; }
  TViewStyle ViewStyle() const { return fViewStyle; }
  void SetViewStyle(TViewStyle aStyle);
  bool Checkboxes() const { return fCheckboxes; }
  void SetCheckboxes(bool aCheckboxes);
  bool RowSelect() const { return fRowSelect; }
  void SetRowSelect(bool aRowSelect);
  bool ReadOnly() const { return fReadOnly; }  // captions cannot be edited in place
  void SetReadOnly(bool aReadOnly);
  bool HideSelection() const { return fHideSelection; }  // False keeps the selection shown when unfocused
  void SetHideSelection(bool aHide);
  bool MultiSelect() const { return fMultiSelect; }
  void SetMultiSelect(bool aMultiSelect);
  TSortType SortType() const { return fSortType; }
  void SetSortType(TSortType aSortType);  // sorts at once
  void AlphaSort();  // by caption

  TListItem* Selected() const;  // the first selected item, or nullptr
  void SetSelected(TListItem* aItem);  // only aItem selected (nullptr: none)
  int SelCount() const;
  TListItem* ItemFocused() const;
  TListItem* TopItem() const;  // the first row shown, or nullptr
  int VisibleRowCount() const;
  void Scroll(int aDX, int aDY);

  const TLVSelectItemEvent& OnSelectItem() const { return fOnSelectItem; }
  void SetOnSelectItem(TLVSelectItemEvent aHandler) { fOnSelectItem = std::move(aHandler); }
  const TLVCheckedItemEvent& OnItemChecked() const { return fOnItemChecked; }
  void SetOnItemChecked(TLVCheckedItemEvent aHandler) { fOnItemChecked = std::move(aHandler); }

  void Dispatch(TMessage& aMessage) override;

 protected:
  void CreateParams(TCreateParams& aParams) override;
  void CreateWnd() override;
  void DestroyWnd() override;

 private:
  friend class TListItem;
  friend class TListItems;
  friend class TListColumn;
  friend class TListColumns;
  void SortIfNeeded(bool aCaptionChanged);
  void ApplyExtendedStyle();
  void InsertColumnWindow(TListColumn& aColumn);
  void InsertItemWindow(TListItem& aItem, int aRow);

  std::unique_ptr<TListColumns> fColumns;
  std::unique_ptr<TListItems> fItems;
  TViewStyle fViewStyle = vsIcon;
  TSortType fSortType = stNone;
  bool fCheckboxes = false, fRowSelect = false, fReadOnly = false, fHideSelection = true, fMultiSelect = false;
  bool fInserting = false;
  TLVSelectItemEvent fOnSelectItem;
  TLVCheckedItemEvent fOnItemChecked;
};
