/*
 * Checks a set of cell borders: giving one style and colour to chosen sides, laying one set over
 * another, and comparing sets.
 */
#include "ExportCellBorders.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportCellBorders, SetBordersSetsTheChosenOnesAndClearsTheOthers) {
  TExportCellBorders borders;
  borders.SetBorder(cbLeft, ebThick, 0x0000FF);
  // Left is not listed here, so its style is reset, yet its colour 0x0000FF survives.
  borders.SetBorders({cbTop}, ebThin, clNone);
  EXPECT_EQ(borders.Top().Style(), ebThin);
  EXPECT_EQ(borders.Top().Color(), clNone);  // clNone leaves the colour
  for (TCellBorder b : {cbRight, cbBottom, cbLeft, cbDiagonalDown, cbDiagonalUp})
    EXPECT_EQ(borders.GetI(b).Style(), ebNone) << int(b);
  EXPECT_EQ(borders.Left().Color(), 0x0000FF);
}

TEST(ExportCellBorders, MergingOverAnotherSet) {
  TExportCellBorders base;
  base.SetBorders({cbTop, cbBottom}, ebMedium, 0x111111);
  TExportCellBorders over;  // all auto
  // ebNone is an explicit "no border", unlike auto, which means "not set". Only the first merge
  // lets it replace the medium bottom border.
  over.Bottom().SetStyle(ebNone);
  over.Top().SetColor(0x222222);

  TExportCellBorders a = base;
  a.AssignNoDefaults(over);
  EXPECT_EQ(a.Bottom().Style(), ebNone);
  EXPECT_EQ(a.Top().Style(), ebMedium);
  EXPECT_EQ(a.Top().Color(), 0x222222);

  TExportCellBorders b = base;
  b.AssignNoDefaultsNoNone(over);
  EXPECT_EQ(b.Bottom().Style(), ebMedium);  // ebNone does not count as set here
  EXPECT_FALSE(a.SameAs(b));
  EXPECT_TRUE(base.SameAs(TExportCellBorders(base)));
  // 536870911 is clNone, so an untouched set prints style 0 and no colour for its six borders.
  EXPECT_EQ(TExportCellBorders().FootPrint(),
            u"0;536870911;0;536870911;0;536870911;0;536870911;0;536870911;0;536870911");
}

}  // namespace
