#include "uKvTimeStamp.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string>

#include "uKvApplicationInfo.h"

namespace {
int64_t gPicosecondsPerTick = 0;
double gMicrosecondsPerTick = 0;
double gMillisecondsPerTick = 0;
double gSecondsPerTick = 0;

// Halves to even; beyond the type's range the nearest end of it, NaN 0.
template <typename T>
T RoundClamped(double aValue) {
  const double rounded = std::nearbyint(aValue);
  if (!(rounded == rounded)) return 0;
  if (rounded <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (rounded >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(rounded);
}

// Tick differences wrap instead of overflowing, as the counter's own arithmetic does.
double TickDifference(int64_t aLater, int64_t aEarlier) {
  return static_cast<double>(static_cast<int64_t>(static_cast<uint64_t>(aLater) - static_cast<uint64_t>(aEarlier)));
}
}  // namespace

void SetTimeStampFrequency(int64_t aFrequency) {
  gPicosecondsPerTick = aFrequency > 0 ? RoundClamped<int64_t>(1e12 / static_cast<double>(aFrequency)) : 0;
  gMicrosecondsPerTick = static_cast<double>(gPicosecondsPerTick) / 1e6;
  gMillisecondsPerTick = static_cast<double>(gPicosecondsPerTick) / 1e9;
  gSecondsPerTick = static_cast<double>(gPicosecondsPerTick) / 1e12;
}

void InitTimeStampFactors() {
  int64_t frequency = 0;
  if (!KvQueryPerformanceFrequency(frequency)) {
    frequency = 0;
    if (KvApplicationInfo) KvApplicationInfo->Log().Error(u"QueryPerformanceFrequency failed!");
  }
  SetTimeStampFrequency(frequency);
}

TKvTimeStamp::TKvTimeStamp(bool aUpdate) : theValue(0) {
  if (aUpdate) Update();
}

int64_t TKvTimeStamp::Value() const {
  return std::atomic_ref<int64_t>(const_cast<int64_t&>(theValue)).load();
}

void TKvTimeStamp::SetValue(int64_t aValue) { std::atomic_ref<int64_t>(theValue).exchange(aValue); }

int TKvTimeStamp::Compare(const TKvTimeStamp& aOther) const {
  const int64_t mine = Value(), other = aOther.Value();
  return mine < other ? -1 : mine > other ? 1 : 0;
}

void TKvTimeStamp::Update() { SetValue(GetTimeStamp()); }

void TKvTimeStamp::AddSeconds(double aValue) {
  if (gSecondsPerTick == 0) return;  // no counter: there is no tick to count
  const int64_t ticks = RoundClamped<int64_t>(aValue / gSecondsPerTick);
  SetValue(static_cast<int64_t>(static_cast<uint64_t>(Value()) + static_cast<uint64_t>(ticks)));
}

int32_t TKvTimeStamp::GetDiffFromUs(const TKvTimeStamp& aOther) const {
  return RoundClamped<int32_t>(TickDifference(Value(), aOther.Value()) * gMicrosecondsPerTick);
}

int32_t TKvTimeStamp::GetDiffFromMs(const TKvTimeStamp& aOther) const {
  return RoundClamped<int32_t>(TickDifference(Value(), aOther.Value()) * gMillisecondsPerTick);
}

double TKvTimeStamp::GetDiffFromS(const TKvTimeStamp& aOther) const {
  return TickDifference(Value(), aOther.Value()) * gSecondsPerTick;
}

int32_t TKvTimeStamp::GetDiffFromNowUs() const {
  return RoundClamped<int32_t>(TickDifference(GetTimeStamp(), Value()) * gMicrosecondsPerTick);
}

int32_t TKvTimeStamp::GetDiffFromNowMs() const {
  return RoundClamped<int32_t>(TickDifference(GetTimeStamp(), Value()) * gMillisecondsPerTick);
}

double TKvTimeStamp::GetDiffFromNowS() const { return TickDifference(GetTimeStamp(), Value()) * gSecondsPerTick; }

int64_t TKvTimeStamp::GetTimeStamp() {
  int64_t value = 0;
  if (!KvQueryPerformanceCounter(value)) {
    throw EKvTimeStamp(u"Failed to query performance counter (errno: " +
                       AsciiToString(std::to_string(KvLastErrorNumber())) + u")");
  }
  return value;
}

void TKvTimeStamp::SleepS(double aValue) {
  // Below the sleep call's "forever" value: a long sleep still ends.
  const int64_t milliseconds = RoundClamped<int64_t>(aValue * 1000);
  if (milliseconds <= 0) return;
  KvSleepMilliseconds(static_cast<uint32_t>(std::min<int64_t>(milliseconds, 0xFFFFFFFE)));
}

void TKvTimeStamp::SleepTo(const TKvTimeStamp& aValue) {
  const int64_t now = GetTimeStamp();
  if (now < aValue.Value()) SleepS(TickDifference(aValue.Value(), now) * gSecondsPerTick);
}
