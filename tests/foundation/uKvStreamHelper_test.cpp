/*
 * Pins down the byte format of TKvStreamHelper and its answer to damaged or short data. Written
 * collects the bytes that a piece of code writes, TSource offers given bytes for reading, and
 * TFullStream makes a write fall short. A string starts with a 32-bit header: a positive one
 * counts bytes in the reader's code page, -100 - n announces n bytes of UTF-8, and -1 to -99 read
 * as empty. The nullable readers take -1 as null instead.
 */
#include "uKvStreamHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "uKvApplicationInfo.h"

namespace {

using TBytes = std::vector<uint8_t>;

// Each call starts with an empty stream, so the result holds exactly what aWrite wrote.
TBytes Written(const std::function<void(TKvStreamHelper&)>& aWrite) {
  TMemoryStream stream;
  TKvStreamHelper helper(stream);
  aWrite(helper);
  return stream.Bytes();
}

// A memory stream holding aBytes, positioned at its start.
struct TSource {
  explicit TSource(const TBytes& aBytes) : Helper(Stream) {
    // Filling the storage directly leaves the position at the start, where writing through the
    // stream would move it to the end.
    Stream.Bytes() = aBytes;
  }
  // Has to stay declared before Helper: members are constructed in the order of declaration, and
  // Helper is built on Stream.
  TMemoryStream Stream;
  TKvStreamHelper Helper;
};

// A stream that takes at most aCapacity bytes in all.
class TFullStream : public TMemoryStream {
 public:
  explicit TFullStream(int32_t aCapacity) : fLeft(aCapacity) {}
  int32_t Write(const void* aBuffer, int32_t aCount) override {
    // Takes what still fits and reports the smaller count instead of raising. With 6 bytes left,
    // two writes of 4 return 4 and 2.
    int32_t n = std::min(aCount, fLeft);
    fLeft -= n;
    return TMemoryStream::Write(aBuffer, n);
  }

 private:
  int32_t fLeft;
};

// Checks the text of the exception as well as its type. ADD_FAILURE records a missing exception
// without leaving the caller, so the reads after it are still tried.
void ExpectReadError(const std::function<void()>& aRead) {
  try {
    aRead();
    ADD_FAILURE() << "no exception";
  } catch (const EKvStreamHelper& e) {
    EXPECT_EQ(e.Message(), u"Error reading file!");
  }
}

// Writing and reading are each checked against Bytes, so the same mistake in both directions
// cannot cancel itself out.
struct TFixedCase {
  const char* Name;
  std::function<void(TKvStreamHelper&)> Write;
  TBytes Bytes;
  std::function<bool(TKvStreamHelper&)> ReadsBack;
};

}  // namespace

