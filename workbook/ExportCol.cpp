/*
 * Implements the columns of a sheet, which come into being when GetEC first asks for their index.
 * A column reaches its sheet through the list that owns it, and takes from it the number format on
 * creation and the style on first use. Grouping and page breaks go through GetEC too, so they can
 * lengthen the list.
 */
#include "ExportCol.h"

#include "ExportLimits.h"
#include "ExportWorkbook.h"
#include "ManualPageBreaks.h"

RAVLO_DEFINE_CLASS(TExportCol, TOwnedListObject);

// --- TExportCol ---

TExportCols* TExportCol::Cols() const { return dynamic_cast<TExportCols*>(OwnerList()); }

// Nil when the column is not in a TExportCols list.
TExportWorkSheet* TExportCol::WorkSheet() const {
  TExportCols* cols = Cols();
  return cols ? cols->WorkSheet() : nullptr;
}

void TExportCol::DoCreate() {
  if (TExportWorkSheet* sheet = WorkSheet()) fExcelNumberFormat = sheet->ExcelNumberFormat();
}

TExportCellStyle& TExportCol::Style() {
  if (!fStyle) {
    TExportWorkSheet* sheet = WorkSheet();
    fStyle = std::make_unique<TExportCellStyle>(sheet ? sheet->ExportObject() : nullptr);
    fStyle->Assign(sheet->Style());
  }
  return *fStyle;
}

void TExportCol::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TExportCol*>(&aDest);
  if (!dest) return;
  dest->fWidth = fWidth;
  dest->fHidden = fHidden;
  dest->fPageBreakBefore = fPageBreakBefore;
  dest->fGroupLevel = fGroupLevel;
  // Going through Style() makes a missing style with the tables of the destination's own sheet
  // before the values are copied in. A source without a style drops the destination's, which would
  // otherwise keep its old formatting.
  if (fStyle) dest->Style().Assign(*fStyle);
  else dest->fStyle.reset();
}

// --- TExportCols ---

TExportCols::TExportCols(TExportWorkSheet* aWorkSheet) : TOwnedList(aWorkSheet), fWorkSheet(aWorkSheet) {}

TExportWorkbook* TExportCols::ExportObject() const { return fWorkSheet ? fWorkSheet->ExportObject() : nullptr; }

TExportCol* TExportCols::GetEC(int32_t aIndex) {
  // The check comes before the loop, so a bad index appends nothing. With 3 columns, index 5
  // appends columns 3, 4 and 5.
  if (aIndex < 0 || aIndex >= ExportMaxColCount) TList::IndexError(aIndex);
  while (Count() <= aIndex) TOwnedListObject::CreateAdd<TExportCol>(*this);
  return GetCol(aIndex);
}

// Both ends are included; a left column beyond the right one changes nothing. Levels add up, so
// grouping 1 to 5 and then 2 to 3 puts columns 2 and 3 one level deeper.
void TExportCols::GroupCols(int32_t aLeftCol, int32_t aRightCol, bool aHideCols) {
  for (int32_t i = aLeftCol; i <= aRightCol; ++i) {
    TExportCol* col = GetEC(i);
    col->IncGroupLevel(1);
    if (aHideCols) col->SetHidden(true);
  }
}

void TExportCols::UnGroupCols(int32_t aLeftCol, int32_t aRightCol, bool aShowCols) {
  for (int32_t i = aLeftCol; i <= aRightCol; ++i) {
    TExportCol* col = GetEC(i);
    col->IncGroupLevel(-1);
    if (aShowCols) col->SetHidden(false);
  }
}

void TExportCols::ReadColBreaks(const TXMLNode& aNode, const std::function<bool(int32_t aIndex)>& aMayCreate) {
  // The callback is asked only about columns that do not exist yet; a refused break is skipped.
  for (int32_t index : ManualPageBreaks(aNode))
    if (index < Count() || aMayCreate(index)) GetEC(index)->SetPageBreakBefore(true);
}

void TExportCols::Assign(const TOwnedList& aFromList) {
  if (auto* from = dynamic_cast<const TExportCols*>(&aFromList)) fDefaultWidth = from->fDefaultWidth;
  TOwnedList::Assign(aFromList);
}
