/*
 * Checks the conversions between calendar dates, clock times and TDateTime, a count of days whose
 * fraction is the time of day. Encoding and decoding are held against the same fixed day numbers,
 * and Now against the C library's clock.
 */
#include "rtl/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace {

TEST(DateTime, EncodesAndDecodesDayNumbers) {
  struct Case {
    int y, m, d;
    double days;
  };
  // Day 0 is 1899-12-30 and earlier dates are negative. 1900-03-01 is 61: 1 January is day 2, plus
  // 31 and 28 days, as 1900 has no 29 February.
  const Case cases[] = {{1899, 12, 30, 0},  {1899, 12, 31, 1},   {1900, 3, 1, 61},       {2023, 3, 15, 45000},
                        {1, 1, 1, -693593}, {9999, 12, 31, 2958465}, {2000, 2, 29, 36585}, {1899, 12, 29, -1}};
  for (const auto& c : cases) {
    TDateTime date;
    ASSERT_TRUE(TryEncodeDate(c.y, c.m, c.d, date));
    EXPECT_EQ(date, c.days);
    TDateTimeParts p;
    ASSERT_TRUE(TryDecodeDateTime(c.days, p));
    EXPECT_EQ(p.Year, c.y);
    EXPECT_EQ(p.Month, c.m);
    EXPECT_EQ(p.Day, c.d);
  }
  TDateTime date;
  for (auto [y, m, d] : {std::tuple{2023, 2, 29}, std::tuple{1900, 2, 29}, std::tuple{0, 1, 1},
                         std::tuple{10000, 1, 1}, std::tuple{2023, 0, 1}, std::tuple{2023, 4, 31}})
    EXPECT_FALSE(TryEncodeDate(y, m, d, date)) << y << "-" << m << "-" << d;
}

TEST(DateTime, TimesRoundToTheMillisecond) {
  TDateTime time;
  ASSERT_TRUE(TryEncodeTime(18, 30, 15, 500, time));
  TDateTimeParts p;
  ASSERT_TRUE(TryDecodeDateTime(1 + time, p));
  EXPECT_EQ(p.Hour, 18);
  EXPECT_EQ(p.Minute, 30);
  EXPECT_EQ(p.Second, 15);
  EXPECT_EQ(p.MilliSecond, 500);
  EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, time));
  EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0, time));
  ASSERT_TRUE(TryDecodeDateTime(0.99999999999, p));  // rounds up into the next day
  // Day 0 is the 30th, so the carry gives the 31st at hour 0.
  EXPECT_EQ(p.Day, 31);
  EXPECT_EQ(p.Hour, 0);
  for (double bad : {double(NAN), double(INFINITY), -1e9, 3e6}) EXPECT_FALSE(TryDecodeDateTime(bad, p)) << bad;
}

}  // namespace

TEST(DateTime, NowIsTheLocalDateAndTimeOfTheClock) {
  // The C library's local time, to the second, before and after: Now lies between them.
  const auto localNow = [] {
    const time_t seconds = time(nullptr);
    const tm local = *localtime(&seconds);
    TDateTime date = 0, time = 0;
    // tm_year counts from 1900 and tm_mon from 0.
    TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date);
    TryEncodeTime(local.tm_hour, local.tm_min, local.tm_sec < 60 ? local.tm_sec : 59, 0, time);
    return date + time;
  };
  const TDateTime before = localNow();
  const TDateTime now = Now();
  const TDateTime after = localNow();
  constexpr double second = 1.0 / 86400.0;
  EXPECT_GE(now, before - second);
  // The C time is cut to whole seconds, so Now may lie almost a second past it.
  EXPECT_LE(now, after + second);
}
