/*
 * Checks how a cell range is built from text, from numbers or from a cell, and how its position,
 * spans and absolute flags come out. Columns and rows count from 0, and -1 stands for an undefined
 * position or for a span over the whole sheet. Most tests work on a bare range; the last one needs
 * a workbook to take a cell from.
 */
#include "ExportRange.h"

#include <gtest/gtest.h>

#include "ExportCellNumber.h"
#include "WorkbookFixture.h"

namespace {

TEST(ExportRange, RangeTexts) {
  struct Case {
    const char16_t* text;
    bool fullSpans;
    bool ok;
    int32_t col, row, colSpan, rowSpan;
  };
  // With full spans, a range from the first column to the last gets span -1 instead of 16384, and
  // rows likewise. B1:XFD3 starts one column later and keeps its real 16383. Reversed corners are
  // put in order, so D5:B2 equals B2:D5, and a rejected text leaves -1, -1, 1, 1.
  const Case cases[] = {
      {u"A1:XFD3", true, true, 0, 0, -1, 3},
      {u"A1:XFD3", false, true, 0, 0, 16384, 3},
      {u"A1:C1048576", true, true, 0, 0, 3, -1},
      {u"B1:XFD3", true, true, 1, 0, 16383, 3},
      {u"$B$2:$D$5", false, true, 1, 1, 3, 4},
      {u"D5:B2", false, true, 1, 1, 3, 4},
      {u"C3", false, true, 2, 2, 1, 1},
      {u"A:C", false, false, -1, -1, 1, 1},
      {u"junk", false, false, -1, -1, 1, 1},
  };
  for (const auto& c : cases) {
    TExportRange range;
    EXPECT_EQ(c.fullSpans ? range.SetRangeTextWithFullSpans(c.text) : range.SetRangeText(c.text), c.ok)
        << StringToUtf8(c.text);
    EXPECT_EQ(range.Col(), c.col) << StringToUtf8(c.text);
    EXPECT_EQ(range.Row(), c.row) << StringToUtf8(c.text);
    EXPECT_EQ(range.ColSpan(), c.colSpan) << StringToUtf8(c.text);
    EXPECT_EQ(range.RowSpan(), c.rowSpan) << StringToUtf8(c.text);
  }
  TExportRange range;
  range.SetRangeText(u"$B2:C$5");
  EXPECT_TRUE(range.Col1Abs());
  EXPECT_FALSE(range.Row1Abs());
  EXPECT_FALSE(range.Col2Abs());
  EXPECT_TRUE(range.Row2Abs());
  EXPECT_EQ(range.RightCol(), 2);
  EXPECT_EQ(range.BottomRow(), 4);
  // Moving the right edge keeps the left one: columns 1 to 5 make a span of 5.
  range.SetRightCol(5);
  EXPECT_EQ(range.ColSpan(), 5);
}

TEST(ExportRange, DefinedPartsAndWholeLines) {
  TExportRange range;
  EXPECT_EQ(range.Col(), -1);
  EXPECT_FALSE(range.ColsDefined());
  range.SetColRange(2, 3);
  EXPECT_TRUE(range.ColsDefined());
  EXPECT_FALSE(range.RowsDefined());
  EXPECT_EQ(range.RowSpan(), -1);
  range.SetRowRange(0, 2);
  EXPECT_TRUE(range.RowsDefined());
  // A column range followed by a row range does not add up to a block of cells; SetRange with four
  // explicit numbers does.
  EXPECT_FALSE(range.CellsDefined());
  range.SetRange(1, 1, 1, 1);
  EXPECT_TRUE(range.CellsDefined());
}

using ExportRangeFromCell = WorkbookTest;

TEST_F(ExportRangeFromCell, AssignTakesACellsPlaceAndSpans) {
  TExportCellNumber* cell = Cell<TExportCellNumber>(3, 2);
  cell->SetColSpan(2);
  TExportRange range;
  range.SetRangeText(u"$A$1");
  range.Assign(*cell);
  EXPECT_EQ(range.Col(), 3);
  EXPECT_EQ(range.Row(), 2);
  EXPECT_EQ(range.ColSpan(), 2);
  // Assigning a cell also clears the absolute flag left by $A$1.
  EXPECT_FALSE(range.Col1Abs());
  EXPECT_EQ(range.WorkSheet(), nullptr);
  TExportRange copy;
  copy.Assign(range);
  EXPECT_EQ(copy.ColSpan(), 2);
  EXPECT_THROW(copy.Assign(Sheet().NamedCells()), EConvertError);
}

}  // namespace
