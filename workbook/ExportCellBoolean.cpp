/*
 * Keeps a truth value as the number 1 or 0 in the inherited value and converts it to and from
 * text.
 */
#include "ExportCellBoolean.h"

#include "InvariantText.h"
#include "rtl/BoolStrs.h"

RAVLO_DEFINE_CLASS(TExportCellBoolean, TExportCellCustomNumber);

String TExportCellBoolean::SqlText() const { return BooleanToText(BoolValue()); }

TExportCell* TExportCellBoolean::SetSqlText(const String& aText) {
  SetBoolValue(AttributeBoolean(aText, false));
  return this;
}

String TExportCellBoolean::FormattedText() const { return BoolValue() ? u"True" : u"False"; }

TExportCell* TExportCellBoolean::SetFormattedText(const String& aText) {
  bool value;
  double number;
  // The number parser runs only on text the first parser refuses; a nonzero result such as 2.5 is
  // stored as 1, not as 2.5.
  if (TryBoolStrToBool(aText, value)) SetBoolValue(value);
  else if (InvariantTryStrToFloat(aText, number)) SetBoolValue(number != 0);
  else SetBoolValue(false);
  return this;
}
