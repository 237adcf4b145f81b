#pragma once
// One cell of a sheet by column and row (0-based), and the frozen-pane split.
#include <cstdint>

#include "rtl/Persistent.h"

class TExportCellAddress : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
  int32_t Col() const { return fCol; }
  void SetCol(int32_t aValue) { fCol = aValue; }
  int32_t Row() const { return fRow; }
  void SetRow(int32_t aValue) { fRow = aValue; }
  void SetColRow(int32_t aCol, int32_t aRow) {
    fCol = aCol;
    fRow = aRow;
  }
  // Takes the column and row of an A1 reference; leaves the address as it is when the
  // text is none.
  void SetFromA1(const String& aText);

 protected:
  void AssignTo(TPersistent& aDest) const override;

 private:
  int32_t fRow = 0;
  int32_t fCol = 0;
};

// Col columns and Row rows are frozen; there is a split when either is above 0.
class TExportWindowSplit : public TExportCellAddress {
 public:
  RAVLO_CLASS_INFO()
};
