/*
 * Checks that an empty cell ignores formatted or empty text, but is replaced by a string cell when
 * given real SQL text.
 */
#include "ExportCellEmpty.h"

#include <gtest/gtest.h>

#include "ExportCellString.h"
#include "WorkbookFixture.h"

namespace {

using ExportCellEmptyTest = WorkbookTest;

TEST_F(ExportCellEmptyTest, WritingTextMakesATextCell) {
  TExportCellEmpty* cell = Cell<TExportCellEmpty>(1, 0);
  EXPECT_EQ(cell->SqlText(), u"");
  EXPECT_EQ(cell->FormattedText(), u"");
  EXPECT_EQ(cell->SetFormattedText(u"ignored"), cell);
  EXPECT_EQ(cell->SetSqlText(u""), cell);
  // Use the returned pointer from here on. The count of 2 below shows that the new cell took
  // column 1 instead of being appended.
  TExportCell* text = cell->SetSqlText(u"Panel");
  ASSERT_TRUE(IsExactly<TExportCellString>(text));
  EXPECT_EQ(static_cast<TExportCellString*>(text)->Text(), u"Panel");
  EXPECT_EQ(text->ColIndex(), 1);
  EXPECT_EQ(Sheet().Rows()[0]->Cells().Count(), 2);
  EXPECT_TRUE(text->ValueAssigned());
}

}  // namespace
