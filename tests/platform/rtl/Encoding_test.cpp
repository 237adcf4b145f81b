/*
 * Checks that text survives encoding and decoding in several code pages, also when its bytes
 * arrive in blocks. Decode appends to the output and returns the number of bytes it used. With
 * false as last argument it leaves an incomplete sequence unused, and the caller passes it again
 * in front of the next block; with true it uses up everything. The other tests fix what bad bytes
 * become, the preambles and the shared encoding objects.
 */
#include "rtl/Encoding.h"

#include <gtest/gtest.h>

namespace {

std::string Bytes(std::initializer_list<int> aBytes) {
  std::string result;
  for (int b : aBytes) result.push_back(static_cast<char>(b));
  return result;
}

// Decodes aBytes in two blocks cut at aCut, carrying the undecoded tail like a block reader does.
String DecodeInTwoBlocks(const TEncoding& aEncoding, const std::string& aBytes, size_t aCut) {
  String out;
  auto data = reinterpret_cast<const uint8_t*>(aBytes.data());
  size_t used = aEncoding.Decode(data, aCut, out, false);
  EXPECT_LE(used, aCut);
  // If a three-byte character is cut after its second byte, aBytes.substr(used) starts at its
  // first byte, so the second call sees it whole.
  std::string rest = aBytes.substr(used);
  size_t usedRest = aEncoding.Decode(reinterpret_cast<const uint8_t*>(rest.data()), rest.size(), out, true);
  EXPECT_EQ(usedRest, rest.size());
  return out;
}

}  // namespace

TEST(Encoding, EveryBlockCutDecodesLikeTheWhole) {
  const String text = u"Kl\u00E4ger \u00DF+\u20AC-\u5B8B\U0001F600 a+b";
  // In code page 932 the kanji take two bytes but U+FF71 only one, so cuts fall inside and between
  // characters.
  const String japanese = u"A\u65E5\u672C\u8A9E\uFF71B";
  struct Case { uint32_t codePage; String text; };
  const Case cases[] = {{65001, text}, {1200, text}, {1201, text}, {65000, text}, {932, japanese}, {1252, u"caf\u00E9 \u20AC"}};
  for (const auto& c : cases) {
    auto encoding = TEncoding::Create(c.codePage);
    std::string bytes = encoding->Encode(c.text);
    ASSERT_EQ(encoding->GetString(bytes), c.text) << c.codePage;
    // The bounds include 0 and the full size, so an empty first and an empty second block are
    // tried too.
    for (size_t cut = 0; cut <= bytes.size(); ++cut)
      EXPECT_EQ(DecodeInTwoBlocks(*encoding, bytes, cut), c.text) << c.codePage << " cut at " << cut;
  }
}

TEST(Encoding, CutSequenceIsLeftForTheNextBlock) {
  String out;
  std::string euro = Bytes({'a', 0xE2, 0x82});  // U+20AC lacks its last byte
  EXPECT_EQ(TEncoding::UTF8().Decode(reinterpret_cast<const uint8_t*>(euro.data()), euro.size(), out, false), 1u);
  EXPECT_EQ(out, u"a");
  out.clear();
  std::string odd = Bytes({'a', 0, 'b'});
  // A UTF-16 unit takes two bytes, so the odd third byte stays unused.
  EXPECT_EQ(TEncoding::Unicode().Decode(reinterpret_cast<const uint8_t*>(odd.data()), odd.size(), out, false), 2u);
  EXPECT_EQ(out, u"a");
}

