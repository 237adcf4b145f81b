/*
 * Checks ApplyTint, which makes a colour lighter for a positive tint and darker for a negative
 * one. A table of worked cases fixes exact results, and a sweep over many colours and tints checks
 * only that the result is still a plain RGB value.
 */
#include "XLSXTint.h"

#include <gtest/gtest.h>

#include "ColorText.h"

namespace {

struct TintCase {
  // Printed when a case fails, because the generated test names carry only the index.
  const char* Name;
  TColor Color;
  double Tint;
  TColor Expected;
};

class XlsxTint : public ::testing::TestWithParam<TintCase> {};

TEST_P(XlsxTint, MovesTheLuminance) {
  const TintCase& c = GetParam();
  EXPECT_EQ(ApplyTint(c.Color, c.Tint), c.Expected) << c.Name;
}

// Worked through by hand with the integer conversion: red is hue 0, luminance 120,
// saturation 240; white and black are greys (saturation 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, XlsxTint,
    ::testing::Values(TintCase{"white darker by half is mid grey", RGBToColor(255, 255, 255), -0.5, RGBToColor(127, 127, 127)},
                      TintCase{"black lighter by half is mid grey", RGBToColor(0, 0, 0), 0.5, RGBToColor(127, 127, 127)},
                      TintCase{"no tint keeps the colour", RGBToColor(0x4F, 0x81, 0xBD), 0.0, RGBToColor(0x4F, 0x81, 0xBD)},
                      TintCase{"red lighter by half", RGBToColor(255, 0, 0), 0.5, RGBToColor(255, 128, 128)},
                      TintCase{"red darker by half", RGBToColor(255, 0, 0), -0.5, RGBToColor(128, 0, 0)},
                      TintCase{"a tint above 1 counts as 1: white", RGBToColor(255, 0, 0), 5.0, RGBToColor(255, 255, 255)},
                      TintCase{"a tint below -1 counts as -1: black", RGBToColor(255, 0, 0), -5.0, RGBToColor(0, 0, 0)},
                      TintCase{"full tint of a grey", RGBToColor(0x80, 0x80, 0x80), 1.0, RGBToColor(255, 255, 255)},
                      TintCase{"no colour stays no colour", clNone, 0.5, clNone}),
    [](const ::testing::TestParamInfo<TintCase>& aInfo) { return "Case" + std::to_string(aInfo.index); });

TEST(XlsxTintChannels, EveryTintOfEveryHueGivesValidChannels) {
  // Steps of 15 reach 255 exactly, and steps of 0.125 have no rounding error in binary, so the
  // sweep includes both ends, -1.0 and 1.0.
  for (int hue = 0; hue < 256; hue += 15)
    for (double tint = -1.0; tint <= 1.0; tint += 0.125) {
      const TColor c = ApplyTint(RGBToColor(255, hue, 255 - hue), tint);
      // The three channels fill the low 24 bits; a top channel that is negative or above 255 would
      // set bits beyond them.
      EXPECT_EQ(c & ~0xFFFFFF, 0) << hue << " " << tint;
    }
}

}  // namespace
