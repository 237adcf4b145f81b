/*
 * Implements the UTF-8, UTF-16 and ASCII codecs and the factory that picks a codec by code page
 * number, handing UTF-7 and the remaining pages to the creators declared in EncodingKinds.h. The
 * shared objects sit together in one function-local static, built at the first request.
 * IsStandardEncoding compares addresses, so a separate object that Create makes for the same code
 * page does not count as shared.
 */
#include "Encoding.h"

#include "EncodingKinds.h"

namespace {

constexpr uint32_t cpUtf7 = 65000;
constexpr uint32_t cpUtf8 = 65001;
constexpr uint32_t cpUtf16LE = 1200;
constexpr uint32_t cpUtf16BE = 1201;
constexpr uint32_t cpAscii = 20127;

// Length of a UTF-8 sequence from its lead byte; 0 for a byte that cannot lead one.
size_t Utf8SequenceLength(uint8_t aLead) {
  // The leading one bits give the length: E2 & F0 is E0, so three bytes. ASCII and continuation
  // bytes fall through to 0.
  if ((aLead & 0xE0) == 0xC0) return 2;
  if ((aLead & 0xF0) == 0xE0) return 3;
  if ((aLead & 0xF8) == 0xF0) return 4;
  return 0;
}

class TUtf8Encoding : public TEncoding {
 public:
  TUtf8Encoding() : TEncoding(cpUtf8) {}

  size_t Decode(const uint8_t* aBytes, size_t aCount, String& aOut, bool aFinal) const override {
    // In a block that is not the last, a cut-off sequence stays unconsumed: for 41 E2 82 only the
    // first byte is decoded and 1 is returned.
    size_t end = aFinal ? aCount : CompleteLength(aBytes, aCount);
    aOut += Utf8ToString(std::string_view(reinterpret_cast<const char*>(aBytes), end));
    return end;
  }
  std::string Encode(std::u16string_view aText) const override { return StringToUtf8(aText); }
  std::vector<uint8_t> GetPreamble() const override { return {0xEF, 0xBB, 0xBF}; }

 private:
  // The block without a sequence that is cut off at its end.
  static size_t CompleteLength(const uint8_t* aBytes, size_t aCount) {
    // The longest sequence has four bytes, so a cut-off one has its lead byte among the last
    // three. Three continuation bytes there mean that nothing is cut off.
    for (size_t back = 1; back <= 3 && back <= aCount; ++back) {
      uint8_t b = aBytes[aCount - back];
      if ((b & 0xC0) == 0x80) continue;  // continuation byte: look further back
      size_t need = Utf8SequenceLength(b);
      // An ASCII byte or an invalid lead needs 0 bytes, so the whole block is taken and the
      // decoder deals with it.
      return need > back ? aCount - back : aCount;
    }
    return aCount;
  }
};

class TUtf16Encoding : public TEncoding {
 public:
  explicit TUtf16Encoding(bool aBigEndian) : TEncoding(aBigEndian ? cpUtf16BE : cpUtf16LE), fBigEndian(aBigEndian) {}

  size_t Decode(const uint8_t* aBytes, size_t aCount, String& aOut, bool aFinal) const override {
    size_t units = aCount / 2;
    aOut.reserve(aOut.size() + units + 1);
    for (size_t i = 0; i < units; ++i) {
      uint8_t lo = aBytes[2 * i + (fBigEndian ? 1 : 0)];
      uint8_t hi = aBytes[2 * i + (fBigEndian ? 0 : 1)];
      aOut.push_back(static_cast<char16_t>(lo | (hi << 8)));
    }
    // An odd last byte is half a unit; it is left for the next block unless this one is final.
    if (aCount % 2 == 0 || !aFinal) return units * 2;
    aOut.push_back(0xFFFD);  // a lone byte at the very end
    return aCount;
  }
  std::string Encode(std::u16string_view aText) const override {
    std::string result;
    result.reserve(aText.size() * 2);
    for (char16_t c : aText) {
      // U+20AC splits into low AC and high 20, so little-endian writes AC 20 and big-endian 20 AC.
      char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
      result.push_back(fBigEndian ? hi : lo);
      result.push_back(fBigEndian ? lo : hi);
    }
    return result;
  }
  std::vector<uint8_t> GetPreamble() const override {
    return fBigEndian ? std::vector<uint8_t>{0xFE, 0xFF} : std::vector<uint8_t>{0xFF, 0xFE};
  }

