#pragma once
// A cell that holds text.
#include "ExportCell.h"

class TExportCellString : public TExportCell {
 public:
  RAVLO_CLASS_INFO()
  TExportCellType CellType() const override { return ectString; }
  const String& Text() const { return fText; }
  // Also marks the value as assigned.
  void SetText(const String& aValue);
  bool TextAssigned() const { return !fText.empty(); }

  String SqlText() const override { return fText; }
  TExportCell* SetSqlText(const String& aText) override;
  String FormattedText() const override { return fText; }
  TExportCell* SetFormattedText(const String& aText) override { return SetSqlText(aText); }

 protected:
  void AssignTo(TPersistent& aDest) const override;

 private:
  String fText;
};
