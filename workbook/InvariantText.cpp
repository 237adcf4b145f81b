/*
 * Turns workbook text into numbers and booleans, and back. Reading a number has two stages: a
 * quick path for short plain decimals, then a syntax check that rewrites the text for
 * std::from_chars. The quick path may refuse a text, but must not accept one that the second stage
 * would read differently. The integer reader builds on the float reader and so takes the same
 * forms, such as 1e3. The boolean readers stand apart and differ in how much of the text they look
 * at.
 */
#include "InvariantText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The text as 8-bit characters when it has the form of a decimal number.
bool NumberSyntax(std::u16string_view aText, std::string& aOut) {
  aOut.clear();
  aOut.reserve(aText.size());
  size_t i = 0;
  const size_t n = aText.size();
  if (i < n && (aText[i] == u'+' || aText[i] == u'-')) {
    // A leading plus is accepted but not copied, because std::from_chars takes only a minus there.
    if (aText[i] == u'-') aOut += '-';
    ++i;
  }
  size_t digits = 0;
  bool point = false;
  for (; i < n; ++i) {
    char16_t c = aText[i];
    if (IsDigit(c)) {
      ++digits;
      aOut += static_cast<char>(c);
    } else if ((c == u'.' || c == u',') && !point) {
      point = true;
      aOut += '.';
    } else {
      break;
    }
  }
  // Digits on one side of the point are enough: ".5" and "5." pass, "." and "-" do not.
  if (digits == 0) return false;
  if (i < n && (aText[i] == u'e' || aText[i] == u'E')) {
    aOut += 'e';
    ++i;
    if (i < n && (aText[i] == u'+' || aText[i] == u'-')) {
      if (aText[i] == u'-') aOut += '-';
      ++i;
    }
    size_t expDigits = 0;
    for (; i < n && IsDigit(aText[i]); ++i, ++expDigits) aOut += static_cast<char>(aText[i]);
    if (expDigits == 0) return false;
  }
  return i == n;
}

// A plain decimal of at most 15 digits (sign, digits, one separator, no exponent): its
// digits and the power of ten are exact doubles, so one division rounds as correctly as
// the full conversion does. False for every other text, which the full conversion reads.
bool TryPlainDecimal(std::u16string_view aText, double& aValue) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  size_t i = 0;
  const size_t n = aText.size();
  const bool negative = i < n && aText[i] == u'-';
  if (i < n && (aText[i] == u'+' || aText[i] == u'-')) ++i;
  uint64_t digits = 0;
  int count = 0;
  int decimals = 0;
  bool point = false;
  for (; i < n; ++i) {
    const char16_t c = aText[i];
    if (IsDigit(c)) {
      // Leading zeros count too. As decimals never exceeds count, the limit also keeps the index
      // into the table of powers within 15.
      if (++count > 15) return false;
      digits = digits * 10 + static_cast<uint64_t>(c - u'0');
      if (point) ++decimals;
    } else if ((c == u'.' || c == u',') && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  double value = static_cast<double>(digits);
  // "12.34" gives digits 1234 and decimals 2, so 1234 / 100.
  if (decimals > 0) value /= kPowersOfTen[decimals];
  aValue = negative ? -value : value;
  return true;
}

}  // namespace

// aValue is written only on success; after false it still holds what the caller put there.
bool InvariantTryStrToFloat(std::u16string_view aText, double& aValue) {
  if (TryPlainDecimal(aText, aValue)) return true;
  std::string text;
  if (!NumberSyntax(aText, text)) return false;
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value beyond the range of a double (either way) is refused.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
  aValue = value;
  return true;
}

double InvariantStrToFloat(std::u16string_view aText, double aDefault) {
  double value;
  return InvariantTryStrToFloat(aText, value) ? value : aDefault;
}

int32_t InvariantStrToInt(std::u16string_view aText, int32_t aDefault) {
  double value;
  if (!InvariantTryStrToFloat(aText, value)) return aDefault;
  double rounded = std::nearbyint(value);
  // Tested before the cast, since converting a double outside the int32_t range is undefined
  // behaviour.
  if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
    return aDefault;
  return static_cast<int32_t>(rounded);
}

String InvariantFloatToStr(double aValue) {
  if (std::isnan(aValue)) return u"NAN";
  if (std::isinf(aValue)) return aValue > 0 ? u"INF" : u"-INF";
  // Catches negative zero as well, which would otherwise come out with a minus sign.
  if (aValue == 0.0) return u"0";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", aValue);
  // buffer: [-]d.dddddddddddddde[+-]xx
  std::string text(buffer);
  size_t ePos = text.find('e');
  // The exponent is taken after rounding to 15 digits, so a carry is already in it:
  // 0.9999999999999999 is printed as 1.00000000000000e+00 and becomes "1".
  int exponent = std::stoi(text.substr(ePos + 1));
  bool negative = text[0] == '-';
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < ePos; ++i)
    if (text[i] != '.') digits += text[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string result = negative ? "-" : "";
  if (exponent < -5 || exponent >= 15) {
    result += digits[0];
    if (digits.size() > 1) result.append(".").append(digits, 1);
    result.append("E").append(std::to_string(exponent));
  } else if (exponent < 0) {
    // 0.00015 has digits "15" and exponent -4, so three zeros go between the point and the digits.
    result.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits);
  } else {
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      result.append(digits).append(whole - digits.size(), '0');
    } else {
      // 1234.5 has digits "12345" and exponent 3, so whole is 4 and the point falls after "1234".
      result.append(digits, 0, whole).append(".").append(digits, whole);
    }
  }
  return AsciiToString(result);
}

bool AttributeBoolean(std::u16string_view aText, bool aDefault) {
  if (aText.empty()) return aDefault;
  return aText[0] == u'1' || aText[0] == u'T' || aText[0] == u't';
}

bool IsOne(std::u16string_view aText) { return aText == u"1"; }

// The comparison is exact and case-sensitive, so "False" with default True is True. An empty text
// gives the default either way.
bool FlagBoolean(std::u16string_view aText, bool aDefault) {
  if (aDefault) return aText != u"0" && aText != u"false";
  return aText == u"1" || aText == u"true";
}

String BooleanToText(bool aValue) { return aValue ? u"1" : u"0"; }
