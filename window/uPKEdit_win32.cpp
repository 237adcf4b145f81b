#include "uPKEdit.h"

#include <vector>

#include "ui/Form.h"

namespace {

constexpr DWORD kAlignmentStyles[] = {ES_LEFT, ES_RIGHT, ES_CENTER};

bool OnlyShift(TShiftState aShift) {
  return aShift.Contains(ssShift) && !aShift.Contains(ssCtrl) && !aShift.Contains(ssAlt);
}

}  // namespace

TCustomPKEdit::TCustomPKEdit(TComponent* aOwner) : TCustomMaskEdit(aOwner) {
  TControlStyle style = ControlStyle();
  style.Include(csCaptureMouse);
  SetControlStyle(style);
  SetAutoSize(false);
  SetHeight(21);
}

void TCustomPKEdit::SetEditing(bool aEditing) {
  if (fEditing == aEditing) return;
  fEditing = aEditing;
  UpdateTextRect();
  Invalidate();
}

void TCustomPKEdit::SetReadOnly(bool aReadOnly) {
  if (FReadOnly == aReadOnly) return;
  FReadOnly = aReadOnly;
  ApplyNativeReadOnly();
}

// Runs on every write, also with the value it has: closing a popup re-applies the
// native state this way.
void TCustomPKEdit::SetDirectInput(bool aDirectInput) {
  TCustomMaskEdit::SetReadOnly(!aDirectInput || FReadOnly);
  FDirectInput = aDirectInput;
}

void TCustomPKEdit::ApplyNativeReadOnly() { TCustomMaskEdit::SetReadOnly(FReadOnly || !FDirectInput); }

void TCustomPKEdit::SetAlignment(TAlignment aAlignment) {
  if (FAlignment == aAlignment) return;
  FAlignment = aAlignment;
  RecreateWnd();
}

void TCustomPKEdit::AssignValue(const TEditValue& aValue) {
  const String text = EditValueText(aValue);
  if (Text() == text) return;
  SetText(text);
  SetModified(true);
  Change();
}

void TCustomPKEdit::SelectAll() {
  if (HandleAllocated() && FDirectInput && fEditing) PostMessageW(Handle(), EM_SETSEL, 0, -1);
}

void TCustomPKEdit::CalcTextRect(TRect& aRect) {
  const TRect client = ClientRect();
  const HWND window = HandleAllocated() ? Handle() : nullptr;
  const HDC dc = GetDC(window);
  const HGDIOBJ oldFont = SelectObject(dc, Font().Handle());
  SIZE size{};
  GetTextExtentPoint32W(dc, L"A", 1, &size);
  SelectObject(dc, oldFont);
  ReleaseDC(window, dc);
  aRect = {2, (client.Bottom - size.cy) / 2, client.Right - 2, (client.Bottom + size.cy) / 2};
}

int TCustomPKEdit::GetFontHeight() {
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ oldFont = SelectObject(dc, Font().Handle());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, oldFont);
  ReleaseDC(nullptr, dc);
  return metrics.tmHeight;
}

void TCustomPKEdit::UpdateTextRect() {
  if (!HandleAllocated()) return;
  TRect rect = Rect(-400, -400, -300, -300);
  if (fEditing) CalcTextRect(rect);
  SendMessageW(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&rect));
}

void TCustomPKEdit::ShowOwnCaret() {
  const int width = Font().Style().Contains(fsBold) ? 2 : 1;
  CreateCaret(Handle(), nullptr, width, GetFontHeight());
  ShowCaret(Handle());
}

void TCustomPKEdit::CreateParams(TCreateParams& aParams) {
  TCustomMaskEdit::CreateParams(aParams);
  aParams.Style |= WS_CLIPCHILDREN | kAlignmentStyles[FAlignment];
  // A multi-line edit lets its formatting rectangle be moved; a password edit cannot be one.
  if (PasswordChar() == 0) aParams.Style |= ES_MULTILINE;
}

void TCustomPKEdit::CreateWnd() {
  TCustomMaskEdit::CreateWnd();
  UpdateTextRect();
}

TWinControl* TCustomPKEdit::FindNextTabControl(TCustomForm* aForm, TWinControl* aCurrent, bool aForward) {
  std::vector<TWinControl*> list;
  aForm->GetTabOrderList(list);
  if (list.empty()) return nullptr;
  const int count = static_cast<int>(list.size());
  int start = aForward ? count - 1 : 0;
  for (int i = 0; i < count; ++i)
    if (list[i] == aCurrent) start = i;
  int index = start;
  do {
    index = aForward ? (index + 1) % count : (index + count - 1) % count;
    if (list[index]->CanFocus() && list[index]->TabStop()) return list[index];
  } while (index != start);
  return nullptr;
}

void TCustomPKEdit::KeyDown(uint16_t& aKey, TShiftState aShift) {
  if (!fEditing && (aKey == VK_DELETE || aKey == VK_BACK)) {
    aKey = 0;
    return;
  }
  if (aKey == VK_TAB) {
    if (FOnTab) {
      FOnTab(this, aShift);
    } else if (TCustomForm* form = GetParentForm(this)) {
      if (TWinControl* next = FindNextTabControl(form, this, !OnlyShift(aShift))) next->SetFocus();
    }
    aKey = 0;
    return;
  }
  TCustomMaskEdit::KeyDown(aKey, aShift);
  if (aKey == VK_F2) SetSelLength(0);
}

