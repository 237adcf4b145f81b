#include "uPKCombo.h"

#include <algorithm>

#include "rtl/Exception.h"
#include "rtl/LocaleCompare.h"

namespace {

constexpr UINT_PTR kTimer = 1;
constexpr UINT kAutoScrollPeriod = 100;  // ms, while the button is held on the list
constexpr UINT kSearchPause = 1000;      // ms without typing that starts a new search

bool BeginsWith(const String& aText, const String& aPrefix) {
  return AnsiCompareText(std::u16string_view(aText).substr(0, aPrefix.size()), aPrefix) == 0;
}

// The letter search treats a to z as A to Z and every other character as it is.
char16_t SearchLetter(char16_t aChar) { return aChar >= u'a' && aChar <= u'z' ? aChar - u'a' + u'A' : aChar; }

bool IsBlankOrControl(char16_t aChar) { return aChar <= u' '; }

bool NoModifier(TShiftState aShift) {
  return !aShift.Contains(ssShift) && !aShift.Contains(ssCtrl) && !aShift.Contains(ssAlt);
}

}  // namespace

// --- TListPopup

TListPopup::TListPopup(TComponent* aOwner) : TPopupWindow(aOwner) {
  TControlStyle style = ControlStyle();
  style.Include(csCaptureMouse);
  SetControlStyle(style);
  UpdateSize();
}

TCustomPKCombo& TListPopup::GetCombo() const {
  auto* combo = dynamic_cast<TCustomPKCombo*>(Owner());
  if (!combo) throw EInvalidCast(std::string_view("Invalid class typecast"));
  return *combo;
}

TStringList& TListPopup::GetItems() const { return GetCombo().Items(); }

int TListPopup::GetItemHeight() {
  if (GetCombo().DropListItemHeight() > 0) return GetCombo().DropListItemHeight();
  const HDC dc = GetDC(nullptr);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);  // the screen's default font
  const int systemHeight = metrics.tmHeight;
  const HGDIOBJ oldFont = SelectObject(dc, Font().Handle());
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, oldFont);
  ReleaseDC(nullptr, dc);
  return std::max<int>(systemHeight, metrics.tmHeight);
}

int TListPopup::GetVisibleRows() { return std::max(1, std::min(GetCombo().DropDownCount(), GetItems().Count())); }

void TListPopup::UpdateSize() {
  TCustomPKCombo& combo = GetCombo();
  const int width = combo.DropListWidth() != 0 ? combo.DropListWidth() : combo.Width();
  SetBounds(Left(), Top(), width, GetVisibleRows() * GetItemHeight() + 2);
  if (GetItems().Count() == GetVisibleRows()) SetTopRow(0);
  UpdateScrollBar();
}

void TListPopup::SetTopRow(int aRow) {
  aRow = std::max(std::min(aRow, GetItems().Count() - GetVisibleRows()), 0);
  if (aRow == fTopRow) return;
  fTopRow = aRow;
  UpdateScrollBar();
  if (HandleAllocated()) InvalidateRect(Handle(), nullptr, FALSE);
}

void TListPopup::SetSelRow(int aRow) {
  aRow = std::min(aRow, LastRow());  // -1 is "none"
  if (aRow == fSelRow) return;
  fSelRow = aRow;
  MakeSelVisible();
  if (HandleAllocated()) InvalidateRect(Handle(), nullptr, FALSE);
}

void TListPopup::MakeSelVisible() {
  if (fSelRow < 0 || fSelRow > LastRow()) return;
  if (fSelRow < fTopRow)
    SetTopRow(fSelRow);
  else if (fSelRow >= fTopRow + GetVisibleRows())
    SetTopRow(fSelRow - GetVisibleRows() + 1);
}

void TListPopup::UpdateScrollBar() {
  if (!HandleAllocated()) return;
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(Handle(), SB_VERT, &info);
  const int last = LastRow();
  const UINT page = static_cast<UINT>(GetVisibleRows());
  if (info.nMin == 0 && info.nMax == last && info.nPage == page && info.nPos == fTopRow) return;
  info = {sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, last, page, fTopRow, 0};
  SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
}

TEditValue TListPopup::GetValue() {
  return fSelRow >= 0 && fSelRow <= LastRow() ? GetItems().Strings(fSelRow) : String();
}

void TListPopup::SetValue(const TEditValue& aValue) { SetSelRow(GetItems().IndexOf(EditValueText(aValue))); }

