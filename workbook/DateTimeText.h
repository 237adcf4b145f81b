#pragma once
// The ISO-like date and time texts of the date cells, and the expansion of the
// date and time format keywords ("%sysdate%" and its kin) into the user's formats.
#include "rtl/DateTime.h"
#include "rtl/RtlString.h"

// "yyyy-mm-dd hh:nn:ss"; a zero value, and one outside the years 1 to 9999, give
// "0000-00-00 00:00:00".
String DateTimeToText(TDateTime aValue);
// "yyyy-mm-dd"; "0000-00-00" likewise.
String DateToText(TDateTime aValue);
// "hh:nn:ss" of the time of day; "00:00:00" likewise.
String TimeToText(TDateTime aValue);
// Whole hours (days x 24 plus hours), minutes and seconds, unpadded ("30:5:0");
// "00:00:00" for a zero value.
String TimeTotalHoursToText(TDateTime aValue);

// By character positions: year 1-4, month 6-7, day 9-10, hour 12-13, minute 15-16,
// second 18-19; an impossible date or time gives the default.
TDateTime TextToDateTime(std::u16string_view aText, TDateTime aDefault = 0.0);
TDateTime TextToDate(std::u16string_view aText, TDateTime aDefault = 0.0);
// Hours 1-2, minutes 4-5, seconds 7-8 as a fraction of a day; minutes or seconds of
// 60 or more, or a negative part, give 0.
TDateTime TextToTime(std::u16string_view aText);

// Keyword formats become the user's formats ("%sysdate%": short date, "%systime%":
// long time, "%sysdatetime%", "%sysdatetimews%", "%systimews%"), with n turned into m
// and ampm into am/pm; any other text is answered as given.
String ExpandDateTimeFormat(const String& aFormat);

inline constexpr char16_t EXPORT_SYS_DATE[] = u"%sysdate%";
inline constexpr char16_t EXPORT_SYS_TIME[] = u"%systime%";
inline constexpr char16_t EXPORT_SYS_DATETIME[] = u"%sysdatetime%";
inline constexpr char16_t EXPORT_SYS_DATETIME_WS[] = u"%sysdatetimews%";
inline constexpr char16_t EXPORT_SYS_TIME_WS[] = u"%systimews%";
