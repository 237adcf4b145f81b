#include "CellReferences.h"

#include <limits>

#include "rtl/NumberText.h"

namespace {

bool IsCapital(char16_t c) { return c >= u'A' && c <= u'Z'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? c - 32 : c; }

// Decimal digits as a non-negative number; false when empty or beyond 32 bits.
bool DigitsValue(std::u16string_view aDigits, int64_t& aValue) {
  if (aDigits.empty()) return false;
  int64_t value = 0;
  for (char16_t c : aDigits) {
    if (!IsDigit(c)) return false;
    value = value * 10 + (c - u'0');
    if (value > std::numeric_limits<int32_t>::max()) return false;
  }
  aValue = value;
  return true;
}

}  // namespace

int32_t ColumnIndexFromReference(std::u16string_view aText) {
  aText = aText.substr(0, aText.find(u':'));
  int32_t letters = 0;
  int32_t value = 0;
  for (char16_t c : aText) {
    c = Upper(c);
    if (!IsCapital(c)) continue;
    if (++letters >= 4) return -1;
    value = value * 26 + (c - u'A' + 1);
  }
  return letters == 0 ? -1 : value - 1;
}

int32_t RowIndexFromReference(std::u16string_view aText) {
  String digits;
  for (char16_t c : aText)
    if (IsDigit(c)) digits += c;
  int64_t value;
  return DigitsValue(digits, value) ? static_cast<int32_t>(value - 1) : -1;
}

String ColumnLetters(int32_t aIndex) {
  String result;
  if (aIndex < 0) return result;
  int64_t n = static_cast<int64_t>(aIndex) + 1;
  while (n > 0) {
    result.insert(result.begin(), static_cast<char16_t>(u'A' + (n - 1) % 26));
    n = (n - 1) / 26;
  }
  return result;
}

namespace {

String OneCell(int32_t aCol, int32_t aRow, bool aColAbs, bool aRowAbs) {
  String result;
  if (aCol >= 0) {
    if (aColAbs) result += u'$';
    result += ColumnLetters(aCol);
  }
  if (aRow >= 0) {
    if (aRowAbs) result += u'$';
    result += IntToStr(static_cast<int64_t>(aRow) + 1);
  }
  return result;
}

}  // namespace

String CellName(int32_t aCol, int32_t aRow, int32_t aColSpan, int32_t aRowSpan, bool aCol1Abs, bool aRow1Abs,
                bool aCol2Abs, bool aRow2Abs) {
  String result = OneCell(aCol, aRow, aCol1Abs, aRow1Abs);
  const int64_t colSpan = aColSpan < 1 ? 1 : aColSpan;
  const int64_t rowSpan = aRowSpan < 1 ? 1 : aRowSpan;
  if (colSpan > 1 || rowSpan > 1) {
    const int64_t lastCol = aCol + colSpan - 1, lastRow = aRow + rowSpan - 1;
    result += u":";
    result += OneCell(aCol < 0 || lastCol > std::numeric_limits<int32_t>::max() ? -1 : static_cast<int32_t>(lastCol),
                      aRow < 0 || lastRow > std::numeric_limits<int32_t>::max() ? -1 : static_cast<int32_t>(lastRow),
                      aCol2Abs, aRow2Abs);
  }
  return result;
}

bool TryParseCellReference(std::u16string_view aText, TCellReference& aRef) {
  size_t i = 0;
  String letters;
  for (; i < aText.size(); ++i) {
    char16_t c = Upper(aText[i]);
    if (IsCapital(c) || c == u'$') letters += c;
    else break;
  }
  int64_t row;
  if (!DigitsValue(aText.substr(i), row)) return false;
  aRef.Col = ColumnIndexFromReference(letters);
  aRef.Row = static_cast<int32_t>(row - 1);
  aRef.ColAbs = !letters.empty() && letters.front() == u'$';
  aRef.RowAbs = !letters.empty() && letters.back() == u'$';
  return true;
}

