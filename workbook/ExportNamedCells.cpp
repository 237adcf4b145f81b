/*
 * Keeps the entries in a vector, in the order they were added, beside a map from upper-case name
 * to position in that vector. The two must change together: additions end in Append, single and
 * conditional removals in Reindex, and Clear empties both. Lookups by name use the map, while
 * lookups by place scan the vector. The checked adders throw for a bad or existing name, whereas
 * AddRangeUnchecked hands back the existing entry.
 */
#include "ExportNamedCells.h"

#include "CellReferences.h"
#include "ExportCell.h"
#include "ExportExceptions.h"
#include "ExportWorkbook.h"
#include "rtl/CharCase.h"

RAVLO_DEFINE_CLASS(TExportNamedCells, TPersistent);

namespace {

bool IsValidName(const String& aName) {
  // Without this test the loop would accept an empty name, having no character to refuse. "Tax_2"
  // passes; "Tax 2" fails at the blank.
  if (aName.empty()) return false;
  for (char16_t c : aName)
    if (!IsLetterChar(c) && !IsDigitChar(c) && c != u'_') return false;
  return true;
}

}  // namespace

// Upper-casing here has to match Append and Reindex, or stored names would not be found. The
// result is -1 for an unknown name.
int32_t TExportNamedCells::IndexOfName(const String& aName) const {
  auto found = fIndex.find(UpperCase(aName));
  return found == fIndex.end() ? -1 : found->second;
}

// Callers make sure the name is new: emplace leaves an existing key alone, so a duplicate would be
// listed but not found by name.
int32_t TExportNamedCells::Append(const String& aName, std::unique_ptr<TExportRange> aRange) {
  fEntries.push_back({aName, std::move(aRange)});
  const int32_t index = Count() - 1;
  fIndex.emplace(UpperCase(aName), index);
  return index;
}

// An erase shifts the entries behind it: removing B from A, B, C moves C from position 2 to 1, and
// the map would still say 2.
void TExportNamedCells::Reindex() {
  fIndex.clear();
  for (int32_t i = 0; i < Count(); ++i) fIndex.emplace(UpperCase(fEntries[i].Name), i);
}

void TExportNamedCells::AddCellRangeSpan(const String& aName, TExportWorkSheet* aWorkSheet, int32_t aColIndex,
                                         int32_t aRowIndex, int32_t aColSpan, int32_t aRowSpan) {
  // Both checks run before anything is built, so a refused name leaves the table as it was.
  if (!IsValidName(aName)) throw EExportException(u"TExportNamedCells.AddCellRangeSpan: Name is not valid.");
  if (Defined(aName)) throw EExportException(u"TExportNamedCells.AddCellRangeSpan: Name is already defined.");
  auto range = std::make_unique<TExportRange>();
  range->SetRange(aWorkSheet, aColIndex, aRowIndex, aColSpan, aRowSpan);
  Append(aName, std::move(range));
}

void TExportNamedCells::AddCell(const String& aName, TExportWorkSheet* aWorkSheet, int32_t aColIndex,
                                int32_t aRowIndex) {
  AddCellRangeSpan(aName, aWorkSheet, aColIndex, aRowIndex, 1, 1);
}

void TExportNamedCells::AddCell(const String& aName, const TExportCell& aCell) {
  AddCell(aName, aCell.WorkSheet(), aCell.ColIndex(), aCell.RowIndex());
}

void TExportNamedCells::AddCellRange(const String& aName, TExportWorkSheet* aWorkSheet, int32_t aLeftCol,
                                     int32_t aTopRow, int32_t aRightCol, int32_t aBottomRow) {
  // Both corners belong to the range, hence the + 1: columns 2 to 4 give a span of 3.
  AddCellRangeSpan(aName, aWorkSheet, aLeftCol, aTopRow, aRightCol - aLeftCol + 1, aBottomRow - aTopRow + 1);
}

int32_t TExportNamedCells::AddRangeUnchecked(const String& aName, TExportWorkSheet* aWorkSheet, int32_t aLeftCol,
                                             int32_t aTopRow, int32_t aRightCol, int32_t aBottomRow) {
  int32_t index = IndexOfName(aName);
  // The first definition of a name wins; the range passed in is dropped.
  if (index >= 0) return index;
  auto range = std::make_unique<TExportRange>();
  range->SetRange(aWorkSheet, aLeftCol, aTopRow, aRightCol - aLeftCol + 1, aBottomRow - aTopRow + 1);
  return Append(aName, std::move(range));
}

void TExportNamedCells::AddDefinedName(const String& aName, const String& aReference, TExportWorkbook& aExport) {
  String sheetName, reference;
  SplitSheetReference(aReference, sheetName, reference);
  // This local range serves only to parse the text into corners. The table gets a new one, bound
  // to the sheet that was found.
  TExportRange range;
  if (sheetName.empty() || !range.SetRangeText(reference)) return;
  TExportWorkSheet* sheet = aExport.WorkSheets().Find(sheetName);
  if (!sheet) return;
  AddRangeUnchecked(aName, sheet, range.LeftCol(), range.TopRow(), range.RightCol(), range.BottomRow());
}

// The table keeps ownership of the range. Ranges are held by pointer, so adding more names does
// not move them, but removing the entry ends the range's life. On a miss aRange is set to nil.
bool TExportNamedCells::Find(const String& aName, TExportRange*& aRange) const {
  int32_t index = IndexOfName(aName);
  aRange = index >= 0 ? fEntries[index].Range.get() : nullptr;
  return aRange != nullptr;
}

