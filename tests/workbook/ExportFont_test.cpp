/*
 * Checks fonts and their style flags, where each property can also be unset, and how merging and
 * comparing treat unset properties.
 */
#include "ExportFont.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportFont, StyleSetsAndMerging) {
  TExportFontStyle style;
  EXPECT_TRUE(style.AllAuto());
  EXPECT_TRUE(style.AsFontStyles().Empty());
  // Assigning a set decides every flag: members become yes and the rest become an explicit no, not
  // auto.
  style.SetAsFontStyles({fsBold, fsUnderline});
  EXPECT_EQ(style.Bold(), efsYes);
  EXPECT_EQ(style.Italic(), efsNo);
  EXPECT_EQ(style.Underline(), efuSingle);
  EXPECT_EQ(style.StrikeOut(), efsNo);
  EXPECT_EQ(style.Escapement(), efeNo);
  EXPECT_EQ(style.AsFontStyles(), (TFontStyles{fsBold, fsUnderline}));
  // Accounting underlines have no counterpart in the simple set, whereas single and double both
  // map to fsUnderline.
  style.SetUnderline(efuDoubleAccounting);
  EXPECT_FALSE(style.AsFontStyles().Contains(fsUnderline));
  style.SetUnderline(efuDouble);
  EXPECT_TRUE(style.AsFontStyles().Contains(fsUnderline));

  TExportFontStyle over;
  over.SetItalic(efsYes);
  style.AssignNoDefaults(over);
  EXPECT_EQ(style.Bold(), efsYes);  // auto in the source: kept
  EXPECT_EQ(style.Italic(), efsYes);
  // The fields are bold, underline, italic, escapement and strikeout, with 1 for yes and 2 for no.
  EXPECT_EQ(style.FootPrint(), u"1;2;1;3;2");
}

TEST(ExportFont, AssignNoDefaultsTakesOnlyWhatIsSet) {
  TExportFont font(u"Arial", 0x0000FF, {fsBold}, 12);
  TExportFont unset;
  // Size -1 and an empty name mark these properties as unset.
  unset.SetSize(-1).SetName(u"");
  TExportFont kept = font;
  kept.AssignNoDefaults(unset);
  EXPECT_TRUE(kept.SameAs(font));

  TExportFont over;
  // Size 0 counts as set, so it replaces 12.
  over.SetSize(0).SetName(u"Calibri").SetColor(0x00FF00);
  over.Style().SetItalic(efsYes);
  kept.AssignNoDefaults(over);
  EXPECT_EQ(kept.Size(), 0);
  EXPECT_EQ(kept.Name(), u"Calibri");
  EXPECT_EQ(kept.Color(), 0x00FF00);
  EXPECT_EQ(kept.Style().Bold(), efsYes);
  EXPECT_EQ(kept.Style().Italic(), efsYes);
  EXPECT_FALSE(kept.SameAs(font));
  EXPECT_EQ(font.FootPrint(), u"12;1;5;2;3;2;255;Arial");
  // Font names are compared with regard to case.
  EXPECT_FALSE(TExportFont().SetName(u"arial").SameAs(TExportFont().SetName(u"Arial")));
}

}  // namespace
