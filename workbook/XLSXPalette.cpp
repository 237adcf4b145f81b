/*
 * Holds the indexed colours in a fixed array that the constructor fills completely, next to a
 * parallel array of used flags. Access by index is range-checked, so an index read from a workbook
 * can be passed on unchecked.
 */
#include "XLSXPalette.h"

#include "ColorText.h"

namespace {

// RRGGBB of the default indexed colours 0 .. 63.
constexpr uint32_t kDefaultColors[64] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

// Splits 0xFF9900 into 255, 153 and 0. Red is not masked, so the top byte has to be zero.
TColor FromRgb(uint32_t aRgb) {
  return RGBToColor(static_cast<int32_t>(aRgb >> 16), static_cast<int32_t>((aRgb >> 8) & 0xFF),
                    static_cast<int32_t>(aRgb & 0xFF));
}

}  // namespace

TExporterXLSX_Palette::TExporterXLSX_Palette() {
  for (int32_t i = 0; i < 64; ++i) fItems[static_cast<size_t>(i)] = FromRgb(kDefaultColors[i]);
  // The table ends at 63; these two entries complete the 66, as fItems has no initial values of
  // its own.
  fItems[64] = FromRgb(0x000000);
  fItems[65] = FromRgb(0xFFFFFF);
  // Entries 8 to 15 repeat these eight colours but start as unused.
  for (size_t i = 0; i < 8; ++i) fUsed[i] = true;
}

TColor TExporterXLSX_Palette::GetI(int32_t aIndex) const {
  return aIndex >= 0 && aIndex < kCount ? fItems[static_cast<size_t>(aIndex)] : clNone;
}

void TExporterXLSX_Palette::SetI(int32_t aIndex, TColor aColor) {
  // An index out of range is ignored silently, and the used flag is not touched.
  if (aIndex >= 0 && aIndex < kCount) fItems[static_cast<size_t>(aIndex)] = aColor;
}

bool TExporterXLSX_Palette::Used(int32_t aIndex) const {
  return aIndex >= 0 && aIndex < kCount && fUsed[static_cast<size_t>(aIndex)];
}
