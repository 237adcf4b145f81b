/*
 * Expands a format text in one left-to-right pass: plain characters are copied, and each directive
 * is parsed, given its arguments and turned into text by its type letter. A formatter object lives
 * for one call and holds the two cursors that its methods share, one into the text and one into
 * the arguments. Floating-point values are first broken into decimal digits, then rounded, and
 * only then laid out, so that the sign and the choice of layout follow the rounded value.
 * Malformed input leaves by exception, never with partial text.
 */
#include "Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "Exception.h"

namespace {

// No message box or log line pads further; a bound keeps a hostile format text (a
// language file's caption) from asking for unbounded memory.
constexpr int32_t kMaxWidthOrPrecision = 1024;
// Bounds the digits a value is broken into as well as the significant digits and decimals a
// directive can get.
constexpr int kMaxDigits = 18;
constexpr int kDefaultSignificantDigits = 15;
constexpr int kDefaultDecimals = 2;

// A finite value as its 18 significant decimal digits, the decimal point standing after
// PointPos of them (before the first when 0, further left when negative).
struct TDecimal {
  // Kept even when the digits are or become all zero; Signed and MoneyText decide whether it
  // shows.
  bool Negative = false;
  std::string Digits;
  int PointPos = 1;

  // Positions outside the stored digits read as '0', which supplies the zeros after the point of
  // 0.05 and those that fill up a large integer part.
  char DigitAt(int aIndex) const {
    return aIndex < 0 || aIndex >= static_cast<int>(Digits.size()) ? '0' : Digits[static_cast<size_t>(aIndex)];
  }
  // Also true for an empty digit text, which RoundTo leaves when nothing remains.
  bool IsZero() const { return Digits.find_first_not_of('0') == std::string::npos; }

  // Keeps the first aKeep digits, rounding half away from zero.
  void RoundTo(int aKeep) {
    if (aKeep >= static_cast<int>(Digits.size())) return;
    // The rounding position lies left of even a leading zero: 0.0001 to two decimals has PointPos
    // -3 and keeps -1 digits, so the value becomes zero.
    if (aKeep < 0) {
      Digits.clear();
      return;
    }
    // Only the first dropped digit decides. The digits are those of the stored binary value, so
    // 2.675, held as 2.67499999999999982, gives 2.67 at two decimals.
    const bool up = Digits[static_cast<size_t>(aKeep)] >= '5';
    Digits.resize(static_cast<size_t>(aKeep));
    if (!up) return;
    int i = aKeep - 1;
    while (i >= 0 && Digits[static_cast<size_t>(i)] == '9') Digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++Digits[static_cast<size_t>(i)];
    } else {
      // The carry ran past the first digit: 9.99 kept to two digits turns "99" into "100" and
      // PointPos from 1 to 2. With aKeep 0 the loop has nothing to do, and 0.007 at two decimals
      // becomes "1" with PointPos -1, that is 0.01.
      Digits.insert(Digits.begin(), '1');
      ++PointPos;
    }
  }
};

// Needs a finite value, as the text for infinity or NaN has no exponent to find. 1234.5 gives the
// digits 12345 followed by zeros, and PointPos 4.
TDecimal ToDecimal(double aValue) {
  char buffer[64];
  // The precision counts the digits after the point, hence one less than the total.
  char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(aValue), std::chars_format::scientific,
                            kMaxDigits - 1).ptr;
  // "d.ddddddddddddddddde+xx"
  char* e = std::find(buffer, end, 'e');
  TDecimal result;
  result.Negative = std::signbit(aValue);
  result.Digits.push_back(buffer[0]);
  result.Digits.append(buffer + 2, e);
  int exponent = 0;
  // Starts behind the sign, because from_chars does not accept a plus.
  std::from_chars(e + 2, end, exponent);
  result.PointPos = (e[1] == '-' ? -exponent : exponent) + 1;
  return result;
}

