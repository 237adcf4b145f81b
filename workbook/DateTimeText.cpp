#include "DateTimeText.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "InvariantText.h"
#include "rtl/CharCase.h"
#include "rtl/FormatSettings.h"
#include "rtl/StringReplace.h"

namespace {

String Padded(const char* aFormat, int a, int b, int c) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, aFormat, a, b, c);
  return AsciiToString(buffer);
}

int32_t Field(std::u16string_view aText, size_t aFirst, size_t aLength) {
  if (aFirst >= aText.size()) return 0;
  return InvariantStrToInt(aText.substr(aFirst, aLength), 0);
}

}  // namespace

String DateTimeToText(TDateTime aValue) {
  TDateTimeParts p;
  if (aValue == 0.0 || !TryDecodeDateTime(aValue, p)) return u"0000-00-00 00:00:00";
  return Padded("%04d-%02d-%02d", p.Year, p.Month, p.Day) + u" " + Padded("%02d:%02d:%02d", p.Hour, p.Minute, p.Second);
}

String DateToText(TDateTime aValue) {
  TDateTimeParts p;
  if (aValue == 0.0 || !TryDecodeDateTime(aValue, p)) return u"0000-00-00";
  return Padded("%04d-%02d-%02d", p.Year, p.Month, p.Day);
}

String TimeToText(TDateTime aValue) {
  TDateTimeParts p;
  if (aValue == 0.0 || !TryDecodeDateTime(aValue, p)) return u"00:00:00";
  return Padded("%02d:%02d:%02d", p.Hour, p.Minute, p.Second);
}

String TimeTotalHoursToText(TDateTime aValue) {
  // Beyond some 100 million years of hours the count would not fit; such a value is
  // no duration.
  if (aValue == 0.0 || !(std::fabs(aValue) < 1e9)) return u"00:00:00";
  const int64_t ms = static_cast<int64_t>(std::nearbyint(std::fabs(aValue) * MSecsPerDay));
  const int64_t hours = ms / 3600000;
  const int minutes = static_cast<int>(ms / 60000 % 60);
  const int seconds = static_cast<int>(ms / 1000 % 60);
  String sign = aValue < 0 ? u"-" : u"";
  return sign + AsciiToString(std::to_string(hours)) + u":" + AsciiToString(std::to_string(minutes)) + u":" +
         AsciiToString(std::to_string(seconds));
}

TDateTime TextToDateTime(std::u16string_view aText, TDateTime aDefault) {
  TDateTime date, time;
  if (!TryEncodeDate(Field(aText, 0, 4), Field(aText, 5, 2), Field(aText, 8, 2), date) ||
      !TryEncodeTime(Field(aText, 11, 2), Field(aText, 14, 2), Field(aText, 17, 2), 0, time))
    return aDefault;
  return date < 0 ? date - time : date + time;
}

TDateTime TextToDate(std::u16string_view aText, TDateTime aDefault) {
  TDateTime date;
  return TryEncodeDate(Field(aText, 0, 4), Field(aText, 5, 2), Field(aText, 8, 2), date) ? date : aDefault;
}

TDateTime TextToTime(std::u16string_view aText) {
  const int32_t h = Field(aText, 0, 2), m = Field(aText, 3, 2), s = Field(aText, 6, 2);
  if (h < 0 || m < 0 || s < 0 || m >= 60 || s >= 60) return 0.0;
  return (h * 3600000.0 + m * 60000.0 + s * 1000.0) / MSecsPerDay;
}

String ExpandDateTimeFormat(const String& aFormat) {
  String lower = LowerCase(aFormat);
  if (lower.empty() || lower[0] != u'%') return aFormat;
  const TSystemDateTimeFormats system = SystemDateTimeFormats();
  String result;
  if (lower == EXPORT_SYS_DATE) result = system.ShortDateFormat;
  else if (lower == EXPORT_SYS_DATETIME) result = system.ShortDateFormat + u" " + system.LongTimeFormat;
  else if (lower == EXPORT_SYS_DATETIME_WS) result = system.ShortDateFormat + u" " + system.ShortTimeFormat;
  else if (lower == EXPORT_SYS_TIME) result = system.LongTimeFormat;
  else if (lower == EXPORT_SYS_TIME_WS) result = system.ShortTimeFormat;
  else return aFormat;
  result = ReplaceAllIgnoreCase(result, u"n", u"m");
  return ReplaceAllIgnoreCase(result, u"ampm", u"am/pm");
}
