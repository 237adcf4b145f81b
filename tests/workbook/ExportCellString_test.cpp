/*
 * Checks that a string cell's text is its value: setting text marks both as assigned, formatted
 * text replaces it, and Assign copies it.
 */
#include "ExportCellString.h"

#include <gtest/gtest.h>

#include "WorkbookFixture.h"

namespace {

using ExportCellStringTest = WorkbookTest;

TEST_F(ExportCellStringTest, TextIsTheValue) {
  TExportCellString* cell = Cell<TExportCellString>(0, 0);
  // A new cell has no assigned text, which is kept apart from its contents.
  EXPECT_FALSE(cell->TextAssigned());
  EXPECT_FALSE(cell->ValueAssigned());
  EXPECT_EQ(cell->CellType(), ectString);
  cell->SetText(u"Door");
  EXPECT_TRUE(cell->TextAssigned());
  EXPECT_TRUE(cell->ValueAssigned());
  EXPECT_EQ(cell->SqlText(), u"Door");
  EXPECT_EQ(cell->SetFormattedText(u"Shelf"), cell);
  EXPECT_EQ(cell->Text(), u"Shelf");
  TExportCellString* copy = Cell<TExportCellString>(1, 0);
  copy->Assign(*cell);
  EXPECT_EQ(copy->Text(), u"Shelf");
}

}  // namespace
