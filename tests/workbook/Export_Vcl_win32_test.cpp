/*
 * Initializes the measuring module, checks that digit width grows with the font size and repeats
 * for an equal font, and that text extent grows with the text, then shuts the module down.
 */
#include "Export_Vcl.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportVclWin32, FontsAreMeasuredOnABitmapCanvas) {
  InitializeExportVcl();
  TExportFont small(u"Arial", clBlack, {}, 10);
  TExportFont large(u"Arial", clBlack, {}, 40);
  const int32_t smallWidth = ExportDigitWidth(small);
  EXPECT_GT(smallWidth, 3);
  EXPECT_LT(smallWidth, 20);
  EXPECT_GT(ExportDigitWidth(large), 2 * smallWidth);
  EXPECT_EQ(ExportDigitWidth(small), smallWidth);  // remembered
  const TExportTextSize one = ExportTextExtent(u"M", small);
  const TExportTextSize three = ExportTextExtent(u"MMM", small);
  EXPECT_GT(one.Height, 5);
  EXPECT_GT(three.Width, 2 * one.Width);
  FinalizeExportVcl();
}

}  // namespace
