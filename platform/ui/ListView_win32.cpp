/*
 * Wraps the Windows list view control and keeps a parallel set of column and item objects that
 * outlives its window. An item's position in fItems is its row, and the row's lParam points back
 * to the item, so inserting, deleting and sorting must keep both sides in step. While a window
 * exists, check marks, selection and column widths are read from it; DestroyWnd copies them into
 * the objects and CreateWnd builds the new window from them. Changes made by the user come back as
 * notifications in Dispatch, which updates the items and fires the events.
 */
#include "ListView.h"

#include <commctrl.h>

#include <algorithm>

#include "rtl/PointerList.h"

namespace {
LRESULT Send(TListView& aList, UINT aMsg, WPARAM aWParam = 0, LPARAM aLParam = 0) {
  return SendMessageW(aList.Handle(), aMsg, aWParam, aLParam);
}

// Receives the lParam values of two rows, which InsertItemWindow set to TListItem pointers. It
// compares the items' own captions rather than the window's text, so fCaption must be up to date
// before a sort starts.
int CALLBACK CompareCaptions(LPARAM aItem1, LPARAM aItem2, LPARAM) {
  return lstrcmpW(WidePtr(reinterpret_cast<TListItem*>(aItem1)->Caption()),
                  WidePtr(reinterpret_cast<TListItem*>(aItem2)->Caption()));
}

int ColumnFormat(TAlignment aAlignment) {
  switch (aAlignment) {
    case taRightJustify: return LVCFMT_RIGHT;
    case taCenter: return LVCFMT_CENTER;
    default: return LVCFMT_LEFT;
  }
}

TRect ToRect(const RECT& aRect) { return {aRect.left, aRect.top, aRect.right, aRect.bottom}; }
}  // namespace

// --- columns

TListColumn::TListColumn(TListView& aListView, int aIndex) : fListView(aListView), fIndex(aIndex) {}

void TListColumn::SetCaption(const String& aCaption) {
  fCaption = aCaption;
  if (!fListView.HandleAllocated()) return;
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT;
  column.pszText = const_cast<wchar_t*>(WidePtr(fCaption));
  Send(fListView, LVM_SETCOLUMNW, static_cast<WPARAM>(fIndex), reinterpret_cast<LPARAM>(&column));
}

// Refreshes fWidth from the window, since the user may have dragged the column. DestroyWnd calls
// this just for that side effect.
int TListColumn::Width() {
  if (fListView.HandleAllocated()) fWidth = static_cast<int>(Send(fListView, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(fIndex)));
  return fWidth;
}

void TListColumn::SetWidth(int aWidth) {
  // As fMinWidth is never negative, a negative width cannot reach the list, where such values have
  // special meanings. With a minimum of 30, both 20 and -1 become 30.
  fWidth = std::max(aWidth, fMinWidth);
  if (fListView.HandleAllocated()) Send(fListView, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(fIndex), MAKELPARAM(fWidth, 0));
}

void TListColumn::SetMinWidth(int aMinWidth) {
  fMinWidth = std::max(aMinWidth, 0);
  // Width() rather than fWidth is compared, so a column the user has dragged is judged by its
  // present size. One shown 50 wide grows to 80 when the minimum becomes 80.
  if (Width() < fMinWidth) SetWidth(fMinWidth);
}

void TListColumn::SetAlignment(TAlignment aAlignment) {
  fAlignment = aAlignment;
  if (!fListView.HandleAllocated()) return;
  LVCOLUMNW column{};
  column.mask = LVCF_FMT;
  column.fmt = ColumnFormat(aAlignment);
  Send(fListView, LVM_SETCOLUMNW, static_cast<WPARAM>(fIndex), reinterpret_cast<LPARAM>(&column));
}

TListColumn* TListColumns::Add() {
  // Count() is read before the new column is stored, so the first column gets index 0. That index
  // is also its position in the window.
  fColumns.push_back(std::make_unique<TListColumn>(fListView, Count()));
  TListColumn* column = fColumns.back().get();
  if (fListView.HandleAllocated()) fListView.InsertColumnWindow(*column);
  return column;
}

TListColumn* TListColumns::Items(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) TList::IndexError(aIndex);
  return fColumns[static_cast<size_t>(aIndex)].get();
}

