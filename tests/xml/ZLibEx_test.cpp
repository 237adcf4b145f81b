/*
 * Tests a stream that inflates another stream's data while it is read, along with the error texts
 * for zlib result codes. Helpers make repeatable data, pack it with zlib directly and put it into
 * a memory stream, so the result can be compared byte by byte with the input. The decompressing
 * stream pulls from that source as needed, so the source has to live as long as it does. Its
 * effect on the source's position is part of what is checked, as are seeking, input limits and
 * corrupt data.
 */
#include "ZLibEx.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Pattern(size_t aLength) {
  std::vector<uint8_t> data(aLength);
  // i * 31 alone would repeat every 256 bytes; the shifted term changes every 128, so data from a
  // wrong offset is noticed. Byte 1000, for example, is 24 ^ 7 = 31.
  for (size_t i = 0; i < aLength; ++i) data[i] = static_cast<uint8_t>((i * 31) ^ (i >> 7));
  return data;
}

// Negative window bits give raw deflate data without header or checksum, positive ones the zlib
// wrapper. The reading side must be opened to match.
std::vector<uint8_t> Deflate(const std::vector<uint8_t>& aData, int aWindowBits) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, aWindowBits, 8, Z_DEFAULT_STRATEGY);
  // Room for the worst case lets a single call with Z_FINISH complete the data; the resize below
  // then cuts the unused rest.
  std::vector<uint8_t> out(deflateBound(&z, aData.size()));
  z.next_in = const_cast<Bytef*>(aData.data());
  z.avail_in = static_cast<uInt>(aData.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

TMemoryStream SourceOf(const std::vector<uint8_t>& aBytes) {
  TMemoryStream source;
  source.WriteBuffer(aBytes.data(), static_cast<int32_t>(aBytes.size()));
  // Writing leaves the position at the end, where a reader would find nothing.
  source.SetPosition(0);
  return source;
}

std::vector<uint8_t> ReadAll(TStream& aStream, int32_t aChunk) {
  // Reading goes on until a call returns 0. A short count is normal and adds just the bytes that
  // were delivered.
  std::vector<uint8_t> result, chunk(static_cast<size_t>(aChunk));
  while (int32_t n = aStream.Read(chunk.data(), aChunk)) result.insert(result.end(), chunk.begin(), chunk.begin() + n);
  return result;
}

}  // namespace

TEST(ZDecompressionStream, InflatesRawDeflateInAnyChunkSize) {
  const auto data = Pattern(300000);
  const auto packed = Deflate(data, -15);
  // From one byte per call up to a buffer larger than all 300000 bytes, which a single read cannot
  // fill.
  for (int32_t chunk : {1, 7, 4096, 65536, 1 << 20}) {
    TMemoryStream source = SourceOf(packed);
    TZDecompressionStream inflate(source, -15);
    EXPECT_EQ(ReadAll(inflate, chunk), data) << chunk;
    EXPECT_GT(inflate.TotalIn(), 0u);
  }
}

TEST(ZDecompressionStream, InflatesZlibWrappedData) {
  const auto data = Pattern(5000);
  TMemoryStream source = SourceOf(Deflate(data, 15));
  // Without window bits the constructor expects the zlib wrapper.
  TZDecompressionStream inflate(source);
  EXPECT_EQ(ReadAll(inflate, 999), data);
}

TEST(ZDecompressionStream, LeavesTheSourceRightBehindTheDeflateData) {
  const auto data = Pattern(100000);
  auto bytes = Deflate(data, -15);
  const int64_t end = static_cast<int64_t>(bytes.size());
  bytes.insert(bytes.end(), {0x50, 0x4B, 0x03, 0x04});  // the next local header
  TMemoryStream source = SourceOf(bytes);
  TZDecompressionStream inflate(source, -15);
  // Reads 70000 bytes, then 30000, then 0, so the stream has met the end of the deflate data
  // before the position is checked.
  ReadAll(inflate, 70000);
  // Input is taken in blocks, so bytes read beyond the end must be given back; otherwise whoever
  // reads the source next would start too late.
  EXPECT_EQ(source.Position(), end);
}

TEST(ZDecompressionStream, NeverReadsPastItsInputLimit) {
  const auto data = Pattern(100000);
  const auto packed = Deflate(data, -15);
  TMemoryStream source = SourceOf(packed);
  // The third argument limits the compressed bytes taken from the source, not the bytes produced.
  TZDecompressionStream cut(source, -15, static_cast<int64_t>(packed.size()) / 2);
  auto produced = ReadAll(cut, 4096);
  EXPECT_LT(produced.size(), data.size());  // the data ends early: a short count
  EXPECT_LE(source.Position(), static_cast<int64_t>(packed.size()) / 2);
  // What came out before the cut must still be a correct beginning of the data.
  EXPECT_TRUE(std::equal(produced.begin(), produced.end(), data.begin()));
}

