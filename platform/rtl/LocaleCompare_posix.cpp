/*
 * Compares by code units; the caseless form upper-cases both texts first.
 */
#include "LocaleCompare.h"

#include "CharCase.h"

int AnsiCompareText(std::u16string_view a, std::u16string_view b) { return UpperCase(a).compare(UpperCase(b)); }

int AnsiCompareStr(std::u16string_view a, std::u16string_view b) { return a.compare(b); }