void TListColumns::Clear() {
  if (fListView.HandleAllocated()) {
    // Deleting from the last column down keeps the remaining indexes valid, because removing a
    // column shifts those after it.
    for (int i = Count() - 1; i >= 0; --i) Send(fListView, LVM_DELETECOLUMN, static_cast<WPARAM>(i));
  }
  fColumns.clear();
}

// --- items

TListView& TListItem::ListView() const { return fOwner.Owner(); }

// Searches the items one by one, so the cost grows with the row count. No row number is stored
// because sorting and deleting would make it stale. An item that is not in the list gives -1.
int TListItem::Index() const {
  const auto& items = fOwner.fItems;
  const auto it = std::find_if(items.begin(), items.end(), [this](const auto& aItem) { return aItem.get() == this; });
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void TListItem::SetCaption(const String& aCaption) {
  fCaption = aCaption;
  TListView& list = ListView();
  if (list.HandleAllocated()) {
    LVITEMW item{};
    item.iSubItem = 0;
    item.pszText = const_cast<wchar_t*>(WidePtr(fCaption));
    // The row must be looked up and its text set before SortIfNeeded, which may move the item to
    // another row.
    Send(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&item));
  }
  list.SortIfNeeded(true);
}

const String& TListItem::SubItems(int aIndex) const {
  if (aIndex < 0 || aIndex >= SubItemCount()) TList::IndexError(aIndex);
  return fSubItems[static_cast<size_t>(aIndex)];
}

void TListItem::SetSubItem(int aIndex, const String& aText) {
  if (aIndex < 0) TList::IndexError(aIndex);
  // Growing the vector fills the gap with empty texts. With two sub-items, setting index 4 makes
  // five, leaving 2 and 3 empty, and the text goes to the window's column 5 because column 0 holds
  // the caption.
  if (aIndex >= SubItemCount()) fSubItems.resize(static_cast<size_t>(aIndex) + 1);
  fSubItems[static_cast<size_t>(aIndex)] = aText;
  TListView& list = ListView();
  if (!list.HandleAllocated()) return;
  LVITEMW item{};
  item.iSubItem = aIndex + 1;
  item.pszText = const_cast<wchar_t*>(WidePtr(fSubItems[static_cast<size_t>(aIndex)]));
  Send(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&item));
}

int TListItem::AddSubItem(const String& aText) {
  const int index = SubItemCount();
  SetSubItem(index, aText);
  return index;
}

void TListItem::SetData(void* aData) {
  fData = aData;
  // A data change can trigger a sort too, but the order still comes from the captions.
  ListView().SortIfNeeded(false);
}

namespace {
UINT ItemState(TListView& aList, int aIndex, UINT aMask) {
  return static_cast<UINT>(Send(aList, LVM_GETITEMSTATE, static_cast<WPARAM>(aIndex), aMask));
}

void SetItemState(TListView& aList, int aIndex, UINT aState, UINT aMask) {
  LVITEMW item{};
  item.stateMask = aMask;
  item.state = aState;
  Send(aList, LVM_SETITEMSTATE, static_cast<WPARAM>(aIndex), reinterpret_cast<LPARAM>(&item));
}
}  // namespace

bool TListItem::Checked() const {
  TListView& list = ListView();
  if (!list.HandleAllocated()) return fChecked;
  // The check box is a state image whose index sits in bits 12 to 15: 1 is unchecked, 2 is checked
  // and 0 means no box. A checked row gives 0x2000 >> 12 = 2.
  return (ItemState(list, Index(), LVIS_STATEIMAGEMASK) >> 12) == 2;
}

void TListItem::SetChecked(bool aChecked) {
  fChecked = aChecked;
  TListView& list = ListView();
  if (list.HandleAllocated() && list.Checkboxes()) {
    SetItemState(list, Index(), INDEXTOSTATEIMAGEMASK(aChecked ? 2 : 1), LVIS_STATEIMAGEMASK);
  }
}

