#pragma once
// Comparison of texts as the user's locale orders them: negative, zero or positive.
// Outside Windows the order is that of the code units (upper-cased for AnsiCompareText).
#include <string_view>

// Without regard to case.
int AnsiCompareText(std::u16string_view a, std::u16string_view b);
// With regard to case.
int AnsiCompareStr(std::u16string_view a, std::u16string_view b);
