#pragma once
// Comparison of texts as the user's locale orders them, without regard to case:
// negative, zero or positive. Outside Windows the order is that of the upper-cased
// code units.
#include <string_view>

int AnsiCompareText(std::u16string_view a, std::u16string_view b);
