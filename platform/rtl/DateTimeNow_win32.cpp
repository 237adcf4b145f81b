/*
 * Reads the local clock and adds its encoded date and time of day.
 */
#include <windows.h>

#include "DateTime.h"

TDateTime Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  TDateTime date = 0, time = 0;
  TryEncodeDate(now.wYear, now.wMonth, now.wDay, date);
  TryEncodeTime(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds, time);
  return date + time;
}
