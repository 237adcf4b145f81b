/*
 * Classifies a number format code by searching its text for telltale patterns instead of parsing
 * it in full. The checks go from whole-format names to dates, then to the digit settings, and last
 * to the remaining kinds, where the first match wins. Searches mostly use a lower-cased first
 * section without its currency tag, while the currency text is cut from the section in its
 * original case. Positions are 1-based with 0 for "absent", so a position can serve as a
 * condition.
 */
#include "NumberFormatAnalysis.h"

#include <algorithm>

#include "DateTimeText.h"
#include "rtl/CharCase.h"

namespace {

// 1-based position of aWhat in aText at or after aFrom (1-based); 0 when absent.
size_t Pos(std::u16string_view aWhat, std::u16string_view aText, size_t aFrom = 1) {
  if (aFrom < 1 || aFrom > aText.size() + 1) return 0;
  size_t at = aText.find(aWhat, aFrom - 1);
  return at == std::u16string_view::npos ? 0 : at + 1;
}

bool Contains(std::u16string_view aText, std::u16string_view aWhat) {
  return aText.find(aWhat) != std::u16string_view::npos;
}

// 1-based character; 0 beyond the text.
char16_t At(std::u16string_view aText, size_t aPos) { return aPos >= 1 && aPos <= aText.size() ? aText[aPos - 1] : 0; }

// The section with its "[$...]" part (the currency or locale tag) left out.
String WithoutCurrencyTag(const String& aSection) {
  size_t open = aSection.find(u"[$");
  if (open == String::npos) return aSection;
  size_t close = aSection.find(u']', open);
  if (close == String::npos) return aSection;
  return aSection.substr(0, open) + aSection.substr(close + 1);
}

// The section without its literals: quoted texts and backslash-escaped characters
// show as themselves and say nothing about dates.
String WithoutLiterals(const String& aSection) {
  // The format 0 "days" is reduced to the 0 and the space, so the letters of the quoted word do
  // not count as date parts.
  String result;
  bool quoted = false;
  for (size_t i = 0; i < aSection.size(); ++i) {
    char16_t c = aSection[i];
    if (c == u'"') quoted = !quoted;
    else if (quoted) continue;
    else if (c == u'\\') ++i;
    else result += c;
  }
  return result;
}

bool IsDateTimeSection(const String& aSectionLower) {
  static constexpr const char16_t* kKeywords[] = {EXPORT_SYS_DATE, EXPORT_SYS_DATETIME, EXPORT_SYS_DATETIME_WS,
                                                  EXPORT_SYS_TIME, EXPORT_SYS_TIME_WS};
  for (const char16_t* keyword : kKeywords)
    if (aSectionLower == keyword) return true;
  const String s = WithoutLiterals(aSectionLower);
  for (const char16_t* pair : {u"d/m", u"m/d", u"d-m", u"m-d", u"h:m", u"[h]:m"})
    if (Contains(s, pair)) return true;
  // One letter alone is not enough: "[red]0" contains a d but stays a number.
  const bool d = Contains(s, u"d"), m = Contains(s, u"m"), h = Contains(s, u"h"), y = Contains(s, u"y");
  return (h && m) || (d && m) || (m && y);
}

// Length of the run of the given characters starting at aPos (1-based).
size_t RunLength(std::u16string_view aText, size_t aPos, std::u16string_view aChars) {
  size_t n = 0;
  while (At(aText, aPos + n) != 0 && aChars.find(At(aText, aPos + n)) != std::u16string_view::npos) ++n;
  return n;
}

// Limits the value before narrowing it, so a long run of digits cannot wrap around in the 8-bit
// settings.
template <class T>
T Clamped(size_t aValue, size_t aMax) { return static_cast<T>(std::min(aValue, aMax)); }

}  // namespace

