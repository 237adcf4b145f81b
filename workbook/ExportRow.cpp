/*
 * Manages the rows of a sheet and the cells of a row, both growing on demand so that indexes stay
 * without gaps. Asking for a row or cell past the end first adds the ones before it, while
 * FindCell only looks. A row reaches its sheet and workbook through the list that owns it, so a
 * row outside a list has neither. Height and height mode affect each other, and a row's own style
 * exists only once asked for.
 */
#include "ExportRow.h"

#include <algorithm>

#include "ExportCellEmpty.h"
#include "ExportCellString.h"
#include "ExportExceptions.h"
#include "ExportLimits.h"
#include "ExportWorkbook.h"
#include "ManualPageBreaks.h"

RAVLO_DEFINE_CLASS(TExportRow, TOwnedListObject);

// Only the low byte counts, read as signed, and is then held to 0 to 7: 9 gives 7, 255 is -1 and
// gives 0, and 256 gives 0.
TExportGroupLevel ExportGroupLevel(int32_t aValue) {
  const auto low = static_cast<int8_t>(static_cast<uint8_t>(aValue & 0xFF));
  return static_cast<TExportGroupLevel>(std::clamp<int>(low, 0, 7));
}

// --- TExportRow ---

TExportRow::TExportRow() : fCells(this) {}

TExportRows* TExportRow::Rows() const { return OwnerListAs<TExportRows>(); }

TExportWorkSheet* TExportRow::WorkSheet() const {
  TExportRows* rows = Rows();
  return rows ? rows->WorkSheet() : nullptr;
}

TExportWorkbook* TExportRow::Workbook() const {
  TExportWorkSheet* sheet = WorkSheet();
  return sheet ? sheet->ExportObject() : nullptr;
}

// Works only if the row is already in its list, as the sheet is found through it; without a sheet
// the field keeps its value.
void TExportRow::DoCreate() {
  if (TExportWorkSheet* sheet = WorkSheet()) fExcelNumberFormat = sheet->ExcelNumberFormat();
}

void TExportRow::DoDestroy() {
  fCells.Clear();
  fStyle.reset();
}

bool TExportRow::FindCell(int32_t aColIndex, TExportCell*& aCell) const {
  aCell = aColIndex >= 0 && aColIndex < fCells.Count() ? fCells.GetC(aColIndex) : nullptr;
  return aCell != nullptr;
}

TExportCell* TExportRow::FindCreateCell(int32_t aIndex, TExportCellClass aCellClass, bool aTransform) {
  if (aIndex < 0 || aIndex >= ExportMaxColCount)
    throw EExportException(u"TExportRow.FindCreateCell: invalid parameters");
  while (fCells.Count() < aIndex) AddCellEmpty();
  // With 2 cells and index 5, empty cells have just filled 2 to 4, and the requested one is
  // appended as 5.
  if (aIndex == fCells.Count()) return AddCellCustom(aCellClass);
  TExportCell* cell = fCells.GetC(aIndex);
  // Without aTransform an existing cell is returned as it is, whatever its class, so the caller
  // cannot count on aCellClass.
  return aTransform ? cell->Transform(aCellClass) : cell;
}

TExportCell* TExportRow::AddCellCustom(TExportCellClass aCellClass) {
  return static_cast<TExportCell*>(TOwnedListObject::CreateAdd(aCellClass, fCells));
}

TExportCell* TExportRow::AddCellEmpty() { return TOwnedListObject::CreateAdd<TExportCellEmpty>(fCells); }

void TExportRow::DeleteEmptyCellsFromEnd() {
  while (fCells.Count() > 0) {
    TExportCell* cell = fCells.GetC(fCells.Count() - 1);
    auto* text = dynamic_cast<TExportCellString*>(cell);
    // A string cell needs a text or a formula to be kept, other cells an assigned value. The scan
    // stops at the first cell kept, so empty cells further left remain.
    const bool empty = (text && !text->TextAssigned() && !text->FormulaAssigned()) || !cell->ValueAssigned() ||
                       IsExactly<TExportCellEmpty>(cell);
    if (!empty) {
      // The cells that the span covers are made again.
      if (cell->ColSpan() >= 2) {
        // Cells under the span may just have been deleted. Going through 1 makes the second call a
        // real change of span.
        const int32_t span = cell->ColSpan();
        cell->SetColSpan(1);
        cell->SetColSpan(span);
      }
      return;
    }
    fCells.Delete(fCells.Count() - 1);
  }
}

