#pragma once
// Time measured with the high-resolution performance counter, and sleeping by it.
#include <cstdint>

#include "rtl/Exception.h"

class EKvTimeStamp : public Exception { using Exception::Exception; };

// Learns the counter's frequency and sets the conversion factors from it; when the
// frequency cannot be learned the failure goes to the log and every factor is 0.
// Part of the module's start-up.
void InitTimeStampFactors();
// Sets the factors for a counter of aFrequency ticks per second; 0 (no counter) sets
// them all to 0.
void SetTimeStampFrequency(int64_t aFrequency);

class TKvTimeStamp {
 public:
  explicit TKvTimeStamp(bool aUpdate);  // the counter now, or empty
  TKvTimeStamp(const TKvTimeStamp& aOther) : theValue(aOther.Value()) {}
  TKvTimeStamp& operator=(const TKvTimeStamp& aOther) = delete;
  void Assign(const TKvTimeStamp& aOther) { SetValue(aOther.Value()); }

  int64_t Value() const;  // counter ticks; 0 is empty
  void SetValue(int64_t aValue);

  int Compare(const TKvTimeStamp& aOther) const;  // -1, 0 or 1
  bool IsEmpty() const { return Value() == 0; }
  void Update();
  // Moves the stamp by aValue seconds; without a counter (factors 0) it stays.
  void AddSeconds(double aValue);

  // This stamp less aOther (later stamps give positive differences).
  int32_t GetDiffFromUs(const TKvTimeStamp& aOther) const;
  int32_t GetDiffFromMs(const TKvTimeStamp& aOther) const;
  double GetDiffFromS(const TKvTimeStamp& aOther) const;
  // The counter now less this stamp.
  int32_t GetDiffFromNowUs() const;
  int32_t GetDiffFromNowMs() const;
  double GetDiffFromNowS() const;

  // The performance counter; raises EKvTimeStamp when it cannot be read.
  static int64_t GetTimeStamp();
  static void SleepUs(int64_t aValue) { SleepS(static_cast<double>(aValue) * 1e-6); }
  static void SleepMs(int64_t aValue) { SleepS(static_cast<double>(aValue) * 0.001); }
  static void SleepS(double aValue);  // a negative time sleeps not at all
  static void SleepTo(const TKvTimeStamp& aValue);  // until the counter reaches aValue

 private:
  alignas(8) int64_t theValue;
};

// What the platform gives: the counter, its frequency (ticks per second), the calling
// thread's last error number, and sleeping.
bool KvQueryPerformanceCounter(int64_t& aValue);
bool KvQueryPerformanceFrequency(int64_t& aFrequency);
uint32_t KvLastErrorNumber();
void KvSleepMilliseconds(uint32_t aMilliseconds);
