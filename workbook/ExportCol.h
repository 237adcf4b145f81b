#pragma once
// A column description of a sheet (its index is its position in the sheet's column
// list) and the sheet's column list.
#include <memory>

#include "ExportRow.h"

class TExportCols;

class TExportCol : public TOwnedListObject {
 public:
  RAVLO_CLASS_INFO()

  int32_t ColIndex() const { return IndexInList(); }
  TExportCols* Cols() const;
  TExportWorkSheet* WorkSheet() const;

  // Pixels; -1 means the default width.
  double Width() const { return fWidth; }
  TExportCol& SetWidth(double aValue) { fWidth = aValue; return *this; }
  bool Hidden() const { return fHidden; }
  TExportCol& SetHidden(bool aValue) { fHidden = aValue; return *this; }
  bool PageBreakBefore() const { return fPageBreakBefore; }
  TExportCol& SetPageBreakBefore(bool aValue) { fPageBreakBefore = aValue; return *this; }
  TExportGroupLevel GroupLevel() const { return fGroupLevel; }
  void SetGroupLevel(int32_t aValue) { fGroupLevel = ExportGroupLevel(aValue); }
  void IncGroupLevel(int32_t aBy) { SetGroupLevel(fGroupLevel + aBy); }
  // The column's own style, made on first use as a copy of the sheet's style.
  TExportCellStyle& Style();
  bool HasStyle() const { return fStyle != nullptr; }
  const TExportCellStyle* StyleIfAny() const { return fStyle.get(); }
  const String& ExcelNumberFormat() const { return fExcelNumberFormat; }
  void SetExcelNumberFormat(const String& aValue) { fExcelNumberFormat = aValue; }

 protected:
  void DoCreate() override;
  void AssignTo(TPersistent& aDest) const override;

 private:
  double fWidth = -1.0;
  bool fHidden = false;
  bool fPageBreakBefore = false;
  std::unique_ptr<TExportCellStyle> fStyle;
  TExportGroupLevel fGroupLevel = 0;
  String fExcelNumberFormat;
};

class TExportCols : public TOwnedList {
 public:
  explicit TExportCols(TExportWorkSheet* aWorkSheet);
  ~TExportCols() override { Clear(); }

  TExportWorkSheet* WorkSheet() const { return fWorkSheet; }
  TExportWorkbook* ExportObject() const;
  TExportCol* GetCol(int32_t aIndex) const { return static_cast<TExportCol*>(GetI(aIndex)); }
  TExportCol* operator[](int32_t aIndex) const { return GetCol(aIndex); }
  // The column at that index; columns are appended until it exists. The list index
  // error for an index below 0 or beyond the XLSX column count.
  TExportCol* GetEC(int32_t aIndex);
  double DefaultWidth() const { return fDefaultWidth; }
  void SetDefaultWidth(double aValue) { fDefaultWidth = aValue; }
  void GroupCols(int32_t aLeftCol, int32_t aRightCol, bool aHideCols);
  void UnGroupCols(int32_t aLeftCol, int32_t aRightCol, bool aShowCols);
  // The same for the columns of a colBreaks element.
  void ReadColBreaks(const TXMLNode& aNode, const std::function<bool(int32_t aIndex)>& aMayCreate);
  using TOwnedList::Assign;
  // Also takes the default height or width of a list of the same class.
  void Assign(const TOwnedList& aFromList) override;

 private:
  TExportWorkSheet* fWorkSheet;
  double fDefaultWidth = -1.0;
};
