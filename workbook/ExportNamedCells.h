#pragma once
// A table of names, each naming a range; names keep their order and are compared
// without regard to letter case.
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ExportRange.h"

class TExportCell;
class TExportWorkbook;

class TExportNamedCells : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
  TExportNamedCells() = default;
  TExportNamedCells(const TExportNamedCells&) = delete;
  TExportNamedCells& operator=(const TExportNamedCells&) = delete;

  int32_t Count() const { return static_cast<int32_t>(fEntries.size()); }

  // EExportException unless the name is letters, digits and "_", or when it exists.
  void AddCellRangeSpan(const String& aName, TExportWorkSheet* aWorkSheet, int32_t aColIndex, int32_t aRowIndex,
                        int32_t aColSpan, int32_t aRowSpan);
  void AddCell(const String& aName, TExportWorkSheet* aWorkSheet, int32_t aColIndex, int32_t aRowIndex);
  void AddCell(const String& aName, const TExportCell& aCell);
  void AddCellRange(const String& aName, TExportWorkSheet* aWorkSheet, int32_t aLeftCol, int32_t aTopRow,
                    int32_t aRightCol, int32_t aBottomRow);
  // Without checking the name: the index of an existing name (unchanged), else of the
  // new entry.
  int32_t AddRangeUnchecked(const String& aName, TExportWorkSheet* aWorkSheet, int32_t aLeftCol, int32_t aTopRow,
                            int32_t aRightCol, int32_t aBottomRow);
  // A defined name of a workbook part: a sheet-qualified reference to a sheet of
  // aExport; anything else is ignored.
  void AddDefinedName(const String& aName, const String& aReference, TExportWorkbook& aExport);

  bool Find(const String& aName, TExportRange*& aRange) const;
  bool Defined(const String& aName) const { return IndexOfName(aName) >= 0; }
  // EExportException when the name is not in the table.
  TExportRange& Items(const String& aName) const;
  TExportRange& ItemAt(int32_t aIndex) const;
  const String& Names(int32_t aIndex) const;
  int32_t IndexOfName(const String& aName) const;
  bool FindFromCell(const TExportCell& aCell, String& aName) const;
  bool FindFromRangeSpan(const TExportWorkSheet* aWorkSheet, int32_t aColIndex, int32_t aRowIndex, int32_t aColSpan,
                         int32_t aRowSpan, String& aName) const;

  void Remove(int32_t aIndex);
  bool Remove(const String& aName);
  // Deletes every entry on the sheet, or on any of the sheets.
  void RemoveWorkSheet(const TExportWorkSheet* aWorkSheet);
  void RemoveWorkSheets(const std::unordered_set<const TExportWorkSheet*>& aWorkSheets);
  void Clear();

  // The workbook-level names of ranges (or of all entries, with aAllowAssignCells) on
  // aFrom, added again on aDest.
  static void AssignFromWorkSheet(TExportWorkSheet& aFrom, TExportWorkSheet& aDest, bool aAllowAssignCells);

 protected:
  void AssignTo(TPersistent& aDest) const override;

 private:
  struct TEntry {
    String Name;
    std::unique_ptr<TExportRange> Range;
  };
  int32_t Append(const String& aName, std::unique_ptr<TExportRange> aRange);
  // Deletes the entries whose range meets the condition, in one pass.
  template <class F>
  void RemoveWhere(F aCondition);
  void Reindex();

  std::vector<TEntry> fEntries;
  std::unordered_map<String, int32_t> fIndex;  // upper-case name -> entry
};
