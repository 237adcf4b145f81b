#pragma once
// The placeholder for a position of a row without a value.
#include "ExportCell.h"

class TExportCellEmpty : public TExportCell {
 public:
  RAVLO_CLASS_INFO()
  TExportCellType CellType() const override { return ectEmpty; }
  String SqlText() const override { return String(); }
  // A text turns the cell into a text cell that holds it (and answers that cell).
  TExportCell* SetSqlText(const String& aText) override;
  String FormattedText() const override { return String(); }
  TExportCell* SetFormattedText(const String&) override { return this; }
};
