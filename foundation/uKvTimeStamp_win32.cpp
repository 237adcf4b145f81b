#include <windows.h>

#include "uKvTimeStamp.h"

bool KvQueryPerformanceCounter(int64_t& aValue) {
  LARGE_INTEGER value;
  if (!QueryPerformanceCounter(&value)) return false;
  aValue = value.QuadPart;
  return true;
}

bool KvQueryPerformanceFrequency(int64_t& aFrequency) {
  LARGE_INTEGER frequency;
  if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0) return false;
  aFrequency = frequency.QuadPart;
  return true;
}

uint32_t KvLastErrorNumber() { return GetLastError(); }

void KvSleepMilliseconds(uint32_t aMilliseconds) { Sleep(aMilliseconds); }
