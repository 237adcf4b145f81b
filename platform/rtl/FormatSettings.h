#pragma once
// The user's date and time formats, in the run-time library's format codes
// (d, m, y for the date; h, n, s and ampm for the time). The Windows build asks the
// user's locale each time; the native build answers fixed formats.
#include "RtlString.h"

struct TSystemDateTimeFormats {
  String ShortDateFormat;  // e.g. "dd.mm.yyyy"
  String LongTimeFormat;   // e.g. "hh:nn:ss"
  String ShortTimeFormat;  // e.g. "hh:nn"
};

TSystemDateTimeFormats SystemDateTimeFormats();
