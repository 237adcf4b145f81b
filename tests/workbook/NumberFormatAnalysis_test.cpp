/*
 * Feeds format codes to AnalyzeNumberFormat and compares the kind it answers and the record it
 * fills. A table row gives the code, the kind and the fields that differ from the defaults in
 * Expect, and Check does the comparing. The tables cover built-in codes, codes that other programs
 * write, literals with date letters in them, and empty or unclosed parts; digit limits are tested
 * by direct calls.
 */
#include "NumberFormatAnalysis.h"

#include <gtest/gtest.h>

namespace {

// Rows fill the members by position, so a row that needs a late one must spell out all before it,
// as the scientific rows do to reach exponentDigits. A new member belongs at the end, or existing
// rows shift. The default of -1 for decimals means that no count was found, unlike 0 for a code
// such as 0.
struct Expect {
  const char16_t* code;
  TNumberFormatKind kind;
  int decimals = -1;
  bool thousands = false;
  bool negativeRed = false;
  const char16_t* currency = u"";
  TExportCellCurrencyPosition position = ecpBefore;
  int integerDigits = 1;
  int exponentDigits = 1;
  int fractionDigits = 1;
};

void Check(const Expect& e) {
  TNumberFormatKind kind;
  TNumberFormatRec rec;
  AnalyzeNumberFormat(e.code, kind, rec);
  const std::string code = StringToUtf8(e.code);
  EXPECT_EQ(kind, e.kind) << code;
  // The record is not compared for these kinds, so their rows stop after the kind. For the other
  // kinds all fields count, also those the kind does not use.
  if (kind == nfkDateTime || kind == nfkGeneral || kind == nfkText) return;
  EXPECT_EQ(rec.DecimalPlaces, e.decimals) << code;
  EXPECT_EQ(rec.ThousandSep, e.thousands) << code;
  EXPECT_EQ(rec.NegativeRed, e.negativeRed) << code;
  EXPECT_EQ(rec.CurrencyStr, e.currency) << code;
  EXPECT_EQ(rec.CurrencyPos, e.position) << code;
  EXPECT_EQ(rec.IntegerDigits, e.integerDigits) << code;
  EXPECT_EQ(rec.ExponentDigits, e.exponentDigits) << code;
  EXPECT_EQ(rec.FractionDigits, e.fractionDigits) << code;
}

TEST(NumberFormatAnalysis, BuiltInFormats) {
  const Expect cases[] = {
      {u"", nfkGeneral},
      {u"General", nfkGeneral},
      {u"GENERAL", nfkGeneral},
      {u"@", nfkText},
      {u"0", nfkNumber, 0},
      {u"0.00", nfkNumber, 2},
      {u"#,##0", nfkNumber, 0, true},
      {u"#,##0.00", nfkNumber, 2, true},
      {u"0%", nfkPercent, 0},
      {u"0.00%", nfkPercent, 2},
      {u"0.00E+00", nfkScientific, 2, false, false, u"", ecpBefore, 1, 2},
      {u"##0.0E+0", nfkScientific, 1, false, false, u"", ecpBefore, 1, 1},
      {u"# ?/?", nfkFraction, -1, false, false, u"", ecpBefore, 1, 1, 1},
      {u"# ?\?/?\?", nfkFraction, -1, false, false, u"", ecpBefore, 1, 1, 2},
      {u"%sysdate%", nfkDateTime},
      {u"d-mmm-yy", nfkDateTime},
      {u"d-mmm", nfkDateTime},
      {u"mmm-yy", nfkDateTime},
      {u"h:mm am/pm", nfkDateTime},
      {u"h:mm:ss am/pm", nfkDateTime},
      {u"h:mm", nfkDateTime},
      {u"h:mm:ss", nfkDateTime},
      {u"%sysdatetimews%", nfkDateTime},
      {u"#,##0 ;(#,##0)", nfkNumber, 0, true},
      {u"#,##0 ;[Red](#,##0)", nfkNumber, 0, true, true},
      {u"#,##0.00;(#,##0.00)", nfkNumber, 2, true},
      {u"#,##0.00;[Red](#,##0.00)", nfkNumber, 2, true, true},
      {u"mm:ss", nfkNumber, -1},
      {u"[h]:mm:ss", nfkDateTime},
  };
  for (const auto& c : cases) Check(c);
}

// The text in [$...] up to the hyphen is the currency, so [$$-409] gives $ and [$-409]0.00 gives a
// currency with empty text. Its place follows from the order in the code, and a fill asterisk
// between a leading currency and the digits gives ecpBeforeFill.
TEST(NumberFormatAnalysis, FormatsThatWritersEmit) {
  // Both 0 and # behind the point count as decimals once a 0 is there: 0.0## gives 3. Zeros before
  // the point count across the separator, so 0,000 has four integer digits and #,##0 has one.
  const Expect cases[] = {
      // Excel
      {u"yyyy-mm-dd", nfkDateTime},
      {u"m/d/yyyy", nfkDateTime},
      {u"[$-409]mmmm d, yyyy;@", nfkDateTime},
      {u"[$-F800]dddd, mmmm dd, yyyy", nfkDateTime},
      {u"[h]:mm", nfkDateTime},
      {u"\"$\"#,##0.00", nfkCurrency, 2, true, false, u"$", ecpBefore},
      {u"[$$-409]#,##0.00", nfkCurrency, 2, true, false, u"$", ecpBefore},
      {u"#,##0.00\\ \"\u20AC\"", nfkCurrency, 2, true, false, u"\u20AC", ecpAfter},
      {u"#,##0.00 [$\u20AC-407]", nfkCurrency, 2, true, false, u"\u20AC", ecpAfter},
      {u"[$\u20AC-407] #,##0.00", nfkCurrency, 2, true, false, u"\u20AC", ecpBefore},
      {u"_-* #,##0.00 \"\u20AC\"_-;\\-* #,##0.00 \"\u20AC\"_-;_-* \"-\"?? \"\u20AC\"_-;_-@_-", nfkCurrency, 2, true,
       false, u"\u20AC", ecpAfter},
      {u"_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)", nfkCurrency, 2, true, false, u"$",
       ecpBeforeFill},
      {u"_-* #,##0.00\\ [$\u20AC-407]_-", nfkCurrency, 2, true, false, u"\u20AC", ecpAfter},
      // LibreOffice
      {u"[$-407]DD.MM.YYYY", nfkDateTime},
      {u"MM/DD/YY", nfkDateTime},
      {u"[HH]:MM:SS", nfkDateTime},
      {u"#,##0.00 [$\u20AC-407];[RED]-#,##0.00 [$\u20AC-407]", nfkCurrency, 2, true, true, u"\u20AC", ecpAfter},
      {u"0.00 %", nfkPercent, 2},
      // openpyxl and xlsxwriter
      {u"yyyy-mm-dd h:mm:ss", nfkDateTime},
      {u"mm-dd-yy", nfkDateTime},
      {u"dd/mm/yy hh:mm", nfkDateTime},
      {u"[Red]0.00", nfkNumber, 2},
      {u"0.000", nfkNumber, 3},
      {u"#,##0.0##", nfkNumber, 3, true},
      {u"0,000", nfkNumber, 0, true, false, u"", ecpBefore, 4},
      {u"000", nfkNumber, 0, false, false, u"", ecpBefore, 3},
      {u"0.", nfkNumber, 1},
      {u"#.#", nfkNumber, -1},
      {u"#,##0.00 [$EUR]", nfkCurrency, 2, true, false, u"EUR", ecpAfter},
      {u"[$-409]0.00", nfkCurrency, 2, false, false, u"", ecpAfter},
      {u"0.00 \"kg", nfkNumber, 2},
  };
  for (const auto& c : cases) Check(c);
}

TEST(NumberFormatAnalysis, LiteralsSayNothingAboutDates) {
  // Quoted text beside the number becomes the currency text with its blanks, as in " dm", whereas
  // characters escaped one by one, as in the third row, do not. The last row shows that unquoted d
  // and mm still make a date when a quoted text follows.
  const Expect cases[] = {
      {u"0.0\" dm\"", nfkCurrency, 1, false, false, u" dm", ecpAfter},
      {u"0\" h\"", nfkCurrency, 0, false, false, u" h", ecpAfter},
      {u"0\\ \\m\\y", nfkNumber, 0},
      {u"#,##0\" Tage und Monate\"", nfkCurrency, 0, true, false, u" Tage und Monate", ecpAfter},
      {u"dd\" days\"", nfkCurrency, -1, false, false, u" days", ecpAfter},
      {u"d \"Monat\"", nfkCurrency, -1, false, false, u"Monat", ecpAfter},
      {u"d mm\" h\"", nfkDateTime},
  };
  for (const auto& c : cases) Check(c);
}

TEST(NumberFormatAnalysis, DigitCountsStayWithinTheirFields) {
  // Longer than any of the limits checked below: counts must stop at 99, 99, 3 and 4 rather than
  // be cut to the width of a field, which in eight bits would turn 300 into 44.
  const String zeros(300, u'0');
  TNumberFormatKind kind;
  TNumberFormatRec rec;
  AnalyzeNumberFormat(u"0." + zeros, kind, rec);
  EXPECT_EQ(rec.DecimalPlaces, 99);
  AnalyzeNumberFormat(zeros, kind, rec);
  EXPECT_EQ(rec.IntegerDigits, 99);
  AnalyzeNumberFormat(u"0.0E+" + zeros, kind, rec);
  EXPECT_EQ(kind, nfkScientific);
  EXPECT_EQ(rec.ExponentDigits, 3);
  AnalyzeNumberFormat(u"# " + String(20, u'?') + u"/" + String(20, u'?'), kind, rec);
  EXPECT_EQ(kind, nfkFraction);
  EXPECT_EQ(rec.FractionDigits, 4);
}

TEST(NumberFormatAnalysis, SectionsAndOddCodes) {
  // Red sets NegativeRed when it stands in the second section; [Red]0.00, in an earlier table,
  // leaves it false. An unclosed [$ or quotation mark ends as a number without decimals, while the
  // closed but empty [$] counts as a currency.
  const Expect cases[] = {
      {u";;;", nfkNumber, -1},
      {u"0;", nfkNumber, 0},
      {u"0.00;[Red]-0.00", nfkNumber, 2, false, true},
      {u"[$", nfkNumber, -1},
      {u"\"", nfkNumber, -1},
      {u"[$]", nfkCurrency, -1, false, false, u"", ecpAfter},
  };
  for (const auto& c : cases) Check(c);
}

}  // namespace