TEST(TKvStreamHelper, FixedWidthValuesAreLittleEndianWithoutPaddingAndReadBack) {
  // An Extended takes ten bytes, mantissa first. 1.0 has the mantissa 2^63 and the exponent 16383,
  // or 0x3FFF; -3.0 has the exponent 0x4000, which becomes 0xC000 with the sign bit.
  const TFixedCase cases[] = {
      {"Boolean", [](auto& h) { h.WriteBoolean(true); }, {0x01}, [](auto& h) { return h.ReadBoolean(); }},
      {"AnsiChar", [](auto& h) { h.WriteAnsiChar('A'); }, {0x41}, [](auto& h) { return h.ReadAnsiChar() == 'A'; }},
      {"Byte", [](auto& h) { h.WriteByte(0xFE); }, {0xFE}, [](auto& h) { return h.ReadByte() == 0xFE; }},
      {"ShortInt", [](auto& h) { h.WriteShortInt(-2); }, {0xFE}, [](auto& h) { return h.ReadShortInt() == -2; }},
      {"Char", [](auto& h) { h.WriteChar(u'\u20AC'); }, {0xAC, 0x20},
       [](auto& h) { return h.ReadChar() == u'\u20AC'; }},
      {"Word", [](auto& h) { h.WriteWord(0x1234); }, {0x34, 0x12}, [](auto& h) { return h.ReadWord() == 0x1234; }},
      {"Integer", [](auto& h) { h.WriteInteger(-103); }, {0x99, 0xFF, 0xFF, 0xFF},
       [](auto& h) { return h.ReadInteger() == -103; }},
      {"LongInt", [](auto& h) { h.WriteLongInt(0x01020304); }, {0x04, 0x03, 0x02, 0x01},
       [](auto& h) { return h.ReadLongInt() == 0x01020304; }},
      {"Cardinal", [](auto& h) { h.WriteCardinal(0xF0000001u); }, {0x01, 0x00, 0x00, 0xF0},
       [](auto& h) { return h.ReadCardinal() == 0xF0000001u; }},
      {"Float", [](auto& h) { h.WriteFloat(1.5f); }, {0x00, 0x00, 0xC0, 0x3F},
       [](auto& h) { return h.ReadFloat() == 1.5f; }},
      {"Double", [](auto& h) { h.WriteDouble(-2.0); }, {0, 0, 0, 0, 0, 0, 0x00, 0xC0},
       [](auto& h) { return h.ReadDouble() == -2.0; }},
      {"DateTime", [](auto& h) { h.WriteDateTime(1.5); }, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F},
       [](auto& h) { return h.ReadDateTime() == 1.5; }},
      {"Int64", [](auto& h) { h.WriteInt64(-0x0102030405060708LL); },
       {0xF8, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE},
       [](auto& h) { return h.ReadInt64() == -0x0102030405060708LL; }},
      {"Extended", [](auto& h) { h.WriteExtended(1.0L); }, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F},
       [](auto& h) { return h.ReadExtended() == 1.0L; }},
      {"negative Extended", [](auto& h) { h.WriteExtended(-3.0L); },
       {0, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0xC0}, [](auto& h) { return h.ReadExtended() == -3.0L; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Written(c.Write), c.Bytes);
    TSource source(c.Bytes);
    EXPECT_TRUE(c.ReadsBack(source.Helper));
    // The position shows that the reader took the whole value and nothing behind it.
    EXPECT_EQ(source.Stream.Position(), static_cast<int64_t>(c.Bytes.size()));
  }
}

TEST(TKvStreamHelper, AnyNonZeroByteReadsAsTrue) {
  TSource source({0x00, 0x02, 0xFF});
  EXPECT_FALSE(source.Helper.ReadBoolean());
  EXPECT_TRUE(source.Helper.ReadBoolean());
  EXPECT_TRUE(source.Helper.ReadBoolean());
}

TEST(TKvStreamHelper, ExtendedValuesSurviveTheRoundTrip) {
  // 3.0e-310 is denormal as a double but normal in the ten-byte form, whose exponent reaches
  // further down. Where long double is no wider than double, the mantissa has to be shifted on the
  // way out and back.
  const long double values[] = {0.0L, 0.1L, -1234.5678L, 1e300L, 1e-300L, 3.0e-310L /* a double denormal */,
                                std::numeric_limits<long double>::infinity(),
                                -std::numeric_limits<long double>::infinity()};
  for (long double value : values) {
    TBytes bytes = Written([&](auto& h) { h.WriteExtended(value); });
    ASSERT_EQ(bytes.size(), 10u);
    TSource source(bytes);
    EXPECT_EQ(source.Helper.ReadExtended(), value);
  }
  // NaN equals nothing, itself included, and -0.0 equals 0.0, so these two need isnan and signbit
  // instead of a comparison.
  TSource nan(Written([](auto& h) { h.WriteExtended(std::numeric_limits<long double>::quiet_NaN()); }));
  EXPECT_TRUE(std::isnan(nan.Helper.ReadExtended()));
  TSource negativeZero(Written([](auto& h) { h.WriteExtended(-0.0L); }));
  EXPECT_TRUE(std::signbit(negativeZero.Helper.ReadExtended()));
}

TEST(TKvStreamHelper, WriteStringWritesUtf8WithItsHeaderAndAnyCodePageReadsItBack) {
  // The header is -100 minus the number of bytes, here -100 - 3. The code page 1252 has no
  // influence on what is written.
  TBytes abc = Written([](auto& h) { h.WriteString(u"abc", 1252); });
  EXPECT_EQ(abc, (TBytes{0x99, 0xFF, 0xFF, 0xFF, 0x61, 0x62, 0x63}));  // -103
  for (uint32_t codePage : {0u, 1252u, 866u}) {
    TSource source(abc);
    EXPECT_EQ(source.Helper.ReadString(codePage), u"abc");
  }
  // One character but three bytes in UTF-8, and the header counts bytes, so it is -103 again.
  TBytes euro = Written([](auto& h) { h.WriteString(u"\u20AC", 0); });
  EXPECT_EQ(euro, (TBytes{0x99, 0xFF, 0xFF, 0xFF, 0xE2, 0x82, 0xAC}));
  TSource source(euro);
  EXPECT_EQ(source.Helper.ReadString(1252), u"\u20AC");
}