String UnsignedText(uint64_t aValue, int aBase) {
  // Enough for bases 10 and 16: the largest value takes 20 decimal digits.
  char buffer[24];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, aValue, aBase).ptr;
  std::transform(buffer, end, buffer, [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
  return AsciiToString(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

// Fills up with leading zeros; a longer text is never cut.
String PadDigits(String aDigits, int32_t aLeast) {
  if (static_cast<int32_t>(aDigits.size()) < aLeast) aDigits.insert(0, static_cast<size_t>(aLeast) - aDigits.size(), u'0');
  return aDigits;
}

// The integer part, grouped by thousands when a separator is given, and aDecimals
// decimals of an already rounded value.
String FixedText(const TDecimal& aValue, int aDecimals, const String* aThousandSeparator,
                 const String& aDecimalSeparator) {
  String integer;
  for (int i = 0; i < aValue.PointPos; ++i) {
    // A separator goes before a digit when the number of integer digits still to come is a
    // multiple of three: with PointPos 7 that is at i = 1 and i = 4, giving 1,234,567.
    if (aThousandSeparator && i > 0 && (aValue.PointPos - i) % 3 == 0) integer += *aThousandSeparator;
    integer.push_back(static_cast<char16_t>(aValue.DigitAt(i)));
  }
  // Values below 1 have PointPos 0 or less, so the loop added nothing.
  if (integer.empty()) integer = u"0";
  if (aDecimals > 0) {
    integer += aDecimalSeparator;
    for (int i = 0; i < aDecimals; ++i) integer.push_back(static_cast<char16_t>(aValue.DigitAt(aValue.PointPos + i)));
  }
  return integer;
}

String ExponentText(int aExponent, bool aPlusSign, int32_t aLeastDigits) {
  String sign = aExponent < 0 ? u"-" : aPlusSign ? u"+" : u"";
  return u"E" + sign + PadDigits(UnsignedText(static_cast<uint64_t>(std::abs(aExponent)), 10), aLeastDigits);
}

// A negative value that rounds to zero loses its minus: -0.001 at two decimals is "0.00".
String Signed(const TDecimal& aValue, const String& aText) {
  return aValue.Negative && !aValue.IsZero() ? u"-" + aText : aText;
}

String ScientificText(TDecimal aValue, int aDigits, const String& aDecimalSeparator) {
  aValue.RoundTo(aDigits);
  String text(1, static_cast<char16_t>(aValue.DigitAt(0)));
  if (aDigits > 1) text += aDecimalSeparator;
  for (int i = 1; i < aDigits; ++i) text.push_back(static_cast<char16_t>(aValue.DigitAt(i)));
  // The exponent has a sign and at least three digits: 1234.5 with five digits is 1.2345E+003.
  return Signed(aValue, text + ExponentText(aValue.IsZero() ? 0 : aValue.PointPos - 1, true, 3));
}

String GeneralText(TDecimal aValue, int aDigits, const String& aDecimalSeparator) {
  aValue.RoundTo(aDigits);
  if (aValue.IsZero()) return u"0";
  const int significant = static_cast<int>(aValue.Digits.find_last_not_of('0')) + 1;
  String text;
  // Tested after rounding, which can move the point: 999.9 with three digits becomes 1000, whose
  // PointPos 4 exceeds 3, and is written 1E3.
  if (aValue.PointPos > aDigits || aValue.PointPos < -4) {
    text.push_back(static_cast<char16_t>(aValue.DigitAt(0)));
    if (significant > 1) text += aDecimalSeparator;
    for (int i = 1; i < significant; ++i) text.push_back(static_cast<char16_t>(aValue.DigitAt(i)));
    text += ExponentText(aValue.PointPos - 1, false, 0);
  } else {
    // Decimals stop at the last non-zero digit; 1500 has two significant digits before a PointPos
    // of 4, so the difference is negative and no decimals are written.
    text = FixedText(aValue, std::max(significant - aValue.PointPos, 0), nullptr, aDecimalSeparator);
  }
  return Signed(aValue, text);
}

String MoneyText(TDecimal aValue, int aDecimals, const TSystemNumberFormats& aFormats) {
  aValue.RoundTo(aValue.PointPos + aDecimals);
  const String amount = FixedText(aValue, aDecimals, &aFormats.ThousandSeparator, aFormats.DecimalSeparator);
  const String& c = aFormats.CurrencyString;
  // An amount that rounds to zero takes the positive layout, so -0.004 at two decimals shows no
  // minus or parentheses.
  if (!aValue.Negative || aValue.IsZero()) {
    switch (aFormats.CurrencyFormat) {
      case 1: return amount + c;
      case 2: return c + u" " + amount;
      case 3: return amount + u" " + c;
      default: return c + amount;
    }
  }
  switch (aFormats.NegCurrFormat) {
    case 1: return u"-" + c + amount;
    case 2: return c + u"-" + amount;
    case 3: return c + amount + u"-";
    case 4: return u"(" + amount + c + u")";
    case 5: return u"-" + amount + c;
    case 6: return amount + u"-" + c;
    case 7: return amount + c + u"-";
    case 8: return u"-" + amount + u" " + c;
    case 9: return u"-" + c + u" " + amount;
    case 10: return amount + u" " + c + u"-";
    case 11: return c + u" " + amount + u"-";
    case 12: return c + u" -" + amount;
    case 13: return amount + u"- " + c;
    case 14: return u"(" + c + u" " + amount + u")";
    case 15: return u"(" + amount + u" " + c + u")";
    default: return u"(" + c + amount + u")";
  }
}

class TFormatter {
 public:
  TFormatter(std::u16string_view aFormat, std::span<const TVarRec> aArgs, const TSystemNumberFormats* aFormats)
      : fFormat(aFormat), fArgs(aArgs) {
    if (aFormats) fFormats = *aFormats;
  }

  String Run() {
    String result;
    while (fPos < fFormat.size()) {
      const char16_t c = fFormat[fPos++];
      if (c != u'%') {
        result.push_back(c);
      } else if (fPos < fFormat.size() && fFormat[fPos] == u'%') {
        result.push_back(u'%');
        ++fPos;
      } else {
        result += Directive();
      }
    }
    return result;
  }

 private:
  [[noreturn]] void Invalid() const {
    throw EConvertError(u"Format '" + String(fFormat) + u"' invalid or incompatible with argument");
  }

  // The one place that checks the argument cursor, so an index beyond the list is noticed here and
  // not when it is set.
  const TVarRec& NextArg() {
    if (fArgIndex >= fArgs.size()) throw EConvertError(u"No argument for format '" + String(fFormat) + u"'");
    return fArgs[fArgIndex++];
  }

  bool IsInteger(const TVarRec& aArg) const { return aArg.VType() == vtInteger || aArg.VType() == vtInt64; }

  // Decimal digits or "*", which takes the next argument.
  std::optional<int32_t> ReadNumber() {
    if (fPos < fFormat.size() && fFormat[fPos] == u'*') {
      ++fPos;
      const TVarRec& arg = NextArg();
      // Checked before the cast, so that a large Int64 cannot wrap into the permitted range.
      if (!IsInteger(arg) || arg.VInteger() < 0 || arg.VInteger() > kMaxWidthOrPrecision) Invalid();
      return static_cast<int32_t>(arg.VInteger());
    }
    // Absent is kept apart from 0, since an omitted precision selects a default while ".0" does
    // not.
    if (fPos >= fFormat.size() || fFormat[fPos] < u'0' || fFormat[fPos] > u'9') return std::nullopt;
    int32_t value = 0;
    while (fPos < fFormat.size() && fFormat[fPos] >= u'0' && fFormat[fPos] <= u'9') {
      value = value * 10 + (fFormat[fPos++] - u'0');
      // Tested after each digit, so the value cannot overflow however long the number is.
      if (value > kMaxWidthOrPrecision) Invalid();
    }
    return value;
  }

  // Fetched at most once per call and kept, so all directives of one text use the same formats.
  const TSystemNumberFormats& Formats() {
    if (!fFormats) fFormats = SystemNumberFormats();
    return *fFormats;
  }

  String Directive() {
    // This number may be an index or the width; only a following colon tells. In "%1:-8.3d" it is
    // the index 1, and the width 8 is read after the minus.
    std::optional<int32_t> first = ReadNumber();
    if (fPos < fFormat.size() && fFormat[fPos] == u':') {
      if (!first) Invalid();
      fArgIndex = static_cast<size_t>(*first);
      ++fPos;
      first.reset();
    }
    bool leftJustify = false;
    // With a width already read, a minus is not a flag: in "%5-d" it ends up as the type letter
    // and is refused.
    if (!first && fPos < fFormat.size() && fFormat[fPos] == u'-') {
      leftJustify = true;
      ++fPos;
    }
    const int32_t width = first ? *first : ReadNumber().value_or(0);
    std::optional<int32_t> precision;
    if (fPos < fFormat.size() && fFormat[fPos] == u'.') {
      ++fPos;
      precision = ReadNumber().value_or(0);
    }
    if (fPos >= fFormat.size()) Invalid();
    const char16_t type = fFormat[fPos++];
    // The value is taken here, after any "*" for width and precision, so "%*.*f" uses its
    // arguments in the order width, precision, value.
    String text = Convert(type >= u'A' && type <= u'Z' ? static_cast<char16_t>(type - u'A' + u'a') : type, precision);
    if (static_cast<int32_t>(text.size()) < width) {
      const size_t padding = static_cast<size_t>(width) - text.size();
      if (leftJustify) {
        text.append(padding, u' ');
      } else {
        text.insert(0, padding, u' ');
      }
    }
    return text;
  }

  String Convert(char16_t aType, std::optional<int32_t> aPrecision) {
    // Taken before the type is looked at, so an unknown type with no argument left reports the
    // missing argument.
    const TVarRec& arg = NextArg();
    switch (aType) {
      case u'd': {
        if (!IsInteger(arg)) Invalid();
        const int64_t value = arg.VInteger();
        // Negating as unsigned also works for the lowest Int64, whose magnitude does not fit in
        // int64_t. The minus is added after padding: -5 with "%.3d" is "-005".
        const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        const String digits = PadDigits(UnsignedText(magnitude, 10), aPrecision.value_or(0));
        return value < 0 ? u"-" + digits : digits;
      }
      case u'u':
      case u'x': {
        if (!IsInteger(arg)) Invalid();
        // Cutting to 32 bits drops the sign extension: an Integer -1 gives FFFFFFFF, an Int64 -1
        // sixteen F's.
        const uint64_t value = arg.VType() == vtInteger ? static_cast<uint32_t>(arg.VInteger())
                                                        : static_cast<uint64_t>(arg.VInteger());
        return PadDigits(UnsignedText(value, aType == u'x' ? 16 : 10), aPrecision.value_or(0));
      }
      case u'p':
        if (arg.VType() != vtPointer) Invalid();
        return PadDigits(UnsignedText(reinterpret_cast<uintptr_t>(arg.VPointer()), 16), 2 * sizeof(void*));
      case u's': {
        if (arg.VType() != vtUnicodeString && arg.VType() != vtWideChar) Invalid();
        const std::u16string_view text = arg.VText();
        return String(text.substr(0, aPrecision ? static_cast<size_t>(*aPrecision) : text.size()));
      }
      case u'e':
      case u'f':
      case u'g':
      case u'n':
      case u'm':
        if (arg.VType() != vtExtended) Invalid();
        return FloatText(aType, arg.VExtended(), aPrecision);
      default:
        Invalid();
    }
  }

  String FloatText(char16_t aType, double aValue, std::optional<int32_t> aPrecision) {
    // These two leave before ToDecimal, which cannot take them, and before the number formats are
    // asked for.
    if (std::isnan(aValue)) return u"NAN";
    if (std::isinf(aValue)) return aValue < 0 ? u"-INF" : u"INF";
    const TSystemNumberFormats& formats = Formats();
    const TDecimal value = ToDecimal(aValue);
    const int significant = std::clamp(aPrecision.value_or(kDefaultSignificantDigits), 1, kMaxDigits);
    if (aType == u'e') return ScientificText(value, significant, formats.DecimalSeparator);
    if (aType == u'g') return GeneralText(value, significant, formats.DecimalSeparator);
    if (aType == u'm') return MoneyText(value, std::min(aPrecision.value_or(formats.CurrencyDecimals), kMaxDigits), formats);
    const int decimals = std::min(aPrecision.value_or(kDefaultDecimals), kMaxDigits);
    TDecimal rounded = value;
    // The digits to keep are counted from the first one, so the integer digits are added:
    // 1234.5678 at two decimals keeps 4 + 2 and gives 1234.57.
    rounded.RoundTo(rounded.PointPos + decimals);
    const String* thousands = aType == u'n' ? &formats.ThousandSeparator : nullptr;
    return Signed(rounded, FixedText(rounded, decimals, thousands, formats.DecimalSeparator));
  }

  // Text and arguments are only referred to, so both must outlive the formatter.
  std::u16string_view fFormat;
  std::span<const TVarRec> fArgs;
  std::optional<TSystemNumberFormats> fFormats;
  size_t fPos = 0;
  size_t fArgIndex = 0;
};

}  // namespace

String Format(std::u16string_view aFormat, std::span<const TVarRec> aArgs, const TSystemNumberFormats& aFormats) {
  return TFormatter(aFormat, aArgs, &aFormats).Run();
}

String Format(std::u16string_view aFormat, std::span<const TVarRec> aArgs) {
  return TFormatter(aFormat, aArgs, nullptr).Run();
}
