/*
 * Loads whole workbooks from fixture files and checks what the reader makes of the package around
 * the cells: sheet order and visibility, the open sheet, the date system, defined names and print
 * settings. Files that cannot be read must end in EExportFileException with a fixed message. Most
 * tests go through LoadXlsxFixture, which builds a workbook and a reader for each call; the last
 * one keeps both to read twice.
 */
#include <gtest/gtest.h>

#include "ExportCellDateTime.h"
#include "ExportCellString.h"
#include "ExportExceptions.h"
#include "XlsxFixtures.h"

namespace {

TEST(XlsxPackage, SheetsFollowTheirRelationshipIds) {
  auto workbook = LoadXlsxFixture("handmade-package.xlsx");
  TExportWorkSheets& sheets = workbook->WorkSheets();
  // The workbook part lists Third (rId10) first; a sheet without a relationship is not
  // created, one whose part is missing is empty.
  const struct {
    const char16_t* Title;
    TExportWorkSheetVisibility Visibility;
    int32_t Rows;
  } expected[] = {{u"First", ewvVisible, 1},      {u"Second", ewvHidden, 1}, {u"Missing", ewvVisible, 0},
                  {u"Very", ewvVeryHidden, 1},    {u"A B", ewvVisible, 1},   {u"Prefixed", ewvVisible, 0},
                  {u"Third", ewvVisible, 1}};
  // A wrong count has to end the test here, as the loop and the lookups below index up to sheet 6.
  ASSERT_EQ(sheets.Count(), 7);
  for (int32_t i = 0; i < 7; ++i) {
    EXPECT_EQ(sheets.GetWS(i)->Title(), expected[i].Title) << i;
    EXPECT_EQ(sheets.GetWS(i)->Visibility(), expected[i].Visibility) << i;
    EXPECT_EQ(sheets.GetWS(i)->Rows().Count(), expected[i].Rows) << i;
  }
  // A target with a leading "/" and one relative to xl/ both name their part.
  EXPECT_EQ(static_cast<TExportCellString*>(sheets.GetWS(6)->Rows().GetR(0)->Cells().GetC(0))->Text(), u"third");
  // The open sheet is Second at its place in the final order, even though that sheet is hidden.
  EXPECT_EQ(workbook->OpenWorkSheet(), sheets.GetWS(1));
  EXPECT_EQ(workbook->WorkbookCodeName(), u"ThisWorkbook");
}

TEST(XlsxPackage, AnActiveTabPastTheLastSheetChangesNothing) {
  auto workbook = LoadXlsxFixture("handmade-rows.xlsx");
  // With an active tab out of range, the first sheet stays the open one.
  EXPECT_EQ(workbook->OpenWorkSheet(), workbook->WorkSheets().GetWS(0));
}

TEST(XlsxPackage, Date1904WrittenAsTrueCounts) {
  auto workbook = LoadXlsxFixture("handmade-package.xlsx");
  EXPECT_TRUE(workbook->Use1904DateSystem());
  auto* date = dynamic_cast<TExportCellDateTime*>(workbook->WorkSheets().GetWS(0)->Rows().GetR(0)->Cells().GetC(1));
  // The cast gives null if the reader made another kind of cell, so this checks the cell type and
  // guards the dereference below.
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->Value(), 1462.0);
  EXPECT_TRUE(LoadXlsxFixture("openpyxl-1904.xlsx")->Use1904DateSystem());
  EXPECT_TRUE(LoadXlsxFixture("xlsxwriter-1904.xlsx")->Use1904DateSystem());
  EXPECT_FALSE(LoadXlsxFixture("openpyxl-basic.xlsx")->Use1904DateSystem());
}

TEST(XlsxPackage, DefinedNames) {
  auto workbook = LoadXlsxFixture("handmade-package.xlsx");
  TExportWorkSheet& first = *workbook->WorkSheets().GetWS(0);
  TExportRange* range = nullptr;
  // Find hands the range back through its second argument, so the test must stop on a miss before
  // range is used.
  ASSERT_TRUE(workbook->NamedCells().Find(u"TOTAL", range));
  EXPECT_EQ(range->WorkSheet(), &first);
  EXPECT_EQ(range->Col(), 0);
  EXPECT_EQ(range->Row(), 0);
  EXPECT_FALSE(workbook->NamedCells().Find(u"Elsewhere", range));
  EXPECT_FALSE(workbook->NamedCells().Find(u"Far", range));
  // A name with sheet scope is looked up in the list of its sheet, not in that of the workbook.
  ASSERT_TRUE(first.NamedCells().Find(u"Local", range));
  EXPECT_EQ(range->Col(), 1);
  const TExportPageSettings& page = first.PageSettings();
  EXPECT_TRUE(page.PrintRangeSet());
  EXPECT_EQ(page.PrintRange().ColSpan(), 3);
  EXPECT_EQ(page.PrintRange().RowSpan(), 3);
  // Repeated columns and rows are kept as two separate ranges: two columns from column 0, and two
  // rows from row 0.
  EXPECT_EQ(page.ColsToRepeat().Col(), 0);
  EXPECT_EQ(page.ColsToRepeat().ColSpan(), 2);
  EXPECT_EQ(page.RowsToRepeat().Row(), 0);
  EXPECT_EQ(page.RowsToRepeat().RowSpan(), 2);
  // A print area without a sheet index is ignored.
  EXPECT_FALSE(workbook->WorkSheets().GetWS(1)->PageSettings().PrintRangeSet());
}

TEST(XlsxPackage, NotAPackage) {
  for (const char* name : {"not-a-zip.xlsx", "truncated.xlsx", "no-workbook.xlsx"}) {
    try {
      LoadXlsxFixture(name);
      // Without this, a file that loads without an exception would let the test pass. An exception
      // of another type is not caught here and fails the test as well.
      ADD_FAILURE() << name << " loaded";
    } catch (const EExportFileException& e) {
      EXPECT_EQ(e.Message(), u"The file is not a valid XLSX (Excel 2007) file.") << name;
    }
  }
}

TEST(XlsxPackage, APartReadIntoADocumentMustBeOfAPlausibleSize) {
  // 40 MiB of styles would cost the process many times that as a document.
  try {
    LoadXlsxFixture("oversized-styles.xlsx");
    ADD_FAILURE() << "oversized-styles.xlsx loaded";
  } catch (const EExportFileException& e) {
    // The message differs from the one for an invalid package, so the two causes can be told
    // apart.
    EXPECT_EQ(e.Message(), u"A part of the workbook is too large to be read.");
  }
}

TEST(XlsxPackage, ReadingAgainReplacesTheSheets) {
  // Declared before the workbook, so the formats are set when it is built and put back only after
  // it is destroyed.
  TXlsxDateFormats formats;
  TExportWorkbook workbook;
  TExporterXLSX reader;
  const String path = Utf8ToString(XlsxFixturePath("xlsxwriter-basic.xlsx"));
  workbook.LoadFromFile(path, reader);
  // Both the workbook and the reader are used again. Sheets left from the first read would make
  // the count 4 instead of 2.
  workbook.LoadFromFile(path, reader);
  EXPECT_EQ(workbook.WorkSheets().Count(), 2);
}

}  // namespace
