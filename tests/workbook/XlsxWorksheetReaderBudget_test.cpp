// What a worksheet part may cost one load: the padding and the nodes passed over share one
// budget, and a row holds no more cells than a sheet has columns.
#include <gtest/gtest.h>

#include <string>

#include "ExportExceptions.h"
#include "ExportLimits.h"
#include "XLSSharedStrings.h"
#include "XLSXPalette.h"
#include "XLSXStyleSheet.h"
#include "XLSXThemeColors.h"
#include "XLSXWorksheetReader.h"
#include "XlsxFixtures.h"
#include "Zip.h"

namespace {

// Left open on purpose: Read appends the body and the closing tag.
const char* const cWorksheet =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";

// Feeds worksheet XML built in memory to ReadWorksheetPart, so that each test decides both the
// content and the budget. The workbook and the tables are shared by the reads of one test, and
// Read replaces the sheet each time.
class XlsxWorksheetReaderBudget : public ::testing::Test {
 protected:
  // Reads the body of a worksheet part into a new sheet with aBudget for padding and
  // passing over; answers what is left of it.
  int64_t Read(const std::string& aBody, int64_t aBudget, int32_t aMaxRows = 0, bool aIgnoreOtherData = false) {
    // Without this the new sheet would be added behind the old one, and Sheet would return the
    // wrong one.
    fWorkbook.WorkSheets().Clear();
    fWorkbook.SetMaxRows(aMaxRows);
    fWorkbook.SetIgnoreOtherData(aIgnoreOtherData);
    const std::string xml = std::string(cWorksheet) + aBody + "</worksheet>";
    TMemoryStream part;
    part.WriteBuffer(xml.data(), static_cast<int32_t>(xml.size()));
    // Writing leaves the position at the end, where the reader would find nothing.
    part.SetPosition(0);
    TWorksheetPartContext context{fArchive, fStrings, fPalette, fThemeColors, fStyleSheet, 7};
    // Replaces the budget the context starts with; the reader counts it down in place.
    context.PaddingLeft = aBudget;
    bool cancel = false;
    ReadWorksheetPart(part, static_cast<int64_t>(xml.size()), u"xl/worksheets/sheet1.xml",
                      *fWorkbook.AddWorkSheet(), context, cancel);
    return context.PaddingLeft;
  }
  // The reference holds only until the next Read, which clears the sheets.
  TExportWorkSheet& Sheet() { return *fWorkbook.WorkSheets().GetWS(0); }

