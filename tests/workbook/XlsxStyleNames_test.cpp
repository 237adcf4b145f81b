/*
 * Checks the lookups that turn the names and numbers of XLSX cell formats into the export enums.
 * Each lookup is a plain function of its argument, so the tests are tables of input and expected
 * result, including values that no format defines.
 */
#include "XLSXStyleNames.h"

#include <gtest/gtest.h>

namespace {

TEST(XlsxStyleNames, BorderStyles) {
  // An empty or unknown name gives ebNone, the same as "none", and raises nothing.
  const struct {
    std::u16string_view Name;
    TCellBorderStyle Expected;
  } cases[] = {
      {u"hair", ebHair},
      {u"thin", ebThin},
      {u"thick", ebThick},
      {u"double", ebDouble},
      {u"dashed", ebDashed},
      {u"medium", ebMedium},
      {u"dotted", ebDotted},
      {u"dashDot", ebDashDotted},
      {u"dashDotDot", ebDashDotDotted},
      {u"mediumDashed", ebMediumDashed},
      {u"slantDashDot", ebSlantedDashDotted},
      {u"mediumDashDot", ebMediumDashDotted},
      {u"mediumDashDotDot", ebMediumDashDotDotted},
      {u"none", ebNone},
      {u"", ebNone},
      {u"bogus", ebNone},
  };
  for (const auto& c : cases) EXPECT_EQ(BorderStyleFromName(c.Name), c.Expected) << StringToUtf8(c.Name);
}

TEST(XlsxStyleNames, Alignments) {
  EXPECT_EQ(HAlignmentFromName(u"left"), cahLeft);
  EXPECT_EQ(HAlignmentFromName(u"center"), cahCenter);
  EXPECT_EQ(HAlignmentFromName(u"centerContinuous"), cahCenterContinuous);
  EXPECT_EQ(HAlignmentFromName(u"right"), cahRight);
  EXPECT_EQ(HAlignmentFromName(u"fill"), cahFilled);
  EXPECT_EQ(HAlignmentFromName(u"justify"), cahJustify);
  EXPECT_EQ(HAlignmentFromName(u"distributed"), cahDistributed);
  // "general" is a name of its own that leaves the alignment automatic; for the vertical one an
  // empty name does so.
  EXPECT_EQ(HAlignmentFromName(u"general"), cahAuto);
  EXPECT_EQ(VAlignmentFromName(u"top"), cavTop);
  EXPECT_EQ(VAlignmentFromName(u"center"), cavCenter);
  EXPECT_EQ(VAlignmentFromName(u"bottom"), cavBottom);
  EXPECT_EQ(VAlignmentFromName(u"justify"), cavJustify);
  EXPECT_EQ(VAlignmentFromName(u"distributed"), cavDistributed);
  EXPECT_EQ(VAlignmentFromName(u""), cavAuto);
}

TEST(XlsxStyleNames, TextRotation) {
  // Values up to 90 are the angle itself, and 91 to 180 turn the other way as 90 minus the value:
  // 135 gives -45 and 180 gives -90. 255 is no angle but stacked text, from top to bottom. Values
  // outside these, such as 181 and -5, give no rotation.
  const struct {
    int32_t Value;
    TExportFlowOrientation Orientation;
    int32_t Rotation;
  } cases[] = {
      {0, efoLeftToRight, 0},   {45, efoLeftToRight, 45},  {90, efoLeftToRight, 90},   {91, efoLeftToRight, -1},
      {135, efoLeftToRight, -45}, {180, efoLeftToRight, -90}, {181, efoLeftToRight, 0}, {255, efoTopToBottom, 0},
      {-5, efoLeftToRight, 0},
  };
  for (const auto& c : cases) {
    const TTextRotation r = TextRotationFromXLSX(c.Value);
    EXPECT_EQ(r.Orientation, c.Orientation) << c.Value;
    EXPECT_EQ(r.Rotation, c.Rotation) << c.Value;
  }
}

}  // namespace
