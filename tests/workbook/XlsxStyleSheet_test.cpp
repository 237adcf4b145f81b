#include "XLSXStyleSheet.h"

#include <gtest/gtest.h>

#include "ColorText.h"
#include "ExportCellNumber.h"
#include "XmlPDOM.h"
#include "XlsxFixtures.h"
#include "Zip.h"

namespace {

class XlsxStyleSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    fArchive.OpenFile(Utf8ToString(XlsxFixturePath("handmade-styles.xlsx")), zmRead);
    TXMLDocument theme;
    std::unique_ptr<TCustomZipStream> part;
    uint32_t size = 0;
    ASSERT_TRUE(fArchive.ReadDecompressionStream(String(u"xl/theme/theme1.xml"), part, size));
    ASSERT_TRUE(theme.LoadFromStream(*part));
    fThemeColors.ReadThemeColors(*theme.Node());
    fStyles.ImportXLSX(fArchive, fThemeColors, fPalette);
  }

  TColor FillOf(int32_t aCellFormat) {
    TExportCellStyle style(&fWorkbook);
    fStyles.ReadStyle(aCellFormat, style, nullptr);
    return style.BGColor();
  }

  TXlsxDateFormats fFormats;
  TExportWorkbook fWorkbook;
  TZipArchive fArchive;
  TExporterXLSX_ThemeColors fThemeColors;
  TExporterXLSX_Palette fPalette;
  TExporterXLSX_StyleSheet fStyles{fWorkbook};
};

TEST_F(XlsxStyleSheet, FontsKeepTheirPositions) {
  TExportFontList& fonts = fWorkbook.Fonts();
  ASSERT_EQ(fonts.Count(), 6);
  EXPECT_EQ(fonts.GetI(1).Name(), u"\u5b8b\u4f53");
  EXPECT_EQ(fonts.GetI(1).Size(), 28);
  EXPECT_EQ(fonts.GetI(1).Style().Bold(), efsYes);
  EXPECT_EQ(fonts.GetI(1).Color(), RGBToColor(0, 0, 0));  // theme 1: the dark text colour
  const TExportFont& arial = fonts.GetI(2);
  EXPECT_EQ(arial.Style().Bold(), efsNo);
  EXPECT_EQ(arial.Style().Italic(), efsYes);
  EXPECT_EQ(arial.Style().StrikeOut(), efsNo);
  EXPECT_EQ(arial.Style().Underline(), efuDouble);
  EXPECT_EQ(arial.Style().Escapement(), efeNo);
  EXPECT_EQ(arial.Color(), RGBToColor(0, 255, 0));
  EXPECT_EQ(fonts.GetI(3).Style().Bold(), efsYes);
  EXPECT_EQ(fonts.GetI(3).Color(), RGBToColor(127, 127, 127));  // white darker by half
  EXPECT_EQ(fonts.GetI(4).Size(), 12);                          // 12.4 rounded
  EXPECT_EQ(fonts.GetI(4).Color(), RGBToColor(255, 0, 0));      // indexed 10
  EXPECT_EQ(fonts.GetI(5).Size(), 10);                          // no number: the default
  EXPECT_TRUE(fonts.GetI(5).Name().empty());
}

TEST_F(XlsxStyleSheet, Fills) {
  const struct {
    int32_t CellFormat;
    TColor Expected;
  } cases[] = {
      {0, clNone},                        // none
      {1, RGBToColor(0xFF, 0xCC, 0x99)},  // solid rgb FFFFCC99
      {3, RGBToColor(255, 0, 0)},         // theme 4 (accent1) without tint
      {4, RGBToColor(255, 255, 0)},       // indexed 5
      {5, RGBToColor(0, 0, 0)},           // no pattern type: solid; indexed 64
      {6, RGBToColor(127, 127, 127)},     // theme 0 (white) darker by half
      {7, clNone},                        // auto
      {8, clNone},                        // a pattern other than solid
      {9, RGBToColor(255, 128, 128)},     // red lighter by half
      {10, RGBToColor(255, 255, 255)},    // a tint above 1 counts as 1
      {11, RGBToColor(0, 0, 0)},          // a tint below -1 counts as -1
      {12, RGBToColor(0x12, 0x34, 0x56)}, // the part's own indexed colour 2
      {13, clNone},                       // indexed 66 lies outside the palette
      {14, clNone},                       // a fill id outside the table leaves the colour
  };
  for (const auto& c : cases) EXPECT_EQ(FillOf(c.CellFormat), c.Expected) << c.CellFormat;
  EXPECT_NE(FillOf(2), clNone);  // gray125: the system's button face
  EXPECT_NE(FillOf(2), RGBToColor(0, 0, 0));
}

