#include "ColorText.h"

#include <algorithm>

namespace {

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

int Digit(std::u16string_view aText, size_t aAt) {
  int d = HexDigit(aText[aAt]);
  return d < 0 ? 0 : d * 17;
}

int Pair(std::u16string_view aText, size_t aAt) {
  int high = HexDigit(aText[aAt]), low = HexDigit(aText[aAt + 1]);
  return high < 0 || low < 0 ? 0 : high * 16 + low;
}

}  // namespace

TColor RGBToColor(int32_t aRed, int32_t aGreen, int32_t aBlue) {
  return std::clamp(aRed, 0, 255) | std::clamp(aGreen, 0, 255) << 8 | std::clamp(aBlue, 0, 255) << 16;
}

TColor HexToColor(std::u16string_view aText) {
  switch (aText.size()) {
    case 4:
      aText.remove_prefix(1);
      [[fallthrough]];
    case 3:
      return RGBToColor(Digit(aText, 0), Digit(aText, 1), Digit(aText, 2));
    case 7:
      aText.remove_prefix(1);
      [[fallthrough]];
    case 6:
      return RGBToColor(Pair(aText, 0), Pair(aText, 2), Pair(aText, 4));
    default:
      return clNone;
  }
}

TColor ArgbToColor(std::u16string_view aText) {
  if (aText.size() == 8) return HexToColor(aText.substr(2));
  return HexToColor(aText);
}

String ColorToArgbText(TColor aColor, bool aWithAlpha) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  String result = aWithAlpha ? u"FF" : u"";
  for (uint8_t channel : {GetRValue(aColor), GetGValue(aColor), GetBValue(aColor)}) {
    result += kDigits[channel >> 4];
    result += kDigits[channel & 15];
  }
  return result;
}