bool TryParseRangeReference(std::u16string_view aText, bool aRangeRequired, TRangeReference& aRange) {
  size_t colon = aText.find(u':');
  if (colon != std::u16string_view::npos && colon >= 2) {
    TRangeReference range;
    if (!TryParseCellReference(aText.substr(0, colon), range.First) ||
        !TryParseCellReference(aText.substr(colon + 1), range.Last))
      return false;
    aRange = range;
    return true;
  }
  if (aRangeRequired) return false;
  TCellReference cell;
  if (!TryParseCellReference(aText, cell)) return false;
  aRange.First = aRange.Last = cell;
  return true;
}

namespace {

template <class Index>
bool TryParseLineRange(std::u16string_view aText, Index aIndex, int32_t& aFirst, int32_t& aLast) {
  size_t colon = aText.find(u':');
  if (colon == std::u16string_view::npos || colon == 0) return false;
  int32_t first = aIndex(aText.substr(0, colon)), last = aIndex(aText.substr(colon + 1));
  if (first < 0 || last < first) return false;
  aFirst = first;
  aLast = last;
  return true;
}

// A side of a column range: letters only (after an optional "$").
int32_t ColumnSide(std::u16string_view aText) {
  for (char16_t c : aText)
    if (!IsCapital(Upper(c)) && c != u'$') return -1;
  return ColumnIndexFromReference(aText);
}

// A side of a row range: digits only (after an optional "$").
int32_t RowSide(std::u16string_view aText) {
  if (!aText.empty() && aText.front() == u'$') aText.remove_prefix(1);
  int64_t value;
  return DigitsValue(aText, value) ? static_cast<int32_t>(value - 1) : -1;
}

}  // namespace

bool TryParseColumnRange(std::u16string_view aText, int32_t& aFirst, int32_t& aLast) {
  return TryParseLineRange(aText, ColumnSide, aFirst, aLast);
}

bool TryParseRowRange(std::u16string_view aText, int32_t& aFirst, int32_t& aLast) {
  return TryParseLineRange(aText, RowSide, aFirst, aLast);
}

void SplitSheetReference(std::u16string_view aText, String& aSheet, String& aReference) {
  size_t bang = aText.find(u'!');
  aSheet.clear();
  if (bang == std::u16string_view::npos) {
    aReference = String(aText);
    return;
  }
  for (char16_t c : aText.substr(0, bang))
    if (c != u'\'') aSheet += c;
  aReference = String(aText.substr(bang + 1));
}

String ShiftFormulaReferences(std::u16string_view aFormula, int32_t aColOffset, int32_t aRowOffset) {
  String result;
  result.reserve(aFormula.size());
  size_t i = 0;
  const size_t n = aFormula.size();
  while (i < n) {
    if (!IsCapital(aFormula[i])) {
      result += aFormula[i++];
      continue;
    }
    size_t letterEnd = i;
    while (letterEnd < n && IsCapital(aFormula[letterEnd])) ++letterEnd;
    size_t digitEnd = letterEnd;
    while (digitEnd < n && IsDigit(aFormula[digitEnd])) ++digitEnd;
    int64_t row;
    if (letterEnd - i <= 2 && digitEnd > letterEnd && DigitsValue(aFormula.substr(letterEnd, digitEnd - letterEnd), row)) {
      const int64_t col = static_cast<int64_t>(ColumnIndexFromReference(aFormula.substr(i, letterEnd - i))) + aColOffset;
      const int64_t newRow = row - 1 + aRowOffset;
      const auto narrow = [](int64_t v) {
        return v < 0 || v > std::numeric_limits<int32_t>::max() ? -1 : static_cast<int32_t>(v);
      };
      result += CellName(narrow(col), narrow(newRow));
      i = digitEnd;
    } else {
      result.append(aFormula.substr(i, letterEnd - i));
      i = letterEnd;
    }
  }
  return result;
}
