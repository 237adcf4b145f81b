/*
 * Checks the list that maps names to cell ranges, used for a whole workbook or one sheet. Names
 * added by code must be valid and unique, while names read from a workbook part are taken more
 * leniently and unusable ones are skipped. Lookups go from name to range or from an exact range
 * back to its name.
 */
#include "ExportNamedCells.h"

#include <gtest/gtest.h>

#include "ExportCellNumber.h"
#include "ExportExceptions.h"
#include "WorkbookFixture.h"

namespace {

using ExportNamedCellsTest = WorkbookTest;

TEST_F(ExportNamedCellsTest, NamesAreComparedWithoutRegardToCase) {
  TExportNamedCells& names = book->NamedCells();
  names.AddCell(u"Total", &Sheet(), 2, 4);
  // Find reports success through its result and hands back the range through this pointer; Items
  // throws when the name is missing.
  TExportRange* range;
  ASSERT_TRUE(names.Find(u"TOTAL", range));
  EXPECT_EQ(range->Col(), 2);
  EXPECT_EQ(range->Row(), 4);
  EXPECT_EQ(range->ColSpan(), 1);
  EXPECT_EQ(range->RowSpan(), 1);
  EXPECT_EQ(range->WorkSheet(), &Sheet());
  EXPECT_TRUE(names.Defined(u"total"));
  EXPECT_EQ(&names.Items(u"ToTaL"), range);
  EXPECT_EQ(names.Names(0), u"Total");
  names.AddCell(u"Gr\u00F6\u00DFe", &Sheet(), 0, 0);
  EXPECT_TRUE(names.Defined(u"GR\u00D6\u00DFE"));
}

TEST_F(ExportNamedCellsTest, InvalidAndRepeatedNamesAreRefused) {
  TExportNamedCells& names = book->NamedCells();
  names.AddCell(u"Total", &Sheet(), 0, 0);
  struct Case {
    const char16_t* name;
    const char16_t* message;
  };
  for (const auto& c : {Case{u"my name", u"TExportNamedCells.AddCellRangeSpan: Name is not valid."},
                        Case{u"a-b", u"TExportNamedCells.AddCellRangeSpan: Name is not valid."},
                        Case{u"", u"TExportNamedCells.AddCellRangeSpan: Name is not valid."},
                        Case{u"TOTAL", u"TExportNamedCells.AddCellRangeSpan: Name is already defined."}}) {
    try {
      names.AddCell(c.name, &Sheet(), 1, 1);
      ADD_FAILURE() << StringToUtf8(c.name);
    } catch (const EExportException& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  // The refused names must leave the list as it was.
  EXPECT_EQ(names.Count(), 1);
  names.AddCell(u"_x1", &Sheet(), 1, 1);
  try {
    names.Items(u"Missing");
    ADD_FAILURE();
  } catch (const EExportException& e) {
    EXPECT_EQ(e.Message(), u"TExportNamedCells.Items: named cell \"Missing\" not found.");
  }
  EXPECT_THROW(names.ItemAt(5), EListError);
}

TEST_F(ExportNamedCellsTest, DefinedNamesOfAWorkbookPart) {
  TExportWorkSheet* data = book->AddWorkSheet(u"My Data");
  TExportNamedCells& names = book->NamedCells();
  // Columns B to D span 3 and rows 2 to 5 span 4. Positions count from 0, so B2 is column 1, row
  // 1.
  names.AddDefinedName(u"Block", u"'My Data'!$B$2:$D$5", *book);
  names.AddDefinedName(u"Block", u"'My Data'!$A$1", *book);  // a second definition keeps the first
  // An unknown sheet, a missing sheet name, a broken reference and a whole column are skipped
  // without an exception, so one bad entry does not stop the rest.
  names.AddDefinedName(u"Nowhere", u"Missing!$A$1", *book);
  names.AddDefinedName(u"NoSheet", u"$A$1", *book);
  names.AddDefinedName(u"Bad", u"'My Data'!#REF!", *book);
  names.AddDefinedName(u"Cols", u"'My Data'!$A:$A", *book);
  names.AddDefinedName(u"Spaced name", u"'My Data'!C3", *book);  // a file's name is taken as it is
  ASSERT_EQ(names.Count(), 2);
  TExportRange& block = names.Items(u"block");
  EXPECT_EQ(block.WorkSheet(), data);
  EXPECT_EQ(block.Col(), 1);
  EXPECT_EQ(block.Row(), 1);
  EXPECT_EQ(block.ColSpan(), 3);
  EXPECT_EQ(block.RowSpan(), 4);
  EXPECT_TRUE(names.Defined(u"Spaced name"));
  // For a name already present the index of the existing entry is returned, here 0 for Block, and
  // its range stays unchanged.
  EXPECT_EQ(names.AddRangeUnchecked(u"BLOCK", data, 0, 0, 0, 0), 0);
}

TEST_F(ExportNamedCellsTest, LookupsByCellAndRemoval) {
  TExportNamedCells& names = book->NamedCells();
  TExportCellNumber* cell = Cell<TExportCellNumber>(1, 1);
  // Area starts at the same cell as One but covers 2 by 2. The lookups must compare the spans too,
  // or the cell would be reported as Area.
  names.AddCellRange(u"Area", &Sheet(), 1, 1, 2, 2);
  names.AddCell(u"One", *cell);
  String name = u"x";
  EXPECT_TRUE(names.FindFromCell(*cell, name));
  EXPECT_EQ(name, u"One");
  EXPECT_TRUE(names.FindFromRangeSpan(&Sheet(), 1, 1, 2, 2, name));
  EXPECT_EQ(name, u"Area");
  EXPECT_FALSE(names.FindFromRangeSpan(nullptr, 1, 1, 2, 2, name));
  // A failed lookup clears the name left by the previous one.
  EXPECT_EQ(name, u"");
  EXPECT_TRUE(names.Remove(u"AREA"));
  EXPECT_FALSE(names.Remove(u"Area"));
  // Removing Area moves One from index 1 to 0. Removing an unknown name returns false, but a bad
  // index throws.
  EXPECT_EQ(names.IndexOfName(u"one"), 0);
  names.Remove(0);
  EXPECT_EQ(names.Count(), 0);
  EXPECT_THROW(names.Remove(0), EListError);
}

TEST_F(ExportNamedCellsTest, AssignCopiesNamesWithTheirRanges) {
  book->NamedCells().AddCell(u"A", &Sheet(), 0, 0);
  TExportNamedCells copy;
  copy.AddCell(u"Old", nullptr, 5, 5);
  // Assign replaces the list, so Old disappears. Each range is a new object, yet it still points
  // to the same sheet.
  copy.Assign(book->NamedCells());
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_NE(&copy.ItemAt(0), &book->NamedCells().ItemAt(0));
  EXPECT_EQ(copy.ItemAt(0).WorkSheet(), &Sheet());
  EXPECT_FALSE(copy.Defined(u"Old"));
}

}  // namespace
