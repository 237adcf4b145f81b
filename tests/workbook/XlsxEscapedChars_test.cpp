/*
 * Runs DecodeEscapedChars over a table in which _xHHHH_ becomes the UTF-16 unit of that hex number
 * and incomplete forms stay as they are.
 */
#include "EscapedChars.h"

#include <gtest/gtest.h>

namespace {

struct EscapeCase {
  std::u16string_view Input;
  std::u16string_view Expected;
};

// An escape needs a lower-case x, four hex digits and the closing underscore. In __x0041_ the
// first underscore is plain text and the second opens the escape, giving _A.
TEST(XlsxEscapedChars, DecodesOnlyCompleteEscapes) {
  const EscapeCase cases[] = {
      {u"", u""},
      {u"plain", u"plain"},
      {u"a_x0041_b", u"aAb"},
      {u"_x000D__x000A_", u"\r\n"},
      {u"_x005F_x0041_", u"_x0041_"},  // an escaped underscore does not start a second escape
      {u"_x41_", u"_x41_"},
      {u"_x00G1_", u"_x00G1_"},
      {u"tail _x00", u"tail _x00"},
      {u"_x00e9_", u"\u00e9"},
      {u"_X0041_", u"_X0041_"},
      {u"__x0041_", u"_A"},
      {u"_x5B8B__x4F53_", u"\u5b8b\u4f53"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeEscapedChars(c.Input), String(c.Expected)) << StringToUtf8(c.Input);
}

}  // namespace