TExportRange& TExportNamedCells::Items(const String& aName) const {
  TExportRange* range;
  if (!Find(aName, range))
    throw EExportException(u"TExportNamedCells.Items: named cell \"" + aName + u"\" not found.");
  return *range;
}

TExportRange& TExportNamedCells::ItemAt(int32_t aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) TList::IndexError(aIndex);
  return *fEntries[aIndex].Range;
}

const String& TExportNamedCells::Names(int32_t aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) TList::IndexError(aIndex);
  return fEntries[aIndex].Name;
}

// The cell's spans take part in the match, so a cell spanning 2 columns is found by a name for
// just that area.
bool TExportNamedCells::FindFromCell(const TExportCell& aCell, String& aName) const {
  return FindFromRangeSpan(aCell.WorkSheet(), aCell.ColIndex(), aCell.RowIndex(), aCell.ColSpan(), aCell.RowSpan(),
                           aName);
}

// Needs an exact match of sheet, position and spans; a name for a larger range around the place
// does not count. When several names fit, the one added first is returned.
bool TExportNamedCells::FindFromRangeSpan(const TExportWorkSheet* aWorkSheet, int32_t aColIndex, int32_t aRowIndex,
                                          int32_t aColSpan, int32_t aRowSpan, String& aName) const {
  for (const TEntry& entry : fEntries) {
    const TExportRange& r = *entry.Range;
    if (r.WorkSheet() == aWorkSheet && r.Col() == aColIndex && r.Row() == aRowIndex && r.ColSpan() == aColSpan &&
        r.RowSpan() == aRowSpan) {
      aName = entry.Name;
      return true;
    }
  }
  // Clears any text the caller's variable held, so a miss cannot be taken for an old name.
  aName.clear();
  return false;
}

void TExportNamedCells::Remove(int32_t aIndex) {
  if (aIndex < 0 || aIndex >= Count()) TList::IndexError(aIndex);
  fEntries.erase(fEntries.begin() + aIndex);
  Reindex();
}

bool TExportNamedCells::Remove(const String& aName) {
  int32_t index = IndexOfName(aName);
  if (index < 0) return false;
  Remove(index);
  return true;
}

// Rebuilds the map once after all erasures, and not at all when nothing was erased. Being a
// template, it has to be defined ahead of the calls below.
template <class F>
void TExportNamedCells::RemoveWhere(F aCondition) {
  const auto before = fEntries.size();
  std::erase_if(fEntries, [&aCondition](const TEntry& e) { return aCondition(*e.Range); });
  if (fEntries.size() != before) Reindex();
}

// Compares sheet addresses only and does not look into the sheet.
void TExportNamedCells::RemoveWorkSheet(const TExportWorkSheet* aWorkSheet) {
  RemoveWhere([aWorkSheet](const TExportRange& r) { return r.WorkSheet() == aWorkSheet; });
}

void TExportNamedCells::RemoveWorkSheets(const std::unordered_set<const TExportWorkSheet*>& aWorkSheets) {
  RemoveWhere([&aWorkSheets](const TExportRange& r) { return aWorkSheets.contains(r.WorkSheet()); });
}

void TExportNamedCells::Clear() {
  fEntries.clear();
  fIndex.clear();
}

void TExportNamedCells::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TExportNamedCells*>(&aDest);
  if (!dest) return TPersistent::AssignTo(aDest);
  // Assigning a table to itself must stop here, since the Clear below would empty the source
  // before it is read.
  if (dest == this) return;
  dest->Clear();
  for (const TEntry& entry : fEntries) {
    // Each entry gets a range object of its own, so the two tables can be changed and destroyed
    // independently.
    auto range = std::make_unique<TExportRange>();
    range->Assign(*entry.Range);
    dest->Append(entry.Name, std::move(range));
  }
}

// Does nothing unless both sheets belong to a workbook. The names are read from the source's
// workbook and stored in the destination's, with the same position and spans.
void TExportNamedCells::AssignFromWorkSheet(TExportWorkSheet& aFrom, TExportWorkSheet& aDest, bool aAllowAssignCells) {
  TExportWorkbook* fromBook = aFrom.ExportObject();
  TExportWorkbook* destBook = aDest.ExportObject();
  if (!fromBook || !destBook) return;
  // Decides which names take part, for removal and copying alike. A 1 by 1 range counts only with
  // aAllowAssignCells; a 2 by 1 range counts either way.
  auto taken = [aAllowAssignCells](const TExportRange& r) {
    return aAllowAssignCells || r.ColSpan() > 1 || r.RowSpan() > 1;
  };
  TExportNamedCells& destNames = destBook->NamedCells();
  // Has to come before the copying: names left on aDest by an earlier call would make
  // AddCellRangeSpan throw because they are already defined. Single-cell names stay when they are
  // not being copied.
  destNames.RemoveWhere([&](const TExportRange& r) { return r.WorkSheet() == &aDest && taken(r); });
  TExportNamedCells& fromNames = fromBook->NamedCells();
  for (int32_t i = fromNames.Count() - 1; i >= 0; --i) {
    const TExportRange& r = fromNames.ItemAt(i);
    if (r.WorkSheet() == &aFrom && taken(r))
      destNames.AddCellRangeSpan(fromNames.Names(i), &aDest, r.Col(), r.Row(), r.ColSpan(), r.RowSpan());
  }
}
