/*
 * Checks that the system's date, time and number formats arrive in the form the run-time library
 * uses. They depend on the user's locale, so the tests look at codes and ranges instead of exact
 * texts.
 */
#include "rtl/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

bool Has(const String& aText, char16_t aChar) { return aText.find(aChar) != String::npos; }

TEST(FormatSettings, FormatsUseTheRunTimeLibraryCodes) {
  const TSystemDateTimeFormats formats = SystemDateTimeFormats();
  for (char16_t c : {u'd', u'm', u'y'}) EXPECT_TRUE(Has(formats.ShortDateFormat, c)) << char(c);
  for (const String* time : {&formats.LongTimeFormat, &formats.ShortTimeFormat}) {
    EXPECT_TRUE(Has(*time, u'h'));
    EXPECT_TRUE(Has(*time, u'n'));  // minutes, told apart from months
    EXPECT_FALSE(Has(*time, u'H'));
    EXPECT_FALSE(Has(*time, u't'));  // the am/pm marker is "ampm"
  }
  EXPECT_TRUE(Has(formats.LongTimeFormat, u's'));
  EXPECT_FALSE(Has(formats.ShortDateFormat, u'M'));
}

TEST(FormatSettings, NumberFormatsAreUsable) {
  const TSystemNumberFormats formats = SystemNumberFormats();
  EXPECT_FALSE(formats.DecimalSeparator.empty());
  EXPECT_NE(formats.DecimalSeparator, formats.ThousandSeparator);
  EXPECT_FALSE(formats.CurrencyString.empty());
  // The bounds 3 and 15 are the last of the 4 positive and 16 negative currency layouts that the
  // tests of Format go through.
  EXPECT_LE(formats.CurrencyFormat, 3);
  EXPECT_LE(formats.NegCurrFormat, 15);
  EXPECT_LE(formats.CurrencyDecimals, 18);
}

}  // namespace
