/*
 * Measures and paints a text label through DrawTextW. DoDrawText serves both jobs: AdjustSize
 * passes DT_CALCRECT to find the label's size, and Paint uses the same routine to draw, after a
 * measuring pass when the layout is not top. Word wrap and accelerator changes resize and repaint,
 * while alignment, layout and ellipsis changes only repaint. Caption and font changes arrive as
 * messages in Dispatch and also lead to AdjustSize.
 */
#include "Label.h"

#include "WinControl.h"

TCustomLabel::TCustomLabel(TComponent* aOwner) : TGraphicControl(aOwner) {
  SetControlStyle({csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csOpaque, csReplicatable});
  SetBounds(0, 0, 65, 17);
  SetAutoSize(true);
}

void TCustomLabel::SetAlignment(TAlignment aAlignment) {
  if (aAlignment == fAlignment) return;
  fAlignment = aAlignment;
  Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout aLayout) {
  if (aLayout == fLayout) return;
  fLayout = aLayout;
  Invalidate();
}

void TCustomLabel::SetWordWrap(bool aWordWrap) {
  if (aWordWrap == fWordWrap) return;
  fWordWrap = aWordWrap;
  AdjustSize();
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool aShow) {
  if (aShow == fShowAccelChar) return;
  fShowAccelChar = aShow;
  AdjustSize();
  Invalidate();
}

bool TCustomLabel::Transparent() const { return !ControlStyle().Contains(csOpaque); }

// The csOpaque style flag is the only store for this setting, so a change of the control style
// elsewhere changes Transparent() as well.
void TCustomLabel::SetTransparent(bool aTransparent) {
  if (aTransparent == Transparent()) return;
  TControlStyle style = ControlStyle();
  if (aTransparent) {
    style.Exclude(csOpaque);
  } else {
    style.Include(csOpaque);
  }
  SetControlStyle(style);
  Invalidate();
}

void TCustomLabel::SetEllipsisPosition(TEllipsisPosition aPosition) {
  if (aPosition == fEllipsisPosition) return;
  fEllipsisPosition = aPosition;
  Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* aControl) {
  if (aControl == fFocusControl) return;
  // The registration pairs with Notification, which clears the pointer when the control is
  // removed. Dropping it from the old control first keeps one registration per current target.
  if (fFocusControl != nullptr) fFocusControl->RemoveFreeNotification(this);
  fFocusControl = aControl;
  if (aControl != nullptr) aControl->FreeNotification(this);
}

void TCustomLabel::SetAutoSize(bool aAutoSize) {
  TGraphicControl::SetAutoSize(aAutoSize);
  Invalidate();
}

void TCustomLabel::Notification(TComponent* aComponent, TOperation aOperation) {
  TGraphicControl::Notification(aComponent, aOperation);
  if (aOperation == opRemove && aComponent == fFocusControl) fFocusControl = nullptr;
}

void TCustomLabel::DoDrawText(TRect& aRect, UINT aFlags) {
  String text = Caption();
  // An empty caption (or a lone accelerator mark) still measures one line high.
  if ((aFlags & DT_CALCRECT) != 0 && (text.empty() || (fShowAccelChar && text == u"&"))) text += u" ";
  if (!fShowAccelChar) aFlags |= DT_NOPREFIX;
  if (!fWordWrap) {
    // Indexed by TEllipsisPosition, so the order must follow that enum. Wrapped text gets no
    // ellipsis flag.
    static constexpr UINT kEllipses[] = {0, DT_PATH_ELLIPSIS, DT_END_ELLIPSIS, DT_WORD_ELLIPSIS};
    aFlags |= kEllipses[fEllipsisPosition];
  }
  aFlags = DrawTextBiDiModeFlags(aFlags);
  TCanvas& canvas = Canvas();
  canvas.Font().Assign(Font());
  canvas.Brush().SetStyle(bsClear);
  canvas.Refresh();
  HDC dc = canvas.Handle();
  auto* rect = reinterpret_cast<RECT*>(&aRect);
  // Disabled text is drawn twice: a highlight copy one pixel right and down, then the
  // shadow-coloured text over it. Measuring skips this, and the offset is undone before the final
  // draw.
  if (!Enabled() && (aFlags & DT_CALCRECT) == 0) {
    OffsetRect(rect, 1, 1);
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(clBtnHighlight)));
    DrawTextW(dc, WidePtr(text), static_cast<int>(text.size()), rect, aFlags);
    OffsetRect(rect, -1, -1);
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(clBtnShadow)));
  }
  DrawTextW(dc, WidePtr(text), static_cast<int>(text.size()), rect, aFlags);
}

void TCustomLabel::Paint() {
  static constexpr UINT kAlignments[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  TCanvas& canvas = Canvas();
  if (!Transparent()) {
    canvas.Brush().SetColor(Color());
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(ClientRect());
  }
  TRect rect = ClientRect();
  const UINT flags = DT_EXPANDTABS | (fWordWrap ? DT_WORDBREAK : 0) | kAlignments[fAlignment];
  if (fLayout != tlTop) {
    // Measuring overwrites the rectangle, so it works on a copy. With Height() 40 and calc.Bottom
    // 16, the text moves down 24 for tlBottom and 12 for the centred layout.
    TRect calc = rect;
    DoDrawText(calc, flags | DT_CALCRECT);
    rect.Offset(0, fLayout == tlBottom ? Height() - calc.Bottom : (Height() - calc.Bottom) / 2);
  }
  DoDrawText(rect, flags);
}

void TCustomLabel::AdjustSize() {
  if (!AutoSize() || ComponentState().Contains(csReading)) return;
  TRect rect = ClientRect();
  // A screen DC lets the text be measured outside a paint. The canvas must let go of it before it
  // is released, on the exception path too.
  HDC screen = GetDC(nullptr);
  Canvas().SetHandle(screen);
  try {
    DoDrawText(rect, DT_EXPANDTABS | DT_CALCRECT | (fWordWrap ? DT_WORDBREAK : 0));
  } catch (...) {
    Canvas().SetHandle(nullptr);
    ReleaseDC(nullptr, screen);
    throw;
  }
  Canvas().SetHandle(nullptr);
  ReleaseDC(nullptr, screen);
  int x = Left();
  TAlignment alignment = fAlignment;
  // Right-to-left reading swaps left and right. A right-aligned label at 10, 65 wide, whose text
  // needs 40 moves to 10 + 65 - 40 = 35, so its right edge stays at 75.
  if (UseRightToLeftAlignment() && alignment != taCenter) alignment = alignment == taLeftJustify ? taRightJustify : taLeftJustify;
  if (alignment == taRightJustify) x += Width() - rect.Right;
  SetBounds(x, Top(), rect.Right, rect.Bottom);
}

void TCustomLabel::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      Invalidate();
      AdjustSize();
      return;
    case CM_DIALOGCHAR:
      // The key is taken only when FocusControl can accept the focus; otherwise the base class
      // handles the message. Result 1 reports the key as used.
      if (fFocusControl != nullptr && Enabled() && fShowAccelChar && IsAccel(aMessage.WParam, Caption()) &&
          fFocusControl->CanFocus()) {
        fFocusControl->SetFocus();
        aMessage.Result = 1;
        return;
      }
      TGraphicControl::Dispatch(aMessage);
      return;
    default:
      TGraphicControl::Dispatch(aMessage);
      return;
  }
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  // AdjustSize does nothing while csReading is set, so the size is worked out here after loading.
  AdjustSize();
}
