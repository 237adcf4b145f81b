/*
 * Checks the built-in colour table of the palette, what it returns outside its range, and that
 * entries can be overwritten.
 */
#include "XLSXPalette.h"

#include <gtest/gtest.h>

#include "ColorText.h"

namespace {

TEST(XlsxPalette, HoldsTheDefaultIndexedColours) {
  TExporterXLSX_Palette palette;
  // Valid indexes run from 0 to 65; -1 and 66 lie just outside and give clNone.
  ASSERT_EQ(palette.Count(), 66);
  const struct {
    int32_t Index;
    TColor Expected;
  } cases[] = {
      {0, RGBToColor(0, 0, 0)},         {1, RGBToColor(255, 255, 255)},   {2, RGBToColor(255, 0, 0)},
      {5, RGBToColor(255, 255, 0)},     {10, RGBToColor(255, 0, 0)},      {22, RGBToColor(0xC0, 0xC0, 0xC0)},
      {47, RGBToColor(0xFF, 0xCC, 0x99)}, {63, RGBToColor(0x33, 0x33, 0x33)}, {64, RGBToColor(0, 0, 0)},
      {65, RGBToColor(255, 255, 255)},  {66, clNone},                     {-1, clNone},
  };
  for (const auto& c : cases) EXPECT_EQ(palette.GetI(c.Index), c.Expected) << c.Index;
  // Entry 7 counts as used and entry 8 does not, though neither has been read or set here.
  EXPECT_TRUE(palette.Used(7));
  EXPECT_FALSE(palette.Used(8));
}

TEST(XlsxPalette, EntriesCanBeReplacedWithinTheTableOnly) {
  TExporterXLSX_Palette palette;
  palette.SetI(2, RGBToColor(0x12, 0x34, 0x56));
  // A write past the end is dropped without an error and does not enlarge the table.
  palette.SetI(66, RGBToColor(1, 2, 3));
  EXPECT_EQ(palette.GetI(2), RGBToColor(0x12, 0x34, 0x56));
  EXPECT_EQ(palette.GetI(66), clNone);
}

}  // namespace
