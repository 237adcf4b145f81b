#pragma once
// A row of a sheet (its number is its position in the sheet's row list) and the
// sheet's row list.
#include <functional>
#include <memory>

#include "ExportCells.h"

class TExportRows;
class TXMLNode;

enum TExportCalculateRowHeight : uint8_t { erhSingleLine = 0, erhMultiLine = 1, erhForceAuto = 2 };
// Outline level, 0 .. 7.
using TExportGroupLevel = int8_t;

// The level a group-level setter stores: the low byte as a signed number, limited to
// 0 .. 7.
TExportGroupLevel ExportGroupLevel(int32_t aValue);

class TExportRow : public TOwnedListObject {
 public:
  RAVLO_CLASS_INFO()
  TExportRow();

  TExportCells& Cells() { return fCells; }
  const TExportCells& Cells() const { return fCells; }
  int32_t RowIndex() const { return IndexInList(); }
  TExportRows* Rows() const;
  TExportWorkSheet* WorkSheet() const;
  TExportWorkbook* Workbook() const;

  // True and the cell when the column lies inside the row; nothing is created.
  bool FindCell(int32_t aColIndex, TExportCell*& aCell) const;
  // The cell at that column: empty cells pad the row up to it; a new cell is made of
  // aCellClass; an existing cell is turned into aCellClass when aTransform is set.
  // EExportException for a column below 0 or beyond the XLSX column count.
  TExportCell* FindCreateCell(int32_t aIndex, TExportCellClass aCellClass, bool aTransform);
  TExportCell* AddCellCustom(TExportCellClass aCellClass);
  TExportCell* AddCellEmpty();
  // Drops the empty cells at the end of the row.
  void DeleteEmptyCellsFromEnd();

  // Points; -1 means automatic. A height of 0 or more means a single-line row.
  double Height() const { return fHeight; }
  TExportRow& SetHeight(double aValue);
  bool Hidden() const { return fHidden; }
  TExportRow& SetHidden(bool aValue) { fHidden = aValue; return *this; }
  TExportCalculateRowHeight CalculateRowHeight() const { return fCalculateRowHeight; }
  // Forcing automatic height forgets the height.
  TExportRow& SetCalculateRowHeight(TExportCalculateRowHeight aValue);
  bool PageBreakBefore() const { return fPageBreakBefore; }
  TExportRow& SetPageBreakBefore(bool aValue) { fPageBreakBefore = aValue; return *this; }
  TExportGroupLevel GroupLevel() const { return fGroupLevel; }
  void SetGroupLevel(int32_t aValue) { fGroupLevel = ExportGroupLevel(aValue); }
  void IncGroupLevel(int32_t aBy) { SetGroupLevel(fGroupLevel + aBy); }
  // The row's own style, made on first use as a copy of the sheet's style.
  TExportCellStyle& Style();
  bool HasStyle() const { return fStyle != nullptr; }
  const TExportCellStyle* StyleIfAny() const { return fStyle.get(); }
  const String& ExcelNumberFormat() const { return fExcelNumberFormat; }
  void SetExcelNumberFormat(const String& aValue) { fExcelNumberFormat = aValue; }
  // Returns every cell's private font and borders to the workbook's tables.
  void MergeBackCellStyles();

 protected:
  void DoCreate() override;
  void DoDestroy() override;
  void AssignTo(TPersistent& aDest) const override;

 private:
  TExportCells fCells;
  double fHeight = -1.0;
  bool fHidden = false;
  TExportCalculateRowHeight fCalculateRowHeight = erhSingleLine;
  bool fPageBreakBefore = false;
  TExportGroupLevel fGroupLevel = 0;
  std::unique_ptr<TExportCellStyle> fStyle;
  String fExcelNumberFormat;
};

class TExportRows final : public TOwnedList {
 public:
  explicit TExportRows(TExportWorkSheet* aWorkSheet);
  ~TExportRows() override { Clear(); }

  TExportWorkSheet* WorkSheet() const { return fWorkSheet; }
  TExportWorkbook* ExportObject() const;
  TExportRow* GetR(int32_t aIndex) const { return static_cast<TExportRow*>(GetI(aIndex)); }
  TExportRow* operator[](int32_t aIndex) const { return GetR(aIndex); }
  // The row at that index; rows are appended (through the sheet) until it exists. The
  // list index error for an index below 0 or beyond the XLSX row count.
  TExportRow* GetER(int32_t aIndex);
  double DefaultHeight() const { return fDefaultHeight; }
  void SetDefaultHeight(double aValue) { fDefaultHeight = aValue; }
  // Raise or lower the outline level of the rows of a range (created as needed); a
  // reversed range does nothing.
  void GroupRows(int32_t aTopRow, int32_t aBottomRow, bool aHideRows);
  void UnGroupRows(int32_t aTopRow, int32_t aBottomRow, bool aShowRows);
  // PageBreakBefore of the row of every manual page break of a sheet part's rowBreaks
  // element, the row created as needed; aMayCreate is asked first for a row that does
  // not exist yet, and a break it refuses is passed over.
  void ReadRowBreaks(const TXMLNode& aNode, const std::function<bool(int32_t aIndex)>& aMayCreate);
  using TOwnedList::Assign;
  // Also takes the default height or width of a list of the same class.
  void Assign(const TOwnedList& aFromList) override;

 private:
  TExportWorkSheet* fWorkSheet;
  double fDefaultHeight = -1.0;
};
