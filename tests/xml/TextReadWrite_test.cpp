/*
 * Tests a text reader that takes bytes from memory or a stream, picks an encoding, decodes block
 * by block and hands out UTF-16 units while tracking line and file positions. Many cases shrink
 * the buffer so that a character is split between blocks and its first bytes must be carried over.
 * Others cover undo, line-wise reading, bulk access, the error records with their source excerpt,
 * and switching the encoding after reading has begun.
 */
#include "TextReadWrite.h"

#include <gtest/gtest.h>

#include "ForwardOnlyStream.h"
#include "WideSupp.h"

namespace {

// Supplies the exception class for the reader's templated raise methods, so the tests can catch
// ETextReaderException.
class TTestParseError : public TTextParseError {
 public:
  const TTextReaderExceptionClass& GetExceptionClass() const override { return ExceptionClassOf<ETextReaderException>(); }
};

String ReadRest(TTextReader& aReader) {
  String result;
  char16_t c;
  while (aReader.ReadNextChar(c)) result.push_back(c);
  return result;
}

// The buffer size is a parameter so that a test can force block boundaries into the middle of a
// character.
String ReadBytes(const std::string& aBytes, const TEncoding* aDefault, int32_t aBufferSize = 16384) {
  TTextReader reader(aBufferSize);
  reader.InitBuffer(aBytes.data(), static_cast<int32_t>(aBytes.size()), aDefault);
  return ReadRest(reader);
}

}  // namespace

TEST(TextReader, ByteOrderMarksDecideTheEncoding) {
  struct Case { std::string bytes; String text; bool bom; uint32_t codePage; };
  // Texts with zero bytes carry an explicit length, since a plain literal would end at the first
  // zero. Literals are split after some hex escapes because a following letter such as a would be
  // read as another hex digit.
  const Case cases[] = {
      {"a", u"a", false, 65001},                            // one byte: the default
      {"\xEF\xBB\xBF" "a\xC3\xA9", u"a\u00E9", true, 65001},
      {std::string("\xFF\xFE" "a\0b\0", 6), u"ab", true, 1200},
      {std::string("\xFE\xFF\0a\0b", 6), u"ab", true, 1201},
      {std::string("\xFF\xFE\0\0", 4), String(1, u'\0'), true, 1200},  // no UTF-32 mark is known
      {"\xEF\xBB", u"\uFFFD\uFFFD", false, 65001},         // a cut mark is text
  };
  for (const auto& c : cases) {
    TTextReader reader(16384);
    reader.InitBuffer(c.bytes.data(), static_cast<int32_t>(c.bytes.size()), &TEncoding::UTF8());
    EXPECT_EQ(reader.BOMFound(), c.bom) << c.bytes;
    EXPECT_EQ(reader.Encoding()->CodePage(), c.codePage) << c.bytes;
    EXPECT_EQ(ReadRest(reader), c.text) << c.bytes;
    EXPECT_TRUE(reader.Eof());
  }
}

TEST(TextReader, WithoutDefaultTheAnsiCodePageDecodes) {
  EXPECT_EQ(ReadBytes("caf\xE9", nullptr), u"caf\u00E9");  // windows-1252 outside Windows, the system's ANSI page on it
}

TEST(TextReader, SequencesCutByEveryBlockBoundaryDecodeWhole) {
  // The characters take 1, 2, 3, 4, 1 and 2 bytes in UTF-8, and the emoji takes two UTF-16 units.
  // Blocks of 1 to 9 bytes therefore cut sequences of each length at differing places.
  const String text = u"a\u00E9\u20AC\U0001F600z\u0161";
  struct Case { const TEncoding* encoding; std::string bytes; };
  auto cp1250 = TEncoding::Create(1250);
  const Case cases[] = {
      {&TEncoding::UTF8(), StringToUtf8(text)},
      {&TEncoding::Unicode(), TEncoding::Unicode().Encode(text)},
      {&TEncoding::BigEndianUnicode(), TEncoding::BigEndianUnicode().Encode(text)},
      {&TEncoding::UTF7(), TEncoding::UTF7().Encode(text)},  // a base64 run spans several blocks
  };
  for (const auto& c : cases) {
    for (int32_t block = 1; block <= 9; ++block) {
      // The byte-order mark is skipped; the default (forced) encoding decodes the rest.
      EXPECT_EQ(ReadBytes(c.bytes, c.encoding, block), text) << c.encoding->CodePage() << " block " << block;
    }
  }
  EXPECT_EQ(ReadBytes("x\x9Ay", cp1250.get(), 1), u"x\u0161y");
}

