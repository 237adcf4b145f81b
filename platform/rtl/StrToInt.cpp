/*
 * Accumulates digits in 64 bits and checks the 32-bit limit after each one, so the accumulator
 * cannot overflow.
 */
#include "StrToInt.h"

#include "Exception.h"

int32_t StrToInt(std::u16string_view aText) {
  size_t i = 0;
  const bool negative = !aText.empty() && aText[0] == u'-';
  if (!aText.empty() && (aText[0] == u'-' || aText[0] == u'+')) ++i;
  // Accumulated as a negative number, whose range reaches one further than the positive one.
  constexpr int64_t kLimit = 2147483648LL;
  int64_t magnitude = 0;
  // Empty text or a lone sign has no digit and is refused.
  bool valid = i < aText.size();
  for (; valid && i < aText.size(); ++i) {
    const char16_t c = aText[i];
    valid = c >= u'0' && c <= u'9';
    if (valid) magnitude = magnitude * 10 + (c - u'0');
    // -2147483648 passes, but 2147483648 without the minus is refused.
    valid = valid && magnitude <= (negative ? kLimit : kLimit - 1);
  }
  if (!valid) throw EConvertError(u"'" + String(aText) + u"' is not a valid integer value");
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
