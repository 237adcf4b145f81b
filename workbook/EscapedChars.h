#pragma once
// SpreadsheetML writes characters that XML cannot carry as "_x" + four hexadecimal
// digits + "_" (_x000D_ is a carriage return, _x005F_ an underscore).
#include "rtl/RtlString.h"

// Each complete escape becomes its character; everything else stays as it is.
String DecodeEscapedChars(std::u16string_view aText);