TEST(ZDecompressionStream, SeeksForwardBackToStartAndToTheEnd) {
  const auto data = Pattern(50000);
  TMemoryStream source = SourceOf(Deflate(data, -15));
  TZDecompressionStream inflate(source, -15);
  // Going forward means inflating and dropping 1000 bytes, so the next byte read is data[1000].
  EXPECT_EQ(inflate.Seek(1000, soBeginning), 1000);
  uint8_t b = 0;
  ASSERT_EQ(inflate.Read(&b, 1), 1);
  EXPECT_EQ(b, data[1000]);
  std::vector<uint8_t> half(25000);
  inflate.ReadBuffer(half.data(), 25000);
  // The position is 26001 by now. Deflate data cannot be read backwards, so this starts again from
  // the beginning of the source.
  EXPECT_EQ(inflate.Seek(0, soBeginning), 0);
  EXPECT_EQ(ReadAll(inflate, 3000), data);
  EXPECT_EQ(inflate.Seek(0, soBeginning), 0);
  // The length is not known in advance; the end is found by inflating everything, and its position
  // is the result.
  EXPECT_EQ(inflate.Seek(0, soEnd), 50000);
  EXPECT_EQ(inflate.Seek(0, soCurrent), 50000);
  EXPECT_EQ(inflate.Seek(100, soBeginning), 100);  // a seek back restarts and skips
  ASSERT_EQ(inflate.Read(&b, 1), 1);
  EXPECT_EQ(b, data[100]);
  EXPECT_EQ(inflate.Size(), 50000);
  // From the end, offset 0 works as shown above, but 1 is refused.
  EXPECT_THROW(inflate.Seek(1, soEnd), EZDecompressionError);
  EXPECT_THROW(inflate.Seek(60000, soBeginning), EReadError);  // skipping past the data
}

TEST(ZDecompressionStream, TotalOutOnlyAfterClose) {
  const auto data = Pattern(1234);
  TMemoryStream source = SourceOf(Deflate(data, -15));
  TZDecompressionStream inflate(source, -15);
  ReadAll(inflate, 100);
  try {
    // Unlike TotalIn, which can be read at any time, the output total raises until Close has been
    // called.
    inflate.TotalOut();
    FAIL() << "no exception";
  } catch (const EZLibError& e) {
    EXPECT_EQ(e.Message(), u"You have to close the stream first.");
  }
  inflate.Close();
  EXPECT_EQ(inflate.TotalOut(), 1234u);
}

TEST(ZDecompressionStream, CorruptDataAndWritesRaise) {
  // The low three bits of 0xFF announce a last block of the reserved type 3, so inflating fails on
  // the very first byte.
  const std::vector<uint8_t> garbage(300, 0xFF);
  TMemoryStream source = SourceOf(garbage);
  TZDecompressionStream inflate(source, -15);
  uint8_t out[64];
  try {
    inflate.Read(out, sizeof out);
    FAIL() << "no exception";
  } catch (const EZDecompressionError& e) {
    EXPECT_EQ(e.Message(), u"Data error");
    EXPECT_EQ(e.ErrorCode(), -3);
  }
  try {
    // The stream can only be read; writing raises the same exception type with a text of its own.
    inflate.Write(out, 1);
    FAIL() << "no exception";
  } catch (const EZDecompressionError& e) {
    EXPECT_EQ(e.Message(), u"Invalid ZStream operation!");
  }
}

TEST(ZDecompressionStream, ProgressAfterEveryInputBlock) {
  const auto data = Pattern(400000);
  TMemoryStream source = SourceOf(Deflate(data, -15));
  TZDecompressionStream inflate(source, -15);
  int blocks = 0;
  inflate.SetOnProgress([&] { ++blocks; });
  ReadAll(inflate, 8192);
  // Rounds up, since a last partial block counts too: 65536 source bytes make one call, 65537 make
  // two.
  EXPECT_EQ(blocks, static_cast<int>((source.Size() + 65535) / 65536));
}

TEST(ZLibError, MessagesByResultCode) {
  struct Case { int32_t code; const char16_t* text; };
  const Case cases[] = {{2, u"Need dictionary"}, {1, u"Stream end"},     {0, u"OK"},
                        {-1, u"File error"},     {-2, u"Stream error"},  {-3, u"Data error"},
                        {-4, u"Insufficient memory"}, {-5, u"Buffer error"}, {-6, u"Incompatible version"},
                        {-7, u""}};
  // A code outside the known range, such as -7, gives an empty message but is still kept in
  // ErrorCode.
  for (const auto& c : cases) {
    EZDecompressionError e(c.code);
    EXPECT_EQ(e.Message(), c.text);
    EXPECT_EQ(e.ErrorCode(), c.code);
  }
}
