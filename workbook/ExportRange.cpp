/*
 * Sets a range from numbers, from reference text or from a cell, and copies it to another range.
 * Every route ends in a zero-based corner, two spans and four flags for the absolute parts. Text
 * goes through ApplyRangeText, which differs between its two callers only in how it treats a range
 * that reaches the end of the sheet.
 */
#include "ExportRange.h"

#include <algorithm>

#include "CellReferences.h"
#include "ExportCell.h"
#include "ExportLimits.h"

RAVLO_DEFINE_CLASS(TExportRange, TPersistent);

void TExportRange::SetAbsolute(bool aCol1Abs, bool aRow1Abs, bool aCol2Abs, bool aRow2Abs) {
  fCol1Abs = aCol1Abs;
  fRow1Abs = aRow1Abs;
  fCol2Abs = aCol2Abs;
  fRow2Abs = aRow2Abs;
}

void TExportRange::SetRange(int32_t aCol, int32_t aRow, int32_t aColSpan, int32_t aRowSpan) {
  fCol = aCol;
  fRow = aRow;
  fColSpan = aColSpan;
  fRowSpan = aRowSpan;
}

void TExportRange::SetRange(TExportWorkSheet* aWorkSheet, int32_t aCol, int32_t aRow, int32_t aColSpan,
                            int32_t aRowSpan) {
  fWorkSheet = aWorkSheet;
  SetRange(aCol, aRow, aColSpan, aRowSpan);
}

// The -1 pair makes RowsDefined() false, so CellsDefined() is false for whole columns as well.
void TExportRange::SetColRange(int32_t aCol, int32_t aColSpan) { SetRange(aCol, -1, aColSpan, -1); }

void TExportRange::SetRowRange(int32_t aRow, int32_t aRowSpan) { SetRange(-1, aRow, -1, aRowSpan); }

bool TExportRange::SetRangeText(const String& aText) { return ApplyRangeText(aText, false); }

bool TExportRange::SetRangeTextWithFullSpans(const String& aText) { return ApplyRangeText(aText, true); }

bool TExportRange::ApplyRangeText(const String& aText, bool aFullSpans) {
  TRangeReference range;
  // Parsing into a local keeps the range untouched when the text is refused.
  if (!TryParseRangeReference(aText, false, range)) return false;
  // Corners given the other way round name the same rectangle.
  const int32_t left = std::min(range.First.Col, range.Last.Col), right = std::max(range.First.Col, range.Last.Col);
  const int32_t top = std::min(range.First.Row, range.Last.Row), bottom = std::max(range.First.Row, range.Last.Row);
  fCol = left;
  fRow = top;
  // Both ends are included: C4:A1 gives columns 0 to 2 and rows 0 to 3, so the spans are 3 and 4.
  fColSpan = right - left + 1;
  fRowSpan = bottom - top + 1;
  // The range must start at 0, so one from column B to the last column keeps its counted span.
  // After the change to -1, ColsDefined() is false and RightCol() is no real column.
  if (aFullSpans && left == 0 && right >= ExportMaxColCount - 1) fColSpan = -1;
  if (aFullSpans && top == 0 && bottom >= ExportMaxRowCount - 1) fRowSpan = -1;
  SetAbsolute(range.First.ColAbs, range.First.RowAbs, range.Last.ColAbs, range.Last.RowAbs);
  return true;
}

void TExportRange::Assign(const TPersistent& aSource) {
  if (auto* cell = dynamic_cast<const TExportCell*>(&aSource)) {
    SetRange(cell->ColIndex(), cell->RowIndex(), cell->ColSpan(), cell->RowSpan());
    // Clears flags left over from an earlier reference with "$".
    SetAbsolute(false, false, false, false);
    return;
  }
  TPersistent::Assign(aSource);
}

void TExportRange::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TExportRange*>(&aDest);
  if (!dest) return TPersistent::AssignTo(aDest);
  dest->fWorkSheet = fWorkSheet;
  dest->SetRange(fCol, fRow, fColSpan, fRowSpan);
  dest->SetAbsolute(fCol1Abs, fRow1Abs, fCol2Abs, fRow2Abs);
}
