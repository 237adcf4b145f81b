#pragma once
// A cell that holds True or False (or an error value), as 1 or 0.
#include "ExportCellNumber.h"

enum TExportCellBooleanValueType : uint8_t { btBoolean = 0, btError = 1 };

class TExportCellBoolean : public TExportCellCustomNumber {
 public:
  RAVLO_CLASS_INFO()
  TExportCellType CellType() const override { return ectBoolean; }
  bool BoolValue() const { return Value() != 0; }
  void SetBoolValue(bool aValue) { SetValue(aValue ? 1 : 0); }
  TExportCellBooleanValueType ValueType() const { return fValueType; }
  void SetValueType(TExportCellBooleanValueType aValue) { fValueType = aValue; }

  // "1" or "0".
  String SqlText() const override;
  TExportCell* SetSqlText(const String& aText) override;
  // "True" or "False"; writing takes true and false in any case or a number, and
  // False for anything else.
  String FormattedText() const override;
  TExportCell* SetFormattedText(const String& aText) override;

 private:
  TExportCellBooleanValueType fValueType = btBoolean;
};
