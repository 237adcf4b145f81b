#pragma once
// Numbers, integers and booleans in the locale-free text form of the workbook parts.
#include <cstdint>

#include "rtl/RtlString.h"

// Every "," counts as the decimal point. The text must be a plain decimal number
// (optional sign, digits with at most one point, optional exponent) with nothing
// around it; anything else, and a value too large or too small for a double, is
// refused.
bool InvariantTryStrToFloat(std::u16string_view aText, double& aValue);
double InvariantStrToFloat(std::u16string_view aText, double aDefault = 0.0);
// The number rounded to the nearest integer, halves to even; the default when the
// text is no number or the value lies outside the 32-bit range.
int32_t InvariantStrToInt(std::u16string_view aText, int32_t aDefault = 0);

// Up to 15 significant digits, "." as the decimal point, an exponent (1E20, 1.5E-7)
// for very large and very small values; "NAN", "INF" and "-INF" for the others.
String InvariantFloatToStr(double aValue);

// The default for an empty text; True when the first character is 1, T or t.
bool AttributeBoolean(std::u16string_view aText, bool aDefault);
// True only for the text "1".
bool IsOne(std::u16string_view aText);
// With default True anything but "0" and "false" is True; with default False only
// "1" and "true" are.
bool FlagBoolean(std::u16string_view aText, bool aDefault);
// The value text of a boolean: "1" or "0".
String BooleanToText(bool aValue);
