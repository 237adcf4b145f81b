#pragma once
// Colour texts of the workbook parts and the channel arithmetic of colour values.
#include <cstdint>

#include "rtl/Color.h"
#include "rtl/RtlString.h"

// "RGB" (each digit one channel, times 17) or "RRGGBB", each optionally after one
// leading character ("#F00", "#FF0000"); any other length gives clNone. A digit or
// pair that is not hexadecimal reads as 0.
TColor HexToColor(std::u16string_view aText);
// As HexToColor, and also "AARRGGBB" (the alpha pair is dropped).
TColor ArgbToColor(std::u16string_view aText);
// Upper-case RRGGBB, with "FF" in front when asked.
String ColorToArgbText(TColor aColor, bool aWithAlpha);

inline uint8_t GetRValue(TColor aColor) { return static_cast<uint8_t>(aColor & 0xFF); }
inline uint8_t GetGValue(TColor aColor) { return static_cast<uint8_t>((aColor >> 8) & 0xFF); }
inline uint8_t GetBValue(TColor aColor) { return static_cast<uint8_t>((aColor >> 16) & 0xFF); }
// Channels outside 0..255 are clamped into it.
TColor RGBToColor(int32_t aRed, int32_t aGreen, int32_t aBlue);
