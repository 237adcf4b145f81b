// Small packages that inflate to what no writer writes (tests/fixtures/make_xlsx_fixtures.py
// --large writes them into the build tree): each read, the recognition's and a full one,
// ends in the reader's error or reads what the package holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ExportExceptions.h"
#include "XlsxFixtures.h"

namespace {

std::unique_ptr<TExportWorkbook> LoadLarge(const std::string& aName, int32_t aMaxRows, bool aIgnoreOtherData) {
  TXlsxDateFormats formats;
  auto workbook = std::make_unique<TExportWorkbook>();
  workbook->SetMaxRows(aMaxRows);
  workbook->SetIgnoreOtherData(aIgnoreOtherData);
  workbook->LoadFromFile(Utf8ToString(RAVLO_LARGE_FIXTURES_DIR "/" + aName), ClassOf<TExporterXLSX>());
  return workbook;
}

TEST(XlsxHostileWorkbooks, BombsEndInTheReadersErrorHoweverTheyAreRead) {
  const struct {
    const char* File;
    const char16_t* Message;
  } cases[] = {
      {"strings-bomb.xlsx", u"The workbook holds more shared strings than can be read."},
      {"empty-strings-bomb.xlsx", u"The workbook holds more shared strings than can be read."},
      {"loose-cells-bomb.xlsx", u"The workbook holds more data than can be read."},
      {"wide-row-bomb.xlsx", u"A row of the workbook holds more cells than a sheet has columns."},
  };
  for (const auto& c : cases)
    for (const bool recognition : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.File << (recognition ? " as recognition reads it" : " read in full"));
      try {
        LoadLarge(c.File, recognition ? 10 : 0, recognition);
        ADD_FAILURE() << "read";
      } catch (const EExportFileException& e) {
        EXPECT_EQ(e.Message(), c.Message);
      }
    }
}

TEST(XlsxHostileWorkbooks, AHundredThousandSheetsReadWithTheirNames) {
  for (const bool recognition : {true, false}) {
    SCOPED_TRACE(recognition);
    auto workbook = LoadLarge("many-sheets.xlsx", recognition ? 10 : 0, recognition);
    TExportWorkSheets& sheets = workbook->WorkSheets();
    ASSERT_EQ(sheets.Count(), 100000);
    for (int32_t i : {0, 9, 10, 12345, 99990, 99999}) {
      SCOPED_TRACE(i);
      TExportWorkSheet& sheet = *sheets.GetWS(i);
      const String title = u"S" + AsciiToString(std::to_string(i));
      EXPECT_EQ(sheet.Title(), title);
      EXPECT_EQ(sheet.Rows().Count(), 0);
      EXPECT_EQ(sheets.Find(title), &sheet);
      TExportRange* range = nullptr;
      const String number = AsciiToString(std::to_string(i));
      const bool named = i % 10 == 0;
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
}

}  // namespace
