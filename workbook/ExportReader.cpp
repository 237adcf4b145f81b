#include "ExportReader.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "ExportTextMeasure.h"
#include "ExportWorkbook.h"

RAVLO_DEFINE_CLASS(TCustomExporter, TPersistent);

namespace {

// Row heights, in points, of the fonts whose metrics are known here: for the sizes 1 to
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

// A font size from a file is any 32-bit number; the height of one far beyond what a
// sheet can show is held at the integer range instead of overflowing it.
int32_t Saturated(double aValue) {
  return static_cast<int32_t>(std::clamp(aValue, double(INT32_MIN), double(INT32_MAX)));
}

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
  const int32_t size = aFont.Size();
  double height = std::nearbyint(size * 1.75);
  if (int32_t known = KnownHeight(aFont.Name(), size)) height = std::max(std::nearbyint(known * 1.124), height);
  if (aFont.Style().Escapement() == efeSubscript) height = std::nearbyint(height * 1.25);
  return Saturated(height);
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