 private:
  bool fBigEndian;
};

// 7-bit ASCII; bytes above 0x7F are not ASCII and become U+FFFD.
class TAsciiEncoding : public TEncoding {
 public:
  TAsciiEncoding() : TEncoding(cpAscii) {}

  // Each byte is a whole character, so a block cannot cut one off and the final flag has no
  // effect.
  size_t Decode(const uint8_t* aBytes, size_t aCount, String& aOut, bool) const override {
    aOut.reserve(aOut.size() + aCount);
    for (size_t i = 0; i < aCount; ++i) aOut.push_back(aBytes[i] < 0x80 ? aBytes[i] : u'\uFFFD');
    return aCount;
  }
  std::string Encode(std::u16string_view aText) const override {
    std::string result;
    result.reserve(aText.size());
    // Works on single UTF-16 units, so a surrogate pair becomes two question marks.
    for (char16_t c : aText) result.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return result;
  }
};

struct TStandardEncodings {
  // Create must not call Standard(), directly or through the creators, because this runs while the
  // static there is still being initialised.
  std::unique_ptr<TEncoding> ansi = TEncoding::Create(0);
  TUtf8Encoding utf8;
  TUtf16Encoding utf16le{false};
  TUtf16Encoding utf16be{true};
  std::unique_ptr<TEncoding> utf7 = CreateUtf7Encoding();
};

// Made on first use and kept until the module unloads.
const TStandardEncodings& Standard() {
  // The language runs this initialiser once, even when several threads arrive together.
  static const TStandardEncodings encodings;
  return encodings;
}

}  // namespace

String TEncoding::GetString(std::string_view aBytes) const {
  String result;
  // Passing true makes a sequence cut off at the end come out as U+FFFD instead of being dropped,
  // so the returned count needs no check.
  Decode(reinterpret_cast<const uint8_t*>(aBytes.data()), aBytes.size(), result, true);
  return result;
}

const TEncoding& TEncoding::ANSI() { return *Standard().ansi; }
const TEncoding& TEncoding::UTF8() { return Standard().utf8; }
const TEncoding& TEncoding::Unicode() { return Standard().utf16le; }
const TEncoding& TEncoding::BigEndianUnicode() { return Standard().utf16be; }
const TEncoding& TEncoding::UTF7() { return *Standard().utf7; }

bool TEncoding::IsStandardEncoding(const TEncoding* aEncoding) {
  // This builds the shared set if nothing has asked for it yet. A null pointer matches none of the
  // objects.
  const TStandardEncodings& s = Standard();
  return aEncoding == s.ansi.get() || aEncoding == &s.utf8 || aEncoding == &s.utf16le || aEncoding == &s.utf16be ||
         aEncoding == s.utf7.get();
}

std::unique_ptr<TEncoding> TEncoding::Create(uint32_t aCodePage) {
  // Resolved before the switch, so that an ANSI code page of 65001 gets the UTF-8 class rather
  // than the system converter.
  if (aCodePage == 0) aCodePage = SystemAnsiCodePage();
  switch (aCodePage) {
    case cpUtf8: return std::make_unique<TUtf8Encoding>();
    case cpUtf16LE: return std::make_unique<TUtf16Encoding>(false);
    case cpUtf16BE: return std::make_unique<TUtf16Encoding>(true);
    case cpUtf7: return CreateUtf7Encoding();
    case cpAscii: return std::make_unique<TAsciiEncoding>();
    default: return CreateSystemCodePageEncoding(aCodePage);
  }
}
