#include "EscapedChars.h"

namespace {

int HexDigit(char16_t aChar) {
  if (aChar >= u'0' && aChar <= u'9') return aChar - u'0';
  if (aChar >= u'A' && aChar <= u'F') return aChar - u'A' + 10;
  if (aChar >= u'a' && aChar <= u'f') return aChar - u'a' + 10;
  return -1;
}

// The code of the escape that starts at aPos, or -1 when none starts there.
int EscapeAt(std::u16string_view aText, size_t aPos) {
  if (aPos + 7 > aText.size() || aText[aPos] != u'_' || aText[aPos + 1] != u'x' || aText[aPos + 6] != u'_') return -1;
  int code = 0;
  for (size_t i = aPos + 2; i < aPos + 6; ++i) {
    const int digit = HexDigit(aText[i]);
    if (digit < 0) return -1;
    code = code * 16 + digit;
  }
  return code;
}

}  // namespace

String DecodeEscapedChars(std::u16string_view aText) {
  String result;
  result.reserve(aText.size());
  for (size_t i = 0; i < aText.size();) {
    const int code = aText[i] == u'_' ? EscapeAt(aText, i) : -1;
    if (code >= 0) {
      result.push_back(static_cast<char16_t>(code));
      i += 7;
    } else {
      result.push_back(aText[i++]);
    }
  }
  return result;
}
