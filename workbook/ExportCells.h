#pragma once
// The cells of one row, in column order.
#include "ExportCell.h"

class TExportCells final : public TOwnedList {
 public:
  explicit TExportCells(TExportRow* aExportRow);
  ~TExportCells() override { Clear(); }

  TExportRow* ExportRow() const { return fExportRow; }
  // The cell at a position (bounds-checked; nothing grows).
  TExportCell* GetC(int32_t aIndex) const { return static_cast<TExportCell*>(GetI(aIndex)); }
  TExportCell* operator[](int32_t aIndex) const { return GetC(aIndex); }

 private:
  TExportRow* fExportRow;
};