void TListPopup::TextChanged(const String& aNewText) {
  if (std::all_of(aNewText.begin(), aNewText.end(), IsBlankOrControl)) return;
  const TStringList& items = GetItems();
  for (int i = 0; i < items.Count(); ++i)
    if (BeginsWith(items.Strings(i), aNewText)) {
      SetSelRow(i);
      return;
    }
}

void TListPopup::CreateParams(TCreateParams& aParams) {
  TPopupWindow::CreateParams(aParams);
  aParams.Style |= WS_VSCROLL;
}

void TListPopup::CreateWnd() {
  TPopupWindow::CreateWnd();
  Font().Assign(GetCombo().Font());
  // The items may have changed before the window was there.
  UpdateScrollBar();
}

void TListPopup::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Brush().SetStyle(bsSolid);
  canvas.SetFont(Font());
  const TStringList& items = GetItems();
  if (items.Count() == 0) {
    canvas.Brush().SetColor(clWindow);
    canvas.FillRect(ClientRect());
    return;
  }
  TCustomPKCombo& combo = GetCombo();
  const int height = GetItemHeight();
  const int width = ClientWidth();
  const int end = std::min(fTopRow + GetVisibleRows(), items.Count());
  for (int row = fTopRow; row < end; ++row) {
    const TRect rect = Bounds(0, (row - fTopRow) * height, width, height);
    const bool selected = row == fSelRow;
    canvas.Brush().SetColor(selected ? clHighlight : clWindow);
    canvas.Font().SetColor(selected ? clHighlightText : clWindowText);
    if (combo.OnDrawListItem())
      combo.OnDrawListItem()(&combo, canvas, row, selected, rect);
    else
      canvas.TextRect(rect, rect.Left + 2, rect.Top, items.Strings(row));
  }
}

void TListPopup::MouseMove(TShiftState aShift, int aX, int aY) {
  TPopupWindow::MouseMove(aShift, aX, aY);
  if (theScrolling || aX < 0 || aX >= ClientWidth() || aY < 0 || aY >= ClientHeight()) return;
  const int row = aY / GetItemHeight();
  if (row >= 0 && row < GetVisibleRows()) SetSelRow(fTopRow + row);
}

void TListPopup::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TPopupWindow::MouseDown(aButton, aShift, aX, aY);
  if (aButton == mbLeft) SetTimer(Handle(), kTimer, kAutoScrollPeriod, nullptr);
}

// The popup's own mouse-up event stays silent for the list: a release inside accepts,
// one outside leaves the list open.
void TListPopup::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton != mbLeft) return;
  theScrolling = false;
  KillTimer(Handle(), kTimer);
  if (aX >= 0 && aX <= ClientWidth() && aY >= 0 && aY <= ClientHeight()) FinishPopup(true);
}

// While the button is held above or below the list, the selection moves on by a row.
void TListPopup::AutoScroll() {
  POINT cursor{};
  GetCursorPos(&cursor);
  ::ScreenToClient(Handle(), &cursor);
  if (cursor.y < 0)
    SetSelRow(fTopRow - 1);
  else if (cursor.y > ClientHeight())
    SetSelRow(fTopRow + GetVisibleRows());
}

void TListPopup::Scroll(WPARAM aRequest) {
  theScrolling = true;
  const int rows = GetVisibleRows();
  const int lastTop = GetItems().Count() - rows;
  int top = fTopRow;
  switch (LOWORD(aRequest)) {
    case SB_LINEUP: top = fTopRow - 1; break;
    case SB_LINEDOWN: top = fTopRow + 1; break;
    case SB_PAGEUP: top = fTopRow - rows; break;
    case SB_PAGEDOWN: top = fTopRow + rows; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(Handle(), SB_VERT, &info);
      top = info.nTrackPos <= 0 ? 0 : info.nTrackPos >= lastTop ? lastTop : info.nTrackPos;
      break;
    }
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = lastTop; break;
    case SB_ENDSCROLL: theScrolling = false; return;
    default: return;
  }
  SetTopRow(top);
}

