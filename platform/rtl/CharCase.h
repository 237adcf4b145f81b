#pragma once
// Letter tests and case mapping of UTF-16 code units by the Unicode tables (simple
// one-to-one mappings of the Basic Multilingual Plane), the same in every build.
#include "RtlString.h"

char16_t UpCaseChar(char16_t aChar);
char16_t LowCaseChar(char16_t aChar);
bool IsLetterChar(char16_t aChar);
inline bool IsDigitChar(char16_t aChar) { return aChar >= u'0' && aChar <= u'9'; }

// Both keep the length, so positions in the result are positions in the text.
String UpperCase(std::u16string_view aText);
String LowerCase(std::u16string_view aText);
bool SameText(std::u16string_view a, std::u16string_view b);
