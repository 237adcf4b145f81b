/*
 * Compares ColorToRGB with GetSysColor for colours made of clSystemColor and a Windows colour
 * index.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "rtl/Color.h"

TEST(ColorToRGB, AsksTheSystemForItsColours) {
  for (int index : {COLOR_BTNFACE, COLOR_WINDOW, COLOR_HIGHLIGHT, COLOR_3DDKSHADOW, COLOR_MENUBAR}) {
    EXPECT_EQ(ColorToRGB(clSystemColor | index), static_cast<TColor>(GetSysColor(index))) << index;
  }
}
