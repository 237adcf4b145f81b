#pragma once
// Column letters, A1 cell and range references, sheet-qualified references and the
// shifting of the references in a shared formula. Columns and rows are 0-based.
#include <cstdint>

#include "rtl/RtlString.h"

// The letters of a reference (up to the first ":") as a column: B12 gives 1, $C$3
// gives 2; -1 without letters or with four letters or more.
int32_t ColumnIndexFromReference(std::u16string_view aText);
// The digits of a reference as a row: B12 gives 11; -1 without digits.
int32_t RowIndexFromReference(std::u16string_view aText);
// "A" for 0, "Z" for 25, "AA" for 26; empty for a negative index.
String ColumnLetters(int32_t aIndex);
// B3, $B$3, or B3:D4 when a span is above 1; a negative column or row is left out.
String CellName(int32_t aCol, int32_t aRow, int32_t aColSpan = 1, int32_t aRowSpan = 1, bool aCol1Abs = false,
                bool aRow1Abs = false, bool aCol2Abs = false, bool aRow2Abs = false);

struct TCellReference {
  int32_t Col = -1, Row = -1;
  bool ColAbs = false, RowAbs = false;
};
// Letters and "$" first, then at least one digit, nothing else ($A$1, b7).
bool TryParseCellReference(std::u16string_view aText, TCellReference& aRef);

struct TRangeReference {
  TCellReference First, Last;
};
// ref1:ref2, or one cell reference (which counts as a range of one cell unless a
// range is required).
bool TryParseRangeReference(std::u16string_view aText, bool aRangeRequired, TRangeReference& aRange);
// A:C and 1:3 (with optional "$"): the first and the last column or row.
bool TryParseColumnRange(std::u16string_view aText, int32_t& aFirst, int32_t& aLast);
bool TryParseRowRange(std::u16string_view aText, int32_t& aFirst, int32_t& aLast);
// 'My Sheet'!A1:B2: the sheet name (every "'" removed, empty when there is no "!")
// and the reference after the first "!".
void SplitSheetReference(std::u16string_view aText, String& aSheet, String& aReference);

// Every reference of one or two capital letters followed by digits is moved by the
// offsets (A1+B1 by one row gives A2+B2); runs of three or more capitals, such as
// function names, stay as they are.
String ShiftFormulaReferences(std::u16string_view aFormula, int32_t aColOffset, int32_t aRowOffset);