void TListPopup::KeyDown(uint16_t& aKey, TShiftState aShift) {
  TPopupWindow::KeyDown(aKey, aShift);
  const int rows = GetVisibleRows();
  const int last = LastRow();
  if (aShift.Contains(ssCtrl)) {
    switch (aKey) {
      case VK_PRIOR: SetSelRow(fTopRow); break;
      case VK_NEXT: SetSelRow(std::min(fTopRow + rows - 1, last)); break;
      case VK_END: SetSelRow(last); break;
      case VK_HOME: SetSelRow(0); break;
      case VK_UP: SetTopRow(fTopRow - 1); break;
      case VK_DOWN: SetTopRow(fTopRow + 1); break;
    }
    return;
  }
  switch (aKey) {
    case VK_RETURN:
      if (fSelRow < 0)
        MessageBeep(MB_OK);
      else
        FinishPopup(true);
      break;
    case VK_ESCAPE: FinishPopup(false); break;
    case VK_PRIOR:
      SetTopRow(fTopRow - rows);
      SetSelRow(std::max(fSelRow - rows, 0));
      break;
    case VK_NEXT:
      SetTopRow(fTopRow + rows);
      SetSelRow(std::min(fSelRow + rows, last));
      break;
    case VK_UP:
      if (fSelRow > 0) SetSelRow(fSelRow - 1);
      break;
    case VK_DOWN:
      if (fSelRow < last) SetSelRow(fSelRow + 1);
      break;
  }
}

void TListPopup::KeyPress(char16_t& aKey) {
  TPopupWindow::KeyPress(aKey);
  if (aKey == 0) return;
  const TStringList& items = GetItems();
  const char16_t letter = SearchLetter(aKey);
  auto matches = [&](int aRow) {
    const String& text = items.Strings(aRow);
    return !text.empty() && SearchLetter(text[0]) == letter;
  };
  for (int row = fSelRow + 1; row < items.Count(); ++row)
    if (matches(row)) return SetSelRow(row);
  if (fSelRow < 0) return;
  for (int row = 0; row <= fSelRow && row < items.Count(); ++row)
    if (matches(row)) return SetSelRow(row);
}

void TListPopup::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case WM_TIMER:
      if (aMessage.WParam == kTimer) {
        AutoScroll();
        return;
      }
      break;
    case WM_VSCROLL:
      Scroll(aMessage.WParam);
      aMessage.Result = 0;
      return;
    case CM_VISIBLECHANGED:
      TPopupWindow::Dispatch(aMessage);
      if (aMessage.WParam) MakeSelVisible();
      return;
  }
  TPopupWindow::Dispatch(aMessage);
}

// --- TCustomPKCombo

TCustomPKCombo::TCustomPKCombo(TComponent* aOwner)
    : TCustomPKEditCombo(aOwner), fItems(std::make_unique<TStringList>(true)) {
  fItems->SetOnChange([this](TObject* aSender) { ItemsChange(aSender); });
  auto* list = new TListPopup(this);
  list->SetOnCloseUp(TCloseUpEvent::Of<&TCustomPKCombo::PopupCloseUp>(this));
  SetPopup(list);
}

TCustomPKCombo::~TCustomPKCombo() { fItems->SetOnChange(nullptr); }

void TCustomPKCombo::SetItems(const TStringList& aItems) {
  fItems->Assign(aItems);
  Invalidate();
}

void TCustomPKCombo::SetText(const String& aText) {
  fItemIndex = fItems->IndexOf(aText);
  TCustomPKEditCombo::SetText(Editing() || fItemIndex >= 0 ? aText : String());
}

void TCustomPKCombo::SetItemIndex(int aIndex) {
  if (fItemIndex == aIndex) return;
  fItemIndex = aIndex;
  if (aIndex >= 0 && aIndex < fItems->Count()) {
    // Through SetText: of two equal texts the index ends on the first.
    SetText(fItems->Strings(aIndex));
    SelectAll();
    return;
  }
  if (!Editing()) SetText(String());
  fItemIndex = -1;
}

void TCustomPKCombo::ItemsChange(TObject* aSender) {
  fItemIndex = std::min(fItemIndex, fItems->Count() - 1);
  if (Popup()) List().UpdateSize();
  SetText(fItemIndex >= 0 ? fItems->Strings(fItemIndex) : String());
  Invalidate();
}

void TCustomPKCombo::SetDropDownCount(int aCount) {
  if (fDropDownCount == aCount) return;
  fDropDownCount = aCount;
  List().UpdateSize();
}

void TCustomPKCombo::SetDropListWidth(int aWidth) {
  if (FDropListWidth == aWidth) return;
  FDropListWidth = aWidth;
  List().UpdateSize();
}

