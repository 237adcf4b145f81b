/*
 * Holds the number shared by all numeric cells and the display settings that the number, currency,
 * scientific and fraction cells add to it. Setters clamp their arguments instead of rejecting
 * them, and AssignNumberFormat passes an analysed format through those setters, with each derived
 * class calling its base before adding its own part. Copying works the same way up the class
 * chain: each level copies its fields only if the target has them, then hands over to its base.
 */
#include "ExportCellNumber.h"

#include <algorithm>
#include <cmath>

#include "ExportWorkSheet.h"
#include "InvariantText.h"

RAVLO_DEFINE_ABSTRACT_CLASS(TExportCellCustomNumber, TExportCell);
RAVLO_DEFINE_CLASS(TExportCellNumber, TExportCellCustomNumber);
RAVLO_DEFINE_CLASS(TExportCellPercent, TExportCellNumber);
RAVLO_DEFINE_CLASS(TExportCellCurrency, TExportCellNumber);
RAVLO_DEFINE_CLASS(TExportCellScientific, TExportCellNumber);
RAVLO_DEFINE_CLASS(TExportCellFraction, TExportCellNumber);

// --- TExportCellCustomNumber ---

void TExportCellCustomNumber::SetValue(double aValue) {
  fValue = aValue;
  SetValueAssigned(true);
}

// An assigned zero is shown as "0" unless fEmptyIfZero is set, while a zero that was never
// assigned shows nothing in either case.
bool TExportCellCustomNumber::ShowsNothing() const {
  return std::isnan(fValue) || (fValue == 0 && (!ValueAssigned() || fEmptyIfZero));
}

String TExportCellCustomNumber::SqlText() const { return InvariantFloatToStr(fValue); }

TExportCell* TExportCellCustomNumber::SetSqlText(const String& aText) {
  SetValue(InvariantStrToFloat(aText));
  return this;
}

String TExportCellCustomNumber::FormattedText() const { return ShowsNothing() ? String() : SqlText(); }

TExportCell* TExportCellCustomNumber::SetFormattedText(const String& aText) { return SetSqlText(aText); }

void TExportCellCustomNumber::AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) {
  TExportCell::AssignNewCellDefaults(aWorkSheet);
  fEmptyIfZero = aWorkSheet.NewCellNumberEmptyIfZero();
}

void TExportCellCustomNumber::AssignTo(TPersistent& aDest) const {
  if (auto* dest = dynamic_cast<TExportCellCustomNumber*>(&aDest)) {
    dest->SetValue(fValue);
    dest->fEmptyIfZero = fEmptyIfZero;
  }
  TExportCell::AssignTo(aDest);
}

// --- TExportCellNumber ---

void TExportCellNumber::SetDecimalPlaces(int32_t aValue) {
  fDecimalPlaces = static_cast<TDecimalPlaces>(std::clamp(aValue, -1, 99));
  if (fDecimalPlaces == -1) fIntegerDigits = 1;
}

void TExportCellNumber::SetIntegerDigits(int32_t aValue) {
  fIntegerDigits = static_cast<TIntegerDigits>(std::clamp(aValue, 1, 99));
  if (fIntegerDigits > 1 && fDecimalPlaces == -1) fDecimalPlaces = 0;
}

// The order of the two setters matters: for -1 decimals and 3 integer digits the second call
// changes the decimals to 0 and keeps the 3 digits. The other way round, the digits would fall
// back to 1.
void TExportCellNumber::AssignNumberFormat(const TNumberFormatRec& aFormat) {
  SetDecimalPlaces(aFormat.DecimalPlaces);
  SetIntegerDigits(aFormat.IntegerDigits);
  fThousandSep = aFormat.ThousandSep;
  fNegativeRed = aFormat.NegativeRed;
}

void TExportCellNumber::ReadXLSXStyle(bool aHasValue, int32_t aStyleIndex, TExportCellStyleReader& aStyles) {
  TExportCellCustomNumber::ReadXLSXStyle(aHasValue, aStyleIndex, aStyles);
  // This replaces the sheet's default for new cells, so a zero that is really present in the cell
  // element stays visible.
  SetEmptyIfZero(!aHasValue);
}

void TExportCellNumber::AssignDefaultStyle() { SetAlignment(cahRight); }

void TExportCellNumber::AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) {
  TExportCellCustomNumber::AssignNewCellDefaults(aWorkSheet);
  if (aWorkSheet.NewCellNumberAlignment() != cahAuto) SetAlignment(aWorkSheet.NewCellNumberAlignment());
}

void TExportCellNumber::AssignTo(TPersistent& aDest) const {
  if (auto* dest = dynamic_cast<TExportCellNumber*>(&aDest)) {
    // The fields are copied directly, since the source pair already satisfies the rule that the
    // setters keep.
    dest->fDecimalPlaces = fDecimalPlaces;
    dest->fIntegerDigits = fIntegerDigits;
    dest->fThousandSep = fThousandSep;
    dest->fNegativeRed = fNegativeRed;
  }
  TExportCellCustomNumber::AssignTo(aDest);
}

// --- currency, scientific, fraction ---

void TExportCellCurrency::SetCurrencyStr(const String& aValue) {
  fCurrencyStr.clear();
  for (char16_t c : aValue)
    if (c != u'\'' && c != u'"') fCurrencyStr += c;
}

void TExportCellCurrency::AssignNumberFormat(const TNumberFormatRec& aFormat) {
  TExportCellNumber::AssignNumberFormat(aFormat);
  SetCurrencyStr(aFormat.CurrencyStr);
  fCurrencyPos = aFormat.CurrencyPos;
}

void TExportCellScientific::SetExponentDigits(int32_t aValue) {
  fExponentDigits = static_cast<TExponentDigits>(std::clamp(aValue, 1, 3));
}

void TExportCellScientific::AssignNumberFormat(const TNumberFormatRec& aFormat) {
  TExportCellNumber::AssignNumberFormat(aFormat);
  SetExponentDigits(aFormat.ExponentDigits);
}

// Out-of-range counts move to the nearest bound: 0 becomes 1 and 9 becomes 4.
void TExportCellFraction::SetFractionDigits(int32_t aValue) {
  fFractionDigits = static_cast<TFractionDigits>(std::clamp(aValue, 1, 4));
}

void TExportCellFraction::AssignNumberFormat(const TNumberFormatRec& aFormat) {
  TExportCellNumber::AssignNumberFormat(aFormat);
  SetFractionDigits(aFormat.FractionDigits);
}
