#include "Panel.h"

TCustomPanel::TCustomPanel(TComponent* aOwner) : TCustomControl(aOwner) {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks,
                   csReplicatable});
  SetBounds(0, 0, 185, 41);
  SetParentColor(false);
  SetColor(clBtnFace);
}

void TCustomPanel::CreateParams(TCreateParams& aParams) {
  TCustomControl::CreateParams(aParams);
  if (fBorderStyle == bsSingle) aParams.Style |= WS_BORDER;
  aParams.ClassStyle &= ~static_cast<UINT>(CS_HREDRAW | CS_VREDRAW);
}

void TCustomPanel::AdjustClientRect(TRect& aRect) {
  TCustomControl::AdjustClientRect(aRect);
  int inset = fBorderWidth;
  if (fBevelOuter != bvNone) inset += fBevelWidth;
  if (fBevelInner != bvNone) inset += fBevelWidth;
  aRect.Inflate(-inset, -inset);
}

void TCustomPanel::Paint() {
  TRect rect = ClientRect();
  const auto bevel = [&](TBevelCut aCut) {
    if (aCut == bvNone) return;
    const TColor top = aCut == bvLowered ? clBtnShadow : clBtnHighlight;
    const TColor bottom = aCut == bvLowered ? clBtnHighlight : clBtnShadow;
    Frame3D(Canvas(), rect, top, bottom, fBevelWidth);
  };
  bevel(fBevelOuter);
  rect.Inflate(-fBorderWidth, -fBorderWidth);
  bevel(fBevelInner);
  Canvas().Brush().SetColor(Color());
  Canvas().FillRect(rect);
  const String caption = Caption();
  if (caption.empty()) return;
  Canvas().Brush().SetStyle(bsClear);
  Canvas().Font().Assign(Font());
  static constexpr UINT kAlignments[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  RECT textRect{rect.Left, rect.Top, rect.Right, rect.Bottom};
  DrawTextW(Canvas().Handle(), WidePtr(caption), static_cast<int>(caption.size()), &textRect,
            DrawTextBiDiModeFlags(DT_EXPANDTABS | DT_VCENTER | DT_SINGLELINE | kAlignments[fAlignment]));
}

void TCustomPanel::SetBevelInner(TBevelCut aCut) {
  if (aCut == fBevelInner) return;
  fBevelInner = aCut;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut aCut) {
  if (aCut == fBevelOuter) return;
  fBevelOuter = aCut;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelWidth(int aWidth) {
  if (aWidth < 1 || aWidth == fBevelWidth) return;
  fBevelWidth = aWidth;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderWidth(int aWidth) {
  if (aWidth < 0 || aWidth == fBorderWidth) return;
  fBorderWidth = aWidth;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle aStyle) {
  if (aStyle == fBorderStyle) return;
  fBorderStyle = aStyle;
  RecreateWnd();
}

void TCustomPanel::SetAlignment(TAlignment aAlignment) {
  if (aAlignment == fAlignment) return;
  fAlignment = aAlignment;
  Invalidate();
}
