#include "rtl/StringReplace.h"

#include <gtest/gtest.h>

namespace {

TEST(StringReplace, EveryOccurrence) {
  EXPECT_EQ(ReplaceAll(u"hh:nn:nn", u"n", u"m"), u"hh:mm:mm");
  EXPECT_EQ(ReplaceAll(u"[h][h]", u"[h][h]", u"[h]"), u"[h]");
  EXPECT_EQ(ReplaceAll(u"aaa", u"aa", u"b"), u"ba");
  EXPECT_EQ(ReplaceAll(u"abc", u"", u"x"), u"abc");
  EXPECT_EQ(ReplaceAllIgnoreCase(u"HH:NN AMPM", u"ampm", u"am/pm"), u"HH:NN am/pm");
  EXPECT_EQ(ReplaceAllIgnoreCase(u"Nn", u"n", u"m"), u"mm");
}

}  // namespace