TEST(TextReader, ThreeByteCharacterAtTheBlockEndDecodesWhole) {
  // With 16383 letters in front, just the first of the euro sign's three bytes fits into the first
  // block. Decoded, it is one unit, so the text has 16383 + 1 + 1 units.
  std::string bytes(16383, 'a');
  bytes += "\xE2\x82\xAC" "b";  // the euro sign starts at the 16 384th byte
  String text = ReadBytes(bytes, &TEncoding::UTF8());
  ASSERT_EQ(text.size(), 16385u);
  EXPECT_EQ(text[16383], u'\u20AC');
  EXPECT_EQ(text[16384], u'b');
}

TEST(TextReader, InvalidBytesBecomeReplacementCharactersAndTheRestStaysDecoded) {
  // The byte FF cannot occur in valid UTF-8. The 20000 letters push the last character into a
  // later block, which shows that an early error does not change how later blocks are decoded.
  std::string bytes = "\xC3\xA9\xFF" + std::string(20000, 'x') + "\xC3\xA9";
  String text = ReadBytes(bytes, &TEncoding::UTF8());
  EXPECT_EQ(text.substr(0, 3), u"\u00E9\uFFFDx");
  EXPECT_EQ(text.back(), u'\u00E9');
  EXPECT_EQ(ReadBytes("ab\xE2\x82", &TEncoding::UTF8()), u"ab\uFFFD\uFFFD");  // cut at the very end
  // Blocks of two bytes split this as E2 41, 80 42, C3 A9. The lead byte and the stray
  // continuation byte each become one replacement character, and the letters next to them survive.
  EXPECT_EQ(ReadBytes("\xE2" "A\x80" "B\xC3\xA9", &TEncoding::UTF8(), 2), u"\uFFFDA\uFFFDB\u00E9");
}

TEST(TextReader, CountsLinesAndPositions) {
  TTextReader reader(16384);
  reader.InitString_UTF8("a\r\nb");
  EXPECT_EQ(ReadRest(reader), u"a\r\nb");
  // CR LF counts as one line break, yet both characters count towards the file position of 4.
  EXPECT_EQ(reader.Line(), 2);
  EXPECT_EQ(reader.LinePosition(), 1);
  EXPECT_EQ(reader.FilePosition(), 4);

  reader.InitString(u"a\rb\nc\n\nd");
  EXPECT_EQ(ReadRest(reader), u"a\rb\nc\n\nd");
  EXPECT_EQ(reader.Line(), 5);
  EXPECT_EQ(reader.LinePosition(), 1);
}

TEST(TextReader, UndoAnswersTheLastCharacterOnceMore) {
  TTextReader reader(16384);
  reader.InitString_UTF8("ab");
  char16_t c;
  ASSERT_TRUE(reader.ReadNextChar(c));
  // Undo goes back one character at most; another read is needed before it may be called again.
  reader.UndoRead();
  EXPECT_EQ(reader.FilePosition(), 0);
  try {
    reader.UndoRead();
    FAIL();
  } catch (const ETextReader& e) {
    EXPECT_EQ(e.Message(), u"Unsupported: you tried to run the undo function two times in a row.");
  }
  ASSERT_TRUE(reader.ReadNextChar(c));
  EXPECT_EQ(c, u'a');
  ASSERT_TRUE(reader.ReadNextChar(c));
  EXPECT_EQ(c, u'b');
  EXPECT_FALSE(reader.ReadNextChar(c));
  EXPECT_EQ(c, 0);
  // The last read delivered no character, so there is nothing to give back and the reader stays at
  // the end.
  reader.UndoRead();  // nothing at the end
  EXPECT_FALSE(reader.ReadNextChar(c));
}

