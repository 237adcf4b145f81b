#pragma once
// Cells that hold a number: the common base, and numbers proper, percentages,
// amounts of money, scientific and fractional numbers.
#include "ExportCell.h"

class TExportCellCustomNumber : public TExportCell {
 public:
  RAVLO_CLASS_INFO()
  double Value() const { return fValue; }
  // Also marks the value as assigned.
  void SetValue(double aValue);
  bool EmptyIfZero() const { return fEmptyIfZero; }
  void SetEmptyIfZero(bool aValue) { fEmptyIfZero = aValue; }
  // Not a number, or a zero that was never assigned or is to be shown as nothing.
  bool ShowsNothing() const;

  String SqlText() const override;
  TExportCell* SetSqlText(const String& aText) override;
  String FormattedText() const override;
  TExportCell* SetFormattedText(const String& aText) override;

 protected:
  void AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) override;
  void AssignTo(TPersistent& aDest) const override;

 private:
  double fValue = 0.0;
  bool fEmptyIfZero = false;
};

class TExportCellNumber : public TExportCellCustomNumber {
 public:
  RAVLO_CLASS_INFO()
  TExportCellType CellType() const override { return ectNumber; }

  TDecimalPlaces DecimalPlaces() const { return fDecimalPlaces; }
  // -1 .. 99; -1 ("general") also sets one integer digit.
  void SetDecimalPlaces(int32_t aValue);
  TDecimalPlaces Format() const { return fDecimalPlaces; }
  void SetFormat(int32_t aValue) { SetDecimalPlaces(aValue); }
  TIntegerDigits IntegerDigits() const { return fIntegerDigits; }
  // 1 .. 99; more than one digit turns "general" decimals into 0.
  void SetIntegerDigits(int32_t aValue);
  bool ThousandSep() const { return fThousandSep; }
  void SetThousandSep(bool aValue) { fThousandSep = aValue; }
  bool NegativeRed() const { return fNegativeRed; }
  void SetNegativeRed(bool aValue) { fNegativeRed = aValue; }

  void AssignNumberFormat(const TNumberFormatRec& aFormat) override;
  // After the style: a cell element without a value shows a zero as nothing.
  void ReadXLSXStyle(bool aHasValue, int32_t aStyleIndex, TExportCellStyleReader& aStyles) override;

 protected:
  void AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) override;
  void AssignDefaultStyle() override;
  void AssignTo(TPersistent& aDest) const override;

 private:
  TDecimalPlaces fDecimalPlaces = 2;
  TIntegerDigits fIntegerDigits = 1;
  bool fThousandSep = false;
  bool fNegativeRed = false;
};

// The value is the fraction: 0.25 for 25 %.
class TExportCellPercent : public TExportCellNumber {
 public:
  RAVLO_CLASS_INFO()
  TExportCellType CellType() const override { return ectPercent; }
};

class TExportCellCurrency : public TExportCellNumber {
 public:
  RAVLO_CLASS_INFO()
  TExportCellCurrency() { SetThousandSep(true); }
  TExportCellType CellType() const override { return ectCurrency; }
  const String& CurrencyStr() const { return fCurrencyStr; }
  // Every "'" and double quote is removed.
  void SetCurrencyStr(const String& aValue);
  TExportCellCurrencyPosition CurrencyPos() const { return fCurrencyPos; }
  void SetCurrencyPos(TExportCellCurrencyPosition aValue) { fCurrencyPos = aValue; }
  void AssignNumberFormat(const TNumberFormatRec& aFormat) override;

 private:
  String fCurrencyStr;
  TExportCellCurrencyPosition fCurrencyPos = ecpBefore;
};

class TExportCellScientific : public TExportCellNumber {
 public:
  RAVLO_CLASS_INFO()
  TExponentDigits ExponentDigits() const { return fExponentDigits; }
  // 1 .. 3.
  void SetExponentDigits(int32_t aValue);
  void AssignNumberFormat(const TNumberFormatRec& aFormat) override;

 private:
  TExponentDigits fExponentDigits = 2;
};

class TExportCellFraction : public TExportCellNumber {
 public:
  RAVLO_CLASS_INFO()
  TFractionDigits FractionDigits() const { return fFractionDigits; }
  // 1 .. 4.
  void SetFractionDigits(int32_t aValue);
  void AssignNumberFormat(const TNumberFormatRec& aFormat) override;

 private:
  TFractionDigits fFractionDigits = 1;
};
