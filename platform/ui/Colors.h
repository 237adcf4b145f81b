/*
 * Colour constants with red in the lowest byte, then green, then blue, and a test for system
 * colours; clMaroon, 0x000080, is therefore a dark red and clNavy, 0x800000, a dark blue.
 */
#pragma once
// Named colours beside the system colours of rtl/Color.h.
#include <cstdint>

#include "rtl/Color.h"

inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// Compares the top byte only; the lower 24 bits do not affect the answer.
inline constexpr bool IsSystemColor(TColor aColor) {
  return (static_cast<uint32_t>(aColor) & 0xFF000000u) == static_cast<uint32_t>(clSystemColor);
}
