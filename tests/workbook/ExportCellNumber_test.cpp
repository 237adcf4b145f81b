/*
 * Checks number cells and their percent, currency, scientific and fraction variants. New cells
 * start from class defaults, adjusted by the sheet's new-cell settings. Setting a number format is
 * analysed into digit counts and currency details, while direct setters keep those counts within
 * limits. A separate rule, joining the value with the empty-if-zero flag, decides whether a cell
 * shows anything.
 */
#include "ExportCellNumber.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ExportCellBoolean.h"
#include "ExportCellDateTime.h"
#include "ExportCellEmpty.h"
#include "ExportCellString.h"
#include "WorkbookFixture.h"

namespace {

// A styles part that applies nothing, for ReadXLSXStyle.
struct TNoStyles : TExportCellStyleReader {
  // Counts the style lookups, so a test can show that the cell asked for its style with or without
  // a value.
  int calls = 0;
  void ReadStyle(int32_t, TExportCellStyle&, TExportCell*) override { ++calls; }
};

using ExportCellNumberTest = WorkbookTest;

TEST_F(ExportCellNumberTest, WhichClassesAreNumbers) {
  struct Case {
    TExportCellClass cls;
    bool isNumber;
    TExportCellType type;
  };
  // Scientific and fraction cells report the plain number type, so CellType alone cannot tell them
  // from an ordinary number. Date cells do not derive from the number class, although they hold a
  // numeric serial.
  const Case cases[] = {
      {ClassOf<TExportCellNumber>(), true, ectNumber},       {ClassOf<TExportCellPercent>(), true, ectPercent},
      {ClassOf<TExportCellCurrency>(), true, ectCurrency},   {ClassOf<TExportCellScientific>(), true, ectNumber},
      {ClassOf<TExportCellFraction>(), true, ectNumber},     {ClassOf<TExportCellDateTime>(), false, ectDateTime},
      {ClassOf<TExportCellBoolean>(), false, ectBoolean},    {ClassOf<TExportCellEmpty>(), false, ectEmpty},
      {ClassOf<TExportCellString>(), false, ectString},
  };
  int32_t col = 0;
  for (const auto& c : cases) {
    TExportCell* cell = Sheet().FindCreateCell(col++, 0, false, c.cls);
    EXPECT_EQ(dynamic_cast<TExportCellNumber*>(cell) != nullptr, c.isNumber) << StringToUtf8(cell->ClassName());
    EXPECT_EQ(cell->CellType(), c.type) << StringToUtf8(cell->ClassName());
    // Creating a cell does not count as giving it a value, even though a number reads as 0.
    EXPECT_FALSE(cell->ValueAssigned());
  }
}

TEST_F(ExportCellNumberTest, CreationDefaults) {
  TExportCellNumber* number = Cell<TExportCellNumber>(0, 0);
  EXPECT_EQ(number->DecimalPlaces(), 2);
  EXPECT_EQ(number->IntegerDigits(), 1);
  EXPECT_FALSE(number->ThousandSep());
  EXPECT_EQ(number->Alignment(), cahRight);
  EXPECT_EQ(number->Value(), 0);
  EXPECT_TRUE(Cell<TExportCellCurrency>(1, 0)->ThousandSep());
  EXPECT_EQ(Cell<TExportCellScientific>(2, 0)->ExponentDigits(), 2);
  EXPECT_EQ(Cell<TExportCellFraction>(3, 0)->FractionDigits(), 1);

  // Sheet settings act on cells created afterwards, which is why the checks use new columns.
  Sheet().SetNewCellNumberAlignment(cahLeft);
  Sheet().SetNewCellNumberEmptyIfZero(true);
  TExportCellNumber* left = Cell<TExportCellNumber>(4, 0);
  EXPECT_EQ(left->Alignment(), cahLeft);
  EXPECT_TRUE(left->EmptyIfZero());
  Sheet().SetNewCellNumberAlignment(cahAuto);  // automatic keeps the class's own alignment
  EXPECT_EQ(Cell<TExportCellNumber>(5, 0)->Alignment(), cahRight);
}

TEST_F(ExportCellNumberTest, ValuesAndWhatTheyShow) {
  TExportCellNumber* cell = Cell<TExportCellNumber>(0, 0);
  // A new cell's 0 is not shown because no value was assigned. Once 0 is set explicitly it is
  // shown, unless EmptyIfZero hides it.
  EXPECT_TRUE(cell->ShowsNothing());
  EXPECT_EQ(cell->FormattedText(), u"");
  cell->SetValue(0);
  EXPECT_TRUE(cell->ValueAssigned());
  EXPECT_FALSE(cell->ShowsNothing());
  cell->SetEmptyIfZero(true);
  EXPECT_TRUE(cell->ShowsNothing());
  // NaN counts as nothing to show.
  cell->SetValue(NAN);
  EXPECT_TRUE(cell->ShowsNothing());
  // Reading accepts a decimal comma, but SqlText writes a point.
  EXPECT_EQ(cell->SetSqlText(u"1,25"), cell);
  EXPECT_EQ(cell->Value(), 1.25);
  EXPECT_EQ(cell->SqlText(), u"1.25");
  // Text that cannot be read as a number gives 0 and raises no error.
  cell->SetSqlText(u"junk");
  EXPECT_EQ(cell->Value(), 0);
}

TEST_F(ExportCellNumberTest, AStyleWithoutAValueShowsZeroAsNothing) {
  TNoStyles styles;
  TExportCellNumber* noValue = Cell<TExportCellNumber>(0, 0);
  // The first argument says whether the file gave the cell a value. Without one, EmptyIfZero is
  // turned on so that the stored 0 does not appear as a real zero.
  noValue->ReadXLSXStyle(false, 3, styles);
  EXPECT_TRUE(noValue->EmptyIfZero());
  EXPECT_FALSE(noValue->ValueAssigned());
  TExportCellNumber* withValue = Cell<TExportCellPercent>(1, 0);
  withValue->SetValue(0);
  withValue->ReadXLSXStyle(true, 3, styles);
  EXPECT_FALSE(withValue->EmptyIfZero());
  EXPECT_EQ(styles.calls, 2);
}

TEST_F(ExportCellNumberTest, FormatAnalysisReachesTheCell) {
  struct Case {
    TExportCellClass cls;
    const char16_t* format;
    int decimals;
    int integers;
    bool thousands;
  };
  // Zeros are required digits: 000.0 gives three integer digits and one decimal. The optional
  // decimal in #.# gives -1 instead of a count, while #,##0 has no decimal part and gives 0.
  const Case cases[] = {
      {ClassOf<TExportCellNumber>(), u"#,##0", 0, 1, true},
      {ClassOf<TExportCellNumber>(), u"000.0", 1, 3, false},
      {ClassOf<TExportCellNumber>(), u"#.#", -1, 1, false},
      {ClassOf<TExportCellPercent>(), u"0.00%", 2, 1, false},
  };
  int32_t col = 0;
  for (const auto& c : cases) {
    auto* cell = static_cast<TExportCellNumber*>(Sheet().FindCreateCell(col++, 0, false, c.cls));
    cell->SetExcelNumberFormat(c.format);
    EXPECT_EQ(cell->DecimalPlaces(), c.decimals) << StringToUtf8(c.format);
    EXPECT_EQ(cell->IntegerDigits(), c.integers) << StringToUtf8(c.format);
    EXPECT_EQ(cell->ThousandSep(), c.thousands) << StringToUtf8(c.format);
  }
  auto* currency = Cell<TExportCellCurrency>(9, 0);
  currency->SetExcelNumberFormat(u"#,##0.00 [$\u20AC-407]");
  // Only the symbol is taken from the bracket; the locale code after the hyphen is left out. The
  // position comes from the bracket standing after the digits.
  EXPECT_EQ(currency->CurrencyStr(), u"\u20AC");
  EXPECT_EQ(currency->CurrencyPos(), ecpAfter);
  auto* scientific = Cell<TExportCellScientific>(10, 0);
  scientific->SetExcelNumberFormat(u"0.00E+000");
  EXPECT_EQ(scientific->ExponentDigits(), 3);
  auto* fraction = Cell<TExportCellFraction>(11, 0);
  fraction->SetExcelNumberFormat(u"# ?\?/?\?");
  EXPECT_EQ(fraction->FractionDigits(), 2);
  auto* quiet = Cell<TExportCellNumber>(12, 0);
  // Passing false skips the analysis, so the three decimals in the text do not replace the default
  // of 2.
  quiet->SetExcelNumberFormat(u"0.000", false);
  EXPECT_EQ(quiet->DecimalPlaces(), 2);  // stored without analysis
}

TEST_F(ExportCellNumberTest, DigitSettersKeepTheirRanges) {
  TExportCellNumber* cell = Cell<TExportCellNumber>(0, 0);
  cell->SetIntegerDigits(4);
  // Decimal places of -1 and extra integer digits exclude each other. Setting -1 here pulls the
  // integer digits from 4 back to 1, and asking for 3 integer digits below raises the decimals to
  // 0.
  cell->SetDecimalPlaces(-1);
  EXPECT_EQ(cell->IntegerDigits(), 1);
  cell->SetIntegerDigits(3);
  EXPECT_EQ(cell->DecimalPlaces(), 0);
  // Values out of range are clamped, not refused: 500 decimals become 99, -5 integer digits become
  // 1, 9 exponent digits become 3 and 0 fraction digits become 1.
  cell->SetDecimalPlaces(500);
  EXPECT_EQ(cell->DecimalPlaces(), 99);
  cell->SetIntegerDigits(-5);
  EXPECT_EQ(cell->IntegerDigits(), 1);
  auto* scientific = Cell<TExportCellScientific>(1, 0);
  scientific->SetExponentDigits(9);
  EXPECT_EQ(scientific->ExponentDigits(), 3);
  auto* fraction = Cell<TExportCellFraction>(2, 0);
  fraction->SetFractionDigits(0);
  EXPECT_EQ(fraction->FractionDigits(), 1);
}

// One surrounding pair of quotes, double or single, is stripped before the text is stored.
TEST_F(ExportCellNumberTest, CurrencyTextsLoseTheirQuotes) {
  auto* cell = Cell<TExportCellCurrency>(0, 0);
  cell->SetCurrencyStr(u"\"EUR\"");
  EXPECT_EQ(cell->CurrencyStr(), u"EUR");
  cell->SetCurrencyStr(u"'$'");
  EXPECT_EQ(cell->CurrencyStr(), u"$");
}

TEST_F(ExportCellNumberTest, AssigningNumbersCopiesValueAndDigitsButNotCurrencySettings) {
  auto* from = Cell<TExportCellCurrency>(0, 0);
  from->SetValue(9.5);
  from->SetDecimalPlaces(3);
  from->SetCurrencyStr(u"EUR");
  from->SetEmptyIfZero(true);
  auto* to = Cell<TExportCellCurrency>(1, 0);
  to->Assign(*from);
  EXPECT_EQ(to->Value(), 9.5);
  EXPECT_EQ(to->DecimalPlaces(), 3);
  EXPECT_TRUE(to->EmptyIfZero());
  // Assign carries value, digits and EmptyIfZero, but the currency text must be set on the target
  // separately.
  EXPECT_EQ(to->CurrencyStr(), u"");
}

}  // namespace
