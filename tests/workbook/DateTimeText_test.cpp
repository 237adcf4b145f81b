#include "DateTimeText.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rtl/FormatSettings.h"

namespace {

TDateTime Date(int y, int m, int d) {
  TDateTime result = 0;
  EXPECT_TRUE(TryEncodeDate(y, m, d, result));
  return result;
}

TEST(DateTimeText, ValuesToText) {
  struct Case {
    TDateTime value;
    const char16_t* dateTime;
    const char16_t* date;
    const char16_t* time;
    const char16_t* totalHours;
  };
  const Case cases[] = {
      {0, u"0000-00-00 00:00:00", u"0000-00-00", u"00:00:00", u"00:00:00"},
      {1, u"1899-12-31 00:00:00", u"1899-12-31", u"00:00:00", u"24:0:0"},
      {45000.75, u"2023-03-15 18:00:00", u"2023-03-15", u"18:00:00", u"1080018:0:0"},
      {0.5 + 1.0 / 86400 * 61, u"1899-12-30 12:01:01", u"1899-12-30", u"12:01:01", u"12:1:1"},
      {1.25, u"1899-12-31 06:00:00", u"1899-12-31", u"06:00:00", u"30:0:0"},
      {-1.25, u"1899-12-29 06:00:00", u"1899-12-29", u"06:00:00", u"-30:0:0"},
      {2958465.9999999, u"9999-12-31 23:59:59", u"9999-12-31", u"23:59:59", u"71003183:59:59"},
      {1e12, u"0000-00-00 00:00:00", u"0000-00-00", u"00:00:00", u"00:00:00"},
      {NAN, u"0000-00-00 00:00:00", u"0000-00-00", u"00:00:00", u"00:00:00"},
      {-INFINITY, u"0000-00-00 00:00:00", u"0000-00-00", u"00:00:00", u"00:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateTimeToText(c.value), c.dateTime) << c.value;
    EXPECT_EQ(DateToText(c.value), c.date) << c.value;
    EXPECT_EQ(TimeToText(c.value), c.time) << c.value;
    EXPECT_EQ(TimeTotalHoursToText(c.value), c.totalHours) << c.value;
  }
}

TEST(DateTimeText, TextToValues) {
  EXPECT_DOUBLE_EQ(TextToDateTime(u"2023-03-15 18:00:00"), 45000.75);
  EXPECT_DOUBLE_EQ(TextToDateTime(u"1899-12-29 06:00:00"), -1.25);
  EXPECT_DOUBLE_EQ(TextToDate(u"2023-03-15"), 45000);
  EXPECT_DOUBLE_EQ(TextToTime(u"18:00:00"), 0.75);
  EXPECT_DOUBLE_EQ(TextToTime(u"30:00:00"), 1.25);  // hours are not limited
  // Impossible dates and times give the default.
  for (const char16_t* text : {u"2023-02-29 00:00:00", u"2023-13-01 00:00:00", u"2023-01-01 24:00:00",
                               u"0000-00-00 00:00:00", u"garbage", u""}) {
    EXPECT_EQ(TextToDateTime(text, -5), -5) << StringToUtf8(text);
  }
  EXPECT_EQ(TextToDate(u"2024-02-30", -5), -5);
  EXPECT_DOUBLE_EQ(TextToDate(u"2024-02-29"), Date(2024, 2, 29));
  for (const char16_t* text : {u"10:60:00", u"10:00:60", u"-1:00:00", u"10:-5:00"}) EXPECT_EQ(TextToTime(text), 0) << StringToUtf8(text);
  // A round trip through the texts.
  for (TDateTime v : {Date(2000, 2, 29) + 0.5, Date(1900, 3, 1), Date(1, 1, 1), Date(9999, 12, 31)})
    EXPECT_DOUBLE_EQ(TextToDateTime(DateTimeToText(v)), v);
}

TEST(DateTimeText, ExpandingKeywordFormats) {
  const TSystemDateTimeFormats system = SystemDateTimeFormats();
  auto expanded = [](String aFormat) {
    for (auto& c : aFormat)
      if (c == u'n' || c == u'N') c = u'm';
    String result;
    for (size_t i = 0; i < aFormat.size(); ++i) {
      if (aFormat.compare(i, 4, u"ampm") == 0 || aFormat.compare(i, 4, u"AMPM") == 0) {
        result += u"am/pm";
        i += 3;
      } else {
        result += aFormat[i];
      }
    }
    return result;
  };
  EXPECT_EQ(ExpandDateTimeFormat(u"%sysdate%"), expanded(system.ShortDateFormat));
  EXPECT_EQ(ExpandDateTimeFormat(u"%SysTime%"), expanded(system.LongTimeFormat));
  EXPECT_EQ(ExpandDateTimeFormat(u"%systimews%"), expanded(system.ShortTimeFormat));
  EXPECT_EQ(ExpandDateTimeFormat(u"%sysdatetime%"), expanded(system.ShortDateFormat + u" " + system.LongTimeFormat));
  EXPECT_EQ(ExpandDateTimeFormat(u"%sysdatetimews%"),
            expanded(system.ShortDateFormat + u" " + system.ShortTimeFormat));
  // Other texts stay as given, n and all.
  EXPECT_EQ(ExpandDateTimeFormat(u"dd.mm.yyyy hh:nn"), u"dd.mm.yyyy hh:nn");
  EXPECT_EQ(ExpandDateTimeFormat(u"%unknown%"), u"%unknown%");
  EXPECT_EQ(ExpandDateTimeFormat(u""), u"");
}

#ifndef _WIN32
TEST(DateTimeText, TheNativeBuildAnswersFixedFormats) {
  EXPECT_EQ(ExpandDateTimeFormat(u"%sysdatetime%"), u"dd.mm.yyyy hh:mm:ss");
  EXPECT_EQ(ExpandDateTimeFormat(u"%systimews%"), u"hh:mm");
}
#endif

}  // namespace