void TCustomPKEdit::KeyPress(char16_t& aKey) {
  if ((!fEditing && (aKey >= 32 || aKey == 8)) || aKey == 9) {
    aKey = 0;
    return;
  }
  if (aKey == 10 || aKey == 13 || aKey == 27) {
    // The form's default and cancel buttons react; the box keeps no line break.
    if (TCustomForm* form = GetParentForm(this)) form->Perform(CM_DIALOGKEY, aKey, 0);
    if (aKey != 27) {
      TCustomMaskEdit::KeyPress(aKey);
      aKey = 0;
      return;
    }
  }
  TCustomMaskEdit::KeyPress(aKey);
}

void TCustomPKEdit::DoEnter() {
  if (AutoSelect() && !ControlState().Contains(csLButtonDown)) SelectAll();
  TCustomMaskEdit::DoEnter();
}

TColor TCustomPKEdit::TextColor() {
  if (!Enabled() && ColorToRGB(Color()) != ColorToRGB(clGrayText)) return ColorToRGB(clGrayText);
  return ColorToRGB(Font().Color());
}

void TCustomPKEdit::PaintDisplayText(HDC aDC) {
  TRect rect;
  CalcTextRect(rect);
  rect.Inflate(1, 1);
  const HGDIOBJ oldFont = SelectObject(aDC, Font().Handle());
  const bool focused = IsFocused();
  if (focused) {
    SetTextColor(aDC, ColorToRGB(clHighlightText));
    SetBkColor(aDC, ColorToRGB(clHighlight));
  } else {
    SetTextColor(aDC, TextColor());
    SetBkColor(aDC, ColorToRGB(Color()));
  }
  if (FOnDrawText) {
    FOnDrawText(this, aDC, rect, focused);
  } else {
    String text = Text();
    if (PasswordChar() != 0) text.assign(text.size(), PasswordChar());
    const RECT clip{rect.Left, rect.Top, rect.Right, rect.Bottom};
    ExtTextOutW(aDC, rect.Left + 2, rect.Top + 1, ETO_CLIPPED | ETO_OPAQUE, &clip, WidePtr(text),
                static_cast<UINT>(text.size()), nullptr);
    if (focused) DrawFocusRect(aDC, &clip);
  }
  SelectObject(aDC, oldFont);
  ExcludeClipRect(aDC, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void TCustomPKEdit::PaintWindow(HDC aDC) {
  if (!fEditing && !ComponentState().Contains(csDestroying)) PaintDisplayText(aDC);
  // The native edit paints the rest (all of it while editing).
  TCustomMaskEdit::PaintWindow(aDC);
  DrawTextHint(aDC);
}

void TCustomPKEdit::DrawTextHint(HDC aDC) {
  if (!Text().empty() || TextHint().empty() || PasswordChar() != 0) return;
  TRect rect;
  CalcTextRect(rect);
  RECT area{rect.Left + 2, rect.Top, rect.Right - 1, rect.Bottom};
  constexpr UINT kAlignments[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  const HGDIOBJ oldFont = SelectObject(aDC, Font().Handle());
  const COLORREF oldColor = SetTextColor(aDC, ColorToRGB(clGrayText));
  const int oldMode = SetBkMode(aDC, TRANSPARENT);
  const String& hint = TextHint();
  DrawTextW(aDC, WidePtr(hint), static_cast<int>(hint.size()), &area,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | kAlignments[FAlignment]);
  SetBkMode(aDC, oldMode);
  SetTextColor(aDC, oldColor);
  SelectObject(aDC, oldFont);
}

void TCustomPKEdit::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case WM_GETDLGCODE:
      TCustomMaskEdit::Dispatch(aMessage);
      aMessage.Result |= DLGC_WANTTAB;  // so that Tab reaches KeyDown
      return;
    case WM_PASTE:
    case WM_CUT:
      if (FDirectInput && !ReadOnly() && fEditing) TCustomMaskEdit::Dispatch(aMessage);
      return;
    case WM_CONTEXTMENU:
      if (!theBlockPopupMenu) TCustomMaskEdit::Dispatch(aMessage);
      return;
    case WM_SETCURSOR:
      if (!fEditing) {
        ::SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        aMessage.Result = 1;
        return;
      }
      break;
    case WM_SETFOCUS:
      TCustomMaskEdit::Dispatch(aMessage);
      FFocused = true;
      ShowOwnCaret();
      return;
    case WM_KILLFOCUS:
      TCustomMaskEdit::Dispatch(aMessage);
      FFocused = false;
      InvalidateRect(Handle(), nullptr, FALSE);
      return;
    case WM_SIZE:
      TCustomMaskEdit::Dispatch(aMessage);
      UpdateTextRect();
      return;
    case WM_PAINT:
      // Through PaintWindow, which paints the display text before the native edit.
      PaintHandler(aMessage);
      return;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
      TCustomMaskEdit::Dispatch(aMessage);
      SetTextColor(reinterpret_cast<HDC>(aMessage.WParam), TextColor());
      return;
    case CM_FONTCHANGED:
      TCustomMaskEdit::Dispatch(aMessage);
      if (HandleAllocated()) RecreateWnd();
      return;
  }
  TCustomMaskEdit::Dispatch(aMessage);
}
