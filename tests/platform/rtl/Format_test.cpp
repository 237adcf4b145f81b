/*
 * Checks Format, which replaces directives in a text by arguments held as TVarRec. A directive is
 * a percent sign, then an optional index with a colon, a minus for left alignment, a width, a
 * point with a precision, and the type letter. The tests are mostly tables: ExpectFormats compares
 * results, and ExpectRaises compares the whole message of the expected EConvertError. The tables
 * pass fixed number formats, so their results do not depend on the user's locale.
 */
#include "rtl/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "rtl/Exception.h"

namespace {

// Point for decimals, comma for thousands, "$" directly before the number, negative amounts in
// brackets, two currency decimals.
const TSystemNumberFormats kPlain{u".", u",", u"$", 0, 0, 2};

struct TCase {
  const char16_t* Format;
  std::vector<TVarRec> Args;
  // Null in the tables for ExpectRaises, which does not read it.
  const char16_t* Expected;
};

void ExpectFormats(const std::vector<TCase>& aCases, const TSystemNumberFormats& aFormats) {
  for (const TCase& c : aCases) {
    // Catching inside the loop names the format that raised and lets the remaining cases run.
    try {
      EXPECT_EQ(Format(c.Format, c.Args, aFormats), c.Expected) << StringToUtf8(c.Format);
    } catch (const Exception& e) {
      ADD_FAILURE() << StringToUtf8(c.Format) << " raised " << e.what();
    }
  }
}

// Each case raises EConvertError whose message is the format text between aBefore and aAfter.
void ExpectRaises(const std::vector<TCase>& aCases, const String& aBefore, const String& aAfter) {
  for (const TCase& c : aCases) {
    try {
      Format(c.Format, c.Args, kPlain);
      ADD_FAILURE() << "accepted " << StringToUtf8(c.Format);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), aBefore + c.Format + aAfter);
    }
  }
}

TEST(Format, WritesTheSystemsOwnFormatTexts) {
  const uint32_t threadId = 0x1A2C;
  EXPECT_EQ(Format(u"%s (%s x %s)", {u"Oak", u"1.000", String(u"18,0 mm")}), u"Oak (1.000 x 18,0 mm)");
  EXPECT_EQ(Format(u"%s %d.%d.%d.%d%s", {u"Version", 1, 2, 3, 4, u""}), u"Version 1.2.3.4");
  // The 0 before the point is a width of zero, not a fill character; the zeros come from the
  // precision of 8.
  EXPECT_EQ(Format(u"ERROR[%0.8x]: ", {threadId}), u"ERROR[00001A2C]: ");
  EXPECT_EQ(Format(u"%d;%s;%d;%s", {10, u"1;0;0;0;0", 0x1FFFFFFF, u"Arial"}), u"10;1;0;0;0;0;536870911;Arial");
  EXPECT_EQ(Format(u"List index out of bounds (%d)", {-1}), u"List index out of bounds (-1)");
}

