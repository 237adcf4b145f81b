#pragma once
// What a number format code shows: the kind of cell that holds such a value, and its
// display settings (decimal places, thousands separator, currency text...).
#include <cstdint>

#include "rtl/RtlString.h"

enum TExportCellCurrencyPosition : uint8_t { ecpBefore = 0, ecpBeforeFill = 1, ecpAfter = 2 };

// -1 .. 99, -1 meaning "general".
using TDecimalPlaces = int8_t;
using TIntegerDigits = uint8_t;   // 1 .. 99
using TExponentDigits = uint8_t;  // 1 .. 3
using TFractionDigits = uint8_t;  // 1 .. 4

struct TNumberFormatRec {
  bool NegativeRed = false;
  bool ThousandSep = false;
  TDecimalPlaces DecimalPlaces = -1;
  TIntegerDigits IntegerDigits = 1;
  TExponentDigits ExponentDigits = 1;
  TFractionDigits FractionDigits = 1;
  String CurrencyStr;
  TExportCellCurrencyPosition CurrencyPos = ecpBefore;
};

// The cell kind a format names. nfkGeneral names none: the cell keeps its own class.
enum TNumberFormatKind : uint8_t {
  nfkGeneral = 0, nfkText, nfkNumber, nfkPercent, nfkFraction, nfkScientific, nfkCurrency, nfkDateTime
};

void AnalyzeNumberFormat(const String& aFormat, TNumberFormatKind& aKind, TNumberFormatRec& aRec);
