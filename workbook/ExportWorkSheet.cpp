/*
 * Builds, searches, copies and frees sheets, and keeps the workbook's sheet list. A sheet reaches
 * its workbook through the list that owns it, so it must be in a list before DoCreate sets up its
 * style, title and settings. Cells are reached through rows, which are created on demand by the
 * FindCreate calls and left alone by the Find calls. The list caches titles for Find and drops
 * that cache whenever its order, its content or a title changes.
 */
#include "ExportWorkSheet.h"

#include <unordered_set>

#include "CellReferences.h"
#include "ExportExceptions.h"
#include "ExportLNG.h"
#include "ExportLimits.h"
#include "ExportWorkbook.h"
#include "rtl/NumberText.h"

RAVLO_DEFINE_CLASS(TExportWorkSheet, TOwnedListObject);

// The rows and columns get their back pointer here, but the style and settings are still null
// until DoCreate runs.
TExportWorkSheet::TExportWorkSheet() : fRows(this), fCols(this) { fNewCellFont.SetSize(-1); }

// Null while the sheet belongs to no list, or to a list without a workbook.
TExportWorkbook* TExportWorkSheet::ExportObject() const {
  auto* sheets = OwnerListAs<TExportWorkSheets>();
  return sheets ? sheets->ExportObject() : nullptr;
}

// Needs the owner list to have its workbook set, since the workbook is used without a null check.
void TExportWorkSheet::DoCreate() {
  TExportWorkbook* workbook = ExportObject();
  fNewCellDateFormat = ExportDateFormat;
  fNewCellTimeFormat = ExportTimeFormat;
  fStyle = std::make_unique<TExportCellStyle>(workbook);
  fStyle->SetFontName(workbook->DefaultFontName()).SetFontSize(10);
  // Shared through the font table, so that new cells share it too.
  fStyle->MergeBack();
  // The index counts from 0 and the title from 1, so the third sheet gets number 3. A later move
  // does not renumber it.
  const String number = IntToStr(static_cast<int64_t>(IndexInList()) + 1);
  fTitle.reserve(sWorksheet.size() + 1 + number.size());
  fTitle.append(sWorksheet).append(1, u' ').append(number);
  fPageSettings = std::make_unique<TExportPageSettings>(this);
  fWindowSettings = std::make_unique<TExportWindowSettings>(this);
}

void TExportWorkSheet::DoDestroy() {
  // Names that point to this sheet go first, wherever they are; when the whole list is
  // cleared, the list has done that for all its sheets at once.
  TExportWorkSheets* sheets = OwnerListAs<TExportWorkSheets>();
  // While the list is being cleared this pass is skipped; otherwise every sheet freed would scan
  // the names of all the others.
  if (TExportWorkbook* workbook = sheets ? sheets->ExportObject() : nullptr; workbook && !sheets->Clearing()) {
    workbook->NamedCells().RemoveWorkSheet(this);
    const int32_t count = sheets->Count();
    for (int32_t i = 0; i < count; ++i) sheets->GetWS(i)->NamedCells().RemoveWorkSheet(this);
  }
  fRows.Clear();
  fCols.Clear();
  fPageSettings.reset();
  fWindowSettings.reset();
  fStyle.reset();
  fNamedCells.Clear();
}

// A title "a/b:c" is stored as "a-b-c". The list is told afterwards, because its index may still
// hold the old title.
void TExportWorkSheet::SetTitle(const String& aValue) {
  fTitle = aValue;
  for (auto& c : fTitle)
    if (c == u'\\' || c == u'/' || c == u':' || c == u'*' || c == u'?' || c == u'"') c = u'-';
  if (TExportWorkSheets* sheets = OwnerListAs<TExportWorkSheets>()) sheets->TitleChanged();
}

bool TExportWorkSheet::FindRow(int32_t aRowIndex, TExportRow*& aRow) const {
  aRow = aRowIndex >= 0 && aRowIndex < fRows.Count() ? fRows[aRowIndex] : nullptr;
  return aRow != nullptr;
}

bool TExportWorkSheet::FindCol(int32_t aColIndex, TExportCol*& aCol) const {
  aCol = aColIndex >= 0 && aColIndex < fCols.Count() ? fCols[aColIndex] : nullptr;
  return aCol != nullptr;
}

// The result is nulled first because a missing row ends the expression before the row's own
// look-up could set it.
bool TExportWorkSheet::FindCell(int32_t aColIndex, int32_t aRowIndex, TExportCell*& aCell) const {
  TExportRow* row;
  aCell = nullptr;
  return FindRow(aRowIndex, row) && row->FindCell(aColIndex, aCell);
}

// Text that is no cell reference counts as not found, the same as a cell that does not exist.
bool TExportWorkSheet::FindCell(const String& aCellColRow, TExportCell*& aCell) const {
  TCellReference ref;
  aCell = nullptr;
  return TryParseCellReference(aCellColRow, ref) && FindCell(ref.Col, ref.Row, aCell);
}

TExportCell* TExportWorkSheet::FindCreateCell(int32_t aColIndex, int32_t aRowIndex, bool aTransform,
                                              TExportCellClass aCellClass) {
  // Both indexes are checked before the row is created, so a bad column leaves no new rows behind.
  if (aColIndex < 0 || aRowIndex < 0 || aColIndex >= ExportMaxColCount || aRowIndex >= ExportMaxRowCount)
    throw EExportException(u"TExportWorkSheet.FindCreateCell: invalid parameters");
  return FindCreateRow(aRowIndex)->FindCreateCell(aColIndex, aCellClass, aTransform);
}

