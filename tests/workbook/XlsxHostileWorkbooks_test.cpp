// Small packages that inflate to what no writer writes (tests/fixtures/make_xlsx_fixtures.py
// --large writes them into the build tree): a full read ends in the reader's error or
// reads what the package holds. (The recognition's read of them is IsMyFile's, tested
// through Ravlo.dll.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ExportExceptions.h"
#include "XlsxFixtures.h"

namespace {

std::unique_ptr<TExportWorkbook> LoadLarge(const std::string& aName) {
  TXlsxDateFormats formats;
  auto workbook = std::make_unique<TExportWorkbook>();
  workbook->LoadFromFile(Utf8ToString(RAVLO_LARGE_FIXTURES_DIR "/" + aName), ClassOf<TExporterXLSX>());
  return workbook;
}

TEST(XlsxHostileWorkbooks, BombsEndInTheReadersError) {
  const struct {
    const char* File;
    const char16_t* Message;
  } cases[] = {
      {"strings-bomb.xlsx", u"The workbook holds more shared strings than can be read."},
      {"empty-strings-bomb.xlsx", u"The workbook holds more shared strings than can be read."},
      {"loose-cells-bomb.xlsx", u"The workbook holds more data than can be read."},
      {"wide-row-bomb.xlsx", u"A row of the workbook holds more cells than a sheet has columns."},
      {"repeated-cell-bomb.xlsx", u"A row of the workbook holds more cells than a sheet has columns."},
      {"styles-bomb.xlsx", u"A part of the workbook is too large to be read."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    try {
      LoadLarge(c.File);
      ADD_FAILURE() << "read";
    } catch (const EExportFileException& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

TEST(XlsxHostileWorkbooks, AHundredThousandSheetsReadWithTheirNames) {
  auto workbook = LoadLarge("many-sheets.xlsx");
  TExportWorkSheets& sheets = workbook->WorkSheets();
  ASSERT_EQ(sheets.Count(), 100000);
  for (int32_t i : {0, 9, 10, 12345, 99990, 99999}) {
    SCOPED_TRACE(i);
    TExportWorkSheet& sheet = *sheets.GetWS(i);
    const String number = AsciiToString(std::to_string(i));
    EXPECT_EQ(sheet.Title(), u"S" + number);
    EXPECT_EQ(sheet.Rows().Count(), 0);
    EXPECT_EQ(sheets.Find(u"S" + number), &sheet);
    const bool named = i % 10 == 0;
    TExportRange* range = nullptr;
    EXPECT_EQ(workbook->NamedCells().Find(u"G" + number, range), named);
    if (named) {
      EXPECT_EQ(range->WorkSheet(), &sheet);
      EXPECT_EQ(range->Col(), 0);
    }
    EXPECT_EQ(sheet.NamedCells().Find(u"L" + number, range), named);
    if (named) {
      EXPECT_EQ(range->WorkSheet(), &sheet);
      EXPECT_EQ(range->Row(), 1);
    }
  }
  EXPECT_EQ(workbook->NamedCells().Count(), 10000);
}

TEST(XlsxHostileWorkbooks, ACellOfAVastTreeEndsTheSheetDataWhereItStands) {
  // The cell is more than one read may build: the sheet keeps the row before it.
  auto workbook = LoadLarge("deep-cell-bomb.xlsx");
  TExportWorkSheet& sheet = *workbook->WorkSheets().GetWS(0);
  ASSERT_EQ(sheet.Rows().Count(), 1);
  EXPECT_EQ(sheet.Rows().GetR(0)->Cells().Count(), 0);
}

}  // namespace
