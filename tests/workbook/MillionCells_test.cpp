// A model of a million cells is made and freed; the sanitizer build checks that
// nothing is touched after it is freed and nothing is left behind.
#include <gtest/gtest.h>

#include "ExportCellNumber.h"
#include "ExportCellString.h"
#include "WorkbookFixture.h"

namespace {

using MillionCells = WorkbookTest;

TEST_F(MillionCells, AreCreatedAndFreed) {
  constexpr int32_t kRows = 10000, kCols = 100;
  TExportWorkSheet& sheet = Sheet();
  for (int32_t r = 0; r < kRows; ++r) {
    TExportRow* row = sheet.AddRow();
    for (int32_t c = 0; c < kCols; ++c) {
      if (c % 10 == 0) {
        static_cast<TExportCellString*>(row->AddCellCustom(ClassOf<TExportCellString>()))->SetText(u"Panel");
      } else {
        auto* cell = static_cast<TExportCellNumber*>(row->AddCellCustom(ClassOf<TExportCellNumber>()));
        cell->SetValue(r + c * 0.5);
        if (r % 1000 == 0) cell->Font().SetSize(11 + c % 3);  // a few private fonts
      }
    }
  }
  int64_t cells = 0;
  for (int32_t r = 0; r < sheet.Rows().Count(); ++r) cells += sheet.Rows()[r]->Cells().Count();
  EXPECT_EQ(cells, 1000000);
  TExportCell* last;
  ASSERT_TRUE(sheet.FindCell(kCols - 1, kRows - 1, last));
  EXPECT_EQ(static_cast<TExportCellNumber*>(last)->Value(), kRows - 1 + (kCols - 1) * 0.5);
  EXPECT_LE(book->Fonts().Count(), 4);  // committed fonts are shared again
  book.reset();
}

}  // namespace