TEST(TKvStreamHelper, AnEmptyStringIsTheHeaderMinus100Alone) {
  TBytes bytes = Written([](auto& h) { h.WriteString(u"", 0); });
  EXPECT_EQ(bytes, (TBytes{0x9C, 0xFF, 0xFF, 0xFF}));
  TSource source(bytes);
  EXPECT_EQ(source.Helper.ReadString(0), u"");
  EXPECT_EQ(source.Stream.Position(), 4);
}

TEST(TKvStreamHelper, APositiveHeaderCountsBytesInTheReadersCodePage) {
  // 0xE9 followed by 0x41 is not valid UTF-8, so the right text can only come from using the code
  // page.
  TSource source({0x03, 0x00, 0x00, 0x00, 0xE9, 0x41, 0x42});
  EXPECT_EQ(source.Helper.ReadString(1252), u"\u00E9AB");
}

TEST(TKvStreamHelper, HeadersMinusOneToMinus99AreEmptyAndConsumeNothingMore) {
  for (int32_t header : {-1, -2, -50, -99}) {
    // The byte 0x41 is a marker: had ReadString taken more than the header, ReadByte would not
    // find it.
    TBytes bytes = Written([&](auto& h) { h.WriteInteger(header); h.WriteByte(0x41); });
    TSource source(bytes);
    EXPECT_EQ(source.Helper.ReadString(0), u"") << header;
    EXPECT_EQ(source.Helper.ReadByte(), 0x41) << header;
  }
}

TEST(TKvStreamHelper, AShortReadRaisesErrorReadingFile) {
  // This stream and the next three are each one byte short of the value asked for.
  ExpectReadError([] { TSource({1, 2, 3, 4, 5, 6, 7}).Helper.ReadInt64(); });
  ExpectReadError([] { TSource({}).Helper.ReadBoolean(); });
  ExpectReadError([] { TSource({1, 2, 3}).Helper.ReadInteger(); });
  ExpectReadError([] { TSource({0, 0, 0, 0, 0, 0, 0, 0, 0}).Helper.ReadExtended(); });
  // Counted bytes that the stream does not hold.
  ExpectReadError([] { TSource({0x98, 0xFF, 0xFF, 0xFF, 0x61, 0x62, 0x63}).Helper.ReadString(0); });
  ExpectReadError([] { TSource({0x04, 0x00, 0x00, 0x00, 0x61}).Helper.ReadString(1252); });
  ExpectReadError([] { TSource({0x02, 0x00, 0x00, 0x00, 0x61}).Helper.ReadAnsiString(0); });
}

TEST(TKvStreamHelper, AHugeLengthFieldIsRefusedBeforeAnythingIsAllocatedOrRead) {
  // Headers announcing about 2 GiB with three bytes behind them.
  const TBytes utf8 = {0x00, 0x00, 0x00, 0x80, 0x61, 0x62, 0x63};      // -2^31
  const TBytes counted = {0xFF, 0xFF, 0xFF, 0x7F, 0x61, 0x62, 0x63};   // 2^31 - 1
  for (const auto& bytes : {utf8, counted}) {
    TSource source(bytes);
    ExpectReadError([&] { source.Helper.ReadString(1252); });
    EXPECT_EQ(source.Stream.Position(), 4);  // only the header was taken
  }
  TSource ansi(counted);
  ExpectReadError([&] { ansi.Helper.ReadAnsiString(0); });
  EXPECT_EQ(ansi.Stream.Position(), 4);
}

TEST(TKvStreamHelper, AShortWriteRaises) {
  // Six bytes hold the first integer and half of the second.
  TFullStream stream(6);
  TKvStreamHelper helper(stream);
  helper.WriteInteger(1);
  EXPECT_THROW(helper.WriteInteger(2), EKvStreamHelper);
  // Five bytes hold the header and one letter, so here it is the text that falls short, not the
  // header.
  TFullStream text(5);
  TKvStreamHelper textHelper(text);
  EXPECT_THROW(textHelper.WriteString(u"abc", 0), EKvStreamHelper);
}

