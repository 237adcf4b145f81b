/*
 * Converts between calendar parts and a day count with a fraction, using integer arithmetic on
 * 400-year eras. Encoding checks its ranges first and leaves the output untouched on failure;
 * decoding clears the parts first, rounds to whole milliseconds and then splits days from time.
 * Both directions share one offset between 1970-based day numbers and the 1899-12-30 base.
 */
#include "DateTime.h"

#include <cmath>

namespace {

// The valid range of day numbers: 0001-01-01 to 9999-12-31 inclusive.
constexpr double MinDateTime = -693593.0;
constexpr double MaxDateTimeExclusive = 2958466.0;

int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // The year starts in March here, so the leap day comes last and January and February belong to
  // the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // March counts as month 0: 1 March gives 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;  // days since 1970-01-01
}

void CivilFromDays(int64_t z, int32_t& y, int32_t& m, int32_t& d) {
  z += 719468;
  // Division truncates toward zero, so negative days are shifted first to round the era down.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int32_t>(yoe + era * 400 + (m <= 2));
}

// 1899-12-30 counted from 1970-01-01.
const int64_t BaseFromEpoch = DaysFromCivil(1899, 12, 30);

}  // namespace

bool IsLeapYear(int32_t aYear) { return aYear % 4 == 0 && (aYear % 100 != 0 || aYear % 400 == 0); }

bool TryEncodeDate(int32_t aYear, int32_t aMonth, int32_t aDay, TDateTime& aDate) {
  static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (aYear < 1 || aYear > 9999 || aMonth < 1 || aMonth > 12 || aDay < 1) return false;
  int32_t days = kDays[aMonth - 1] + (aMonth == 2 && IsLeapYear(aYear) ? 1 : 0);
  if (aDay > days) return false;
  // 1900-01-01 becomes 2.
  aDate = static_cast<double>(DaysFromCivil(aYear, aMonth, aDay) - BaseFromEpoch);
  return true;
}

bool TryEncodeTime(int32_t aHour, int32_t aMinute, int32_t aSecond, int32_t aMilliSecond, TDateTime& aTime) {
  if (aHour < 0 || aHour > 23 || aMinute < 0 || aMinute > 59 || aSecond < 0 || aSecond > 59 ||
      aMilliSecond < 0 || aMilliSecond > 999)
    return false;
  aTime = (aHour * 3600000.0 + aMinute * 60000.0 + aSecond * 1000.0 + aMilliSecond) / MSecsPerDay;
  return true;
}

bool TryDecodeDateTime(TDateTime aValue, TDateTimeParts& aParts) {
  aParts = {};
  // Written as a negated test so that NaN, which fails every comparison, is rejected too.
  if (!(aValue >= MinDateTime && aValue < MaxDateTimeExclusive)) return false;
  // Whole milliseconds of the magnitude, as the time stamp of the value counts them.
  const int64_t total = static_cast<int64_t>(std::nearbyint(std::fabs(aValue) * MSecsPerDay));
  int64_t days = total / 86400000;
  int64_t ms = total % 86400000;
  // Only the day takes the sign: -1.25 is 108000000 ms, which gives day -1 at 06:00.
  if (aValue < 0) days = -days;
  // Rounding can carry a value just below the upper limit into the next day, so the range is
  // checked again.
  if (days < MinDateTime || days >= MaxDateTimeExclusive) return false;
  CivilFromDays(days + BaseFromEpoch, aParts.Year, aParts.Month, aParts.Day);
  aParts.Hour = static_cast<int32_t>(ms / 3600000);
  aParts.Minute = static_cast<int32_t>(ms / 60000 % 60);
  aParts.Second = static_cast<int32_t>(ms / 1000 % 60);
  aParts.MilliSecond = static_cast<int32_t>(ms % 1000);
  return true;
}
