/*
 * Tests time stamps as signed 64-bit counter values: their order, their differences in seconds,
 * milliseconds and microseconds, and their behaviour at the limits. Conversions depend on factors
 * shared by all stamps, which SetTimeStampFrequency replaces. The fixture therefore recomputes
 * them before and after each test, and tests that need exact ticks choose their own frequency
 * first.
 */
#include "uKvTimeStamp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {
class TimeStamp : public ::testing::Test {
 protected:
  void SetUp() override { InitTimeStampFactors(); }
  void TearDown() override { InitTimeStampFactors(); }

  static TKvTimeStamp At(int64_t aValue) {
    TKvTimeStamp stamp(false);
    stamp.SetValue(aValue);
    return stamp;
  }
};

TEST_F(TimeStamp, EmptyOrTakenFromTheCounterWhichNeverRunsBackwards) {
  EXPECT_TRUE(TKvTimeStamp(false).IsEmpty());
  const TKvTimeStamp first(true);
  EXPECT_FALSE(first.IsEmpty());
  TKvTimeStamp second(false);
  second.Update();
  // Two readings may fall on the same tick, so equality is allowed.
  EXPECT_GE(second.Compare(first), 0);
  EXPECT_GE(first.GetDiffFromNowUs(), 0);
}

TEST_F(TimeStamp, CompareIsSignedAndCopiesTakeTheValue) {
  struct TCase {
    int64_t a, b;
    int expected;
  };
  // The pairs at the ends of the range would give the wrong sign if Compare subtracted: INT64_MIN
  // - INT64_MAX does not fit in 64 bits.
  const TCase cases[] = {{5, 7, -1}, {7, 5, 1}, {7, 7, 0}, {-3, 2, -1}, {INT64_MIN, INT64_MAX, -1}, {INT64_MAX, -1, 1}};
  for (const TCase& c : cases) EXPECT_EQ(At(c.a).Compare(At(c.b)), c.expected) << c.a << " vs " << c.b;

  const TKvTimeStamp original = At(123456789012345);
  const TKvTimeStamp copy(original);
  EXPECT_EQ(copy.Value(), 123456789012345);
  TKvTimeStamp assigned(false);
  assigned.Assign(original);
  EXPECT_EQ(assigned.Compare(original), 0);
}

TEST_F(TimeStamp, DifferencesOfStampsOneAndAHalfSecondsApart) {
  const TKvTimeStamp start(true);
  TKvTimeStamp later(start);
  later.AddSeconds(1.5);
  EXPECT_EQ(later.GetDiffFromMs(start), 1500);
  EXPECT_EQ(later.GetDiffFromUs(start), 1500000);
  EXPECT_DOUBLE_EQ(later.GetDiffFromS(start), 1.5);
  EXPECT_EQ(start.GetDiffFromMs(later), -1500);
  later.AddSeconds(-1.5);
  EXPECT_EQ(later.Compare(start), 0);
}

TEST_F(TimeStamp, DifferencesRoundHalvesToEven) {
  SetTimeStampFrequency(1000000);  // one tick is a microsecond
  const TKvTimeStamp start = At(1000);
  // 2500 ticks are 2.5 ms and become 2, while 3500 are 3.5 ms and become 4. One tick either side
  // of 3500 shows that ordinary rounding applies off the half.
  EXPECT_EQ(At(1000 + 2500).GetDiffFromMs(start), 2);
  EXPECT_EQ(At(1000 + 3500).GetDiffFromMs(start), 4);
  EXPECT_EQ(At(1000 + 3501).GetDiffFromMs(start), 4);
  EXPECT_EQ(At(1000 + 3499).GetDiffFromMs(start), 3);
}

TEST_F(TimeStamp, DifferencesBeyondAnIntegerAnswerItsLimitInsteadOfWrapping) {
  const TKvTimeStamp start(true);
  TKvTimeStamp hourLater(start);
  hourLater.AddSeconds(3600);  // 3.6e9 microseconds
  // The 32-bit result ends at 2147483647, below 3.6e9, so it stops there; the same hour in
  // milliseconds, 3600000, fits.
  EXPECT_EQ(hourLater.GetDiffFromUs(start), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(start.GetDiffFromUs(hourLater), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(hourLater.GetDiffFromMs(start), 3600000);
}

TEST_F(TimeStamp, WithoutACounterFrequencyEveryFactorIsZeroAndNothingDividesByIt) {
  SetTimeStampFrequency(0);
  TKvTimeStamp stamp = At(1000);
  // With a zero factor 1.5 seconds amount to no ticks, so the value stays at 1000.
  stamp.AddSeconds(1.5);
  EXPECT_EQ(stamp.Value(), 1000);
  EXPECT_EQ(At(5000).GetDiffFromMs(At(1000)), 0);
  EXPECT_EQ(At(5000).GetDiffFromUs(At(1000)), 0);
  EXPECT_EQ(At(5000).GetDiffFromS(At(1000)), 0);
  EXPECT_EQ(stamp.GetDiffFromNowMs(), 0);
  TKvTimeStamp::SleepTo(At(std::numeric_limits<int64_t>::max()));  // nothing to sleep by
}

TEST_F(TimeStamp, AddingAnEnormousTimeStaysWithinTheValueRange) {
  TKvTimeStamp stamp = At(0);
  // The product is far beyond 64 bits and must be limited before it is converted to an integer.
  stamp.AddSeconds(1e300);
  EXPECT_EQ(stamp.Value(), std::numeric_limits<int64_t>::max());
}
}  // namespace