TEST(Encoding, InvalidSequencesBecomeReplacementCharactersAndTheRestIsDecoded) {
  struct Case { uint32_t codePage; std::string bytes; String text; };
  // A bad byte costs one U+FFFD and does not swallow what follows: after 0xFF the 'b' and the pair
  // C3 A9 still decode. In the UTF-7 case "+AGE-" is an encoded 'a', so the run after the bad byte
  // must still be recognised.
  const Case cases[] = {
      {65001, Bytes({'a', 0xFF, 'b', 0xC3, 0xA9}), u"a\uFFFDb\u00E9"},
      {65001, Bytes({'a', 0xE2, 0x82}), u"a\uFFFD\uFFFD"},  // cut at the very end of the data
      {1200, Bytes({'a', 0, 'b'}), u"a\uFFFD"},
      {20127, Bytes({'a', 0xC3, 0xA9, 'b'}), u"a\uFFFD\uFFFDb"},
      {65000, Bytes({'a', 0xE9, '+', 'A', 'G', 'E', '-', 'b'}), u"a\uFFFDab"},
  };
  for (const auto& c : cases) EXPECT_EQ(TEncoding::Create(c.codePage)->GetString(c.bytes), c.text) << c.codePage;
}

TEST(Encoding, SingleByteCodePagesMapTheirUpperHalf) {
  struct Case { uint32_t codePage; int byte; char16_t character; };
  const Case cases[] = {{1250, 0x8A, 0x0160}, {1251, 0xC0, 0x0410}, {1252, 0x80, 0x20AC}, {28592, 0xA1, 0x0104},
                        {28605, 0xA4, 0x20AC}, {20866, 0xC1, 0x0430}, {866, 0x80, 0x0410}, {437, 0x82, 0x00E9}};
  for (const auto& c : cases) {
    auto encoding = TEncoding::Create(c.codePage);
    EXPECT_EQ(encoding->GetString(Bytes({'x', c.byte})), (String{u'x', c.character})) << c.codePage;
    EXPECT_EQ(encoding->Encode(String{c.character}), Bytes({c.byte})) << c.codePage;
  }
}

TEST(Encoding, SharedObjectsAndPreambles) {
  EXPECT_EQ(TEncoding::UTF8().CodePage(), 65001u);
  EXPECT_EQ(TEncoding::Unicode().CodePage(), 1200u);
  EXPECT_EQ(TEncoding::BigEndianUnicode().CodePage(), 1201u);
  EXPECT_EQ(TEncoding::UTF7().CodePage(), 65000u);
  EXPECT_EQ(TEncoding::ANSI().CodePage(), SystemAnsiCodePage());
  EXPECT_EQ(TEncoding::UTF8().GetPreamble(), (std::vector<uint8_t>{0xEF, 0xBB, 0xBF}));
  EXPECT_EQ(TEncoding::Unicode().GetPreamble(), (std::vector<uint8_t>{0xFF, 0xFE}));
  EXPECT_EQ(TEncoding::BigEndianUnicode().GetPreamble(), (std::vector<uint8_t>{0xFE, 0xFF}));
  EXPECT_TRUE(TEncoding::Create(1250)->GetPreamble().empty());

  EXPECT_TRUE(TEncoding::IsStandardEncoding(&TEncoding::UTF8()));
  EXPECT_TRUE(TEncoding::IsStandardEncoding(&TEncoding::ANSI()));
  auto own = TEncoding::Create(65001);
  // Only the shared objects count as standard; one from Create does not, even with the same code
  // page.
  EXPECT_FALSE(TEncoding::IsStandardEncoding(own.get()));
  // Code page 0 stands for the system's ANSI code page.
  EXPECT_EQ(TEncoding::Create(0)->CodePage(), SystemAnsiCodePage());
}

TEST(Encoding, UnknownCodePageIsRefused) {
  EXPECT_THROW(TEncoding::Create(12345), EConvertError);
}

TEST(Encoding, Utf7EncodesPlusAndRunsReadably) {
  EXPECT_EQ(TEncoding::UTF7().Encode(u"a+b"), "a+-b");
  // The 16 bits of 0x00E9, filled up with two zero bits, split into the six-bit values 0, 14 and
  // 36, which Base64 writes as A, O and k.
  EXPECT_EQ(TEncoding::UTF7().Encode(u"\u00E9"), "+AOk-");
  // The first '-' after "Jjo" ends the encoded run and the second is plain text.
  EXPECT_EQ(TEncoding::UTF7().GetString("Hi Mom -+Jjo--!"), u"Hi Mom -\u263A-!");
}
