/*
 * Checks the global text measuring service: the fixed version that computes sizes from the font
 * size alone, and a custom one with a member left out. Results of the fixed version stay at least
 * 1 wide and 2 high for sizes of 0 or less.
 */
#include "ExportTextMeasure.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportTextMeasure, TheFixedStandInAnswersFromTheSize) {
  SetExportTextMeasuring(FixedTextMeasuring());
  struct Case {
    int32_t size;
    int32_t digit, height;
  };
  for (const auto& c : {Case{10, 7, 15}, Case{11, 8, 17}, Case{28, 21, 43}, Case{0, 1, 2}, Case{-5, 1, 2},
                        Case{2147483647, 300, 627}}) {
    TExportFont font(u"Arial", clBlack, {}, c.size);
    EXPECT_EQ(ExportDigitWidth(font), c.digit) << c.size;
    const TExportTextSize extent = ExportTextExtent(u"abcd", font);
    // Width is the character count times the digit width: 4 * 7 = 28 at size 10.
    EXPECT_EQ(extent.Width, 4 * c.digit) << c.size;
    EXPECT_EQ(extent.Height, c.height) << c.size;
  }
}

TEST(ExportTextMeasure, AnInstalledServiceAnswersAndNilMembersFallBack) {
  SetExportTextMeasuring({nullptr, [](const String& t, const TExportFont&) {
                            return TExportTextSize{static_cast<int32_t>(t.size()), 99};
                          }});
  TExportFont font;
  EXPECT_EQ(ExportTextExtent(u"ab", font).Height, 99);
  EXPECT_EQ(ExportDigitWidth(font), 7);
  // The service outlives the test, so the fixed one is put back.
  SetExportTextMeasuring(FixedTextMeasuring());
  EXPECT_EQ(ExportTextExtent(u"ab", font).Height, 15);
}

}  // namespace
