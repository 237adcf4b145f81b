#pragma once
// A sheet of the workbook with its rows, column descriptions, names, settings and
// the defaults that new cells take; and the workbook's sheet list.
#include <memory>
#include <unordered_map>

#include "ExportCol.h"
#include "ExportNamedCells.h"
#include "ExportPageSettings.h"
#include "ExportWindowSettings.h"

enum TExportWorkSheetVisibility : uint8_t { ewvVisible = 0, ewvHidden = 1, ewvVeryHidden = 2 };

class TExportWorkSheets;

class TExportWorkSheet : public TOwnedListObject {
 public:
  RAVLO_CLASS_INFO()
  TExportWorkSheet();

  TExportWorkbook* ExportObject() const;

  const String& Title() const { return fTitle; }
  // Each of \ / : * ? and the double quote becomes "-".
  void SetTitle(const String& aValue);
  const String& CodeName() const { return fCodeName; }
  void SetCodeName(const String& aValue) { fCodeName = aValue; }
  TExportWorkSheetVisibility Visibility() const { return fVisibility; }
  void SetVisibility(TExportWorkSheetVisibility aValue) { fVisibility = aValue; }
  TExportRows& Rows() { return fRows; }
  const TExportRows& Rows() const { return fRows; }
  TExportCols& Cols() { return fCols; }
  const TExportCols& Cols() const { return fCols; }
  TExportNamedCells& NamedCells() { return fNamedCells; }
  TExportPageSettings& PageSettings() { return *fPageSettings; }
  TExportWindowSettings& WindowSettings() { return *fWindowSettings; }
  TExportCellStyle& Style() const { return *fStyle; }
  const String& ExcelNumberFormat() const { return fExcelNumberFormat; }
  void SetExcelNumberFormat(const String& aValue) { fExcelNumberFormat = aValue; }

  // Look-ups that create nothing.
  bool FindRow(int32_t aRowIndex, TExportRow*& aRow) const;
  bool FindCol(int32_t aColIndex, TExportCol*& aCol) const;
  bool FindCell(int32_t aColIndex, int32_t aRowIndex, TExportCell*& aCell) const;
  bool FindCell(const String& aCellColRow, TExportCell*& aCell) const;
  TExportRow* FindCreateRow(int32_t aRowIndex) { return fRows.GetER(aRowIndex); }
  TExportCol* FindCreateCol(int32_t aColIndex) { return fCols.GetEC(aColIndex); }
  // EExportException for an index below 0 (or beyond the XLSX sheet size).
  TExportCell* FindCreateCell(int32_t aColIndex, int32_t aRowIndex, bool aTransform, TExportCellClass aCellClass);
  // Nil when the A1 reference does not parse.
  TExportCell* FindCreateCell(const String& aCellColRow, TExportCellClass aCellClass, bool aTransform);
  // A new row, appended (aPosition below 0) or inserted; the cells of the last row
  // first return their private fonts and borders to the workbook's tables.
  TExportRow* AddRow(int32_t aPosition = -1);
  // That many appended rows; the last, or nil for none.
  TExportRow* AddRows(int32_t aRowCount);
  void DeleteEmptyCellsAndRowsFromEnd();
  void DeleteEmptyRowsFromEnd();