TExportRow& TExportRow::SetHeight(double aValue) {
  fHeight = aValue;
  // A fixed height ends automatic sizing; a negative one leaves the mode alone.
  if (aValue >= 0) fCalculateRowHeight = erhSingleLine;
  return *this;
}

TExportRow& TExportRow::SetCalculateRowHeight(TExportCalculateRowHeight aValue) {
  fCalculateRowHeight = aValue;
  // Forgets the fixed height, so the later of the two setters wins: SetHeight(20) after this gives
  // 20 and single line.
  if (aValue == erhForceAuto) fHeight = -1.0;
  return *this;
}

TExportCellStyle& TExportRow::Style() {
  // Even a caller that only reads gets a style created here, which is why AssignTo tests fStyle
  // instead.
  if (!fStyle) {
    TExportWorkSheet* sheet = WorkSheet();
    fStyle = std::make_unique<TExportCellStyle>(sheet ? sheet->ExportObject() : nullptr);
    fStyle->Assign(sheet->Style());
  }
  return *fStyle;
}

void TExportRow::MergeBackCellStyles() {
  const int32_t count = fCells.Count();
  for (int32_t i = 0; i < count; ++i) fCells.GetC(i)->Style().MergeBack();
}

void TExportRow::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TExportRow*>(&aDest);
  if (!dest) return;
  dest->fCells.Assign(fCells);
  // Written directly, because SetHeight and SetCalculateRowHeight can change each other's field.
  dest->fHeight = fHeight;
  dest->fHidden = fHidden;
  dest->fCalculateRowHeight = fCalculateRowHeight;
  dest->fPageBreakBefore = fPageBreakBefore;
  dest->fGroupLevel = fGroupLevel;
  // A source without its own style also removes the one in the destination.
  if (fStyle) dest->Style().Assign(*fStyle);
  else dest->fStyle.reset();
}

// --- TExportRows ---

TExportRows::TExportRows(TExportWorkSheet* aWorkSheet) : TOwnedList(aWorkSheet), fWorkSheet(aWorkSheet) {}

TExportWorkbook* TExportRows::ExportObject() const { return fWorkSheet ? fWorkSheet->ExportObject() : nullptr; }

TExportRow* TExportRows::GetER(int32_t aIndex) {
  if (aIndex < 0 || aIndex >= ExportMaxRowCount) TList::IndexError(aIndex);
  // With 4 rows, index 9 adds six. AddRow of the sheet has to append to this list, or the loop
  // would not end.
  while (Count() <= aIndex) {
    if (fWorkSheet) fWorkSheet->AddRow();
    else TOwnedListObject::CreateAdd<TExportRow>(*this);
  }
  return GetR(aIndex);
}

void TExportRows::GroupRows(int32_t aTopRow, int32_t aBottomRow, bool aHideRows) {
  // Both ends are included and missing rows are created. A top below the bottom row does nothing.
  for (int32_t i = aTopRow; i <= aBottomRow; ++i) {
    TExportRow* row = GetER(i);
    row->IncGroupLevel(1);
    if (aHideRows) row->SetHidden(true);
  }
}

void TExportRows::UnGroupRows(int32_t aTopRow, int32_t aBottomRow, bool aShowRows) {
  for (int32_t i = aTopRow; i <= aBottomRow; ++i) {
    TExportRow* row = GetER(i);
    row->IncGroupLevel(-1);
    if (aShowRows) row->SetHidden(false);
  }
}

void TExportRows::ReadRowBreaks(const TXMLNode& aNode, const std::function<bool(int32_t aIndex)>& aMayCreate) {
  // Existing rows get their break without asking; aMayCreate decides only for breaks past the last
  // row, where GetER also adds the rows between.
  for (int32_t index : ManualPageBreaks(aNode))
    if (index < Count() || aMayCreate(index)) GetER(index)->SetPageBreakBefore(true);
}

void TExportRows::Assign(const TOwnedList& aFromList) {
  // The default height belongs to the list and not to a row, so it is copied here, and only from
  // another TExportRows.
  if (auto* from = dynamic_cast<const TExportRows*>(&aFromList)) fDefaultHeight = from->fDefaultHeight;
  TOwnedList::Assign(aFromList);
}
