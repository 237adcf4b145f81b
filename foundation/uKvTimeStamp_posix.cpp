#include <cerrno>
#include <ctime>

#include "uKvTimeStamp.h"

// The monotonic clock in nanoseconds stands for the counter.
bool KvQueryPerformanceCounter(int64_t& aValue) {
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) return false;
  aValue = static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
  return true;
}

bool KvQueryPerformanceFrequency(int64_t& aFrequency) {
  aFrequency = 1000000000;
  return true;
}

uint32_t KvLastErrorNumber() { return static_cast<uint32_t>(errno); }

void KvSleepMilliseconds(uint32_t aMilliseconds) {
  timespec rest{static_cast<time_t>(aMilliseconds / 1000), static_cast<long>(aMilliseconds % 1000) * 1000000};
  while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
  }
}
