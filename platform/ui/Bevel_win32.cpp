/*
 * Draws the bevel as pairs of one-pixel lines or frames, one in the shadow and one in the
 * highlight colour. The setters store a changed value and invalidate; Paint reads shape, style and
 * size afresh.
 */
#include "Bevel.h"

TBevel::TBevel(TComponent* aOwner) : TGraphicControl(aOwner) {
  SetControlStyle({csReplicatable});
  SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape aShape) {
  if (aShape == fShape) return;
  fShape = aShape;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle aStyle) {
  if (aStyle == fStyle) return;
  fStyle = aStyle;
  Invalidate();
}

void TBevel::Paint() {
  // A raised bevel is the lowered one with the two colours swapped.
  const TColor dark = fStyle == bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor light = fStyle == bsLowered ? clBtnHighlight : clBtnShadow;
  TCanvas& canvas = Canvas();
  canvas.Pen().SetWidth(1);
  const int w = Width(), h = Height();
  const auto line = [&](TColor aColor, int x1, int y1, int x2, int y2) {
    canvas.Pen().SetColor(aColor);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  switch (fShape) {
    case bsBox: {
      TRect rect{0, 0, w, h};
      Frame3D(canvas, rect, dark, light, 1);
      break;
    }
    case bsFrame: {
      TRect outer{0, 0, w - 1, h - 1};
      Frame3D(canvas, outer, dark, dark, 1);
      // Shifted by one pixel: at 50 x 50 the outer frame covers 0 to 48 and this one 1 to 49,
      // drawn second so that it wins where they cross.
      TRect inner{1, 1, w, h};
      Frame3D(canvas, inner, light, light, 1);
      break;
    }
    case bsTopLine:
      line(dark, 0, 0, w, 0);
      line(light, 0, 1, w, 1);
      break;
    case bsBottomLine:
      // For a height of 50 the pair takes rows 48 and 49.
      line(dark, 0, h - 2, w, h - 2);
      line(light, 0, h - 1, w, h - 1);
      break;
    case bsLeftLine:
      line(dark, 0, 0, 0, h);
      line(light, 1, 0, 1, h);
      break;
    case bsRightLine:
      line(dark, w - 2, 0, w - 2, h);
      line(light, w - 1, 0, w - 1, h);
      break;
    case bsSpacer:
      break;
  }
}