  // Defaults of new cells.
  TCellHAlignment NewCellStringAlignment() const { return fNewCellStringAlignment; }
  void SetNewCellStringAlignment(TCellHAlignment aValue) { fNewCellStringAlignment = aValue; }
  bool NewCellStringUseSharedStrings() const { return fNewCellStringUseSharedStrings; }
  void SetNewCellStringUseSharedStrings(bool aValue) { fNewCellStringUseSharedStrings = aValue; }
  const String& NewCellStringFormat() const { return fNewCellStringFormat; }
  void SetNewCellStringFormat(const String& aValue) { fNewCellStringFormat = aValue; }
  TCellHAlignment NewCellDateTimeAlignment() const { return fNewCellDateTimeAlignment; }
  void SetNewCellDateTimeAlignment(TCellHAlignment aValue) { fNewCellDateTimeAlignment = aValue; }
  const String& NewCellDateFormat() const { return fNewCellDateFormat; }
  void SetNewCellDateFormat(const String& aValue) { fNewCellDateFormat = aValue; }
  const String& NewCellTimeFormat() const { return fNewCellTimeFormat; }
  void SetNewCellTimeFormat(const String& aValue) { fNewCellTimeFormat = aValue; }
  TCellHAlignment NewCellNumberAlignment() const { return fNewCellNumberAlignment; }
  void SetNewCellNumberAlignment(TCellHAlignment aValue) { fNewCellNumberAlignment = aValue; }
  bool NewCellNumberEmptyIfZero() const { return fNewCellNumberEmptyIfZero; }
  void SetNewCellNumberEmptyIfZero(bool aValue) { fNewCellNumberEmptyIfZero = aValue; }
  TCellVAlignment NewCellVAlignment() const { return fNewCellVAlignment; }
  void SetNewCellVAlignment(TCellVAlignment aValue) { fNewCellVAlignment = aValue; }
  TExportCellBorders& NewCellBorders() { return fNewCellBorders; }
  bool NewCellWrapText() const { return fNewCellWrapText; }
  void SetNewCellWrapText(bool aValue) { fNewCellWrapText = aValue; }
  // Size -1 and an empty name mean "not set".
  TExportFont& NewCellFont() { return fNewCellFont; }
  TColor NewCellBGColor() const { return fNewCellBGColor; }
  void SetNewCellBGColor(TColor aValue) { fNewCellBGColor = aValue; }

 protected:
  void DoCreate() override;
  void DoDestroy() override;
  // The title only between two workbooks; then rows, columns, settings, names,
  // style, new-cell defaults and the workbook-level names of ranges on this sheet.
  void AssignTo(TPersistent& aDest) const override;

 private:
  String fTitle;
  String fCodeName;
  TExportRows fRows;
  TExportCols fCols;
  std::unique_ptr<TExportPageSettings> fPageSettings;
  std::unique_ptr<TExportWindowSettings> fWindowSettings;
  TExportNamedCells fNamedCells;
  std::unique_ptr<TExportCellStyle> fStyle;
  String fExcelNumberFormat;
  TExportWorkSheetVisibility fVisibility = ewvVisible;
  TCellHAlignment fNewCellStringAlignment = cahAuto;
  bool fNewCellStringUseSharedStrings = true;
  String fNewCellStringFormat;
  TCellHAlignment fNewCellDateTimeAlignment = cahCenter;
  String fNewCellDateFormat;
  String fNewCellTimeFormat;
  TCellHAlignment fNewCellNumberAlignment = cahRight;
  bool fNewCellNumberEmptyIfZero = false;
  TCellVAlignment fNewCellVAlignment = cavAuto;
  TExportCellBorders fNewCellBorders;
  bool fNewCellWrapText = false;
  TExportFont fNewCellFont;
  TColor fNewCellBGColor = clNone;
};

class TExportWorkSheets final : public TOwnedList {
 public:
  TExportWorkSheets() = default;
  ~TExportWorkSheets() override { Clear(); }

  TExportWorkbook* ExportObject() const { return fExportObject; }
  void SetExportObject(TExportWorkbook* aValue) { fExportObject = aValue; }
  TExportWorkSheet* GetWS(int32_t aIndex) const { return static_cast<TExportWorkSheet*>(GetI(aIndex)); }
  TExportWorkSheet* operator[](int32_t aIndex) const { return GetWS(aIndex); }
  // The first sheet with exactly that title, else nil.
  TExportWorkSheet* Find(const String& aTitle) const;
  // Frees every sheet; the workbook's names on them go in one pass.
  void Clear() override;
  void Exchange(int32_t aIndex1, int32_t aIndex2) override;
  void Move(int32_t aCurIndex, int32_t aNewIndex) override;
  // True while Clear frees the sheets.
  bool Clearing() const { return fClearing; }
  // A sheet of the list has a new title.
  void TitleChanged() { ForgetTitles(); }

 protected:
  void Notify(void* aItem, TListNotification aAction) override;

 private:
  void ForgetTitles();

  TExportWorkbook* fExportObject = nullptr;
  bool fClearing = false;
  // The first sheet of each title, made by Find and dropped when the list or a title
  // changes, so that a run of look-ups costs one pass over the sheets.
  mutable std::unordered_map<String, TExportWorkSheet*> fByTitle;
  mutable bool fTitlesIndexed = false;
};
