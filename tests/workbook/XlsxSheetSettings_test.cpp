/*
 * Checks how print titles, print areas and sheet views of a worksheet become page and window
 * settings. The print tests pass reference text straight to ReadPrintTitles or ReadPrintArea,
 * while the view tests parse a small XML text with LoadViews and pass its root to ReadSheetViews.
 * Expected positions count from 0 and come with a span, so rows 4 to 6 are row 3 with span 3.
 */
#include "XLSXSheetSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(XlsxSheetSettings, PrintTitles) {
  // A part that is missing or can't be read leaves its position at -1 and its span at 1. Columns
  // and rows may be separated by a comma or a semicolon: "$C:$D;$4:$6" gives column 2 span 2 and
  // row 3 span 3.
  const struct {
    const char16_t* Text;
    int32_t Col, ColSpan, Row, RowSpan;
  } cases[] = {
      {u"Sheet1!$A:$B,Sheet1!$1:$2", 0, 2, 0, 2},
      {u"'My Sheet'!$3:$3", -1, 1, 2, 1},
      {u"$A:$A", 0, 1, -1, 1},
      {u"Sheet1!$C:$D;Sheet1!$4:$6", 2, 2, 3, 3},
      {u"Sheet1!:A", -1, 1, -1, 1},
      {u"nonsense", -1, 1, -1, 1},
  };
  for (const auto& c : cases) {
    // A new object for each case, so that no title carries over from the case before.
    TExportPageSettings page;
    ReadPrintTitles(page, c.Text);
    EXPECT_EQ(page.ColsToRepeat().Col(), c.Col) << StringToUtf8(c.Text);
    EXPECT_EQ(page.ColsToRepeat().ColSpan(), c.ColSpan) << StringToUtf8(c.Text);
    EXPECT_EQ(page.RowsToRepeat().Row(), c.Row) << StringToUtf8(c.Text);
    EXPECT_EQ(page.RowsToRepeat().RowSpan(), c.RowSpan) << StringToUtf8(c.Text);
  }
}

TEST(XlsxSheetSettings, PrintAreaDropsTheSheetName) {
  TExportPageSettings page;
  ReadPrintArea(page, u"'My Sheet'!$B$2:$D$5");
  EXPECT_TRUE(page.PrintRangeSet());
  EXPECT_EQ(page.PrintRange().Col(), 1);
  EXPECT_EQ(page.PrintRange().Row(), 1);
  // B to D is 3 columns and 2 to 5 is 4 rows, both ends included.
  EXPECT_EQ(page.PrintRange().ColSpan(), 3);
  EXPECT_EQ(page.PrintRange().RowSpan(), 4);
}

// The returned node belongs to aDocument, which must outlive its use. The check is an EXPECT
// because gtest's ASSERT macros need a function that returns void.
TXMLNode& LoadViews(TXMLDocument& aDocument, const char* aXml) {
  EXPECT_TRUE(aDocument.LoadFromXML_UTF8(aXml));
  return *aDocument.DocumentElement();
}

TEST(XlsxSheetSettings, ASheetWithoutViewsKeepsTheDefaults) {
  TXMLDocument document;
  TExportWindowSettings window;
  ReadSheetViews(window, LoadViews(document, "<sheetViews/>"));
  EXPECT_TRUE(window.ShowGridLines());
  EXPECT_TRUE(window.ShowHeaders());
  EXPECT_TRUE(window.ShowZeros());
  EXPECT_FALSE(window.ShowFormulas());
  EXPECT_EQ(window.Scale(), 100);
  EXPECT_EQ(window.Selection().Col(), 0);
  EXPECT_EQ(window.Selection().Row(), 0);
  EXPECT_EQ(window.View(), ewvNormal);
}

TEST(XlsxSheetSettings, ViewAttributes) {
  TXMLDocument document;
  TExportWindowSettings window;
  ReadSheetViews(window, LoadViews(document,
                                   "<sheetViews><sheetView showGridLines=\"false\" showRowColHeaders=\"0\" "
                                   "showFormulas=\"true\" showZeros=\"no\" topLeftCell=\"C5\" zoomScale=\"85\" "
                                   "view=\"pageLayout\"><pane xSplit=\"3\" ySplit=\"1\" state=\"split\"/>"
                                   "<pane xSplit=\"1\" ySplit=\"2\" state=\"frozen\"/>"
                                   "<selection activeCell=\"B2\" sqref=\"D4:E6 A1\"/></sheetView></sheetViews>"));
  EXPECT_FALSE(window.ShowGridLines());
  EXPECT_FALSE(window.ShowHeaders());
  EXPECT_TRUE(window.ShowFormulas());
  EXPECT_TRUE(window.ShowZeros());  // only "0" and "false" hide zeros
  EXPECT_EQ(window.TopLeftCell().Col(), 2);
  EXPECT_EQ(window.TopLeftCell().Row(), 4);
  EXPECT_EQ(window.Scale(), 85);
  EXPECT_EQ(window.View(), ewvPageLayout);
  // The values come from the frozen pane, not from the split one before it, which says 3 and 1.
  EXPECT_EQ(window.Split().Col(), 1);
  EXPECT_EQ(window.Split().Row(), 2);
  // The first range of sqref, D4:E6, is the selection; activeCell B2 and the second range A1 don't
  // count.
  EXPECT_EQ(window.Selection().Col(), 3);
  EXPECT_EQ(window.Selection().RowSpan(), 3);
}

TEST(XlsxSheetSettings, GridLinesHideOnlyForZeroAndFalse) {
  // The comparison is case-sensitive, so "FALSE" shows the lines, and so does an empty value.
  const struct {
    const char* Value;
    bool Shown;
  } cases[] = {{"0", false}, {"false", false}, {"1", true}, {"true", true}, {"FALSE", true}, {"", true}};
  for (const auto& c : cases) {
    TXMLDocument document;
    TExportWindowSettings window;
    ReadSheetViews(window, LoadViews(document, (std::string("<sheetViews><sheetView showGridLines=\"") + c.Value +
                                                "\"/></sheetViews>").c_str()));
    EXPECT_EQ(window.ShowGridLines(), c.Shown) << c.Value;
  }
}

}  // namespace