void TCustomPKCombo::SetDropListItemHeight(int aHeight) {
  if (FDropListItemHeight == aHeight) return;
  FDropListItemHeight = aHeight;
  List().UpdateSize();
}

void TCustomPKCombo::SetEditing(bool aEditing) {
  TCustomPKEditCombo::SetEditing(aEditing);
  if (!Editing() && fItemIndex == -1) SetText(String());
}

bool TCustomPKCombo::FindItemByPrefix(const String& aPrefix) {
  for (int i = 0; i < fItems->Count(); ++i)
    if (BeginsWith(fItems->Strings(i), aPrefix)) {
      SetItemIndex(i);
      return true;
    }
  return false;
}

// The highlight goes while the list is open.
bool TCustomPKCombo::IsFocused() { return TCustomPKEditCombo::IsFocused() && !PopupVisible(); }

void TCustomPKCombo::PopupTextChange() {
  const String text = Text();
  List().TextChanged(text);
  SetText(text);
}

void TCustomPKCombo::CreateWnd() {
  TCustomPKEditCombo::CreateWnd();
  // The drop-down arrow takes the width of a vertical scroll bar while the window is
  // being made.
  const TControlState state = ControlState();
  TControlState creating = state;
  creating.Include(csCreating);
  SetControlState(creating);
  try {
    SetGlyphKind(gkDropDown);
  } catch (...) {
    SetControlState(state);
    throw;
  }
  SetControlState(state);
}

void TCustomPKCombo::KeyDown(uint16_t& aKey, TShiftState aShift) {
  TCustomPKEditCombo::KeyDown(aKey, aShift);
  if (aKey == 0) return;
  if (PopupVisible()) {
    const bool listKey = aKey == VK_RETURN || aKey == VK_ESCAPE || aKey == VK_PRIOR || aKey == VK_NEXT ||
                         aKey == VK_UP || aKey == VK_DOWN ||
                         (aShift.Contains(ssCtrl) && (aKey == VK_END || aKey == VK_HOME));
    if (listKey) {
      List().KeyDown(aKey, aShift);
      // Return and Escape that the list took (and that may have closed it) are done
      // with: their character must not go on to the form's default or cancel button.
      if (aKey == VK_RETURN || aKey == VK_ESCAPE) DropQueuedCharacter(aKey == VK_RETURN ? u'\r' : u'\x1B');
      aKey = 0;
    }
    return;
  }
  if (!NoModifier(aShift)) return;
  if (aKey == VK_UP) {
    if (fItemIndex > 0) SetItemIndex(fItemIndex - 1);
    aKey = 0;
  } else if (aKey == VK_DOWN) {
    if (fItemIndex + 1 < fItems->Count()) SetItemIndex(fItemIndex + 1);
    aKey = 0;
  }
}

void TCustomPKCombo::DropQueuedCharacter(char16_t aChar) {
  MSG message;
  if (PeekMessageW(&message, Handle(), WM_CHAR, WM_CHAR, PM_NOREMOVE) && message.wParam == aChar)
    PeekMessageW(&message, Handle(), WM_CHAR, WM_CHAR, PM_REMOVE);
}

void TCustomPKCombo::KeyPress(char16_t& aKey) {
  if (PopupVisible() && !Editing()) {
    List().KeyPress(aKey);
    aKey = 0;
  }
  if ((Editing() || PopupVisible()) && (aKey == 10 || aKey == 13 || aKey == 27)) aKey = 0;
  if (!Editing() && aKey >= 32) {
    KillTimer(Handle(), kTimer);
    if (FindItemByPrefix(FSearchKey + aKey)) FSearchKey += aKey;
    SetTimer(Handle(), kTimer, kSearchPause, nullptr);
  }
  TCustomPKEditCombo::KeyPress(aKey);
}

void TCustomPKCombo::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case WM_TIMER:
      if (aMessage.WParam == kTimer) {
        FSearchKey.clear();
        KillTimer(Handle(), kTimer);
        return;
      }
      break;
    case WM_SIZE:
      TCustomPKEditCombo::Dispatch(aMessage);
      if (Popup()) List().UpdateSize();
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      TCustomPKEditCombo::Dispatch(aMessage);
      if (!Editing()) InvalidateRect(Handle(), nullptr, FALSE);  // the highlight comes or goes
      return;
  }
  TCustomPKEditCombo::Dispatch(aMessage);
}