TEST(TextReader, ReadStringStopsAtLineBreaks) {
  TTextReader reader(16384);
  reader.InitString_UTF8("one\r\ntwo\nthree\rfour");
  EXPECT_EQ(reader.ReadString(true, true), u"one");
  EXPECT_EQ(reader.ReadString(2, true, true), u"tw");
  // With the second flag false the line break is left unread, so the next call finds it at once,
  // returns an empty string and steps over it.
  EXPECT_EQ(reader.ReadString(true, false), u"o");
  EXPECT_EQ(reader.ReadString(true, true), u"");  // stood on the LF
  EXPECT_EQ(reader.ReadString(true, true), u"three");
  // This looks back over the last three characters read, including the CR. With true the CR next
  // to the position stops it immediately, so the result is empty.
  EXPECT_EQ(reader.ReadPreviousString(3, false), u"ee\r");
  EXPECT_EQ(reader.ReadPreviousString(3, true), u"");
  EXPECT_EQ(reader.ReadString(0, false, false), u"");
  EXPECT_EQ(reader.ReadString(false, false), u"four");
}

TEST(TextReader, ParseErrorCarriesPositionAndSourceStub) {
  TTextReader reader(16384);
  std::string line;
  for (int i = 0; i < 60; ++i) line.push_back(static_cast<char>('A' + i % 26));
  reader.InitString_UTF8("first\n" + line);
  char16_t c;
  for (int i = 0; i < 6 + 40; ++i) reader.ReadNextChar(c);
  reader.SetErrorHandling(ehSilent);
  reader.RaiseExceptionFmt<TTestParseError>(u"Bad \"%s\".", {u"x"});
  const ITextParseError& error = reader.ParseError();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Reason(), u"Bad \"x\".");
  EXPECT_EQ(error->Line(), 2);
  EXPECT_EQ(error->LinePos(), 40);
  // The excerpt covers 40 characters of the line, 30 before the error position and 10 after it, so
  // it starts at character 10.
  EXPECT_EQ(error->SrcTextPos(), 30);
  EXPECT_EQ(error->SrcText(), Utf8ToString(line.substr(10, 40)));
  EXPECT_EQ(error->ErrorCode(), 0);

  reader.InitString_UTF8("ab\ncd");
  reader.SetURL(u"part.xml");
  reader.ReadNextChar(c);
  reader.SetErrorHandling(ehRaise);
  try {
    reader.RaiseException<TTestParseError>(u"Broken.");
    FAIL();
  } catch (const ETextReaderException& e) {
    // The excerpt ends at the line break, so just ab is quoted although more input follows.
    EXPECT_EQ(e.Message(), u"Broken.\r\n\r\nReading at:\r\nURL: part.xml\r\nLine: 1\r\nChar: 1\r\n"
                           u"Position in source stub: 1\r\nSource stub:\r\nab");
    EXPECT_EQ(e.URL(), u"part.xml");
    EXPECT_EQ(e.ErrorCode(), 0);
  }
  // Raising also records the error, so it can still be read after the exception was caught.
  EXPECT_TRUE(reader.ParseError());
  reader.SetErrorHandling(ehRaiseAndEat);
  // In this mode no exception reaches the caller, but the new error replaces the recorded one.
  reader.RaiseException<TTestParseError>(u"Eaten.");
  EXPECT_EQ(reader.ParseError()->Reason(), u"Eaten.");
  // Starting on new input drops the error of the previous one.
  reader.InitString_UTF8("x");
  EXPECT_FALSE(reader.ParseError());
}