TEST(TKvStreamHelper, AnAnsiStringIsACountAndItsBytesAndANegativeCountIsEmpty) {
  // With code page 0 the byte 0xE9 passes unchanged, and an empty string still writes its count of
  // 0.
  TBytes bytes = Written([](auto& h) { h.WriteAnsiString("ab\xE9", 0); h.WriteAnsiString("", 0); });
  EXPECT_EQ(bytes, (TBytes{0x03, 0, 0, 0, 0x61, 0x62, 0xE9, 0, 0, 0, 0}));
  TSource source(bytes);
  EXPECT_EQ(source.Helper.ReadAnsiString(0), "ab\xE9");
  EXPECT_EQ(source.Helper.ReadAnsiString(0), "");
  // The count is -2; the 0x41 behind it must be left for ReadByte.
  TSource negative({0xFE, 0xFF, 0xFF, 0xFF, 0x41});
  EXPECT_EQ(negative.Helper.ReadAnsiString(0), "");
  EXPECT_EQ(negative.Helper.ReadByte(), 0x41);
}

TEST(TKvStreamHelper, AnsiStringsConvertBetweenTheirCodePageAndTheApplicationsOne) {
  KvInitializeApplicationInfo();
  // The code page belongs to the shared application info, so the former one is put back at the
  // end.
  const uint32_t saved = KvApplicationInfo->CodePage().CodePage();
  KvApplicationInfo->CodePage().SetCodePage(65001);
  // With 65001, UTF-8, as the application's code page, C3 A9 is one character. In 1252 it is the
  // single byte E9, and the count of 1 is taken after the conversion.
  EXPECT_EQ(Written([](auto& h) { h.WriteAnsiString("\xC3\xA9", 1252); }), (TBytes{0x01, 0, 0, 0, 0xE9}));
  TSource source({0x01, 0, 0, 0, 0xE9});
  EXPECT_EQ(source.Helper.ReadAnsiString(1252), "\xC3\xA9");
  KvApplicationInfo->CodePage().SetCodePage(saved);
  KvFinalizeApplicationInfo();
}

TEST(TKvStreamHelper, NullableReadersTellNullFromAValue) {
  bool flag = true;
  // 0xFF stands for null, 0x02 for true and 0x00 for false. The result tells whether there was a
  // value.
  TSource booleans({0xFF, 0x02, 0x00});
  EXPECT_FALSE(booleans.Helper.ReadBooleanNullable(flag));
  EXPECT_TRUE(flag);  // untouched
  // Set to the opposite of the next value, so that the assignment can be seen.
  flag = false;
  EXPECT_TRUE(booleans.Helper.ReadBooleanNullable(flag));
  EXPECT_TRUE(flag);
  EXPECT_TRUE(booleans.Helper.ReadBooleanNullable(flag));
  EXPECT_FALSE(flag);

  int32_t number = 7;
  // A byte in front tells null from a value: 0x00 has nothing behind it, 0x01 is followed by the
  // four bytes of 42.
  TSource integers({0x00, 0x01, 0x2A, 0x00, 0x00, 0x00});
  EXPECT_FALSE(integers.Helper.ReadIntegerNullable(number));
  EXPECT_EQ(number, 7);
  EXPECT_TRUE(integers.Helper.ReadIntegerNullable(number));
  EXPECT_EQ(number, 42);

  String text = u"kept";
  // Three headers without text: -1 is null, -100 an empty UTF-8 string and -2 an empty value.
  TSource strings({0xFF, 0xFF, 0xFF, 0xFF, 0x9C, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF});
  EXPECT_FALSE(strings.Helper.ReadStringNullable(text, 0));
  EXPECT_EQ(text, u"kept");
  EXPECT_TRUE(strings.Helper.ReadStringNullable(text, 0));
  EXPECT_EQ(text, u"");
  text = u"kept";
  EXPECT_TRUE(strings.Helper.ReadStringNullable(text, 0));  // -2: a value, empty
  EXPECT_EQ(text, u"");

  std::string ansi = "kept";
  // The counts are -1 for null, -2 for an empty value and 1 with its one byte.
  TSource ansis({0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0x41});
  EXPECT_FALSE(ansis.Helper.ReadAnsiStringNullable(ansi, 0));
  EXPECT_EQ(ansi, "kept");
  EXPECT_TRUE(ansis.Helper.ReadAnsiStringNullable(ansi, 0));
  EXPECT_EQ(ansi, "");
  EXPECT_TRUE(ansis.Helper.ReadAnsiStringNullable(ansi, 0));
  EXPECT_EQ(ansi, "A");
}
