#pragma once
// The styles of a screen font.
#include <cstdint>

#include "SmallSet.h"

enum TFontStyle : uint8_t { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3 };
using TFontStyles = TSmallSet<TFontStyle, uint8_t>;
