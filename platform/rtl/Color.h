#pragma once
// A colour value: red in the low byte, then green, then blue. clNone means no colour.
#include <cstdint>

using TColor = int32_t;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBlack = 0x000000;
