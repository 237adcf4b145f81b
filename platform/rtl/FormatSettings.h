#pragma once
// The user's date, time and number formats, the date and time ones in the run-time
// library's format codes (d, m, y for the date; h, n, s and ampm for the time). The
// Windows build asks the user's locale each time; the native build answers fixed formats.
#include <cstdint>

#include "RtlString.h"

struct TSystemDateTimeFormats {
  String ShortDateFormat;  // e.g. "dd.mm.yyyy"
  String LongTimeFormat;   // e.g. "hh:nn:ss"
  String ShortTimeFormat;  // e.g. "hh:nn"
};

TSystemDateTimeFormats SystemDateTimeFormats();

// How numbers and money amounts are written. CurrencyFormat places the currency text of
// a positive amount (0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"), NegCurrFormat that of a negative
// one, with the sixteen layouts of the Windows locale: 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-",
// 4 "(1$)", 5 "-1$", 6 "1-$", 7 "1$-", 8 "-1 $", 9 "-$ 1", 10 "1 $-", 11 "$ 1-", 12 "$ -1",
// 13 "1- $", 14 "($ 1)", 15 "(1 $)".
struct TSystemNumberFormats {
  String DecimalSeparator;   // e.g. "."
  String ThousandSeparator;  // e.g. ","
  String CurrencyString;     // e.g. "$"
  uint8_t CurrencyFormat = 0;    // 0 .. 3
  uint8_t NegCurrFormat = 0;     // 0 .. 15
  uint8_t CurrencyDecimals = 2;  // 0 .. 18
};

TSystemNumberFormats SystemNumberFormats();
