/*
 * Sets, overlays and compares the six borders of a cell, each a style with a colour. The overlay
 * methods copy only what the source has set, so a partial definition can be laid over a complete
 * one. The text keys cover the same two fields that the comparison uses.
 */
#include "ExportCellBorders.h"

#include "rtl/NumberText.h"

void TExportCellBorder::AssignNoDefaults(const TExportCellBorder& aSource) {
  if (aSource.fStyle != ebAuto) fStyle = aSource.fStyle;
  if (aSource.fColor != clNone) fColor = aSource.fColor;
}

// A source border of ebNone with a colour still passes that colour on; only its style is held
// back.
void TExportCellBorder::AssignNoDefaultsNoNone(const TExportCellBorder& aSource) {
  if (aSource.fStyle != ebAuto && aSource.fStyle != ebNone) fStyle = aSource.fStyle;
  if (aSource.fColor != clNone) fColor = aSource.fColor;
}

String TExportCellBorder::FootPrint() const { return IntToStr(fStyle) + u";" + IntToStr(fColor); }

TExportCellBorders& TExportCellBorders::SetBorder(TCellBorder aBorder, TCellBorderStyle aStyle, TColor aColor) {
  fBorders[aBorder].SetStyle(aStyle);
  if (aColor != clNone) fBorders[aBorder].SetColor(aColor);
  return *this;
}

// Borders outside the set lose their style but keep their colour, and an empty set therefore turns
// all six to ebNone.
TExportCellBorders& TExportCellBorders::SetBorders(TCellBorders aBorders, TCellBorderStyle aStyle, TColor aColor) {
  for (uint8_t b = cbTop; b <= cbDiagonalUp; ++b) {
    auto border = static_cast<TCellBorder>(b);
    if (aBorders.Contains(border)) SetBorder(border, aStyle, aColor);
    else fBorders[border].SetStyle(ebNone);
  }
  return *this;
}

void TExportCellBorders::AssignNoDefaults(const TExportCellBorders& aSource) {
  for (size_t i = 0; i < fBorders.size(); ++i) fBorders[i].AssignNoDefaults(aSource.fBorders[i]);
}

void TExportCellBorders::AssignNoDefaultsNoNone(const TExportCellBorders& aSource) {
  for (size_t i = 0; i < fBorders.size(); ++i) fBorders[i].AssignNoDefaultsNoNone(aSource.fBorders[i]);
}

bool TExportCellBorders::SameAs(const TExportCellBorders& aOther) const {
  for (size_t i = 0; i < fBorders.size(); ++i)
    if (!fBorders[i].SameAs(aOther.fBorders[i])) return false;
  return true;
}

// The array order is part of the key: top, right, bottom, left, then the two diagonals, as
// style;colour pairs.
String TExportCellBorders::FootPrint() const {
  String result;
  for (size_t i = 0; i < fBorders.size(); ++i) {
    if (i > 0) result += u";";
    result += fBorders[i].FootPrint();
  }
  return result;
}
