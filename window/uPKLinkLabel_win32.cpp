#include "uPKLinkLabel.h"

#include <windows.h>

#include "rtl/Exception.h"
#include "ui/ShellOpen.h"
#include "uPKUxTheme.h"

namespace {
bool Contains(const String& aText, const char16_t* aPart) { return aText.find(aPart) != String::npos; }

// What the shell opens for aLink of aType.
String LinkTarget(TPKLinkType aType, const String& aLink) {
  switch (aType) {
    case ltHTML: return Contains(aLink, u"http:") || Contains(aLink, u"https:") ? aLink : u"http:\\\\" + aLink;
    case ltEMAIL: return Contains(aLink, u"mailto:") ? aLink : u"mailto:" + aLink;
    case ltFILE: return Contains(aLink, u"file:") ? aLink : u"file:\\\\" + aLink;
    case ltOTHER: return aLink;
    default: throw Exception(u"Unknown link type!");
  }
}
}  // namespace

TPKLinkLabel::TPKLinkLabel(TComponent* aOwner) : TCustomControl(aOwner) {
  SetControlStyle(TControlStyle{csSetCaption});
  SetBounds(Left(), Top(), 100, 20);
  TFontStyles style = Font().Style();
  style.Include(fsUnderline);
  Font().SetStyle(style);
  Font().SetColor(clBlue);
}

void TPKLinkLabel::SetAlignment(TAlignment aAlignment) {
  if (aAlignment == fAlignment) return;
  fAlignment = aAlignment;
  Invalidate();
}

void TPKLinkLabel::SetLayout(TTextLayout aLayout) {
  if (aLayout == fLayout) return;
  fLayout = aLayout;
  Invalidate();
}

void TPKLinkLabel::SetPressedColor(TColor aColor) {
  if (aColor == fPressedColor) return;
  fPressedColor = aColor;
  Invalidate();
}

void TPKLinkLabel::SetMargin(int32_t aMargin) {
  if (aMargin == fMargin) return;
  fMargin = aMargin;
  Invalidate();
  if (AutoSize()) AdjustSize();
}

TRect TPKLinkLabel::MeasureText() {
  if (!Parent()) return Rect(0, 0, Width(), Height());
  Canvas().SetFont(Font());
  const TSize size = Canvas().TextExtent(Caption());
  return Rect(0, 0, size.cx + 2 * fMargin, size.cy + 2 * fMargin);
}

void TPKLinkLabel::AdjustSize() {
  if (!AutoSize() || !Parent() || ComponentState().Contains(csReading)) return;
  const TRect size = MeasureText();
  // A right-justified label keeps its right edge.
  const bool rightJustified = UseRightToLeftAlignment() ? fAlignment == taLeftJustify : fAlignment == taRightJustify;
  const int left = rightJustified ? Left() + Width() - size.Width() : Left();
  SetBounds(left, Top(), size.Width(), size.Height());
}

void TPKLinkLabel::Loaded() {
  TCustomControl::Loaded();
  AdjustSize();
}

void TPKLinkLabel::Click() {
  if (fLinkType == ltStandard) {
    TCustomControl::Click();
    return;
  }
  ShellOpen(LinkTarget(fLinkType, fLink));
}

void TPKLinkLabel::Paint() {
  TCanvas& canvas = Canvas();
  canvas.SetFont(Font());
  canvas.Brush().SetColor(Color());
  if ((MouseBtnDown && MouseIn) || SpaceDown) canvas.Font().SetColor(fPressedColor);
  const String text = Caption();
  const TSize size = canvas.TextExtent(text);
  const int x = fAlignment == taLeftJustify    ? fMargin
                : fAlignment == taRightJustify ? Width() - size.cx - fMargin
                                               : (Width() - size.cx) / 2;
  const int y = fLayout == tlTop      ? fMargin
                : fLayout == tlBottom ? Height() - size.cy - fMargin
                                      : (Height() - size.cy) / 2;
  canvas.TextOut(x, y, text);
  TextRect = Rect(x - fMargin, y - fMargin, x + size.cx + fMargin, y + size.cy + fMargin);
  if (Focused()) canvas.DrawFocusRect(TextRect);
}

void TPKLinkLabel::MouseDown(TMouseButton, TShiftState, int aX, int aY) {
  if (!TextRect.Contains(Point(aX, aY)) || MouseBtnDown || SpaceDown) return;
  MouseBtnDown = MouseIn = true;
  if (Focused())
    Invalidate();
  else if (CanFocus())
    SetFocus();
  SetMouseCapture(true);
}

void TPKLinkLabel::MouseMove(TShiftState, int aX, int aY) {
  if (!MouseBtnDown || SpaceDown) return;
  const bool inside = TextRect.Contains(Point(aX, aY));
  if (inside == MouseIn) return;
  MouseIn = inside;
  Invalidate();
}

void TPKLinkLabel::MouseUp(TMouseButton, TShiftState, int aX, int aY) {
  if (!MouseBtnDown || SpaceDown) return;
  SetMouseCapture(false);
  MouseBtnDown = false;
  Invalidate();
  if (TextRect.Contains(Point(aX, aY))) Click();
}

void TPKLinkLabel::KeyDown(uint16_t& aKey, TShiftState aShift) {
  TCustomControl::KeyDown(aKey, aShift);
  if (MouseBtnDown) return;
  if (aKey == VK_RETURN) {
    SpaceDown = false;
    Invalidate();
    Click();
  } else if (aKey == VK_SPACE) {
    if (SpaceDown) return;
    SpaceDown = true;
    Invalidate();
  } else if (aKey != 0) {
    SpaceDown = false;
    Invalidate();
  }
}

void TPKLinkLabel::KeyUp(uint16_t& aKey, TShiftState aShift) {
  TCustomControl::KeyUp(aKey, aShift);
  if (!SpaceDown) return;
  SpaceDown = MouseBtnDown = false;
  Invalidate();
  if (aKey == VK_SPACE) Click();
}

// A press that loses the focus ends, the mouse capture with it.
void TPKLinkLabel::ReleasePress() {
  if (MouseBtnDown) SetMouseCapture(false);
  SpaceDown = MouseBtnDown = false;
}

void TPKLinkLabel::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case WM_SETCURSOR:
      if (LOWORD(aMessage.LParam) == HTCLIENT && HandleAllocated()) {
        POINT cursor;
        GetCursorPos(&cursor);
        ::ScreenToClient(Handle(), &cursor);
        if (TextRect.Contains(Point(cursor.x, cursor.y))) {
          ::SetCursor(LoadCursorW(nullptr, IDC_HAND));
          aMessage.Result = 1;
          return;
        }
      }
      break;
    case WM_SETFOCUS:
      TCustomControl::Dispatch(aMessage);
      Invalidate();
      return;
    case WM_KILLFOCUS:
      TCustomControl::Dispatch(aMessage);
      ReleasePress();
      Invalidate();
      return;
    case WM_CTLCOLORSTATIC:
      if (UseThemes() && UxTheme().DrawThemeParentBackground) {
        HDC dc = reinterpret_cast<HDC>(aMessage.WParam);
        SetBkMode(dc, TRANSPARENT);
        UxTheme().DrawThemeParentBackground(Handle(), dc, nullptr);
        aMessage.Result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return;
      }
      break;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      TCustomControl::Dispatch(aMessage);
      Invalidate();
      AdjustSize();
      return;
  }
  TCustomControl::Dispatch(aMessage);
}

TPKLabel::TPKLabel(TComponent* aOwner) : TCustomLabel(aOwner) { SetTransparent(UseThemes()); }
