/*
 * Checks that ColorToRGB turns system colours into values from 0 to 0x00FFFFFF and returns other
 * colours, clNone included, unchanged.
 */
#include "rtl/Color.h"

#include <gtest/gtest.h>

TEST(ColorToRGB, ResolvesSystemColoursAndLeavesEveryOtherValue) {
  for (TColor color : {clBlack, 0x00FFFFFF, 0x00123456, clNone}) EXPECT_EQ(ColorToRGB(color), color);
  for (TColor color : {clBtnFace, clWindow, clWindowText, clHighlight, clBtnShadow}) {
    const TColor rgb = ColorToRGB(color);
    EXPECT_GE(rgb, 0);
    EXPECT_LE(rgb, 0x00FFFFFF);
  }
  EXPECT_NE(ColorToRGB(clWindow), ColorToRGB(clWindowText));
}
