/*
 * Checks what cells of different classes have in common: formulas, styles taken at creation,
 * spans, change of class, owners and names. A cell is created through its sheet, which merges
 * sheet, column, row and new-cell settings into its style. Transform replaces the cell object in
 * the same place in its row, so callers must go on with the returned pointer. Several properties,
 * such as height and name, are kept by the row or the name lists, not by the cell.
 */
#include "ExportCell.h"

#include <gtest/gtest.h>

#include "ExportCellDateTime.h"
#include "ExportCellEmpty.h"
#include "ExportCellNumber.h"
#include "ExportCellString.h"
#include "ExportExceptions.h"
#include "WorkbookFixture.h"

namespace {

using ExportCellTest = WorkbookTest;

TEST_F(ExportCellTest, FormulasAreStoredWithAnEqualsSign) {
  struct Case {
    const char16_t* in;
    const char16_t* stored;
    bool assigned;
  };
  // The equals sign is added only if absent, so =A1 does not become ==A1. Empty input stays empty
  // and does not count as a value.
  for (const auto& c : {Case{u"SUM(A1:A3)", u"=SUM(A1:A3)", true}, Case{u"=A1", u"=A1", true}, Case{u"", u"", false}}) {
    TExportCellNumber* cell = Cell<TExportCellNumber>(0, 0);
    // Every case uses the same position. Freeing the old cell first makes the next call create a
    // new one, so an assigned flag cannot carry over from the previous case.
    cell->Free();
    cell = Cell<TExportCellNumber>(0, 0);
    cell->SetFormula(c.in);
    EXPECT_EQ(cell->Formula(), c.stored);
    EXPECT_EQ(cell->ValueAssigned(), c.assigned);
    EXPECT_EQ(cell->FormulaAssigned(), c.assigned);
  }
  TExportCellNumber* cell = Cell<TExportCellNumber>(1, 0);
  cell->SetValue(2);
  cell->SetFormula(u"");
  EXPECT_TRUE(cell->ValueAssigned());  // an empty formula leaves it as it was
}

TEST_F(ExportCellTest, CreationTakesTheSheetRowAndColumnStyles) {
  struct Case {
    const char* name;
    void (*setup)(TExportWorkSheet&);
    TColor bg;
    TCellVAlignment vertical;
  };
  // More specific settings win: a row beats a column, and the new-cell fill beats the sheet style.
  // Column 2 and row 1 in the setups match the position of the cell created below.
  const Case cases[] = {
      {"sheet style", [](TExportWorkSheet& s) { s.Style().SetBGColor(0x111111); }, 0x111111, cavTop},
      {"new-cell fill", [](TExportWorkSheet& s) {
         s.Style().SetBGColor(0x111111);
         s.SetNewCellBGColor(0x0000FF);
       }, 0x0000FF, cavTop},
      {"column style", [](TExportWorkSheet& s) { s.FindCreateCol(2)->Style().SetBGColor(0x222222); }, 0x222222, cavTop},
      {"row wins over column", [](TExportWorkSheet& s) {
         s.FindCreateCol(2)->Style().SetBGColor(0x222222);
         s.FindCreateRow(1)->Style().SetBGColor(0x333333);
       }, 0x333333, cavTop},
      {"new-cell vertical alignment", [](TExportWorkSheet& s) { s.SetNewCellVAlignment(cavBottom); }, clNone, cavBottom},
  };
  for (const auto& c : cases) {
    // A new sheet for each case keeps one setup's styles out of the next.
    TExportWorkSheet* sheet = book->AddWorkSheet();
    c.setup(*sheet);
    // The setup has to run before this call, because the styles are taken when the cell is
    // created.
    TExportCell* cell = sheet->FindCreateCell(2, 1, false, ClassOf<TExportCellString>());
    EXPECT_EQ(cell->BGColor(), c.bg) << c.name;
    EXPECT_EQ(cell->VAlignment(), c.vertical) << c.name;
  }
}

// Only the properties that were set replace the style's own. The name and bold come from the
// new-cell font, while its size of -1 leaves 10 in place.
TEST_F(ExportCellTest, NewCellFontAndBordersAreMergedOverTheStyle) {
  Sheet().NewCellFont().SetName(u"Tahoma");
  Sheet().NewCellFont().Style().SetBold(efsYes);
  Sheet().NewCellBorders().Bottom().SetStyle(ebThick);
  Sheet().SetNewCellWrapText(true);
  TExportCell* cell = Cell<TExportCellString>(0, 0);
  EXPECT_EQ(cell->Font_ReadOnly().Name(), u"Tahoma");
  EXPECT_EQ(cell->Font_ReadOnly().Size(), 10);  // size -1 is not set
  EXPECT_EQ(cell->Font_ReadOnly().Style().Bold(), efsYes);
  EXPECT_EQ(cell->Borders_ReadOnly().Bottom().Style(), ebThick);
  EXPECT_EQ(cell->Borders_ReadOnly().Top().Style(), ebAuto);
  EXPECT_TRUE(cell->WrapText());

  TExportWorkSheet* plain = book->AddWorkSheet();
  TExportCell* shared = plain->FindCreateCell(0, 0, false, ClassOf<TExportCellString>());
  // Making a private font without need would give each new cell its own copy to merge back later.
  EXPECT_FALSE(shared->Style().HasPrivateFont());  // nothing to merge: the sheet's font is shared
  EXPECT_EQ(shared->Font_ReadOnly().Name(), u"Arial");
}

TEST_F(ExportCellTest, ColumnSpansPadTheRow) {
  TExportCell* cell = Cell<TExportCellString>(0, 0);
  cell->SetCalculateColWidth(true);
  EXPECT_TRUE(cell->CalculateColWidth());
  // A span of 3 fills the row with empty cells up to column 2. It also turns off width
  // calculation, since the text no longer belongs to one column, and the next attempt to turn it
  // on is refused.
  cell->SetColSpan(3);
  TExportCells& cells = Sheet().Rows()[0]->Cells();
  ASSERT_EQ(cells.Count(), 3);
  EXPECT_TRUE(IsExactly<TExportCellEmpty>(cells[2]));
  EXPECT_EQ(cells[2]->VAlignment(), cavAuto);  // the covering cells have a cleared style
  EXPECT_FALSE(cell->CalculateColWidth());
  cell->SetCalculateColWidth(true);
  EXPECT_FALSE(cell->CalculateColWidth());
  EXPECT_EQ(cell->RangeWithSpan(), u"A1:C1");
  EXPECT_EQ(cell->RangeNoSpan(), u"A1");
  // Spans below 1 are raised to 1, for columns and rows alike.
  cell->SetColSpan(0);
  EXPECT_EQ(cell->ColSpan(), 1);
  cell->SetRowSpan(-4);
  EXPECT_EQ(cell->RowSpan(), 1);
  // Without the limit of 16384 columns this would try to create about two billion covering cells.
  cell->SetColSpan(2147483647);  // padding stops at the sheet's last column
  EXPECT_EQ(cells.Count(), 16384);
  // Wrapped text blocks width calculation too, so going back to a single column is not enough to
  // allow it again.
  cell->SetWrapText(true);
  cell->SetColSpan(1);
  cell->SetCalculateColWidth(true);
  EXPECT_FALSE(cell->CalculateColWidth());
}

TEST_F(ExportCellTest, TransformChangesTheClassInPlace) {
  TExportCellNumber* number = Cell<TExportCellNumber>(1, 0);
  // A neighbour to the right makes the position check meaningful: the new cell must stay at index
  // 1 and the count at 3.
  Cell<TExportCellNumber>(2, 0);
  number->SetValue(4.5);
  number->SetFormula(u"A1*2");
  number->SetExcelNumberFormat(u"General");
  number->SetBGColor(0x00FFFF);
  number->SetColSpan(2);
  TExportCell* text = number->Transform(ClassOf<TExportCellString>());
  TExportCells& cells = Sheet().Rows()[0]->Cells();
  EXPECT_EQ(cells.Count(), 3);
  ASSERT_EQ(cells[1], text);
  EXPECT_TRUE(IsExactly<TExportCellString>(text));
  EXPECT_EQ(text->ColIndex(), 1);
  EXPECT_EQ(text->ExcelNumberFormat(), u"");  // "General" is not carried over
  EXPECT_EQ(text->Formula(), u"=A1*2");
  EXPECT_EQ(text->BGColor(), 0x00FFFF);
  EXPECT_EQ(text->ColSpan(), 2);
  EXPECT_TRUE(text->ValueAssigned());
  // With the same class or a null class there is nothing to change, so the cell itself comes back.
  EXPECT_EQ(text->Transform(ClassOf<TExportCellString>()), text);
  EXPECT_EQ(text->Transform(nullptr), text);

  auto* percent = static_cast<TExportCellPercent*>(cells[2]->Transform(ClassOf<TExportCellPercent>()));
  percent->SetValue(0.25);
  percent->SetExcelNumberFormat(u"0.0%");
  auto* back = static_cast<TExportCellNumber*>(percent->Transform(ClassOf<TExportCellNumber>()));
  EXPECT_EQ(back->Value(), 0.25);
  EXPECT_EQ(back->ExcelNumberFormat(), u"0.0%");
  // The format is not just copied but analysed again: 0.0% gives one decimal instead of the
  // default 2.
  EXPECT_EQ(back->DecimalPlaces(), 1);
}

TEST_F(ExportCellTest, TransformKeepsTheNewClassFormatWhenTheOldHasNone) {
  TExportCell* cell = Cell<TExportCellNumber>(0, 0);
  TExportCell* date = cell->Transform(ClassOf<TExportCellDate>());
  // The number cell had no format, so the date class keeps the one it gave itself at creation. On
  // the way back the old cell does have a format, and that replaces the new cell's.
  EXPECT_EQ(date->ExcelNumberFormat(), u"%sysdate%");
  TExportCell* number = date->Transform(ClassOf<TExportCellNumber>());
  EXPECT_EQ(number->ExcelNumberFormat(), u"%sysdate%");  // a format the old cell had travels
}

TEST_F(ExportCellTest, FormatAndTransform) {
  TExportCellNumber* cell = Cell<TExportCellNumber>(0, 0);
  cell->SetValue(0.5);
  // The class is chosen from the format: a percent sign gives a percent cell, and @ gives a string
  // cell holding the value as text. Each step may replace the object, so the returned pointer is
  // used next.
  TExportCell* percent = cell->SetExcelNumberFormatAndTransform(u"0.00%");
  ASSERT_TRUE(IsExactly<TExportCellPercent>(percent));
  EXPECT_EQ(static_cast<TExportCellPercent*>(percent)->Value(), 0.5);
  EXPECT_EQ(static_cast<TExportCellPercent*>(percent)->DecimalPlaces(), 2);
  TExportCell* text = percent->SetExcelNumberFormatAndTransform(u"@");
  ASSERT_TRUE(IsExactly<TExportCellString>(text));
  EXPECT_EQ(static_cast<TExportCellString*>(text)->Text(), u"0.5");
}

TEST_F(ExportCellTest, CellsLiveOnlyInsideAWorkbook) {
  TOwnedList loose;
  EXPECT_THROW(TOwnedListObject::CreateAdd<TExportCellNumber>(loose), EExportException);
  // The failed creation must leave no half-made entry in the list.
  EXPECT_EQ(loose.Count(), 0);
  TExportCell* cell = Cell<TExportCellNumber>(0, 0);
  // Extract takes the cell out of its row without destroying it, and the local owner keeps it
  // alive for the checks below. Outside a row it has no place to put a replacement, so Transform
  // throws.
  TOwned<TOwnedListObject> taken(Sheet().Rows()[0]->Cells().Extract(cell));
  try {
    cell->Transform(ClassOf<TExportCellString>());
    ADD_FAILURE();
  } catch (const EExportException& e) {
    EXPECT_EQ(e.Message(), u"TExportCell.Transform: The cell is not a part of a row.");
  }
  // The owner lookups still work on a detached cell and answer -1 and null.
  EXPECT_EQ(cell->RowIndex(), -1);
  EXPECT_EQ(cell->WorkSheet(), nullptr);
}

TEST_F(ExportCellTest, OwnersAndNames) {
  TExportCell* cell = Cell<TExportCellNumber>(2, 4);
  EXPECT_EQ(cell->WorkSheet(), &Sheet());
  EXPECT_EQ(cell->Workbook(), book.get());
  EXPECT_EQ(cell->Row(), Sheet().Rows()[4]);
  // Height belongs to the whole row, so setting it on one cell affects the others in that row.
  cell->SetHeight(30);
  EXPECT_EQ(Sheet().Rows()[4]->Height(), 30);
  EXPECT_EQ(cell->Width(), -1.0);
  // Reading the width has a side effect: column descriptions are created up to column 2, which
  // makes three. Their width of -1 means none was set.
  EXPECT_EQ(Sheet().Cols().Count(), 3);  // the column description was made
  EXPECT_EQ(cell->Name(), u"");
  cell->SetName(u"Total");
  EXPECT_EQ(cell->Name(), u"Total");
  TExportRange* range;
  ASSERT_TRUE(book->NamedCells().Find(u"TOTAL", range));
  EXPECT_EQ(range->Col(), 2);
  EXPECT_EQ(range->Row(), 4);
  Sheet().NamedCells().AddCell(u"Local", *cell);
  EXPECT_EQ(cell->Name(), u"Local");  // the sheet's own names come first
  // SetName replaces the cell's workbook name instead of adding a second one: Total disappears
  // when Sum is set. An empty name removes it, leaving the workbook list empty.
  cell->SetName(u"Sum");
  EXPECT_FALSE(book->NamedCells().Defined(u"Total"));
  EXPECT_TRUE(book->NamedCells().Defined(u"Sum"));
  cell->SetName(u"");
  EXPECT_EQ(book->NamedCells().Count(), 0);
}

}  // namespace
