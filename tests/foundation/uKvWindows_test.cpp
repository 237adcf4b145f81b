/*
 * Pins the split of a 16-bit language identifier: primary language in the low ten bits,
 * sublanguage in the upper six.
 */
#include "uKvWindows.h"

#include <gtest/gtest.h>

TEST(TKvWindows, LanguageIdentifierArithmetic) {
  // Parentheses around the names stop the Windows macros of the same name from expanding.
  EXPECT_EQ((TKvWindows::MAKELANGID)(0x15, 1), 0x0415);
  EXPECT_EQ((TKvWindows::PRIMARYLANGID)(0x0415), 0x15);
  EXPECT_EQ((TKvWindows::SUBLANGID)(0x0415), 1);
  EXPECT_EQ((TKvWindows::MAKELANGID)(0x09, 0x02), 0x0809);
  EXPECT_EQ((TKvWindows::SUBLANGID)(0xFFFF), 0x3F);
  EXPECT_EQ((TKvWindows::PRIMARYLANGID)(0xFFFF), 0x3FF);
}
