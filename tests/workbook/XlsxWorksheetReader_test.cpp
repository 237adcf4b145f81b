/*
 * Loads whole workbook fixtures and checks the rows, cells, columns and settings the worksheet
 * reader builds from them. Most tests go through LoadXlsxFixture, whose optional arguments are a
 * row limit, with 0 for none, and whether to ignore data other than the cells. Tests that need
 * other options or event handlers set them on a TExportWorkbook of their own before calling
 * LoadFromFile. Row and column indexes count from 0, so row 9 of a sheet is index 8 here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ExportCellBoolean.h"
#include "ExportCellEmpty.h"
#include "ExportCellNumber.h"
#include "ExportCellString.h"
#include "ExportExceptions.h"
#include "XlsxFixtures.h"

namespace {

// Takes the row first, while FindCell takes the column first. Returns null if the sheet has no
// such cell.
TExportCell* CellAt(TExportWorkSheet& aSheet, int32_t aRow, int32_t aCol) {
  TExportCell* cell = nullptr;
  return aSheet.FindCell(aCol, aRow, cell) ? cell : nullptr;
}

TEST(XlsxWorksheetReader, RowsAndCellsWithoutReferencesAndGaps) {
  auto workbook = LoadXlsxFixture("handmade-cells.xlsx");
  TExportWorkSheet& sheet = *workbook->WorkSheets().GetWS(0);
  // The dimension says A1:B2; the rows say otherwise.
  ASSERT_EQ(sheet.Rows().Count(), 10);
  // Rows that are only there to fill a gap hold no cells.
  EXPECT_EQ(sheet.Rows().GetR(0)->Cells().Count(), 0);
  EXPECT_EQ(sheet.Rows().GetR(1)->Cells().Count(), 0);
  TExportRow& third = *sheet.Rows().GetR(2);
  ASSERT_EQ(third.Cells().Count(), 3);
  // A gap between two cells is filled with an empty cell, so that a cell's index in its row stays
  // its column.
  EXPECT_TRUE(IsExactly<TExportCellEmpty>(third.Cells().GetC(1)));
  // A row without r follows the last one, cells without r follow theirs.
  auto* comma = dynamic_cast<TExportCellNumber*>(CellAt(sheet, 3, 1));
  ASSERT_NE(comma, nullptr);
  EXPECT_EQ(comma->Value(), 1.5);
  // Row 9 (custom height 30 points) comes before row 8, which reuses its own row.
  EXPECT_EQ(sheet.Rows().GetR(8)->Height(), 40.0);
  EXPECT_EQ(sheet.Rows().GetR(8)->Cells().Count(), 0);
  ASSERT_NE(CellAt(sheet, 7, 0), nullptr);
  // Column B and C are 20 characters wide.
  ASSERT_GE(sheet.Cols().Count(), 3);
  // -1 stands for a column without a width of its own.
  EXPECT_EQ(sheet.Cols().GetCol(0)->Width(), -1.0);
  EXPECT_GT(sheet.Cols().GetCol(1)->Width(), 0.0);
  EXPECT_EQ(sheet.Cols().GetCol(1)->Width(), sheet.Cols().GetCol(2)->Width());
}

TEST(XlsxWorksheetReader, CellTypes) {
  auto workbook = LoadXlsxFixture("handmade-cells.xlsx");
  TExportWorkSheet& sheet = *workbook->WorkSheets().GetWS(0);
  auto* rich = dynamic_cast<TExportCellString*>(CellAt(sheet, 4, 1));
  ASSERT_NE(rich, nullptr);
  EXPECT_EQ(rich->Text(), u"rich");
  auto* noValue = dynamic_cast<TExportCellBoolean*>(CellAt(sheet, 4, 3));
  ASSERT_NE(noValue, nullptr);
  // A boolean cell without a value keeps its type and only reports that nothing was assigned.
  EXPECT_FALSE(noValue->ValueAssigned());
  auto* yes = dynamic_cast<TExportCellBoolean*>(CellAt(sheet, 4, 4));
  ASSERT_NE(yes, nullptr);
  EXPECT_TRUE(yes->BoolValue());
  // The cell has no usable value, but its formula is kept.
  EXPECT_TRUE(IsExactly<TExportCellEmpty>(CellAt(sheet, 4, 5)));
  EXPECT_EQ(CellAt(sheet, 4, 5)->Formula(), u"=1/0");
  auto* styled = dynamic_cast<TExportCellNumber*>(CellAt(sheet, 9, 1));
  ASSERT_NE(styled, nullptr);
  EXPECT_FALSE(styled->EmptyIfZero());
  // Without a value the cell is an empty one, whatever its style.
  EXPECT_TRUE(IsExactly<TExportCellEmpty>(CellAt(sheet, 9, 4)));
}

TEST(XlsxWorksheetReader, SharedFormulas) {
  auto workbook = LoadXlsxFixture("handmade-cells.xlsx");
  TExportWorkSheet& sheet = *workbook->WorkSheets().GetWS(0);
  // A dependent cell moves the master's references by its distance from the master. The master is
  // C6 (row 5, column 2), so F7 (row 6, column 5) lies three columns on and one row down, and
  // =A6+B6 becomes =D7+E7.
  const struct {
    int32_t Row, Col;
    const char16_t* Formula;
  } cases[] = {
      {5, 2, u"=A6+B6"},  // the master
      {5, 3, u"=B6+C6"},  // one column on
      {6, 2, u"=A7+B7"},  // one row down
      {6, 4, u"=Z99"},    // a second master of the same index keeps its own formula...
      {6, 5, u"=D7+E7"},  // ...but the first master is the one that counts
  };
  for (const auto& c : cases) {
    TExportCell* cell = CellAt(sheet, c.Row, c.Col);
    ASSERT_NE(cell, nullptr) << c.Row << "," << c.Col;
    EXPECT_EQ(cell->Formula(), c.Formula) << c.Row << "," << c.Col;
  }
}

TEST(XlsxWorksheetReader, MaxRows) {
  auto workbook = LoadXlsxFixture("handmade-rows.xlsx", 10, true);
  // Without a limit this sheet has 20 rows, so here rows are cut off, while the second sheet is
  // filled up.
  EXPECT_EQ(workbook->WorkSheets().GetWS(0)->Rows().Count(), 10);
  // Row 15 lies past the limit: the sheet is padded to the limit, not to row 15.
  EXPECT_EQ(workbook->WorkSheets().GetWS(1)->Rows().Count(), 10);
  auto all = LoadXlsxFixture("handmade-rows.xlsx");
  EXPECT_EQ(all->WorkSheets().GetWS(0)->Rows().Count(), 20);
  EXPECT_EQ(all->WorkSheets().GetWS(1)->Rows().Count(), 15);
}

TEST(XlsxWorksheetReader, IgnoreOtherDataKeepsEverySpanAtOne) {
  for (bool ignore : {true, false}) {
    auto workbook = LoadXlsxFixture("handmade-rows.xlsx", 0, ignore);
    TExportCell* merged = CellAt(*workbook->WorkSheets().GetWS(1), 0, 0);
    ASSERT_NE(merged, nullptr);
    // Merged ranges count as other data: when it is ignored, the cell stays but covers only
    // itself.
    EXPECT_EQ(merged->ColSpan(), ignore ? 1 : 4) << ignore;
  }
  auto cells = LoadXlsxFixture("handmade-cells.xlsx", 0, false);
  EXPECT_EQ(CellAt(*cells->WorkSheets().GetWS(0), 2, 0)->ColSpan(), 2);
}

TEST(XlsxWorksheetReader, ReferencesPastTheSheetsLimitsCostNothing) {
  auto workbook = LoadXlsxFixture("handmade-limits.xlsx");
  TExportWorkSheet& sheet = *workbook->WorkSheets().GetWS(0);
  ASSERT_EQ(sheet.Rows().Count(), 2);
  // 16384 columns end at XFD, so index 16383 is the last cell a row can have.
  ASSERT_EQ(sheet.Rows().GetR(0)->Cells().Count(), 16384);
  EXPECT_EQ(static_cast<TExportCellNumber*>(sheet.Rows().GetR(0)->Cells().GetC(16383))->Value(), 2.0);
  // The whole-sheet column range sets the default width; ranges past XFD are cut there.
  EXPECT_GT(sheet.Cols().DefaultWidth(), 0.0);
  ASSERT_EQ(sheet.Cols().Count(), 16384);
  EXPECT_TRUE(sheet.Cols().GetCol(16383)->Hidden());
  // Five columns before XFD, and outside the hidden range.
  EXPECT_FALSE(sheet.Cols().GetCol(16378)->Hidden());
  auto limited = LoadXlsxFixture("handmade-limits.xlsx", 10, true);
  // The unlimited load gives 2 rows, but a row reference past the limit still pads the sheet up to
  // the limit.
  EXPECT_EQ(limited->WorkSheets().GetWS(0)->Rows().Count(), 10);
}

TEST(XlsxWorksheetReader, FarApartReferencesEndInTheReadersErrorBeforeMemoryRunsOut) {
  // The padding is charged to a budget, so the load ends in an exception instead of creating all
  // the cells between the references.
  EXPECT_THROW(LoadXlsxFixture("padding-bomb.xlsx"), EExportFileException);
  // Within the row limit the same sheet reads.
  auto limited = LoadXlsxFixture("padding-bomb.xlsx", 10, true);
  ASSERT_EQ(limited->WorkSheets().GetWS(0)->Rows().Count(), 10);
  // The row limit bounds only the rows; the last one is still padded across all columns.
  EXPECT_EQ(limited->WorkSheets().GetWS(0)->Rows().GetR(9)->Cells().Count(), 16384);
}

TEST(XlsxWorksheetReader, ACutSheetKeepsWhatWasRead) {
  // A worksheet that breaks off doesn't fail the load, unlike a shared string that never closes.
  auto workbook = LoadXlsxFixture("cut-sheet.xlsx");
  TExportWorkSheet& sheet = *workbook->WorkSheets().GetWS(0);
  ASSERT_GE(sheet.Rows().Count(), 1);
  EXPECT_EQ(static_cast<TExportCellNumber*>(CellAt(sheet, 0, 0))->Value(), 1.0);
}

TEST(XlsxWorksheetReader, SheetViews) {
  auto workbook = LoadXlsxFixture("openpyxl-basic.xlsx");
  TExportWindowSettings& window = workbook->WorkSheets().GetWS(0)->WindowSettings();
  EXPECT_TRUE(window.ShowGridLines());
  EXPECT_EQ(window.Selection().Col(), 0);
  EXPECT_FALSE(window.ShowGroupButtonsTopRow());
}

TEST(XlsxWorksheetReader, AutoDeleteDropsTheEmptyCellsAtTheEnd) {
  TXlsxDateFormats formats;
  TExportWorkbook workbook;
  // Has to be set before the load, which is why this test doesn't use LoadXlsxFixture.
  workbook.SetAutoDeleteEmptyCellsAndRows(true);
  workbook.LoadFromFile(Utf8ToString(XlsxFixturePath("handmade-cells.xlsx")), ClassOf<TExporterXLSX>());
  // The cell dropped is index 4, the styled one without a value; the default load in the next line
  // keeps it.
  EXPECT_EQ(workbook.WorkSheets().GetWS(0)->Rows().GetR(9)->Cells().Count(), 4);
  EXPECT_EQ(LoadXlsxFixture("handmade-cells.xlsx")->WorkSheets().GetWS(0)->Rows().GetR(9)->Cells().Count(), 5);
}

TEST(XlsxWorksheetReader, LoadingOnTheFly) {
  TXlsxDateFormats formats;
  TExportWorkbook workbook;
  workbook.SetLoadOnTheFly(true);
  int32_t rowEvents = 0;
  workbook.SetLoadOnTheFlyOnAddWorkSheet(
      [](TExportWorkbook&, TExportWorkSheet& aSheet, bool& aParse) { aParse = aSheet.Title() != u"Gap"; });
  workbook.SetLoadOnTheFlyOnAddRow([&](TExportWorkbook&, TExportWorkSheet&, TExportRow& aRow, bool& aCancel) {
    ++rowEvents;
    // Cancelling at index 4 stops after five events, for rows 0 to 4. The row that cancels stays
    // in the sheet.
    aCancel = aRow.RowIndex() == 4;
  });
  workbook.LoadFromFile(Utf8ToString(XlsxFixturePath("handmade-rows.xlsx")), ClassOf<TExporterXLSX>());
  EXPECT_EQ(rowEvents, 5);
  EXPECT_EQ(workbook.WorkSheets().GetWS(0)->Rows().Count(), 5);
  // Earlier rows give up their cells as later ones come.
  EXPECT_EQ(workbook.WorkSheets().GetWS(0)->Rows().GetR(0)->Cells().Count(), 0);
  // The last row read still has its cell, because no later row came to release it.
  EXPECT_EQ(workbook.WorkSheets().GetWS(0)->Rows().GetR(4)->Cells().Count(), 1);
  EXPECT_EQ(workbook.WorkSheets().GetWS(1)->Rows().Count(), 0);
}

TEST(XlsxWorksheetReader, AnEmptyRowWithACustomHeightFiresNoRowEvent) {
  TXlsxDateFormats formats;
  TExportWorkbook workbook;
  workbook.SetLoadOnTheFly(true);
  std::vector<int32_t> rows;
  workbook.SetLoadOnTheFlyOnAddRow(
      [&](TExportWorkbook&, TExportWorkSheet&, TExportRow& aRow, bool&) { rows.push_back(aRow.RowIndex()); });
  workbook.LoadFromFile(Utf8ToString(XlsxFixturePath("handmade-cells.xlsx")), ClassOf<TExporterXLSX>());
  EXPECT_EQ(std::count(rows.begin(), rows.end(), 8), 0);  // row 9: height only
  // Row 3 has cells and fires once, which shows that the handler ran at all and the zero above
  // means something.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), 2), 1);
}

}  // namespace
