/*
 * Checks cell styles and the shared tables of fonts and borders behind them. A style refers to a
 * table entry by index and makes a private copy only when a font or border set is requested for
 * change. MergeBack puts that copy into the table, reusing an equal entry, and returns the style
 * to an index. The tests also cover fallbacks for bad indexes, settings that affect each other,
 * and copying between tables.
 */
#include "ExportCellStyle.h"

#include <gtest/gtest.h>

#include "ExportExceptions.h"

namespace {

class ExportCellStyleTest : public ::testing::Test {
 protected:
  // Each test gets its own tables, so entry indexes such as 0 and 1 are predictable.
  TExportStyleTables tables;
};

// The font table begins empty and the first request adds Arial 10. Asking again finds that entry
// instead of adding another.
TEST_F(ExportCellStyleTest, TheStandardFontIsAddedToAnEmptyTable) {
  const TExportFont& standard = tables.StandardFont();
  EXPECT_EQ(tables.Fonts().Count(), 1);
  EXPECT_EQ(standard.Name(), u"Arial");
  EXPECT_EQ(standard.Size(), 10);
  EXPECT_EQ(standard.Color(), clBlack);
  EXPECT_TRUE(standard.Style().AsFontStyles().Empty());
  EXPECT_EQ(tables.GetStandardFontName(), u"Arial");
  tables.StandardFont();
  EXPECT_EQ(tables.Fonts().Count(), 1);
}

TEST_F(ExportCellStyleTest, UniqueAddSharesAndKeepingAddAppends) {
  TExportFont bold(u"Calibri", clBlack, {fsBold}, 11);
  EXPECT_EQ(tables.Fonts().CreateAddFontUnique(bold), 0);
  EXPECT_EQ(tables.Fonts().CreateAddFontUnique(TExportFont(bold)), 0);
  // A file's two identical fonts keep two indexes.
  EXPECT_EQ(tables.Fonts().AddKeepingIndex(std::make_unique<TExportFont>(bold)), 1);
  // With two equal entries the search returns the first, index 0. Only AddKeepingIndex may append
  // a duplicate, because merging a file's fonts would shift the indexes its styles use.
  EXPECT_EQ(tables.Fonts().CreateAddFontUnique(bold), 0);
  EXPECT_EQ(tables.Fonts().Count(), 2);
  tables.Fonts().Clear();
  EXPECT_EQ(tables.Fonts().Count(), 0);
  EXPECT_THROW(tables.Fonts().GetI(0), EListError);

  EXPECT_EQ(tables.Borders().Count(), 1);  // the empty border set
  TExportCellBorders thin;
  thin.SetBorders({cbTop}, ebThin, clNone);
  // Index 0 is taken by the empty set, so the first real border set gets 1.
  EXPECT_EQ(tables.Borders().CreateAddBorderUnique(thin), 1);
  EXPECT_EQ(tables.Borders().CreateAddBorderUnique(TExportCellBorders()), 0);
}

TEST_F(ExportCellStyleTest, FontsAreSharedUntilOneStyleChangesItsOwn) {
  tables.StandardFont();
  TExportCellStyle a(&tables), b(&tables);
  // Font() gives the private copy and Font_ReadOnly() does not create one. Use the read-only form
  // for plain reads, otherwise the style stops sharing.
  TExportFont& own = a.Font();
  EXPECT_EQ(&a.Font(), &own);  // read twice: the same private copy
  own.SetSize(20);
  EXPECT_EQ(a.Font_ReadOnly().Size(), 20);
  EXPECT_EQ(b.Font_ReadOnly().Size(), 10);  // the shared font is unchanged
  EXPECT_EQ(&b.Font_ReadOnly(), &tables.Fonts().GetI(0));

  // The size 20 font is not in the table yet, so it is added after the standard font as index 1.
  // Style c then builds an equal font and gets the same index, leaving the count at 2.
  a.MergeBack();
  EXPECT_FALSE(a.HasPrivateFont());
  EXPECT_EQ(a.FontId(), 1);
  EXPECT_EQ(tables.Fonts().GetI(1).Size(), 20);
  TExportCellStyle c(&tables);
  c.SetFontSize(20);
  c.MergeBack();
  EXPECT_EQ(c.FontId(), 1);  // the same font is shared again
  EXPECT_EQ(tables.Fonts().Count(), 2);
}

TEST_F(ExportCellStyleTest, IndexesOutsideTheTablesGiveDefaults) {
  tables.StandardFont();
  TExportCellStyle style(&tables);
  // Neither table has these indexes. Reads must fall back to the standard font and the empty
  // border set instead of failing.
  style.SetFontId(5);
  style.SetBordersId(7);
  EXPECT_EQ(&style.Font_ReadOnly(), &tables.StandardFont());
  EXPECT_TRUE(style.Borders_ReadOnly().SameAs(TExportCellBorders()));
  EXPECT_EQ(style.Font().Name(), u"Arial");  // the private copy comes from the standard font
  // The thick border goes into a private copy. Writing into the shared empty set would change
  // every style that falls back to it.
  style.Borders().Top().SetStyle(ebThick);
  EXPECT_TRUE(tables.NoBorders().SameAs(TExportCellBorders()));

  // Even with both tables emptied, a new style must still show Arial and automatic borders.
  tables.Fonts().Clear();
  tables.Borders().Clear();
  TExportCellStyle empty(&tables);
  EXPECT_EQ(empty.Font_ReadOnly().Name(), u"Arial");
  EXPECT_EQ(empty.Borders_ReadOnly().Top().Style(), ebAuto);
}

TEST_F(ExportCellStyleTest, DefaultsClearAndPropertyRules) {
  TExportCellStyle style(&tables);
  EXPECT_EQ(style.VAlignment(), cavTop);
  EXPECT_EQ(style.Alignment(), cahAuto);
  EXPECT_EQ(style.BGColor(), clNone);
  EXPECT_EQ(style.Protection(), TExportCellProtection{ecpLocked});

  // An indent needs a side to start from, so automatic alignment becomes left. An explicit
  // alignment, such as right below, is kept.
  style.SetIndent(2);
  EXPECT_EQ(style.Alignment(), cahLeft);
  style.SetAlignment(cahRight).SetIndent(3);
  EXPECT_EQ(style.Alignment(), cahRight);
  style.SetRotation(45);
  // Rotation and stacked text exclude each other, so this resets the 45 degrees to 0. Setting a
  // rotation afterwards restores the left-to-right orientation.
  style.SetOrientation(efoTopToBottom);
  EXPECT_EQ(style.Rotation(), 0);
  style.SetRotation(-120);
  // Rotation is clamped at -90, so -120 does not go through.
  EXPECT_EQ(style.Rotation(), -90);
  EXPECT_EQ(style.Orientation(), efoLeftToRight);
  style.SetWrapText(true).SetBGColor(0x123456).SetFontColor(0x00FF00).SetBorder(cbLeft, ebDashed, clNone);

  style.Clear();
  // A cleared style is not the same as a new one: vertical alignment becomes automatic here, while
  // construction gives top.
  EXPECT_EQ(style.VAlignment(), cavAuto);
  EXPECT_EQ(style.Alignment(), cahAuto);
  EXPECT_EQ(style.Indent(), 0);
  EXPECT_FALSE(style.WrapText());
  EXPECT_EQ(style.BGColor(), clNone);
  EXPECT_FALSE(style.HasPrivateFont());
  EXPECT_FALSE(style.HasPrivateBorders());
  EXPECT_EQ(style.FontId(), 0);
}

// Left and top are a control's ordinary settings, so they yield to the default passed in, even
// when that is automatic. The other alignments override the default.
TEST_F(ExportCellStyleTest, ControlAlignmentsMapToCellAlignmentsOrTheDefault) {
  TExportCellStyle style(&tables);
  EXPECT_EQ(style.SetAlignment(taRightJustify, cahFilled).Alignment(), cahRight);
  EXPECT_EQ(style.SetAlignment(taCenter, cahFilled).Alignment(), cahCenter);
  EXPECT_EQ(style.SetAlignment(taLeftJustify, cahFilled).Alignment(), cahFilled);
  EXPECT_EQ(style.SetAlignment(taLeftJustify, cahAuto).Alignment(), cahAuto);
  EXPECT_EQ(style.SetVAlignment(taAlignBottom, cavJustify).VAlignment(), cavBottom);
  EXPECT_EQ(style.SetVAlignment(taVerticalCenter, cavJustify).VAlignment(), cavCenter);
  EXPECT_EQ(style.SetVAlignment(taAlignTop, cavJustify).VAlignment(), cavJustify);
  EXPECT_EQ(style.SetVAlignment(taAlignTop, cavAuto).VAlignment(), cavAuto);
}

TEST_F(ExportCellStyleTest, AssignCopiesWhatTheSourceShows) {
  tables.StandardFont();
  TExportCellStyle source(&tables), dest(&tables);
  source.SetAlignment(cahCenter).SetBGColor(0x00FFFF).SetFontName(u"Tahoma");
  dest.Assign(source);
  EXPECT_EQ(dest.Alignment(), cahCenter);
  EXPECT_EQ(dest.BGColor(), 0x00FFFF);
  EXPECT_EQ(dest.Font_ReadOnly().Name(), u"Tahoma");
  // The two styles must not share one private font, or a later change to either would show in
  // both.
  EXPECT_NE(&dest.Font_ReadOnly(), &source.Font_ReadOnly());

  TExportStyleTables otherTables;
  // Index 0 here is a different font from index 0 in the first tables. Copying just the index
  // would make the style show Other instead of Arial.
  otherTables.Fonts().CreateAddFontUnique(TExportFont(u"Other", clBlack, {}, 9));
  TExportCellStyle foreign(&otherTables);
  TExportCellStyle plain(&tables);
  foreign.Assign(plain);  // a shared font of another workbook travels as a copy
  EXPECT_EQ(foreign.Font_ReadOnly().Name(), u"Arial");
}

TEST_F(ExportCellStyleTest, FootPrintMergesBackFirst) {
  tables.StandardFont();
  TExportCellStyle style(&tables);
  style.SetWrapText(true).SetFontSize(14);
  // The number format passed in ends the text. Building the footprint changes the style, since the
  // size 14 font moves into the table; equal looks then have equal indexes to compare.
  EXPECT_EQ(style.FootPrint(u"0.00"), u"0;0;1;1;536870911;0;0;1;0;1;0.00");
  EXPECT_FALSE(style.HasPrivateFont());
}

TEST_F(ExportCellStyleTest, AStyleNeedsItsTables) {
  try {
    TExportCellStyle style(nullptr);
    FAIL();
  } catch (const EExportException& e) {
    EXPECT_EQ(e.Message(), u"TExportCellStyle.Create: aParent can't be nil");
  }
}

}  // namespace