// UTF-7 that counts the bytes it is given to decode.
class TCountingUtf7 : public TEncoding {
 public:
  TCountingUtf7() : TEncoding(65000) {}
  size_t Decode(const uint8_t* aBytes, size_t aCount, String& aOut, bool aFinal) const override {
    Offered += aCount;
    return TEncoding::UTF7().Decode(aBytes, aCount, aOut, aFinal);
  }
  std::string Encode(std::u16string_view aText) const override { return TEncoding::UTF7().Encode(aText); }
  // Mutable because the const Decode has to add to it.
  mutable size_t Offered = 0;
};

TEST(TextReader, ALongUnfinishedUtf7RunIsNotDecodedOverAndOverAgain) {
  // A base64 run stays undecoded until it ends: the bytes carried into the next block grow
  // with it, and each block must not hand the whole run to the encoding once more.
  const std::string bytes = "<a>+" + std::string(1 << 20, 'Z') + "-</a>";
  TCountingUtf7 encoding;
  TTextReader reader(16384);
  reader.InitBuffer(bytes.data(), static_cast<int32_t>(bytes.size()), &encoding);
  String text = ReadRest(reader);
  // Each base64 letter carries 6 bits and each unit needs 16, so 1048576 letters give 393216
  // units. The 3 and 4 are the tags around them; the plus and minus signs produce no text.
  EXPECT_EQ(text.size(), 3 + (size_t(1) << 20) * 6 / 16 + 4);
  EXPECT_EQ(text.substr(text.size() - 4), u"</a>");
  // The run fills about 64 blocks. Handing over all of it again with each block would offer
  // roughly 32 times the input, far above this limit.
  EXPECT_LE(encoding.Offered, 4 * bytes.size());
}

TEST(TextReader, ForwardOnlyStreamsCanBeDecodedAgainWhileFlushingIsBlocked) {
  // The byte 9A is invalid in UTF-8 but is a letter in code page 1250, so the result reveals which
  // encoding decoded it.
  std::string bytes = "x\x9A" + std::string(40000, 'y') + "\x9A";
  TForwardOnlyStream source(bytes, 1000);
  TTextReader reader(16384);
  reader.InitStream(source, &TEncoding::UTF8());
  reader.BlockFlushTempBuffer();
  char16_t c;
  for (int i = 0; i < 30000; ++i) reader.ReadNextChar(c);
  // The reader has already passed the first block here. Changing the encoding restarts the text
  // from its first byte, taken from the held bytes, so all 40003 characters come out again.
  reader.SetEncoding(TEncodingPtr(TEncoding::Create(1250).release()));
  reader.UnblockFlushTempBuffer();
  String text = ReadRest(reader);
  ASSERT_EQ(text.size(), 40003u);
  EXPECT_EQ(text.substr(0, 3), u"x\u0161y");
  EXPECT_EQ(text.back(), u'\u0161');
  EXPECT_EQ(source.SeeksMoved, 0);
  EXPECT_TRUE(reader.OwnsEncoding());
}

TEST(TextReader, BulkAccessCountsLikeSingleReads) {
  TTextReader reader(4);
  reader.InitString_UTF8("abcdef\ng");
  std::u16string_view ready = reader.PeekChars();
  EXPECT_EQ(ready, u"abcd");
  reader.SkipChars(3);
  // The view shows what is left of the decoded block; the next block is fetched once these
  // characters are used up.
  EXPECT_EQ(reader.PeekChars(), u"d");
  reader.SkipChars(1);
  EXPECT_EQ(reader.PeekChars(), u"ef\ng");
  EXPECT_EQ(reader.LinePosition(), 4);
  char16_t c;
  reader.ReadNextChar(c);
  reader.UndoRead();
  // A character given back by undo must appear at the front of the view again.
  EXPECT_EQ(reader.PeekChars(), u"ef\ng");
  reader.SkipChars(2);
  EXPECT_EQ(reader.FilePosition(), 6);
  EXPECT_EQ(ReadRest(reader), u"\ng");
  EXPECT_EQ(reader.Line(), 2);
  EXPECT_TRUE(reader.PeekChars().empty());
}
