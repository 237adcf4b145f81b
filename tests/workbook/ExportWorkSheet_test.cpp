/*
 * Checks a worksheet's structure: titles, rows, columns and cells created on demand, trimming,
 * grouping, styles and the names that point at sheets. Creating calls grow the lists up to a fixed
 * sheet size, while the Find calls for rows and cells only look. Sheets, named cells and fonts are
 * tied together through the workbook, so removing or copying a sheet also affects the workbook's
 * names, and adding a row affects its fonts. The fixture supplies the workbook and short helpers
 * to reach a sheet and its cells.
 */
#include "ExportWorkSheet.h"

#include <gtest/gtest.h>

#include "ExportCellEmpty.h"
#include "ExportCellNumber.h"
#include "ExportCellString.h"
#include "ExportExceptions.h"
#include "ExportLimits.h"
#include "WorkbookFixture.h"

namespace {

using ExportWorkSheetTest = WorkbookTest;

TEST_F(ExportWorkSheetTest, TitlesAndTheirForbiddenCharacters) {
  EXPECT_EQ(Sheet().Title(), u"Worksheet 1");
  struct Case {
    const char16_t* in;
    const char16_t* out;
  };
  // Each forbidden character becomes one dash, so the length stays the same: the ? and the quote
  // after z turn into two dashes. Square brackets are kept.
  for (const auto& c : {Case{u"a/b:c", u"a-b-c"}, Case{u"x\\y*z?\"q\"", u"x-y-z--q-"}, Case{u"Plain [1]", u"Plain [1]"}}) {
    Sheet().SetTitle(c.in);
    EXPECT_EQ(Sheet().Title(), c.out);
  }
}

TEST_F(ExportWorkSheetTest, FindCreateCellPadsAndKeepsExistingCells) {
  // Asking for column 3 in an empty row also creates columns 0 to 2 as empty cells, because a
  // cell's column is its position in the list.
  TExportCell* cell = Sheet().FindCreateCell(3, 0, false, ClassOf<TExportCellString>());
  ASSERT_EQ(Sheet().Rows().Count(), 1);
  TExportCells& cells = Sheet().Rows()[0]->Cells();
  ASSERT_EQ(cells.Count(), 4);
  for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(IsExactly<TExportCellEmpty>(cells[i])) << i;
  EXPECT_TRUE(IsExactly<TExportCellString>(cell));
  EXPECT_EQ(cell->ColIndex(), 3);
  EXPECT_EQ(cell->RowIndex(), 0);
  // With false an existing cell is returned even when its class is not the requested one, so a
  // caller must not cast the result blindly. With true, below, it is replaced in place and the
  // count stays 4.
  EXPECT_EQ(Sheet().FindCreateCell(3, 0, false, ClassOf<TExportCellNumber>()), cell);
  TExportCell* number = Sheet().FindCreateCell(3, 0, true, ClassOf<TExportCellNumber>());
  EXPECT_TRUE(IsExactly<TExportCellNumber>(number));
  EXPECT_EQ(cells.Count(), 4);
  EXPECT_EQ(Sheet().FindCreateCell(u"B7", ClassOf<TExportCellNumber>(), false)->RowIndex(), 6);
  // Text that is not a cell reference gives nullptr, whereas bad numeric coordinates throw.
  EXPECT_EQ(Sheet().FindCreateCell(u"7B", ClassOf<TExportCellNumber>(), false), nullptr);
}

TEST_F(ExportWorkSheetTest, GrowingIsBoundedByTheSheetSize) {
  struct Case {
    int32_t col, row;
  };
  for (const auto& c : {Case{-1, 0}, Case{0, -1}, Case{ExportMaxColCount, 0}, Case{0, ExportMaxRowCount},
                        Case{2147483647, 2147483647}}) {
    try {
      Sheet().FindCreateCell(c.col, c.row, false, ClassOf<TExportCellNumber>());
      ADD_FAILURE() << c.col << "," << c.row;
    } catch (const EExportException& e) {
      EXPECT_EQ(e.Message(), u"TExportWorkSheet.FindCreateCell: invalid parameters");
    }
  }
  // Growing through the lists is bounded as well, but reports with EListError instead of
  // EExportException.
  EXPECT_THROW(Sheet().Rows().GetER(ExportMaxRowCount), EListError);
  EXPECT_THROW(Sheet().Cols().GetEC(ExportMaxColCount), EListError);
  EXPECT_THROW(Sheet().Rows().GetER(-1), EListError);
  TExportRow* row = Sheet().FindCreateRow(0);
  try {
    row->FindCreateCell(-1, ClassOf<TExportCellNumber>(), false);
    ADD_FAILURE();
  } catch (const EExportException& e) {
    EXPECT_EQ(e.Message(), u"TExportRow.FindCreateCell: invalid parameters");
  }
  EXPECT_THROW(row->FindCreateCell(ExportMaxColCount, ClassOf<TExportCellNumber>(), false), EExportException);
  // The last column and row of a sheet are still there to be had.
  EXPECT_NE(row->FindCreateCell(ExportMaxColCount - 1, ClassOf<TExportCellNumber>(), false), nullptr);
  // Only the row created on purpose exists, so the refused calls added nothing. Creating cells
  // does not create column entries either.
  EXPECT_EQ(Sheet().Rows().Count(), 1);
  EXPECT_EQ(Sheet().Cols().Count(), 0);
}

TEST_F(ExportWorkSheetTest, ReadingPastTheEndGrowsTheLists) {
  // GetER creates the missing rows up to the index, so asking for row 5 makes 6 rows.
  EXPECT_EQ(Sheet().Rows().GetER(5)->RowIndex(), 5);
  EXPECT_EQ(Sheet().Rows().Count(), 6);
  EXPECT_EQ(Sheet().Cols().GetEC(2)->ColIndex(), 2);
  EXPECT_EQ(Sheet().Cols().Count(), 3);
  TExportRow* row;
  EXPECT_FALSE(Sheet().FindRow(6, row));
  // A failed search also sets the out parameter to nullptr.
  EXPECT_EQ(row, nullptr);
  EXPECT_TRUE(Sheet().FindRow(5, row));
  TExportCell* cell;
  EXPECT_FALSE(Sheet().FindCell(0, 5, cell));
  EXPECT_EQ(Sheet().Rows().Count(), 6);  // looking creates nothing
}

TEST_F(ExportWorkSheetTest, EmptyCellsAndRowsAtTheEndAreDropped) {
  Cell<TExportCellNumber>(0, 0)->SetValue(1);
  Cell<TExportCellNumber>(4, 0);                      // never assigned
  Cell<TExportCellString>(2, 1);                      // no text
  Cell<TExportCellEmpty>(3, 2);
  Cell<TExportCellString>(1, 3)->SetFormula(u"A1");  // a formula counts
  Cell<TExportCellEmpty>(5, 3);
  Cell<TExportCellEmpty>(1, 4);
  Cell<TExportCellNumber>(2, 5);
  Sheet().DeleteEmptyCellsAndRowsFromEnd();
  // Rows 4 and 5 hold nothing of value and go. Rows 1 and 2 lose their cells but stay, because row
  // 3 after them has a formula and must keep its index.
  ASSERT_EQ(Sheet().Rows().Count(), 4);
  EXPECT_EQ(Sheet().Rows()[0]->Cells().Count(), 1);
  EXPECT_EQ(Sheet().Rows()[1]->Cells().Count(), 0);
  EXPECT_EQ(Sheet().Rows()[2]->Cells().Count(), 0);
  // Column 0 is only padding but stands before the formula in column 1, so it stays; the cells
  // from column 2 on go.
  EXPECT_EQ(Sheet().Rows()[3]->Cells().Count(), 2);
}

TEST_F(ExportWorkSheetTest, TrimmingKeepsTheCellsASpanCovers) {
  TExportCellNumber* cell = Cell<TExportCellNumber>(0, 0);
  cell->SetValue(3);
  cell->SetColSpan(3);
  TExportCells& cells = Sheet().Rows()[0]->Cells();
  // Setting the span already created the two covered cells. They are empty, yet trimming must not
  // take them, or the span would reach past the end of the row.
  ASSERT_EQ(cells.Count(), 3);
  Sheet().DeleteEmptyCellsAndRowsFromEnd();
  EXPECT_EQ(cells.Count(), 3);
  EXPECT_EQ(cells[0], cell);
  EXPECT_EQ(cell->ColSpan(), 3);
}

TEST_F(ExportWorkSheetTest, RowAndColumnSettings) {
  TExportRow* row = Sheet().FindCreateRow(0);
  struct Level {
    int32_t in, stored;
  };
  // The results follow from reading the low byte as a signed number and then limiting it to 0 ..
  // 7: 0x105 becomes 5, 0x80 becomes -128 and so 0, 0x7F is 127 and so 7.
  for (const auto& c : {Level{9, 7}, Level{-1, 0}, Level{3, 3}, Level{0x105, 5}, Level{0x80, 0}, Level{0x7F, 7}}) {
    row->SetGroupLevel(c.in);
    EXPECT_EQ(row->GroupLevel(), c.stored) << c.in;
    Sheet().FindCreateCol(0)->SetGroupLevel(c.in);
    EXPECT_EQ(Sheet().FindCreateCol(0)->GroupLevel(), c.stored) << c.in;
  }
  row->SetCalculateRowHeight(erhMultiLine);
  row->SetHeight(20);
  // A fixed height and an automatic mode exclude each other: setting 20 drops the multi-line mode,
  // and choosing an automatic mode resets the height to -1. Setting -1 means no fixed height, so
  // it leaves the mode as it is.
  EXPECT_EQ(row->CalculateRowHeight(), erhSingleLine);
  row->SetCalculateRowHeight(erhForceAuto);
  EXPECT_EQ(row->Height(), -1.0);
  row->SetCalculateRowHeight(erhMultiLine).SetHeight(-1);
  EXPECT_EQ(row->CalculateRowHeight(), erhMultiLine);

  Sheet().Rows().GroupRows(1, 3, true);
  // Grouping adds one level to what is there, so row 2 reaches level 2. Passing false does not
  // show a row that the first call hid.
  Sheet().Rows().GroupRows(2, 2, false);
  Sheet().Rows().UnGroupRows(3, 3, true);
  Sheet().Rows().GroupRows(5, 4, true);  // reversed: nothing
  // The reversed range 5 to 4 does not grow the list either; the four rows come from the first
  // call.
  EXPECT_EQ(Sheet().Rows().Count(), 4);
  EXPECT_EQ(Sheet().Rows()[1]->GroupLevel(), 1);
  EXPECT_EQ(Sheet().Rows()[2]->GroupLevel(), 2);
  EXPECT_EQ(Sheet().Rows()[3]->GroupLevel(), 0);
  EXPECT_TRUE(Sheet().Rows()[2]->Hidden());
  EXPECT_FALSE(Sheet().Rows()[3]->Hidden());
  // The loop above left this column at level 7, so it is reset before grouping adds one.
  Sheet().FindCreateCol(0)->SetGroupLevel(0);
  Sheet().Cols().GroupCols(0, 1, true);
  EXPECT_TRUE(Sheet().Cols()[1]->Hidden());
  EXPECT_EQ(Sheet().Cols()[0]->GroupLevel(), 1);
}

TEST_F(ExportWorkSheetTest, RowsAndColumnsTakeTheSheetsFormatAndStyleCopies) {
  Sheet().SetExcelNumberFormat(u"0.00");
  Sheet().Style().SetBGColor(0x00FF00);
  TExportRow* row = Sheet().AddRow();
  TExportCol* col = Sheet().FindCreateCol(0);
  EXPECT_EQ(row->ExcelNumberFormat(), u"0.00");
  EXPECT_EQ(col->ExcelNumberFormat(), u"0.00");
  // The style is created only on the first call of Style(), starting from the sheet's. HasStyle()
  // has to be asked before that.
  EXPECT_FALSE(row->HasStyle());
  EXPECT_EQ(row->Style().BGColor(), 0x00FF00);
  EXPECT_TRUE(row->HasStyle());
  EXPECT_EQ(col->Style().BGColor(), 0x00FF00);
}

TEST_F(ExportWorkSheetTest, AddingARowCommitsTheLastRowsPrivateStyles) {
  TExportCellNumber* cell = Cell<TExportCellNumber>(0, 0);
  cell->Font().SetSize(30);
  // A change through Font() first lives in a font private to the cell. Adding the next row moves
  // it into the workbook's shared list, which grows by one while the cell still reads size 30.
  EXPECT_TRUE(cell->Style().HasPrivateFont());
  const int32_t fonts = book->Fonts().Count();
  Sheet().AddRow();
  EXPECT_FALSE(cell->Style().HasPrivateFont());
  EXPECT_EQ(book->Fonts().Count(), fonts + 1);
  EXPECT_EQ(cell->Font_ReadOnly().Size(), 30);
  TExportRow* last = Sheet().AddRows(3);
  // Rows 0 and 1 exist, so three more end at index 4, and the last of them is returned.
  EXPECT_EQ(last->RowIndex(), 4);
  EXPECT_EQ(Sheet().AddRows(0), nullptr);
}

TEST_F(ExportWorkSheetTest, ASheetTakesItsNamesAlongWhenItGoes) {
  TExportWorkSheet* first = &Sheet();
  TExportWorkSheet* other = book->AddWorkSheet(u"Other");
  book->NamedCells().AddCell(u"OnOther", other, 1, 1);
  book->NamedCells().AddCell(u"OnFirst", first, 1, 1);
  // A name local to one sheet may point at another, so freeing a sheet has to clean the other
  // sheets' lists as well as the workbook's.
  first->NamedCells().AddCell(u"LocalToOther", other, 2, 2);
  other->Free();
  EXPECT_FALSE(book->NamedCells().Defined(u"OnOther"));
  EXPECT_TRUE(book->NamedCells().Defined(u"OnFirst"));
  EXPECT_FALSE(first->NamedCells().Defined(u"LocalToOther"));
}

TEST_F(ExportWorkSheetTest, FindByTitleFollowsEveryChangeOfTheListAndTheTitles) {
  TExportWorkSheets& sheets = book->WorkSheets();
  TExportWorkSheet* a = book->AddWorkSheet(u"A");
  TExportWorkSheet* b = book->AddWorkSheet(u"B");
  TExportWorkSheet* a2 = book->AddWorkSheet(u"A");
  EXPECT_EQ(sheets.Find(u"A"), a);  // the first of two
  EXPECT_EQ(sheets.Find(u"a"), nullptr);
  a->SetTitle(u"C");
  EXPECT_EQ(sheets.Find(u"A"), a2);
  EXPECT_EQ(sheets.Find(u"C"), a);
  // The order is now a2, a, b. Once b is renamed, two sheets are called A and the one further to
  // the front must win, so changes of order matter as much as changes of title.
  a2->SetIndexInList(0);
  b->SetTitle(u"A");
  EXPECT_EQ(sheets.Find(u"A"), a2);
  sheets.Exchange(a2->IndexInList(), b->IndexInList());
  EXPECT_EQ(sheets.Find(u"A"), b);
  TExportWorkSheet* front = book->AddWorkSheet(u"A", 0);
  EXPECT_EQ(sheets.Find(u"A"), front);
  front->Free();
  sheets.Extract(b);
  EXPECT_EQ(sheets.Find(u"A"), a2);
  // Extract gives up the list's ownership, so the test has to hold the sheet to get it freed.
  TOwned<TExportWorkSheet> extracted(b);
  a2->Free();
  EXPECT_EQ(sheets.Find(u"A"), nullptr);
  EXPECT_EQ(sheets.Find(u"C"), a);
}

TEST_F(ExportWorkSheetTest, ClearingTheSheetsTakesEveryNameOnThemAlong) {
  TExportWorkSheet* first = &Sheet();
  TExportWorkSheet* second = book->AddWorkSheet(u"Second");
  TExportWorkbook other;
  TExportWorkSheet* foreign = other.AddWorkSheet(u"Foreign");
  TExportNamedCells& names = book->NamedCells();
  names.AddCell(u"OnFirst", first, 0, 0);
  names.AddCell(u"Nowhere", nullptr, 1, 1);
  names.AddCell(u"OnSecond", second, 0, 0);
  names.AddCell(u"Abroad", foreign, 2, 2);
  first->NamedCells().AddCell(u"LocalToSecond", second, 0, 0);
  book->WorkSheets().Clear();
  EXPECT_EQ(book->WorkSheets().Count(), 0);
  // Names without a sheet and names on another workbook's sheet survive, in their old order.
  ASSERT_EQ(names.Count(), 2);
  EXPECT_EQ(names.Names(0), u"Nowhere");
  EXPECT_EQ(names.Names(1), u"Abroad");
  EXPECT_EQ(names.Items(u"Abroad").WorkSheet(), foreign);
}

TEST_F(ExportWorkSheetTest, CopyingASheetWithANamedRangeIntoTheSameWorkbookFails) {
  TExportWorkSheet& source = Sheet();
  Cell<TExportCellNumber>(0, 0)->SetValue(1);
  book->NamedCells().AddCellRange(u"Block", &source, 0, 0, 1, 1);
  TExportWorkSheet* dest = book->AddWorkSheet(u"Copy");
  try {
    // Copying a sheet also copies the workbook names that point at it. Within one workbook Block
    // exists already, so the copy collides; another workbook has room for it.
    dest->Assign(source);
    ADD_FAILURE();
  } catch (const EExportException& e) {
    EXPECT_EQ(e.Message(), u"TExportNamedCells.AddCellRangeSpan: Name is already defined.");
  }

  TExportWorkbook other;
  TExportWorkSheet* foreign = other.AddWorkSheet(u"Foreign");
  foreign->Assign(source);
  EXPECT_EQ(foreign->Title(), source.Title());
  TExportRange* range;
  // Names are found regardless of letter case, and the copied range points at the new sheet, not
  // the source. Corners 0 and 1 give a span of 2.
  ASSERT_TRUE(other.NamedCells().Find(u"block", range));
  EXPECT_EQ(range->WorkSheet(), foreign);
  EXPECT_EQ(range->ColSpan(), 2);
  TExportCell* cell;
  EXPECT_TRUE(foreign->FindCell(0, 0, cell));
}

}  // namespace
