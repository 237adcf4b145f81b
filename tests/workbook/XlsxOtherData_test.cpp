// What the sheet reader takes from the elements after the sheet data: the auto filter,
// external hyperlinks and manual page breaks.
#include <gtest/gtest.h>

#include <set>

#include "ExportCellString.h"
#include "ExportExceptions.h"
#include "XlsxFixtures.h"

namespace {

std::set<int32_t> RowsWithBreaks(TExportWorkSheet& aSheet) {
  std::set<int32_t> rows;
  for (int32_t i = 0; i < aSheet.Rows().Count(); ++i)
    if (aSheet.Rows().GetR(i)->PageBreakBefore()) rows.insert(i);
  return rows;
}

std::set<int32_t> ColsWithBreaks(TExportWorkSheet& aSheet) {
  std::set<int32_t> cols;
  for (int32_t i = 0; i < aSheet.Cols().Count(); ++i)
    if (aSheet.Cols().GetCol(i)->PageBreakBefore()) cols.insert(i);
  return cols;
}

String HyperLinkAt(TExportWorkSheet& aSheet, const String& aCell) {
  TExportCell* cell = nullptr;
  EXPECT_TRUE(aSheet.FindCell(aCell, cell)) << StringToUtf8(aCell);
  auto* text = dynamic_cast<TExportCellString*>(cell);
  return text ? text->HyperLink() : u"(no text cell)";
}

void ExpectRange(const TExportRange& aRange, int32_t aCol, int32_t aRow, int32_t aColSpan, int32_t aRowSpan) {
  EXPECT_EQ(aRange.Col(), aCol);
  EXPECT_EQ(aRange.Row(), aRow);
  EXPECT_EQ(aRange.ColSpan(), aColSpan);
  EXPECT_EQ(aRange.RowSpan(), aRowSpan);
}

TEST(XlsxOtherData, PageBreaksHyperlinksAndTheAutoFilterOfAWrittenWorkbook) {
  auto workbook = LoadXlsxFixture("xlsxwriter-otherdata.xlsx");
  TExportWorkSheet& sheet = *workbook->WorkSheets().GetWS(0);
  EXPECT_EQ(RowsWithBreaks(sheet), (std::set<int32_t>{4, 9}));
  EXPECT_EQ(ColsWithBreaks(sheet), (std::set<int32_t>{2}));
  EXPECT_EQ(HyperLinkAt(sheet, u"B1"), u"https://example.com/list");
  EXPECT_EQ(HyperLinkAt(sheet, u"A1"), u"");
  ExpectRange(sheet.WindowSettings().AutoFilter(), 0, 0, 2, 12);
}

TEST(XlsxOtherData, IgnoreOtherDataReadsNoneOfIt) {
  auto workbook = LoadXlsxFixture("xlsxwriter-otherdata.xlsx", 0, true);
  TExportWorkSheet& sheet = *workbook->WorkSheets().GetWS(0);
  EXPECT_TRUE(RowsWithBreaks(sheet).empty());
  EXPECT_EQ(sheet.Cols().Count(), 0);
  EXPECT_EQ(HyperLinkAt(sheet, u"B1"), u"");
  ExpectRange(sheet.WindowSettings().AutoFilter(), -1, -1, 1, 1);
}

TEST(XlsxOtherData, OnlyManualBreaksAtRowsAndColumnsTheSheetCanHave) {
  auto workbook = LoadXlsxFixture("handmade-otherdata.xlsx");
  TExportWorkSheet& sheet = *workbook->WorkSheets().GetWS(0);
  // Row 5 is made for its break; breaks that are not manual, have no index or one past
  // the sheet's end are passed over.
  EXPECT_EQ(sheet.Rows().Count(), 6);
  EXPECT_EQ(RowsWithBreaks(sheet), (std::set<int32_t>{2, 5}));
  EXPECT_EQ(sheet.Cols().Count(), 4);
  EXPECT_EQ(ColsWithBreaks(sheet), (std::set<int32_t>{3}));
  ExpectRange(sheet.WindowSettings().AutoFilter(), 0, 0, 2, 3);

  // Within a row limit, a break below it makes no row.
  auto limited = LoadXlsxFixture("handmade-otherdata.xlsx", 3);
  EXPECT_EQ(limited->WorkSheets().GetWS(0)->Rows().Count(), 3);
  EXPECT_EQ(RowsWithBreaks(*limited->WorkSheets().GetWS(0)), (std::set<int32_t>{2}));
}

TEST(XlsxOtherData, HyperlinksOnlyFromExternalRelationshipsOfTheSheet) {
  auto workbook = LoadXlsxFixture("handmade-otherdata.xlsx");
  TExportWorkSheet& sheet = *workbook->WorkSheets().GetWS(0);
  EXPECT_EQ(HyperLinkAt(sheet, u"A1"), u"https://example.com/a?b=1&c=2");
  EXPECT_EQ(HyperLinkAt(sheet, u"A2"), u"");  // a location in the workbook, no relationship
  EXPECT_EQ(HyperLinkAt(sheet, u"A3"), u"");  // an id the sheet's relationships lack
  EXPECT_EQ(HyperLinkAt(sheet, u"B3"), u"");  // a relationship that is not external
  TExportCell* cell = nullptr;
  EXPECT_FALSE(sheet.FindCell(u"D9", cell));  // no cell is made for a link
}

TEST(XlsxOtherData, RelationshipsAndReferencesThatDoNotParseAreLeftOut) {
  auto workbook = LoadXlsxFixture("handmade-otherdata.xlsx");
  TExportWorkSheet& sheet = *workbook->WorkSheets().GetWS(1);
  EXPECT_EQ(HyperLinkAt(sheet, u"A1"), u"");
  ExpectRange(sheet.WindowSettings().AutoFilter(), -1, -1, 1, 1);
  EXPECT_EQ(sheet.Rows().Count(), 1);
  EXPECT_TRUE(RowsWithBreaks(sheet).empty());
  EXPECT_EQ(sheet.Cols().Count(), 0);
}

TEST(XlsxOtherData, BreaksPadTheSheetWithinTheReadersBudget) {
  EXPECT_THROW(LoadXlsxFixture("break-bomb.xlsx"), EExportFileException);
  auto limited = LoadXlsxFixture("break-bomb.xlsx", 10);
  TExportWorkSheet& sheet = *limited->WorkSheets().GetWS(0);
  EXPECT_EQ(sheet.Rows().Count(), 10);
  EXPECT_TRUE(RowsWithBreaks(sheet).empty());
}

}  // namespace