// Unlike the overload with indexes, unparsable text gives null here; a reference that parses but
// lies outside the sheet still raises the exception.
TExportCell* TExportWorkSheet::FindCreateCell(const String& aCellColRow, TExportCellClass aCellClass, bool aTransform) {
  TCellReference ref;
  if (!TryParseCellReference(aCellColRow, ref)) return nullptr;
  return FindCreateCell(ref.Col, ref.Row, aTransform, aCellClass);
}

TExportRow* TExportWorkSheet::AddRow(int32_t aPosition) {
  // Always the last row of the list, even when the new row is inserted elsewhere. Rows filled one
  // after another thus give up their private fonts and borders as soon as the next one starts.
  if (fRows.Count() > 0) fRows[fRows.Count() - 1]->MergeBackCellStyles();
  if (aPosition < 0) return TOwnedListObject::CreateAdd<TExportRow>(fRows);
  return TOwnedListObject::CreateInsert<TExportRow>(fRows, aPosition);
}

TExportRow* TExportWorkSheet::AddRows(int32_t aRowCount) {
  TExportRow* row = nullptr;
  for (int32_t i = 0; i < aRowCount; ++i) row = AddRow();
  return row;
}

void TExportWorkSheet::DeleteEmptyCellsAndRowsFromEnd() {
  const int32_t count = fRows.Count();
  // Cells go first: a row holding nothing but empty cells ends up with none, and can then be
  // dropped below.
  for (int32_t i = 0; i < count; ++i) fRows[i]->DeleteEmptyCellsFromEnd();
  DeleteEmptyRowsFromEnd();
}

// Stops at the last row that has cells. Empty rows above it stay, because removing them would
// shift the row numbers.
void TExportWorkSheet::DeleteEmptyRowsFromEnd() {
  while (fRows.Count() > 0 && fRows[fRows.Count() - 1]->Cells().Count() == 0) fRows.Delete(fRows.Count() - 1);
}

void TExportWorkSheet::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TExportWorkSheet*>(&aDest);
  if (!dest) return;
  // Within one workbook the copy keeps its own title, so that two sheets do not end up with the
  // same one.
  if (dest->ExportObject() != ExportObject()) dest->SetTitle(fTitle);
  dest->fRows.Assign(fRows);
  dest->fCols.Assign(fCols);
  dest->fPageSettings->Assign(*fPageSettings);
  dest->fWindowSettings->Assign(*fWindowSettings);
  dest->fNamedCells.Assign(fNamedCells);
  dest->fStyle->Assign(*fStyle);
  dest->fNewCellStringAlignment = fNewCellStringAlignment;
  dest->fNewCellStringUseSharedStrings = fNewCellStringUseSharedStrings;
  dest->fNewCellStringFormat = fNewCellStringFormat;
  dest->fNewCellDateTimeAlignment = fNewCellDateTimeAlignment;
  dest->fNewCellDateFormat = fNewCellDateFormat;
  dest->fNewCellTimeFormat = fNewCellTimeFormat;
  dest->fNewCellNumberAlignment = fNewCellNumberAlignment;
  dest->fNewCellNumberEmptyIfZero = fNewCellNumberEmptyIfZero;
  dest->fNewCellVAlignment = fNewCellVAlignment;
  dest->fNewCellBorders = fNewCellBorders;
  dest->fNewCellWrapText = fNewCellWrapText;
  dest->fNewCellFont = fNewCellFont;
  dest->fNewCellBGColor = fNewCellBGColor;
  // The cast is needed because the call takes a non-const source sheet.
  TExportNamedCells::AssignFromWorkSheet(const_cast<TExportWorkSheet&>(*this), *dest, false);
}

// --- TExportWorkSheets ---

TExportWorkSheet* TExportWorkSheets::Find(const String& aTitle) const {
  if (!fTitlesIndexed) {
    const int32_t count = Count();
    // try_emplace leaves an existing entry alone, so of two sheets with the same title the one
    // earlier in the list wins.
    for (int32_t i = 0; i < count; ++i) fByTitle.try_emplace(GetWS(i)->Title(), GetWS(i));
    fTitlesIndexed = true;
  }
  auto found = fByTitle.find(aTitle);
  return found == fByTitle.end() ? nullptr : found->second;
}

void TExportWorkSheets::ForgetTitles() {
  // Adding many sheets in a row costs nothing here, as the index is built by the next Find.
  if (!fTitlesIndexed) return;
  fByTitle = {};
  fTitlesIndexed = false;
}

void TExportWorkSheets::Notify(void* aItem, TListNotification aAction) {
  ForgetTitles();
  TOwnedList::Notify(aItem, aAction);
}

// Order matters to the index: swapping two sheets with equal titles changes which one is first.
void TExportWorkSheets::Exchange(int32_t aIndex1, int32_t aIndex2) {
  ForgetTitles();
  TOwnedList::Exchange(aIndex1, aIndex2);
}

void TExportWorkSheets::Move(int32_t aCurIndex, int32_t aNewIndex) {
  ForgetTitles();
  TOwnedList::Move(aCurIndex, aNewIndex);
}

void TExportWorkSheets::Clear() {
  if (Count() == 0) return;
  if (fExportObject && fExportObject->NamedCells().Count() > 0) {
    // The sheets are collected in a set so that one pass over the workbook's names can test them
    // all.
    std::unordered_set<const TExportWorkSheet*> sheets;
    const int32_t count = Count();
    for (int32_t i = 0; i < count; ++i) sheets.insert(GetWS(i));
    fExportObject->NamedCells().RemoveWorkSheets(sheets);
  }
  // Each sheet's own names go with it, so the sheets need not look at each other's.
  fClearing = true;
  try {
    TOwnedList::Clear();
  } catch (...) {
    // The flag must fall on failure too, or sheets deleted later would leave their names behind.
    fClearing = false;
    throw;
  }
  fClearing = false;
}
