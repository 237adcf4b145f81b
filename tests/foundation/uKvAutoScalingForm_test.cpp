/*
 * Checks with a form that only records its id that a changed factor calls ApplyScale on the live
 * forms, oldest first, and that an unchanged factor calls nothing.
 */
#include "uKvAutoScalingForm.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<int> gScaled;

class TRecordingForm : public TKvAutoScalingForm {
 public:
  explicit TRecordingForm(int aId) : fId(aId) {}
  void ApplyScale() override { gScaled.push_back(fId); }

 private:
  int fId;
};
}  // namespace

TEST(AutoScaleFactor, NewFactorRescalesLiveFormsInCreationOrderAndSameFactorDoesNothing) {
  gScaled.clear();
  EXPECT_EQ(AutoScaleFactor(), 1.0f);
  SetAutoScaleFactor(1.5f);  // no form yet: only stored
  EXPECT_EQ(AutoScaleFactor(), 1.5f);
  EXPECT_TRUE(gScaled.empty());
  {
    TRecordingForm first(1);
    TRecordingForm second(2);
    EXPECT_EQ(AutoScalingForms().size(), 2u);
    SetAutoScaleFactor(1.25f);
    EXPECT_EQ(gScaled, (std::vector<int>{1, 2}));
    SetAutoScaleFactor(1.25f);
    EXPECT_EQ(gScaled.size(), 2u);
  }
  EXPECT_TRUE(AutoScalingForms().empty());
  // Puts the global factor back for later tests; with no form left, nothing is recorded.
  SetAutoScaleFactor(1.0f);
  EXPECT_EQ(gScaled.size(), 2u);
}
