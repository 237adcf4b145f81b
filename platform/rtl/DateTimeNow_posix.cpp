/*
 * Builds the local date and time from the system clock, to the millisecond.
 */
#include <sys/time.h>

#include <ctime>

#include "DateTime.h"

TDateTime Now() {
  timeval now{};
  gettimeofday(&now, nullptr);
  const time_t seconds = now.tv_sec;
  tm local{};
  localtime_r(&seconds, &local);
  TDateTime date = 0, time = 0;
  TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date);
  // A leap second gives 60, which TryEncodeTime would reject, leaving the time at 0.
  TryEncodeTime(local.tm_hour, local.tm_min, local.tm_sec < 60 ? local.tm_sec : 59,
                static_cast<int32_t>(now.tv_usec / 1000), time);
  return date + time;
}
