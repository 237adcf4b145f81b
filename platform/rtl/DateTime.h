#pragma once
// Date-time values as the day count from 1899-12-30 (the fraction is the time of day;
// for negative values the fraction still counts forward from midnight).
#include <cstdint>

using TDateTime = double;

struct TDateTimeParts {
  int32_t Year, Month, Day, Hour, Minute, Second, MilliSecond;
};

// Valid for years 1 to 9999.
bool TryEncodeDate(int32_t aYear, int32_t aMonth, int32_t aDay, TDateTime& aDate);
// Valid for hours 0-23, minutes and seconds 0-59, milliseconds 0-999.
bool TryEncodeTime(int32_t aHour, int32_t aMinute, int32_t aSecond, int32_t aMilliSecond, TDateTime& aTime);
bool IsLeapYear(int32_t aYear);
// Splits a value rounded to the millisecond; false (and all parts 0) for a value
// outside the years 1 to 9999 or not a number.
bool TryDecodeDateTime(TDateTime aValue, TDateTimeParts& aParts);

constexpr double MSecsPerDay = 86400000.0;

// The local date and time now.
TDateTime Now();
