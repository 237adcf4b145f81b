#include "rtl/RtlString.h"

#include <gtest/gtest.h>

TEST(RtlString, Utf8RoundTripKeepsSurrogatePairs) {
  const std::string text = "A\xC3\xA9\xE5\xAE\x8B\xF0\x9F\x98\x80";  // A, e acute, U+5B8B, U+1F600
  String wide = Utf8ToString(text);
  EXPECT_EQ(wide, (String{u'A', 0x00E9, 0x5B8B, 0xD83D, 0xDE00}));
  EXPECT_EQ(StringToUtf8(wide), text);
}

TEST(RtlString, InvalidUtf8BecomesReplacementCharacters) {
  struct Case { std::string in; String out; };
  const Case cases[] = {
      {"\xFF", u"\uFFFD"},
      {"a\xC3", u"a\uFFFD"},               // cut sequence at the end
      {"\xC0\xAF", u"\uFFFD\uFFFD"},       // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToString(c.in), c.out) << c.in;
  EXPECT_EQ(StringToUtf8(String{0xD800}), "\xEF\xBF\xBD");
}