bool TListItem::Selected() const {
  TListView& list = ListView();
  if (!list.HandleAllocated()) return fSelected;
  return (ItemState(list, Index(), LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

void TListItem::SetSelected(bool aSelected) {
  fSelected = aSelected;
  TListView& list = ListView();
  if (list.HandleAllocated()) SetItemState(list, Index(), aSelected ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

// Focus has no copy in the item, unlike checks and selection, so without a window the answer is
// false and the focus is not carried over to a new window.
bool TListItem::Focused() const {
  TListView& list = ListView();
  return list.HandleAllocated() && (ItemState(list, Index(), LVIS_FOCUSED) & LVIS_FOCUSED) != 0;
}

void TListItem::SetFocused(bool aFocused) {
  TListView& list = ListView();
  SetItemState(list, Index(), aFocused ? LVIS_FOCUSED : 0, LVIS_FOCUSED);
}

void TListItem::MakeVisible(bool aPartialOK) {
  Send(ListView(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(Index()), aPartialOK ? TRUE : FALSE);
}

TRect TListItem::DisplayRect(TDisplayCode aCode) const {
  static constexpr int kCodes[] = {LVIR_BOUNDS, LVIR_ICON, LVIR_LABEL, LVIR_SELECTBOUNDS};
  RECT rect{};
  // LVM_GETITEMRECT takes the wanted part in rect.left and overwrites the structure with the
  // result. The table follows the order of TDisplayCode.
  rect.left = kCodes[aCode];
  Send(ListView(), LVM_GETITEMRECT, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&rect));
  return ToRect(rect);
}

TRect TListItem::ColumnRect(int aColumn) const {
  TListView& list = ListView();
  RECT rect{};
  // LVM_GETSUBITEMRECT reads its input from the rectangle: the column number in top and the wanted
  // part in left.
  rect.top = aColumn;
  rect.left = LVIR_BOUNDS;
  Send(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&rect));
  // For column 0 the list answers the whole row: it ends where column 0 ends.
  if (aColumn == 0) rect.right = rect.left + static_cast<int>(Send(list, LVM_GETCOLUMNWIDTH, 0));
  return ToRect(rect);
}

// The item is destroyed during this call, so neither it nor pointers to it may be used afterwards.
void TListItem::Delete() { fOwner.Delete(Index()); }

TListItems::~TListItems() = default;

TListItem* TListItems::Add() {
  fItems.push_back(std::make_unique<TListItem>(*this));
  TListItem* item = fItems.back().get();
  // The new row goes last in both the vector and the window, which keeps the two in step. Adding
  // does not sort; setting the caption or data can, depending on SortType.
  if (fListView.HandleAllocated()) fListView.InsertItemWindow(*item, Count() - 1);
  return item;
}

int TListItems::Count() const { return static_cast<int>(fItems.size()); }

TListItem* TListItems::Item(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) TList::IndexError(aIndex);
  return fItems[static_cast<size_t>(aIndex)].get();
}

void TListItems::Delete(int aIndex) {
  if (aIndex < 0 || aIndex >= Count()) TList::IndexError(aIndex);
  // The window's row goes first, so that its lParam never points to a freed item while the list
  // handles the deletion.
  if (fListView.HandleAllocated()) Send(fListView, LVM_DELETEITEM, static_cast<WPARAM>(aIndex));
  fItems.erase(fItems.begin() + aIndex);
}

void TListItems::Clear() {
  if (fListView.HandleAllocated()) Send(fListView, LVM_DELETEALLITEMS);
  fItems.clear();
}

void TListItems::BeginUpdate() {
  // Calls nest: only the outermost BeginUpdate stops painting and only its matching EndUpdate
  // starts it again.
  if (fUpdateCount++ == 0 && fListView.HandleAllocated()) Send(fListView, WM_SETREDRAW, FALSE);
}

void TListItems::EndUpdate() {
  // A surplus EndUpdate is ignored, so the counter cannot go below zero.
  if (fUpdateCount == 0) return;
  if (--fUpdateCount == 0 && fListView.HandleAllocated()) {
    Send(fListView, WM_SETREDRAW, TRUE);
    // Changes made while redrawing was off were not painted, so the whole client area is
    // invalidated once.
    InvalidateRect(fListView.Handle(), nullptr, TRUE);
  }
}

// --- the list

TListView::TListView(TComponent* aOwner)
    : TWinControl(aOwner), fColumns(std::make_unique<TListColumns>(*this)), fItems(std::make_unique<TListItems>(*this)) {
  SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks});
  SetBounds(0, 0, 250, 150);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
}

TListView::~TListView() = default;

void TListView::CreateParams(TCreateParams& aParams) {
  TWinControl::CreateParams(aParams);
  CreateSubClass(aParams, WC_LISTVIEWW);
  // Indexed by TViewStyle, so the order must match that enum. The view, editing, selection display
  // and single selection are set as creation styles here, which is why their setters call
  // RecreateWnd.
  static constexpr DWORD kViews[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
  aParams.Style |= LVS_SHAREIMAGELISTS | kViews[fViewStyle] | WS_CLIPCHILDREN;
  if (!fReadOnly) aParams.Style |= LVS_EDITLABELS;
  if (!fHideSelection) aParams.Style |= LVS_SHOWSELALWAYS;
  if (!fMultiSelect) aParams.Style |= LVS_SINGLESEL;
  aParams.ExStyle |= WS_EX_CLIENTEDGE;
  aParams.Caption.clear();
}

void TListView::ApplyExtendedStyle() {
  const DWORD style = (fCheckboxes ? LVS_EX_CHECKBOXES : 0) | (fRowSelect ? LVS_EX_FULLROWSELECT : 0);
  // The first argument is a mask: only these two extended styles change, and a bit that is in the
  // mask but missing from the style is switched off. This works on a live window, so SetRowSelect
  // needs no new one.
  Send(*this, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT, style);
}

void TListView::InsertColumnWindow(TListColumn& aColumn) {
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_MINWIDTH;
  column.pszText = const_cast<wchar_t*>(WidePtr(aColumn.fCaption));
  column.cx = std::max(aColumn.fWidth, aColumn.fMinWidth);
  column.cxMin = aColumn.fMinWidth;
  column.fmt = ColumnFormat(aColumn.fAlignment);
  Send(*this, LVM_INSERTCOLUMNW, static_cast<WPARAM>(aColumn.fIndex), reinterpret_cast<LPARAM>(&column));
}

void TListView::InsertItemWindow(TListItem& aItem, int aRow) {
  // Setting the initial check and selection makes the list send change notifications. The flag has
  // Dispatch ignore them, so restoring rows fires no OnItemChecked or OnSelectItem.
  fInserting = true;
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = aRow;
  item.pszText = const_cast<wchar_t*>(WidePtr(aItem.fCaption));
  item.lParam = reinterpret_cast<LPARAM>(&aItem);
  const int row = static_cast<int>(Send(*this, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  for (int i = 0; i < aItem.SubItemCount(); ++i) {
    LVITEMW sub{};
    sub.iSubItem = i + 1;
    sub.pszText = const_cast<wchar_t*>(WidePtr(aItem.fSubItems[static_cast<size_t>(i)]));
    Send(*this, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&sub));
  }
  // An unchecked row needs state image 1 rather than 0, since 0 would show no box.
  if (fCheckboxes) SetItemState(*this, row, INDEXTOSTATEIMAGEMASK(aItem.fChecked ? 2 : 1), LVIS_STATEIMAGEMASK);
  if (aItem.fSelected) SetItemState(*this, row, LVIS_SELECTED, LVIS_SELECTED);
  fInserting = false;
}

void TListView::CreateWnd() {
  TWinControl::CreateWnd();
  // The order matters: check boxes must be switched on before rows receive their check images, and
  // columns must exist before sub-item texts can be set in them.
  ApplyExtendedStyle();
  for (const auto& column : fColumns->fColumns) InsertColumnWindow(*column);
  for (int row = 0; row < fItems->Count(); ++row) InsertItemWindow(*fItems->fItems[static_cast<size_t>(row)], row);
}

void TListView::DestroyWnd() {
  // The states live in the window: the items keep them until it is made again.
  for (const auto& item : fItems->fItems) {
    // This must run before the base class destroys the window, because Checked(), Selected() and
    // Width() fall back to the stored fields once there is no handle.
    item->fChecked = item->Checked();
    item->fSelected = item->Selected();
  }
  for (const auto& column : fColumns->fColumns) column->Width();
  TWinControl::DestroyWnd();
}

void TListView::SetViewStyle(TViewStyle aStyle) {
  if (aStyle == fViewStyle) return;
  fViewStyle = aStyle;
  RecreateWnd();
}

void TListView::SetCheckboxes(bool aCheckboxes) {
  if (aCheckboxes == fCheckboxes) return;
  if (HandleAllocated()) {
    for (const auto& item : fItems->fItems) item->fChecked = item->Checked();
  }
  fCheckboxes = aCheckboxes;
  if (HandleAllocated()) RecreateWnd();
}

void TListView::SetRowSelect(bool aRowSelect) {
  if (aRowSelect == fRowSelect) return;
  fRowSelect = aRowSelect;
  if (HandleAllocated()) ApplyExtendedStyle();
}

void TListView::SetReadOnly(bool aReadOnly) {
  if (aReadOnly == fReadOnly) return;
  fReadOnly = aReadOnly;
  RecreateWnd();
}

void TListView::SetHideSelection(bool aHide) {
  if (aHide == fHideSelection) return;
  fHideSelection = aHide;
  RecreateWnd();
}

void TListView::SetMultiSelect(bool aMultiSelect) {
  if (aMultiSelect == fMultiSelect) return;
  fMultiSelect = aMultiSelect;
  RecreateWnd();
}

void TListView::SetSortType(TSortType aSortType) {
  if (aSortType == fSortType) return;
  fSortType = aSortType;
  // Choosing stNone leaves the rows in their present order.
  if (aSortType != stNone) AlphaSort();
}

void TListView::SortIfNeeded(bool aCaptionChanged) {
  const bool byText = fSortType == stText || fSortType == stBoth;
  const bool byData = fSortType == stData || fSortType == stBoth;
  if ((aCaptionChanged && byText) || (!aCaptionChanged && byData)) AlphaSort();
}

void TListView::AlphaSort() {
  auto& items = fItems->fItems;
  if (!HandleAllocated()) {
    // A stable sort keeps items with equal captions in the order they had.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
      return CompareCaptions(reinterpret_cast<LPARAM>(a.get()), reinterpret_cast<LPARAM>(b.get()), 0) < 0;
    });
    return;
  }
  // The list calls CompareCaptions with the lParam values of two rows and moves its rows itself.
  Send(*this, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(&CompareCaptions));
  // The rows moved: the list of items takes their new order.
  std::vector<std::unique_ptr<TListItem>> sorted;
  sorted.reserve(items.size());
  for (int row = 0; row < static_cast<int>(items.size()); ++row) {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    Send(*this, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    // Each row's lParam names the item that now belongs there. If fItems held pear, apple and the
    // window now shows apple, pear, row 0 yields apple's item and row 1 pear's, so sorted becomes
    // apple, pear. The search per row makes this quadratic in the number of items.
    auto* wanted = reinterpret_cast<TListItem*>(item.lParam);
    const auto it = std::find_if(items.begin(), items.end(), [wanted](const auto& a) { return a.get() == wanted; });
    if (it != items.end()) sorted.push_back(std::move(*it));
  }
  // Moved items left null pointers behind. Any item that no row named is kept at the end rather
  // than destroyed with the old vector.
  for (auto& item : items) {
    if (item) sorted.push_back(std::move(item));
  }
  items = std::move(sorted);
}

TListItem* TListView::Selected() const {
  auto& self = const_cast<TListView&>(*this);
  if (!HandleAllocated()) {
    for (const auto& item : fItems->fItems) {
      if (item->fSelected) return item.get();
    }
    return nullptr;
  }
  // Starting at -1 makes the search include row 0. The range check guards the lookup, as Item()
  // raises an error for a row outside the list.
  const int row = static_cast<int>(Send(self, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  return row >= 0 && row < fItems->Count() ? fItems->Item(row) : nullptr;
}

void TListView::SetSelected(TListItem* aItem) {
  if (HandleAllocated()) {
    // Row -1 applies the change to all rows. If aItem was already selected it is cleared and then
    // selected again, so it can report both changes.
    SetItemState(*this, -1, 0, LVIS_SELECTED);
  } else {
    for (const auto& item : fItems->fItems) item->fSelected = false;
  }
  if (aItem != nullptr) aItem->SetSelected(true);
}

int TListView::SelCount() const {
  if (!HandleAllocated()) {
    return static_cast<int>(std::count_if(fItems->fItems.begin(), fItems->fItems.end(),
                                          [](const auto& item) { return item->fSelected; }));
  }
  return static_cast<int>(Send(const_cast<TListView&>(*this), LVM_GETSELECTEDCOUNT));
}

TListItem* TListView::ItemFocused() const {
  if (!HandleAllocated()) return nullptr;
  const int row = static_cast<int>(Send(const_cast<TListView&>(*this), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
  return row >= 0 && row < fItems->Count() ? fItems->Item(row) : nullptr;
}

TListItem* TListView::TopItem() const {
  if (!HandleAllocated() || fItems->Count() == 0) return nullptr;
  const int row = static_cast<int>(Send(const_cast<TListView&>(*this), LVM_GETTOPINDEX));
  return row >= 0 && row < fItems->Count() ? fItems->Item(row) : nullptr;
}

int TListView::VisibleRowCount() const {
  // In list and report view the control counts only rows that fit completely; in the icon views it
  // answers the total number of items.
  return HandleAllocated() ? static_cast<int>(Send(const_cast<TListView&>(*this), LVM_GETCOUNTPERPAGE)) : 0;
}

// In report view the amounts are pixels, and the vertical one is rounded to whole rows.
void TListView::Scroll(int aDX, int aDY) { Send(*this, LVM_SCROLL, static_cast<WPARAM>(aDX), aDY); }

void TListView::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case WM_NOTIFY: {
      // The header's notifications: a column is never dragged narrower than its minimum.
      auto* header = reinterpret_cast<NMHEADERW*>(aMessage.LParam);
      // Each notification starts with the same header, so the code can be read first; the
      // header-specific fields are used only after it matches.
      const bool changing = header->hdr.code == HDN_ITEMCHANGINGW || header->hdr.code == HDN_ITEMCHANGINGA;
      const bool changed = header->hdr.code == HDN_ITEMCHANGEDW || header->hdr.code == HDN_ITEMCHANGEDA;
      if ((changing || changed) && header->pitem != nullptr && (header->pitem->mask & HDI_WIDTH) != 0 &&
          header->iItem >= 0 && header->iItem < fColumns->Count()) {
        const int minimum = fColumns->Items(header->iItem)->MinWidth();
        if (header->pitem->cxy < minimum) {
          // While the change is pending, raising cxy is enough: with a minimum of 30, a drag to 12
          // becomes 30. Once it has been applied, the width must be set again. That second change
          // arrives with the minimum itself, which is not below it, so the correction does not
          // repeat.
          header->pitem->cxy = minimum;
          if (changed) Send(*this, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(header->iItem), MAKELPARAM(minimum, 0));
        }
      }
      TWinControl::Dispatch(aMessage);
      return;
    }
    case CN_NOTIFY: {
      const auto* notify = reinterpret_cast<NMLISTVIEW*>(aMessage.LParam);
      // Only state changes of a definite row count here, and none made while InsertItemWindow
      // fills a row.
      if (notify->hdr.code == LVN_ITEMCHANGED && (notify->uChanged & LVIF_STATE) != 0 && notify->iItem >= 0 && !fInserting) {
        auto* item = reinterpret_cast<TListItem*>(notify->lParam);
        if (item == nullptr && notify->iItem < fItems->Count()) item = fItems->Item(notify->iItem);
        if (item == nullptr) return;
        const UINT changedStates = notify->uOldState ^ notify->uNewState;
        // An old state image of 0 means the row is just getting its check box, not being checked
        // or unchecked, so no event fires. A change from 0x1000 to 0x2000 is a real check.
        if ((changedStates & LVIS_STATEIMAGEMASK) != 0 && (notify->uOldState & LVIS_STATEIMAGEMASK) != 0) {
          item->fChecked = (notify->uNewState & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
          if (fOnItemChecked) fOnItemChecked(this, item);
        }
        if ((changedStates & LVIS_SELECTED) != 0) {
          // The field is updated before the handler runs, so the handler is given the new state.
          // One notification can carry both a check and a selection change, and then both events
          // fire, the check first.
          item->fSelected = (notify->uNewState & LVIS_SELECTED) != 0;
          if (fOnSelectItem) fOnSelectItem(this, item, item->fSelected);
        }
      }
      return;
    }
    default:
      TWinControl::Dispatch(aMessage);
      return;
  }
}