TEST_F(XlsxStyleSheet, CellFormats) {
  TExportCellStyle style(&fWorkbook);
  fStyles.ReadStyle(15, style, nullptr);
  EXPECT_EQ(style.Alignment(), cahCenter);
  EXPECT_EQ(style.VAlignment(), cavTop);
  EXPECT_TRUE(style.WrapText());
  EXPECT_EQ(style.Rotation(), -45);
  EXPECT_EQ(style.Indent(), 2);
  fStyles.ReadStyle(16, style, nullptr);  // an alignment without applyAlignment
  EXPECT_EQ(style.Alignment(), cahAuto);
  EXPECT_EQ(style.VAlignment(), cavAuto);
  EXPECT_FALSE(style.WrapText());
  fStyles.ReadStyle(17, style, nullptr);
  EXPECT_TRUE(style.Protection().Contains(ecpFormulaHidden));
  EXPECT_FALSE(style.Protection().Contains(ecpLocked));
  // Ids past their tables: the standard font and no borders, nothing raised.
  fStyles.ReadStyle(14, style, nullptr);
  EXPECT_EQ(style.FontId(), 50);
  EXPECT_NO_THROW(style.Font_ReadOnly());
  EXPECT_NO_THROW(style.Borders_ReadOnly());
  // An index outside the cell formats changes nothing.
  style.SetBGColor(RGBToColor(1, 2, 3));
  fStyles.ReadStyle(18, style, nullptr);
  fStyles.ReadStyle(-1, style, nullptr);
  EXPECT_EQ(style.BGColor(), RGBToColor(1, 2, 3));
  EXPECT_EQ(fStyles.ReadStyle_NumberClass(18), nfkNumber);
  EXPECT_EQ(fStyles.ReadStyle_NumberClass(14), nfkNumber);
}

TEST_F(XlsxStyleSheet, Borders) {
  TExportCellBordersList& borders = fWorkbook.Borders();
  ASSERT_EQ(borders.Count(), 2);
  const TExportCellBorders& set = borders.GetI(1);
  EXPECT_EQ(set.Left().Style(), ebThin);
  EXPECT_EQ(set.Left().Color(), RGBToColor(0, 0, 255));
  EXPECT_EQ(set.Right().Style(), ebMediumDashDotted);
  EXPECT_EQ(set.Top().Style(), ebNone);
  EXPECT_EQ(set.DiagonalUp().Style(), ebHair);
  EXPECT_EQ(set.DiagonalDown().Style(), ebAuto);
}

TEST_F(XlsxStyleSheet, ThemeColoursInStyleOrder) {
  ASSERT_EQ(fThemeColors.Count(), 12);
  const char16_t* names[] = {u"bg1", u"tx1", u"bg2", u"tx2", u"accent1", u"accent2"};
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(fThemeColors.GetI(i)->Name(), names[i]) << i;
  EXPECT_EQ(fThemeColors.GetI(0)->Color(), RGBToColor(255, 255, 255));
  EXPECT_EQ(fThemeColors.GetI(1)->Color(), RGBToColor(0, 0, 0));
  EXPECT_EQ(fThemeColors.Find(u"folHlink")->Color(), RGBToColor(0x80, 0, 0x80));
  EXPECT_EQ(fThemeColors.Find(u"dk1"), nullptr);
}

}  // namespace
