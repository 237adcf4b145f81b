#pragma once
// A rectangle of cells, or whole columns or rows, on an optional sheet. Whole
// columns have Row and RowSpan -1, whole rows Col and ColSpan -1; a span of -1 read
// from a reference runs to the end of the sheet.
#include <cstdint>

#include "rtl/Persistent.h"

class TExportWorkSheet;

class TExportRange : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
  TExportRange() = default;
  TExportRange(int32_t aCol, int32_t aRow, int32_t aColSpan, int32_t aRowSpan)
      : fCol(aCol), fRow(aRow), fColSpan(aColSpan), fRowSpan(aRowSpan) {}

  TExportWorkSheet* WorkSheet() const { return fWorkSheet; }
  void SetWorkSheet(TExportWorkSheet* aValue) { fWorkSheet = aValue; }
  int32_t Col() const { return fCol; }
  void SetCol(int32_t aValue) { fCol = aValue; }
  int32_t Row() const { return fRow; }
  void SetRow(int32_t aValue) { fRow = aValue; }
  int32_t ColSpan() const { return fColSpan; }
  void SetColSpan(int32_t aValue) { fColSpan = aValue; }
  int32_t RowSpan() const { return fRowSpan; }
  void SetRowSpan(int32_t aValue) { fRowSpan = aValue; }
  bool Col1Abs() const { return fCol1Abs; }
  bool Row1Abs() const { return fRow1Abs; }
  bool Col2Abs() const { return fCol2Abs; }
  bool Row2Abs() const { return fRow2Abs; }
  void SetAbsolute(bool aCol1Abs, bool aRow1Abs, bool aCol2Abs, bool aRow2Abs);

  int32_t LeftCol() const { return fCol; }
  int32_t TopRow() const { return fRow; }
  int32_t RightCol() const { return fCol + fColSpan - 1; }
  void SetRightCol(int32_t aValue) { fColSpan = aValue - fCol + 1; }
  int32_t BottomRow() const { return fRow + fRowSpan - 1; }
  void SetBottomRow(int32_t aValue) { fRowSpan = aValue - fRow + 1; }

  void SetRange(int32_t aCol, int32_t aRow, int32_t aColSpan, int32_t aRowSpan);
  void SetRange(TExportWorkSheet* aWorkSheet, int32_t aCol, int32_t aRow, int32_t aColSpan, int32_t aRowSpan);
  void SetColRange(int32_t aCol, int32_t aColSpan);
  void SetRowRange(int32_t aRow, int32_t aRowSpan);
  bool ColsDefined() const { return fCol >= 0 && fColSpan >= 1; }
  bool RowsDefined() const { return fRow >= 0 && fRowSpan >= 1; }
  bool CellsDefined() const { return ColsDefined() && RowsDefined(); }

  // A1 or A1:C4 with optional "$" (the corners in either order); false, and nothing
  // changed, for any other text.
  bool SetRangeText(const String& aText);
  // The same, but a range from the first column to the last XLSX column (or beyond)
  // gets ColSpan -1, and one from the first row to the last XLSX row RowSpan -1.
  bool SetRangeTextWithFullSpans(const String& aText);

  // From a cell: its column, row and spans, all relative; the sheet is kept.
  void Assign(const TPersistent& aSource) override;

 protected:
  void AssignTo(TPersistent& aDest) const override;

 private:
  bool ApplyRangeText(const String& aText, bool aFullSpans);

  TExportWorkSheet* fWorkSheet = nullptr;
  int32_t fCol = -1;
  int32_t fRow = -1;
  int32_t fColSpan = 1;
  int32_t fRowSpan = 1;
  bool fCol1Abs = false, fRow1Abs = false, fCol2Abs = false, fRow2Abs = false;
};