// An index also sets where the following directives go on: in "%1:s %0:s %s" the last one takes
// argument 1, so "a" and "b" give "b a b". A star takes its number from the arguments, before the
// value: 6, 3 and 7 for "%-*.*d" give width 6, precision 3 and "007" with three spaces. In "%*:s"
// the star supplies the index.
TEST(Format, IntegersTextsWidthsAndIndexes) {
  const int pointerDigits = 2 * sizeof(void*);
  // For integers the precision is the least number of digits, without the sign, so -42 with 5
  // gives -00042; for texts it is the greatest number of characters. Widths only fill up and never
  // cut. Arguments below 32 bits are widened first, so int8_t -1 gives eight F digits in
  // hexadecimal, while an int64_t -1 gives sixteen.
  ExpectFormats(
      {
          {u"no directives", {}, u"no directives"},
          {u"100%%", {}, u"100%"},
          {u"%d", {1, 2}, u"1"},  // arguments past the last one asked for are ignored
          {u"%d|%D", {0, -7}, u"0|-7"},
          {u"%d", {std::numeric_limits<int64_t>::min()}, u"-9223372036854775808"},
          {u"%d", {std::numeric_limits<int32_t>::min()}, u"-2147483648"},
          {u"%.5d|%.5d|%.1d", {-42, 42, 12345}, u"-00042|00042|12345"},
          {u"%5d|%-5d|%3d|%0d", {42, 42, 12345, 7}, u"   42|42   |12345|7"},
          {u"%u|%u|%u", {-1, 4294967295u, std::numeric_limits<uint64_t>::max()},
           u"4294967295|4294967295|18446744073709551615"},
          {u"%d|%d", {4294967295u, std::numeric_limits<uint64_t>::max()}, u"4294967295|-1"},
          {u"%x|%X|%x|%x", {255, 0xABCDEF, -1, int64_t{-1}}, u"FF|ABCDEF|FFFFFFFF|FFFFFFFFFFFFFFFF"},
          {u"%x|%.4x|%8x|%-8.3x|", {int8_t{-1}, uint16_t{10}, 10, 10}, u"FFFFFFFF|000A|       A|00A     |"},
          {u"%s|%S|%s", {u"abc", String(u"d"), u'x'}, u"abc|d|x"},
          {u"%s|", {static_cast<const char16_t*>(nullptr)}, u"|"},
          {u"%.3s|%.0s|%.9s|%-6.2s|%4s|%1s", {u"abcdef", u"abc", u"abc", u"abc", u"ab", u"abc"},
           u"abc||abc|ab    |  ab|abc"},
          {u"%1:s %0:s %s", {u"a", u"b"}, u"b a b"},
          {u"%0:s%0:s%0:s", {u"ab"}, u"ababab"},
          {u"%2:-4s|%0:d %d", {1, 2, u"z"}, u"z   |1 2"},
          {u"%*d|%-*.*d|", {5, 42, 6, 3, 7}, u"   42|007   |"},
          {u"%*:s", {1, u"a", u"b"}, u"a"},
          {u"%.*s", {2, u"abc"}, u"ab"},
      },
      kPlain);
  EXPECT_EQ(Format(u"%p", {reinterpret_cast<const void*>(uintptr_t{0x12AB})}),
            String(static_cast<size_t>(pointerDigits) - 4, u'0') + u"12AB");
  // A 64-bit pointer has 16 digits and exceeds the width; a 32-bit one has 8 and is filled up to
  // 12. The extra 1 is the bar.
  EXPECT_EQ(Format(u"%12p|", {static_cast<const void*>(nullptr)}).size(), static_cast<size_t>(std::max(12, pointerDigits)) + 1);
}

TEST(Format, FloatingPointValues) {
  const double inf = std::numeric_limits<double>::infinity();
  // For %f, %n and %m the precision counts decimals, 2 by default for %f and %n and at most 18 for
  // %f. For %e and %g it counts significant digits, 15 by default: 9.96 with "%.1e" has one digit,
  // rounds up to 10 and becomes 1E+001. Rounding comes before grouping, so 999.5 with "%.0n" gives
  // 1,000. Infinities and NaN are written as words, without a currency sign but still filled up to
  // the width.
  ExpectFormats(
      {
          {u"%f|%.0f|%.1f|%.3f", {1.5, 2.0, 9.96, 1.0 / 3}, u"1.50|2|10.0|0.333"},
          // halves round away from zero; 2.675 lies below its half in binary
          {u"%.0f|%.0f|%.2f|%.2f|%.0f", {0.5, -0.5, 0.125, 2.675, 1.5}, u"1|-1|0.13|2.67|2"},
          // a value that rounds to zero has no sign
          {u"%.2f|%.0f|%f", {-0.001, -0.4, -0.0}, u"0.00|0|0.00"},
          {u"%f|%.1f", {1e20, 123456789012.25}, u"100000000000000000000.00|123456789012.3"},
          {u"%.25f|%.30f", {0.5, 0.1}, u"0.500000000000000000|0.100000000000000006"},
          {u"%8.2f|%-8.1f|", {-3.14159, 2.25}, u"   -3.14|2.3     |"},
          {u"%n|%.0n|%n|%n|%.1n", {1234567.891, 999.5, -1234.5, 123.0, 0.25}, u"1,234,567.89|1,000|-1,234.50|123.00|0.3"},
          {u"%e|%.3e|%.1e|%e", {1234.5, -0.000123456, 9.96, 0.0},
           u"1.23450000000000E+003|-1.23E-004|1E+001|0.00000000000000E+000"},
          {u"%.3e|%.2e|%.0e", {1e300, 5e-324, 7.0}, u"1.00E+300|4.9E-324|7E+000"},
          {u"%g|%g|%g|%g|%g", {1234.5, 0.1, -2.5, 0.0, 1.0 / 3}, u"1234.5|0.1|-2.5|0|0.333333333333333"},
          // scientific from 10^precision up and below 0.00001
          {u"%g|%g|%g|%g", {1e14, 1e15, 0.00001, 0.000001}, u"100000000000000|1E15|0.00001|1E-6"},
          {u"%.3g|%.3g|%.2g|%g", {1234.5, 0.0001234, 99.9, -1.5e-10}, u"1.23E3|0.000123|1E2|-1.5E-10"},
          {u"%f|%e|%g|%n|%m|%5f", {inf, -inf, std::nan(""), inf, inf, -inf}, u"INF|-INF|NAN|INF|INF| -INF"},
          {u"%m|%.0m|%.3m|%m", {1234.5, 1234.5, 0.5, -0.001}, u"$1,234.50|$1,235|$0.500|$0.00"},
      },
      kPlain);
}

