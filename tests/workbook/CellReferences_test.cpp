#include "CellReferences.h"

#include <gtest/gtest.h>

namespace {

TEST(CellReferences, ColumnAndRowIndexes) {
  struct Case {
    const char16_t* text;
    int32_t col, row;
  };
  const Case cases[] = {
      {u"B12", 1, 11},   {u"AB7:AC9", 27, 78}, {u"$C$3", 2, 2},  {u"XFD1", 16383, 0}, {u"ABCD1", -1, 0},
      {u"a1", 0, 0},     {u"ZZZ1", 18277, 0},  {u"12", -1, 11}, {u"A", 0, -1},       {u"", -1, -1},
      {u"A99999999999", 0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColumnIndexFromReference(c.text), c.col) << StringToUtf8(c.text);
    EXPECT_EQ(RowIndexFromReference(c.text), c.row) << StringToUtf8(c.text);
  }
}

TEST(CellReferences, ColumnLettersAndCellNames) {
  struct Letters {
    int32_t index;
    const char16_t* text;
  };
  for (const auto& c : {Letters{0, u"A"}, Letters{25, u"Z"}, Letters{26, u"AA"}, Letters{701, u"ZZ"},
                        Letters{702, u"AAA"}, Letters{16383, u"XFD"}, Letters{-1, u""}}) {
    EXPECT_EQ(ColumnLetters(c.index), c.text) << c.index;
    if (c.index >= 0) {
      EXPECT_EQ(ColumnIndexFromReference(c.text), c.index);
    }
  }
  EXPECT_EQ(CellName(1, 2), u"B3");
  EXPECT_EQ(CellName(1, 2, 3, 2), u"B3:D4");
  EXPECT_EQ(CellName(1, 2, 0, -4), u"B3");  // spans below 1 count as 1
  EXPECT_EQ(CellName(1, 2, 1, 1, true, true), u"$B$3");
  EXPECT_EQ(CellName(1, 2, 2, 1, false, true, true, false), u"B$3:$C3");
  EXPECT_EQ(CellName(-1, 4), u"5");
  EXPECT_EQ(CellName(3, -1), u"D");
}

TEST(CellReferences, CellAndRangeReferences) {
  struct Case {
    const char16_t* text;
    bool ok;
    int32_t col, row;
    bool colAbs, rowAbs;
  };
  const Case cases[] = {
      {u"A1", true, 0, 0, false, false},   {u"$b$7", true, 1, 6, true, true}, {u"C$3", true, 2, 2, false, true},
      {u"$C3", true, 2, 2, true, false},   {u"A1B", false, 0, 0, false, false}, {u"A", false, 0, 0, false, false},
      {u"1A", false, 0, 0, false, false},  {u"A-1", false, 0, 0, false, false}, {u"", false, 0, 0, false, false},
      {u"A 1", false, 0, 0, false, false}, {u"A99999999999", false, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    TCellReference ref;
    EXPECT_EQ(TryParseCellReference(c.text, ref), c.ok) << StringToUtf8(c.text);
    if (!c.ok) continue;
    EXPECT_EQ(ref.Col, c.col) << StringToUtf8(c.text);
    EXPECT_EQ(ref.Row, c.row) << StringToUtf8(c.text);
    EXPECT_EQ(ref.ColAbs, c.colAbs) << StringToUtf8(c.text);
    EXPECT_EQ(ref.RowAbs, c.rowAbs) << StringToUtf8(c.text);
  }

  TRangeReference range;
  ASSERT_TRUE(TryParseRangeReference(u"$A$1:C4", true, range));
  EXPECT_EQ(range.First.Col, 0);
  EXPECT_TRUE(range.First.RowAbs);
  EXPECT_EQ(range.Last.Col, 2);
  EXPECT_EQ(range.Last.Row, 3);
  EXPECT_FALSE(range.Last.ColAbs);
  ASSERT_TRUE(TryParseRangeReference(u"B2", false, range));
  EXPECT_EQ(range.Last.Col, 1);
  EXPECT_FALSE(TryParseRangeReference(u"B2", true, range));
  EXPECT_FALSE(TryParseRangeReference(u"A:C", false, range));
  EXPECT_FALSE(TryParseRangeReference(u"A1:B2,D4", false, range));
}

TEST(CellReferences, LineRangesAndSheetQualifiedReferences) {
  int32_t first = -9, last = -9;
  EXPECT_TRUE(TryParseColumnRange(u"$A:$C", first, last));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 2);
  EXPECT_TRUE(TryParseRowRange(u"1:3", first, last));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 2);
  EXPECT_TRUE(TryParseRowRange(u"$3:$3", first, last));
  EXPECT_EQ(first, 2);
  for (const char16_t* bad : {u":C", u"C:A", u"A1:C3", u"1:A", u"", u"A"}) {
    EXPECT_FALSE(TryParseColumnRange(bad, first, last)) << StringToUtf8(bad);
  }
  for (const char16_t* bad : {u":3", u"3:1", u"A:C", u"0:1"}) {
    EXPECT_FALSE(TryParseRowRange(bad, first, last)) << StringToUtf8(bad);
  }

  struct Case {
    const char16_t* text;
    const char16_t* sheet;
    const char16_t* reference;
  };
  const Case cases[] = {
      {u"Sheet1!$A$1:$B$2", u"Sheet1", u"$A$1:$B$2"},
      {u"'My Sheet'!A1", u"My Sheet", u"A1"},
      {u"'It''s'!B3", u"Its", u"B3"},
      {u"A1", u"", u"A1"},
      {u"a!b!C1", u"a", u"b!C1"},
  };
  for (const auto& c : cases) {
    String sheet, reference;
    SplitSheetReference(c.text, sheet, reference);
    EXPECT_EQ(sheet, c.sheet) << StringToUtf8(c.text);
    EXPECT_EQ(reference, c.reference) << StringToUtf8(c.text);
  }
}

TEST(CellReferences, ShiftFormulaReferences) {
  struct Case {
    const char16_t* formula;
    int32_t cols, rows;
    const char16_t* shifted;
  };
  const Case cases[] = {
      {u"A1+B1", 0, 1, u"A2+B2"},
      {u"A1+B1", 1, 0, u"B1+C1"},
      {u"SUM(A1:A3)", 0, 1, u"SUM(A2:A4)"},
      {u"AB10*2", 1, 1, u"AC11*2"},
      {u"LOG10(A1)", 0, 1, u"LOG10(A2)"},
      {u"$A1", 1, 0, u"$B1"},
      {u"A$1", 1, 1, u"A$1"},
      {u"Z1", 1, 0, u"AA1"},
      {u"a1", 0, 1, u"a1"},
      {u"IF(X>0,\"Y\",PI())", 2, 2, u"IF(X>0,\"Y\",PI())"},
      {u"A99999999999+1", 0, 1, u"A99999999999+1"},
      {u"", 3, 3, u""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShiftFormulaReferences(c.formula, c.cols, c.rows), c.shifted) << StringToUtf8(c.formula);
}

}  // namespace