  TXlsxDateFormats fFormats;
  TExportWorkbook fWorkbook;
  TZipArchive fArchive;  // holds no sheet relationships
  TXLSXSharedStrings_Import fStrings;
  TExporterXLSX_Palette fPalette;
  TExporterXLSX_ThemeColors fThemeColors;
  TExporterXLSX_StyleSheet fStyleSheet{fWorkbook};
};

TEST_F(XlsxWorksheetReaderBudget, WhatBuildsNothingCostsItsNodesAndTheLastOneOverTheBudgetFails) {
  // Cost is what the body takes from the budget, one for each node passed over or object padded.
  // In "rows that come again", row 2 pads row 1, then the second row 2 and the late row 1 are
  // passed over, which makes 3; the row without a reference is free. With the row limit of 10, the
  // 13 are 10 padded rows plus two cells and one attribute.
  const struct {
    const char* What;
    std::string Body;
    int32_t MaxRows;
    bool IgnoreOtherData;
    int64_t Cost;
  } cases[] = {
      {"no rows, no cost", "<sheetPr/><sheetData><row r='1'><c r='A1'><v>1</v></c></row></sheetData>", 0, false, 1},
      {"elements before the sheet data, read or skipped", "<dimension ref='A1'/><sheetPr/><sheetPr/><sheetData/>", 0,
       false, 3},
      {"anything but rows in the sheet data, with what it holds",
       "<sheetData><c/><c/><x><y/></x><row r='1'><c r='A1'><v>1</v></c></row></sheetData>", 0, false, 4},
      {"comments and instructions between and inside rows",
       "<sheetData><!--a--><row r='1'><!--b--><c r='A1'/></row><?pi x?></sheetData>", 0, false, 3},
      {"rows that come again or go back (and one padded row)",
       "<sheetData><row r='2'/><row r='2'/><row r='1'/><row/></sheetData>", 0, false, 3},
      {"cells past the last column (and one padded cell)",
       "<sheetData><row r='1'><c r='XFE1'/><c r='AAAA1'><v>1</v></c><c r='B1'/></row></sheetData>", 0, false, 3},
      {"a row past the last row, with its cells and their attributes",
       "<sheetData><row r='1048577'><c/><c r='A1'/></row></sheetData>", 0, false, 4},
      {"with a row limit it pads the sheet to the limit instead",
       "<sheetData><row r='1048577'><c/><c r='A1'/></row></sheetData>", 10, false, 13},
      {"what comes after the sheet data", "<sheetData/><foo/><mergeCells/><foo><bar/></foo>", 0, false, 4},
      {"unless it is not read", "<sheetData/><foo/><mergeCells/><foo><bar/></foo>", 0, true, 0},
      {"the rows past the row limit are the sheet's own",
       "<sheetData><row r='1'/><row r='2'><c/></row><!--x--></sheetData><foo/>", 1, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Each body is read up to three times: with plenty, where the difference shows the cost, with
    // exactly its cost, which must suffice and leave 0, and with one less, which must fail.
    EXPECT_EQ(Read(c.Body, 100, c.MaxRows, c.IgnoreOtherData), 100 - c.Cost);
    // A body that costs nothing has no budget that is one short.
    if (c.Cost == 0) continue;
    EXPECT_EQ(Read(c.Body, c.Cost, c.MaxRows, c.IgnoreOtherData), 0);
    try {
      Read(c.Body, c.Cost - 1, c.MaxRows, c.IgnoreOtherData);
      ADD_FAILURE() << "read within a budget one short";
    } catch (const EExportFileException& e) {
      // Which message comes depends on what took the last unit: a node passed over or a padded
      // object.
      EXPECT_TRUE(e.Message() == u"The workbook holds more data than can be read." ||
                  e.Message() == u"The workbook holds more cells than can be read.")
          << StringToUtf8(e.Message());
    }
  }
}

TEST_F(XlsxWorksheetReaderBudget, ARowHoldsNoMoreCellsThanASheetHasColumns) {
  auto cells = [](const std::string& aCell, int32_t aCount) {
    std::string text;
    for (int32_t i = 0; i < aCount; ++i) text += aCell;
    return text;
  };
  auto sheetData = [](const std::string& aRows) { return "<sheetData>" + aRows + "</sheetData>"; };
  auto row = [](const std::string& aCells) { return "<row r='1'>" + aCells + "</row>"; };
  // A budget of 0 is enough, because cells without references follow each other and need no
  // padding.
  EXPECT_EQ(Read(sheetData(row(cells("<c/>", ExportMaxColCount))), 0), 0);
  EXPECT_EQ(Sheet().Rows().GetR(0)->Cells().Count(), ExportMaxColCount);
  // Cells past the last column are passed over; the row keeps its last column.
  EXPECT_EQ(Read(sheetData(row("<c r='XFD1'><v>1</v></c>" + cells("<c r='XFE1'/>", 3))), kMaxPaddedObjects),
            kMaxPaddedObjects - (ExportMaxColCount - 1) - 3);
  EXPECT_EQ(Sheet().Rows().GetR(0)->Cells().Count(), ExportMaxColCount);
  // What counts is the number of cells read into the row, not the distinct columns: A1 repeated
  // too often fails, and so does a row that comes again when it is already full. An unreferenced
  // cell after XFD1 fails too, while one that names XFE1 is merely passed over.
  const struct {
    const char* What;
    std::string Body;
  } cases[] = {
      {"one cell without a reference too many", sheetData(row(cells("<c/>", ExportMaxColCount + 1)))},
      {"a cell after the last column", sheetData(row("<c r='XFD1'/><c/>"))},
      {"a cell that goes back, once too often", sheetData(row(cells("<c r='A1'/>", ExportMaxColCount + 1)))},
      {"a row that comes again with one cell more",
       sheetData(row(cells("<c/>", ExportMaxColCount)) + row("<c r='A1'/>"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    try {
      // The full budget makes sure that the row's own limit is what stops the read.
      Read(c.Body, kMaxPaddedObjects);
      ADD_FAILURE() << "read a row of " << Sheet().Rows().GetR(0)->Cells().Count() << " cells";
    } catch (const EExportFileException& e) {
      EXPECT_EQ(e.Message(), u"A row of the workbook holds more cells than a sheet has columns.");
    }
  }
}

}  // namespace
