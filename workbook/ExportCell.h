#pragma once
// The cell: one item of a row's cell list, whose class tells the kind of value it
// holds. A cell's column is its position in its row; it finds its row, sheet and
// workbook through its list.
#include <cstdint>
#include <memory>
#include <optional>

#include "ExportCellStyle.h"
#include "NumberFormatAnalysis.h"
#include "OwnedList.h"
#include "SparseText.h"

class TExportCell;
class TExportCells;
class TExportCol;
class TExportRow;
class TExportWorkSheet;
class TExportWorkbook;

using TExportCellClass = TClassOf<TExportCell>;

enum TExportCellType : uint8_t {
  ectEmpty = 0, ectString, ectNumber, ectPercent, ectCurrency, ectDate, ectDateTime, ectTime, ectBoolean
};

// The styles part of a package as a cell sees it when it reads its formatting: the
// cell format of an index applied to a style, and to the cell (its number format).
class TExportCellStyleReader {
 public:
  virtual void ReadStyle(int32_t aStyleIndex, TExportCellStyle& aStyle, TExportCell* aCell) = 0;

 protected:
  ~TExportCellStyleReader() = default;
};

class TExportCell : public TOwnedListObject {
 public:
  RAVLO_CLASS_INFO()

  virtual TExportCellType CellType() const = 0;

  // --- owners ---
  TExportCells* Cells() const;
  TExportRow* Row() const;
  TExportWorkSheet* WorkSheet() const;
  TExportWorkbook* Workbook() const;
  // The column description, created when missing; nil outside a sheet.
  TExportCol* Col() const;
  int32_t RowIndex() const;
  int32_t ColIndex() const { return IndexInList(); }
  double Width() const;
  double Height() const;
  void SetHeight(double aValue);

  // --- value and formula ---
  bool ValueAssigned() const { return fValueAssigned; }
  void SetValueAssigned(bool aValue) { fValueAssigned = aValue; }
  // Stored with a leading "=" ("SUM(A1)" becomes "=SUM(A1)"); a formula sets
  // ValueAssigned. Answers whether a formula is set now.
  bool SetFormulaText(const String& aFormula, bool aClearParsed);
  const String& Formula() const { return fFormula.Get(); }
  void SetFormula(const String& aFormula) { SetFormulaText(aFormula, true); }
  bool FormulaAssigned() const { return !fFormula.IsEmpty(); }
  // The value as locale-free text, and as shown. Writing answers the cell that holds
  // the value now: an empty cell turns itself into a text cell, and the old cell is
  // gone.
  virtual String SqlText() const = 0;
  virtual TExportCell* SetSqlText(const String& aText) = 0;
  virtual String FormattedText() const = 0;
  virtual TExportCell* SetFormattedText(const String& aText) = 0;

  // --- number format ---
  const String& ExcelNumberFormat() const { return fExcelNumberFormat.Get(); }
  // Stores the code and hands its analysis to AssignNumberFormat.
  void SetExcelNumberFormat(const String& aValue) { SetExcelNumberFormat(aValue, true); }
  void SetExcelNumberFormat(const String& aValue, bool aParse);
  // Stores the code and turns the cell into the class the code names, keeping its
  // value text; answers the cell that now stands in its place.
  TExportCell* SetExcelNumberFormatAndTransform(const String& aValue);
  virtual void AssignNumberFormat(const TNumberFormatRec& aFormat) {}

  // --- spans ---
  int32_t ColSpan() const { return fColSpan; }
  // At least 1; the row gets empty cells up to the span's last column.
  void SetColSpan(int32_t aValue);
  int32_t RowSpan() const { return fRowSpan; }
  void SetRowSpan(int32_t aValue) { fRowSpan = aValue < 1 ? 1 : aValue; }
  bool CalculateColWidth() const { return fCalculateColWidth; }
  // Refused while the text wraps, rotates or runs top to bottom, or spans columns.
  void SetCalculateColWidth(bool aValue);

  // --- style ---
  TExportCellStyle& Style() const { return *fStyle; }
  TCellHAlignment Alignment() const { return fStyle->Alignment(); }
  void SetAlignment(TCellHAlignment aValue) { fStyle->SetAlignment(aValue); }
  uint8_t Indent() const { return fStyle->Indent(); }
  void SetIndent(uint8_t aValue) { fStyle->SetIndent(aValue); }
  TCellVAlignment VAlignment() const { return fStyle->VAlignment(); }
  void SetVAlignment(TCellVAlignment aValue) { fStyle->SetVAlignment(aValue); }
  bool WrapText() const { return fStyle->WrapText(); }
  void SetWrapText(bool aValue);
  TExportFont& Font() { return fStyle->Font(); }
  const TExportFont& Font_ReadOnly() const { return fStyle->Font_ReadOnly(); }
  TColor BGColor() const { return fStyle->BGColor(); }
  void SetBGColor(TColor aValue) { fStyle->SetBGColor(aValue); }
  TExportFlowOrientation Orientation() const { return fStyle->Orientation(); }
  void SetOrientation(TExportFlowOrientation aValue);
  TExportCellRotation Rotation() const { return fStyle->Rotation(); }
  void SetRotation(int32_t aValue);
  TExportCellBorders& Borders() { return fStyle->Borders(); }
  const TExportCellBorders& Borders_ReadOnly() const { return fStyle->Borders_ReadOnly(); }
  void StyleClear() { fStyle->Clear(); }
  void StyleAssignFromSheet();
  void StyleAssignFromRow();
  void StyleAssignFromCol();
  // Reads the cell's formatting from the styles part: the cell format of aStyleIndex;
  // aHasValue tells whether the cell element carries a value.
  virtual void ReadXLSXStyle(bool aHasValue, int32_t aStyleIndex, TExportCellStyleReader& aStyles);

  // --- references and names ---
  // B3, and B3:D4 with the spans.
  String RangeNoSpan() const;
  String RangeWithSpan() const;
  // The first name of the sheet, else of the workbook, that names this cell.
  String Name() const;
  // Replaces the workbook-level name of the cell (an empty text removes it).
  void SetName(const String& aName);

  // A cell of another class in this cell's place, with this cell's style, formula,
  // format, spans and value as far as the new class holds it. The old cell is freed;
  // the result is the cell to use from now on.
  TExportCell* Transform(TExportCellClass aCellClass);

 protected:
  void DoCreate() override;
  void AssignTo(TPersistent& aDest) const override;
  // The sheet's defaults for new cells; descendants add their own.
  virtual void AssignNewCellDefaults(TExportWorkSheet& aWorkSheet);
  // The class's own default style (number and date classes align their values).
  virtual void AssignDefaultStyle() {}

 private:
  // The small fields first, where they fill the space behind the item's own fields; the
  // style lies in the cell itself (made when the cell is created), not in a block of its
  // own, and stays changeable through a const cell as an owned object would.
  bool fValueAssigned = false;
  bool fCalculateColWidth = false;
  int32_t fColSpan = 1;
  int32_t fRowSpan = 1;
  TSparseText fFormula;
  TSparseText fExcelNumberFormat;
  mutable std::optional<TExportCellStyle> fStyle;
};
