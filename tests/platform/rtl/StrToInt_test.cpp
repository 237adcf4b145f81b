#include "rtl/StrToInt.h"

#include <gtest/gtest.h>

#include "rtl/Exception.h"

TEST(StrToInt, ReadsPlainDecimalIntegersWithinTheThirtyTwoBitRange) {
  const struct {
    const char16_t* Text;
    int32_t Value;
  } cases[] = {{u"0", 0},           {u"600", 600},  {u"007", 7},       {u"-18", -18},
               {u"+5", 5},          {u"2147483647", 2147483647},       {u"-2147483648", INT32_MIN},
               {u"00000000000000000000042", 42}};
  for (const auto& c : cases) EXPECT_EQ(StrToInt(c.Text), c.Value) << StringToUtf8(c.Text);
}

TEST(StrToInt, RefusesEverythingElse) {
  const char16_t* cases[] = {u"",      u" 600",  u"600 ",  u"\t1",   u"-",      u"+",          u"+-5",
                             u"--5",   u"- 5",   u"600mm", u"6 00",  u"0x1F",   u"$1F",        u"1e3",
                             u"1.0",   u"1,0",   u"2147483648",      u"-2147483649", u"99999999999999999999",
                             u"\uFF11\uFF12" /* full-width digits */};
  for (const char16_t* text : cases) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << StringToUtf8(text) << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"'" + String(text) + u"' is not a valid integer value");
    }
  }
}