void AnalyzeNumberFormat(const String& aFormat, TNumberFormatKind& aKind, TNumberFormatRec& aRec) {
  aRec = TNumberFormatRec();
  const String lower = LowerCase(aFormat);
  if (lower.empty() || lower == u"general") {
    aKind = nfkGeneral;
    return;
  }
  if (lower == u"@") {
    aKind = nfkText;
    return;
  }
  aKind = nfkNumber;
  const size_t semicolon = Pos(u";", aFormat);
  // A semicolon at position 1 would leave an empty section, so the whole format is used then, as
  // it is when there is no semicolon.
  const String section = semicolon > 1 ? aFormat.substr(0, semicolon - 1) : aFormat;
  if (section.empty()) return;
  const String sectionLower = LowerCase(section);
  const String plain = WithoutCurrencyTag(sectionLower);

  if (IsDateTimeSection(sectionLower)) {
    aKind = nfkDateTime;
    return;
  }

  aRec.ThousandSep = Contains(plain, u"#,##");
  // Searched in the whole format, because the red marker follows a semicolon and the first section
  // ends before that.
  aRec.NegativeRed = Contains(lower, u";[red]");

  if (size_t point = Pos(u"0.", plain)) {
    // In "0.00" the match is at 1 and the first decimal at 3; the run from 4 adds one more, which
    // makes 2 places.
    aRec.DecimalPlaces = Clamped<TDecimalPlaces>(1 + RunLength(plain, point + 3, u"#0"), 99);
  } else if (Contains(plain, u"0")) {
    aRec.DecimalPlaces = 0;
  }

  if (size_t zero = Pos(u"0", plain)) {
    size_t digits = 1;
    // "0,000" gives 4 digits and sets the separator, which the "#,##" test above does not find.
    for (size_t p = zero + 1; At(plain, p) == u'0' || At(plain, p) == u','; ++p) {
      if (At(plain, p) == u',') aRec.ThousandSep = true;
      else ++digits;
    }
    aRec.IntegerDigits = Clamped<TIntegerDigits>(digits, 99);
  }

  if (!plain.empty() && plain.back() == u'%') {
    aKind = nfkPercent;
  } else if (Contains(plain, u"?/?")) {
    aKind = nfkFraction;
    aRec.FractionDigits = Clamped<TFractionDigits>(1 + RunLength(plain, Pos(u"/", plain) + 2, u"?"), 4);
  } else if (size_t exponent = Pos(u"e+", plain)) {
    aKind = nfkScientific;
    aRec.ExponentDigits = Clamped<TExponentDigits>(1 + RunLength(plain, exponent + 3, u"0"), 3);
  } else if (Contains(sectionLower, u"\"") || Contains(sectionLower, u"[$")) {
    // Works on sectionLower because plain has already lost the tag. A quoted text takes precedence
    // over a tag.
    size_t start, end;
    if (size_t quote = Pos(u"\"", sectionLower)) {
      start = quote;
      end = Pos(u"\"", sectionLower, start + 1);
    } else {
      start = Pos(u"[$", sectionLower) + 1;
      size_t bracket = Pos(u"]", sectionLower, start + 1);
      size_t dash = Pos(u"-", sectionLower, start + 1);
      // A dash ends the text only inside the tag: "[$EUR-407]" stops at the dash, "[$EUR]-0" at
      // the bracket.
      end = dash != 0 && (bracket == 0 || dash < bracket) ? dash : bracket;
    }
    if (start < end) {
      aKind = nfkCurrency;
      // start is the 1-based position of the opening mark, hence the 0-based index of the
      // character after it. For "[$EUR-407]" start is 2 and end is 6, so 3 characters from index 2
      // give "EUR".
      aRec.CurrencyStr = section.substr(start, end - start - 1);
      if (start >= Pos(u"0", plain)) aRec.CurrencyPos = ecpAfter;
      else if (start < Pos(u"*", plain)) aRec.CurrencyPos = ecpBeforeFill;
      else aRec.CurrencyPos = ecpBefore;
    }
  }
}
