/*
 * Exercises string cells inside a live sheet, because their defaults, fonts and font list come
 * from the sheet and workbook around them. Each test gets a fresh workbook from the fixture and
 * creates its cells through Cell, which asks the sheet for a cell of the wanted class. The tests
 * follow how setting the text affects the shared strings flag, wrapping and rich text runs.
 */
#include "ExportCellString.h"

#include <gtest/gtest.h>

#include "WorkbookFixture.h"

namespace {

using XlsxCellString = WorkbookTest;

TEST_F(XlsxCellString, LongTextsGoToTheSharedStrings) {
  Sheet().SetNewCellStringUseSharedStrings(false);
  TExportCellString* cell = Cell<TExportCellString>(0, 0);
  EXPECT_FALSE(cell->UseSharedStrings());
  // A text of 255 characters leaves the flag as it was, while one of 300 turns it on.
  cell->SetText(String(255, u'x'));
  EXPECT_FALSE(cell->UseSharedStrings());
  cell->SetText(String(300, u'x'));
  EXPECT_TRUE(cell->UseSharedStrings());
  // Switching the flag off has no effect while the long text is held; it works again once a short
  // text has replaced it.
  cell->SetUseSharedStrings(false);
  EXPECT_TRUE(cell->UseSharedStrings());
  cell->SetText(u"short");
  cell->SetUseSharedStrings(false);
  EXPECT_FALSE(cell->UseSharedStrings());
  Sheet().SetNewCellStringUseSharedStrings(true);
  // The sheet's setting reaches a cell when it is created, hence a new cell at column 1.
  EXPECT_TRUE(Cell<TExportCellString>(1, 0)->UseSharedStrings());
}

TEST_F(XlsxCellString, TwoLinesJoinedByCarriageReturnAndLineFeedWrap) {
  TExportCellString* joined = Cell<TExportCellString>(0, 0);
  joined->SetText(u"one\r\ntwo");
  EXPECT_TRUE(joined->WrapText());
  TExportCellString* lineFeed = Cell<TExportCellString>(1, 0);
  lineFeed->SetText(u"one\ntwo");
  EXPECT_FALSE(lineFeed->WrapText());
}

TEST_F(XlsxCellString, SettingTheTextDropsTheRuns) {
  TExportCellString* cell = Cell<TExportCellString>(0, 0);
  cell->SetText(u"abcd");
  cell->RichTextTags().AddTag(3)->Font().Style().SetBold(efsYes);
  ASSERT_NE(cell->RichTextTagsIfAny(), nullptr);
  EXPECT_EQ(cell->RichTextTags().OwnerObject(), cell);
  EXPECT_EQ(&cell->RichTextTags().DefaultFont(), &cell->Font_ReadOnly());
  EXPECT_EQ(&cell->RichTextTags().FontList(), &book->Fonts());
  // The runs refer to positions in the old text, so a new text must not keep them.
  cell->SetText(u"plain");
  EXPECT_EQ(cell->RichTextTagsIfAny(), nullptr);
}

TEST_F(XlsxCellString, AssignCopiesTextRunsAndLink) {
  TExportCellString* cell = Cell<TExportCellString>(0, 0);
  cell->SetText(u"abcd");
  cell->SetHyperLink(u"https://example.org/");
  cell->RichTextTags().AddTag(2);
  TExportCellString* copy = Cell<TExportCellString>(1, 0);
  copy->Assign(*cell);
  EXPECT_EQ(copy->Text(), u"abcd");
  EXPECT_TRUE(copy->HyperLinkAssigned());
  ASSERT_NE(copy->RichTextTagsIfAny(), nullptr);
  EXPECT_EQ(copy->RichTextTags().Count(), 1);
  EXPECT_EQ(copy->RichTextTags().GetI(0)->StartingChar(), 2);
  // The copied runs belong to the copy; with the source as owner they would take their default
  // font from the wrong cell.
  EXPECT_EQ(copy->RichTextTags().OwnerObject(), copy);
}

TEST_F(XlsxCellString, NewCellDefaultsOfTheSheet) {
  Sheet().SetNewCellStringAlignment(cahRight);
  Sheet().SetNewCellStringFormat(u"@");
  TExportCellString* cell = Cell<TExportCellString>(0, 0);
  EXPECT_EQ(cell->Alignment(), cahRight);
  EXPECT_EQ(cell->ExcelNumberFormat(), u"@");
}

TEST_F(XlsxCellString, TagsOutsideACellHaveNoDefaultFont) {
  TStringRichTextTags tags;
  // A list made on its own has no cell to ask for a font, so both getters throw.
  EXPECT_THROW(tags.DefaultFont(), Exception);
  EXPECT_THROW(tags.FontList(), Exception);
}

}  // namespace
