/*
 * Checks that case mapping works on single UTF-16 units, so a text keeps its length, and which
 * units count as letters.
 */
#include "rtl/CharCase.h"

#include <gtest/gtest.h>

namespace {

TEST(CharCase, CaseMappingKeepsTheLength) {
  // U+00DF stays, since its full upper case "SS" would add a character.
  EXPECT_EQ(UpperCase(u"abc\u00E4\u00DF\u03B1\u0436\u5B8B"), u"ABC\u00C4\u00DF\u0391\u0416\u5B8B");
  EXPECT_EQ(LowerCase(u"ABC\u00C4\u0391\u0416"), u"abc\u00E4\u03B1\u0436");
  EXPECT_EQ(UpCaseChar(u'\u0101'), u'\u0100');  // alternating Latin Extended-A pairs
  EXPECT_EQ(UpCaseChar(u'\u0100'), u'\u0100');
  EXPECT_TRUE(SameText(u"Total", u"TOTAL"));
  EXPECT_TRUE(SameText(u"Gr\u00F6\u00DFe", u"GR\u00D6\u00DFE"));
  EXPECT_FALSE(SameText(u"Total", u"Totals"));
}

TEST(CharCase, Letters) {
  for (char16_t c : {u'a', u'Z', u'\u00E9', u'\u5B8B', u'\u0416', u'\u05D0'}) EXPECT_TRUE(IsLetterChar(c)) << int(c);
  // U+00D7 is a multiplication sign among accented letters.
  for (char16_t c : {u'1', u' ', u'_', u'-', u'\u00D7', u'\u3000', char16_t(0xD800)}) EXPECT_FALSE(IsLetterChar(c)) << int(c);
}

}  // namespace
