/*
 * Checks by tables how text becomes floating point numbers, integers and booleans, and how numbers
 * and booleans become text. Text that cannot be converted raises no error: InvariantTryStrToFloat
 * answers false, and the other number readers answer the default they were given. Written numbers
 * are also read back and compared within a relative tolerance, since the text does not keep every
 * digit of a double.
 */
#include "InvariantText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(InvariantText, Numbers) {
  struct Case {
    const char16_t* text;
    bool ok;
    double value;
  };
  // Comma and point both serve as the decimal sign, so 1,000.5 has two of them and fails. Blanks
  // at either end, names of infinity and NaN, and exponents beyond the range of a double fail as
  // well.
  const Case cases[] = {
      {u"1,5", true, 1.5},      {u"1.5", true, 1.5},       {u" 1.5", false, 0},     {u"1.5 ", false, 0},
      {u"-2.25", true, -2.25},  {u"+3", true, 3},          {u"1e3", true, 1000},    {u"1.5E-2", true, 0.015},
      {u"2E+2", true, 200},     {u".5", true, 0.5},        {u"5.", true, 5},        {u"", false, 0},
      {u"abc", false, 0},       {u"1,000.5", false, 0},    {u"1e", false, 0},       {u"e5", false, 0},
      {u"NaN", false, 0},       {u"inf", false, 0},        {u"-INF", false, 0},     {u"0x10", false, 0},
      {u"1e400", false, 0},     {u"-1e400", false, 0},     {u"1e-400", false, 0},   {u"--1", false, 0},
      {u"12345678901234567890123456789012345678901234567890", true, 1.2345678901234568e49},
  };
  for (const auto& c : cases) {
    double value = -99;
    EXPECT_EQ(InvariantTryStrToFloat(c.text, value), c.ok) << StringToUtf8(c.text);
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << StringToUtf8(c.text);
    }
    EXPECT_DOUBLE_EQ(InvariantStrToFloat(c.text, 7.0), c.ok ? c.value : 7.0) << StringToUtf8(c.text);
  }
  EXPECT_EQ(InvariantStrToFloat(u"x"), 0.0);
  // A huge digit string is a value, not an overflow trap.
  EXPECT_TRUE(std::isfinite(InvariantStrToFloat(String(300, u'9'))));
  // 400 nines come to about 1e400, past the largest double of about 1.8e308, so the default is
  // answered; 300 nines still fit.
  EXPECT_EQ(InvariantStrToFloat(String(400, u'9'), -1), -1);
}

TEST(InvariantText, Integers) {
  struct Case {
    const char16_t* text;
    int32_t defaultValue;
    int32_t value;
  };
  // Fractions are rounded to the nearest integer and ties go to the even one: 2.6 gives 3, but 1,5
  // and 2.5 both give 2. 2147483648 is one past the largest int32_t and gives the default.
  const Case cases[] = {
      {u"", 0, 0},           {u"-1", 0, -1},          {u"abc", -1, -1},           {u"2.6", 0, 3},
      {u"1,5", 0, 2},        {u"2.5", 0, 2},          {u"-2.5", 0, -2},           {u"2147483647", 0, 2147483647},
      {u"-2147483648", 0, -2147483647 - 1},           {u"2147483648", -1, -1},    {u"1e10", -1, -1},
      {u"99999999999999999999", 5, 5},               {u"1e400", 4, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InvariantStrToInt(c.text, c.defaultValue), c.value) << StringToUtf8(c.text);
  EXPECT_EQ(InvariantStrToInt(u"12"), 12);
}

TEST(InvariantText, NumberText) {
  struct Case {
    double value;
    const char16_t* text;
  };
  // At most 15 significant digits are written, as 1.0 / 3 shows. 1e14 is still written plainly and
  // 1e15 with an exponent; on the small side 0.00001 stays plain and 1.5e-7 does not.
  const Case cases[] = {
      {0, u"0"},          {1.5, u"1.5"},          {-2.25, u"-2.25"},        {0.1, u"0.1"},
      {100, u"100"},      {1e14, u"100000000000000"}, {1e15, u"1E15"},      {1.5e20, u"1.5E20"},
      {0.00001, u"0.00001"}, {1.5e-7, u"1.5E-7"}, {1.0 / 3, u"0.333333333333333"},
      {123456789.125, u"123456789.125"}, {NAN, u"NAN"}, {INFINITY, u"INF"}, {-INFINITY, u"-INF"},
  };
  for (const auto& c : cases) EXPECT_EQ(InvariantFloatToStr(c.value), c.text) << c.value;
  // What is written reads back.
  for (double v : {0.1, 2.0 / 3, 1e-300, 1.5e300, -45.875}) {
    EXPECT_NEAR(InvariantStrToFloat(InvariantFloatToStr(v)), v, std::fabs(v) * 1e-14);
  }
}

TEST(InvariantText, Booleans) {
  struct Case {
    const char16_t* text;
    bool attribute;  // default False
    bool flagTrue;   // flag with default True
    bool flagFalse;  // flag with default False
  };
  // FlagBoolean knows true, 1, false and 0 in just this spelling and answers its default for the
  // other rows, which is why the last two columns differ for True, yes, t and 2. AttributeBoolean
  // also takes True and t as true.
  const Case cases[] = {
      {u"true", true, true, true},     {u"True", true, true, false},  {u"1", true, true, true},
      {u"0", false, false, false},     {u"false", false, false, false}, {u"yes", false, true, false},
      {u"t", true, true, false},       {u"2", false, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AttributeBoolean(c.text, false), c.attribute) << StringToUtf8(c.text);
    EXPECT_EQ(FlagBoolean(c.text, true), c.flagTrue) << StringToUtf8(c.text);
    EXPECT_EQ(FlagBoolean(c.text, false), c.flagFalse) << StringToUtf8(c.text);
  }
  EXPECT_TRUE(AttributeBoolean(u"", true));
  EXPECT_FALSE(AttributeBoolean(u"", false));
  EXPECT_TRUE(IsOne(u"1"));
  EXPECT_FALSE(IsOne(u"true"));
  EXPECT_FALSE(IsOne(u"01"));
  EXPECT_EQ(BooleanToText(true), u"1");
  EXPECT_EQ(BooleanToText(false), u"0");
}

}  // namespace
