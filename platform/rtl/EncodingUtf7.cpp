// UTF-7 (RFC 2152): direct ASCII characters, "+-" for a plus sign, and UTF-16 code units
// written in modified base64 between "+" and an optional "-".
#include "EncodingKinds.h"

namespace {

int Base64Value(uint8_t aByte) {
  if (aByte >= 'A' && aByte <= 'Z') return aByte - 'A';
  if (aByte >= 'a' && aByte <= 'z') return aByte - 'a' + 26;
  if (aByte >= '0' && aByte <= '9') return aByte - '0' + 52;
  if (aByte == '+') return 62;
  if (aByte == '/') return 63;
  return -1;
}

// Characters written as themselves: RFC 2152's sets D and O and the white space.
bool IsDirect(char16_t aChar) {
  if (aChar >= 0x80) return false;
  if ((aChar >= 'A' && aChar <= 'Z') || (aChar >= 'a' && aChar <= 'z') || (aChar >= '0' && aChar <= '9')) return true;
  return std::u16string_view(u"'(),-./:? \t\r\n!\"#$%&*;<=>@[]^_`{|}").find(aChar) != std::u16string_view::npos;
}

class TUtf7Encoding : public TEncoding {
 public:
  TUtf7Encoding() : TEncoding(65000) {}

  size_t Decode(const uint8_t* aBytes, size_t aCount, String& aOut, bool aFinal) const override {
    size_t i = 0;
    while (i < aCount) {
      uint8_t b = aBytes[i];
      if (b != '+') {
        aOut.push_back(b < 0x80 ? b : u'\uFFFD');
        ++i;
        continue;
      }
      // A shifted run: find its end before decoding so that a run cut by the block stays whole.
      size_t end = i + 1;
      while (end < aCount && Base64Value(aBytes[end]) >= 0) ++end;
      if (end == aCount && !aFinal) return i;
      if (end == i + 1) {
        if (end < aCount && aBytes[end] == '-') {
          aOut.push_back(u'+');
          i = end + 1;
        } else {
          aOut.push_back(u'\uFFFD');  // a "+" that starts nothing
          i = end;
        }
        continue;
      }
      uint32_t bits = 0;
      int bitCount = 0;
      for (size_t k = i + 1; k < end; ++k) {
        bits = (bits << 6) | static_cast<uint32_t>(Base64Value(aBytes[k]));
        bitCount += 6;
        if (bitCount >= 16) {
          bitCount -= 16;
          aOut.push_back(static_cast<char16_t>((bits >> bitCount) & 0xFFFF));
        }
      }
      i = end < aCount && aBytes[end] == '-' ? end + 1 : end;
    }
    return aCount;
  }

  std::string Encode(std::u16string_view aText) const override {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string result;
    size_t i = 0;
    while (i < aText.size()) {
      char16_t c = aText[i];
      if (c == u'+') {
        result += "+-";
        ++i;
      } else if (IsDirect(c)) {
        result.push_back(static_cast<char>(c));
        ++i;
      } else {
        result.push_back('+');
        uint32_t bits = 0;
        int bitCount = 0;
        for (; i < aText.size() && !IsDirect(aText[i]) && aText[i] != u'+'; ++i) {
          bits = (bits << 16) | aText[i];
          bitCount += 16;
          while (bitCount >= 6) {
            bitCount -= 6;
            result.push_back(alphabet[(bits >> bitCount) & 0x3F]);
          }
        }
        if (bitCount > 0) result.push_back(alphabet[(bits << (6 - bitCount)) & 0x3F]);
        result.push_back('-');
      }
    }
    return result;
  }
};

}  // namespace

std::unique_ptr<TEncoding> CreateUtf7Encoding() { return std::make_unique<TUtf7Encoding>(); }