TEST(Format, NumberFormatsPlaceSeparatorsAndCurrency) {
  // Currency layout 3 puts the sign after the number and a space; negative layout 8 does the same
  // with a leading minus.
  const TSystemNumberFormats german{u",", u".", u"\u20AC", 3, 8, 2};
  ExpectFormats({{u"%n|%.1f|%g|%.2e", {1234567.5, 2.25, 0.5, 1500.0}, u"1.234.567,50|2,3|0,5|1,5E+003"},
                 {u"%m|%m", {1234.5, -1234.5}, u"1.234,50 \u20AC|-1.234,50 \u20AC"}},
                german);

  // The position in each array is the layout number, so the order of the texts matters.
  const char16_t* positive[] = {u"$1", u"1$", u"$ 1", u"1 $"};
  for (uint8_t layout = 0; layout < 4; ++layout) {
    TSystemNumberFormats formats = kPlain;
    formats.CurrencyFormat = layout;
    EXPECT_EQ(Format(u"%.0m", std::vector<TVarRec>{1.0}, formats), positive[layout]) << int(layout);
  }
  const char16_t* negative[] = {u"($1)",  u"-$1",  u"$-1",  u"$1-",  u"(1$)",  u"-1$",  u"1-$",  u"1$-",
                                u"-1 $", u"-$ 1", u"1 $-", u"$ 1-", u"$ -1", u"1- $", u"($ 1)", u"(1 $)"};
  for (uint8_t layout = 0; layout < 16; ++layout) {
    TSystemNumberFormats formats = kPlain;
    formats.NegCurrFormat = layout;
    EXPECT_EQ(Format(u"%.0m", std::vector<TVarRec>{-1.0}, formats), negative[layout]) << int(layout);
  }
}

TEST(Format, WithoutNumberFormatsUsesTheUsersOnes) {
  // Both sides use the current user's settings, so this holds under any locale.
  EXPECT_EQ(Format(u"%.1n %m %g", {1234.5, 2.0, 0.5}), Format(u"%.1n %m %g", {1234.5, 2.0, 0.5}, SystemNumberFormats()));
}

TEST(Format, BadFormatsAndArgumentsRaiseConversionErrors) {
  const int value = 1;
  // The argument must fit the letter without conversion: %f refuses the integer 1 and %d refuses
  // 1.5. The parts must keep their order, so "%5-d" fails, as does "%-:d". Widths and precisions
  // end at 1024, whether written out or given by a star, and a star accepts neither a negative
  // width nor a text.
  const std::vector<TCase> invalid = {
      {u"%d", {1.5}, nullptr},          {u"%u", {u"1"}, nullptr},          {u"%x", {u'1'}, nullptr},
      {u"%f", {1}, nullptr},            {u"%e", {u"1.5"}, nullptr},        {u"%s", {1}, nullptr},
      {u"%s", {1.5}, nullptr},          {u"%s", {&value}, nullptr},        {u"%p", {1}, nullptr},
      {u"%y", {1}, nullptr},            {u"%", {1}, nullptr},              {u"abc %", {}, nullptr},
      {u"%5", {1}, nullptr},            {u"%-", {1}, nullptr},             {u"%.", {1}, nullptr},
      {u"%:d", {1}, nullptr},           {u"%5-d", {1}, nullptr},           {u"%-:d", {1}, nullptr},
      {u"%1025d", {1}, nullptr},        {u"%.1025d", {1}, nullptr},        {u"%99999999999999999999s", {u""}, nullptr},
      {u"%*d", {-1, 5}, nullptr},       {u"%*d", {u"5", 5}, nullptr},      {u"%*d", {1025, 5}, nullptr},
      {u"%.*f", {1.0, 5.0}, nullptr},   {u"%08q", {1}, nullptr},
  };
  ExpectRaises(invalid, u"Format '", u"' invalid or incompatible with argument");
  // A star uses up an argument: "%*d" with only 5 takes it as the width and finds no value. After
  // "%1:s" the next directive wants argument 2, which does not exist.
  const std::vector<TCase> missing = {
      {u"%d %d", {1}, nullptr}, {u"%2:d", {1, 2}, nullptr}, {u"%*d", {5}, nullptr},
      {u"%s", {}, nullptr},     {u"%1:s%s", {u"a", u"b"}, nullptr},
  };
  ExpectRaises(missing, u"No argument for format '", u"'");
  EXPECT_EQ(Format(u"%1024d", {1}, kPlain).size(), 1024u);  // the widest that is allowed
}

}  // namespace
