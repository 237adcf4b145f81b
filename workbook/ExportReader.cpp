#include "ExportReader.h"

#include <algorithm>
#include <cmath>

#include "ExportTextMeasure.h"
#include "ExportWorkbook.h"

RAVLO_DEFINE_CLASS(TCustomExporter, TPersistent);

namespace {

// Row heights of the fonts whose metrics are known here: points per size from 1 to
// 10, and at 70 (0 where a size is not known).
struct TFontHeights {
  const char16_t* Name;
  uint16_t Small[10];
  uint16_t At70;
};
constexpr TFontHeights kFontHeights[] = {
    {u"Arial", {2, 4, 5, 6, 7, 10, 12, 14, 15, 16}, 104},
    {u"Calibri", {3, 4, 5, 6, 9, 10, 11, 13, 14, 15}, 114},
    {u"Tahoma", {2, 4, 5, 6, 8, 10, 11, 13, 14, 16}, 112},
};

int32_t KnownHeight(const String& aName, int32_t aSize) {
  for (const auto& font : kFontHeights) {
    if (aName != font.Name) continue;
    if (aSize >= 1 && aSize <= 10) return font.Small[aSize - 1];
    if (aSize == 70) return font.At70;
  }
  return 0;
}

int32_t Rounded(double aValue) { return static_cast<int32_t>(std::nearbyint(aValue)); }

}  // namespace

bool TCustomExporter::LoadFromStream(TStream& aStream, TExportWorkbook& aOwner) {
  fOwner = &aOwner;
  aOwner.WorkSheets().Clear();
  return true;
}

int32_t TCustomExporter::GetStandardFontDigitWidth() const {
  if (fOwner) return ExportDigitWidth(fOwner->StandardFont());
  return ExportDigitWidth(TExportFont(u"Arial", clBlack, {}, 10));
}

int32_t TCustomExporter::GetRowHeightFromFont(const TExportFont& aFont) {
  // Sizes are taken within what a sheet can show, so that the products stay small.
  const int32_t size = std::clamp(aFont.Size(), 0, 409);
  int32_t height = Rounded(size * 1.75);
  if (int32_t known = KnownHeight(aFont.Name(), size)) height = std::max(Rounded(known * 1.124), height);
  if (aFont.Style().Escapement() == efeSubscript) height = Rounded(height * 1.25);
  return height;
}

double TCustomExporter::SheetDefaultColWidth(TExportWorkSheet& aWorkSheet) {
  const double width = aWorkSheet.Cols().DefaultWidth();
  return width > 0 ? width : 80.0;
}

double TCustomExporter::SheetDefaultRowHeight(TExportWorkSheet& aWorkSheet, bool aRowIsEmpty) {
  bool matches;
  return SheetDefaultRowHeight(aWorkSheet, aRowIsEmpty, matches);
}

double TCustomExporter::SheetDefaultRowHeight(TExportWorkSheet& aWorkSheet, bool aRowIsEmpty,
                                              bool& aMatchesFontHeight) {
  const double fontHeight = GetRowHeightFromFont(aWorkSheet.Style().Font_ReadOnly());
  const double defaultHeight = aWorkSheet.Rows().DefaultHeight();
  if (defaultHeight > 0 && aRowIsEmpty) {
    aMatchesFontHeight = defaultHeight == fontHeight;
    return defaultHeight;
  }
  aMatchesFontHeight = true;
  return fontHeight;
}

void TCustomExporter::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TCustomExporter*>(&aDest);
  if (!dest) return TPersistent::AssignTo(aDest);
  dest->fFilterText = fFilterText;
  dest->fExtList = fExtList;
}
