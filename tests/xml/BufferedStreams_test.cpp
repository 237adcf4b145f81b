/*
 * Checks a read stream that fetches from a source in 16-byte blocks, with a source that hands out
 * at most 7 bytes per read by default and counts the seeks that move it. Each test builds the
 * source first, wraps it, reads through the wrapper and compares the bytes with generated digits.
 * The source's seek count tells whether a step back was answered from held bytes or had to
 * reposition the source.
 */
#include "BufferedStreams.h"

#include <gtest/gtest.h>

#include "ForwardOnlyStream.h"

namespace {

std::string Digits(size_t aCount) {
  std::string s;
  for (size_t i = 0; i < aCount; ++i) s.push_back(static_cast<char>('0' + i % 10));
  return s;
}

std::string ReadAll(TStream& aStream, int32_t aChunk) {
  std::string result;
  // Read may return fewer bytes than asked, so just the first n bytes of the chunk are appended; a
  // return of 0 ends the loop.
  std::string chunk(static_cast<size_t>(aChunk), '\0');
  while (int32_t n = aStream.Read(chunk.data(), aChunk)) result.append(chunk, 0, static_cast<size_t>(n));
  return result;
}

}  // namespace

TEST(BufferedReadStream, RefusesNullSourceAndWriting) {
  try {
    TBufferedReadStream stream(nullptr, false, 16);
    FAIL();
  } catch (const EBufferedReadStream& e) {
    EXPECT_EQ(e.Message(), u"The aStream parameter must be assigned when creating a buffered stream.");
  }
  TForwardOnlyStream source("abc");
  TBufferedReadStream stream(&source, false, 16);
  try {
    stream.Write("x", 1);
    FAIL();
  } catch (const EBufferedReadStream& e) {
    EXPECT_EQ(e.Message(), u"You can't write to TBufferedReadStream");
  }
}

TEST(BufferedReadStream, ReadsEveryByteAcrossBlocksFromAPiecewiseSource) {
  const std::string data = Digits(1000);
  // The chunk sizes fall below, on and just past the block size of 16, then span several blocks
  // and the whole input.
  for (int32_t chunk : {1, 3, 16, 17, 100, 5000}) {
    TForwardOnlyStream source(data, 7);
    TBufferedReadStream stream(&source, false, 16);
    EXPECT_EQ(stream.Size(), 1000);
    EXPECT_EQ(ReadAll(stream, chunk), data) << chunk;
    EXPECT_EQ(stream.Position(), 1000);
    char c;
    EXPECT_EQ(stream.Read(&c, -1), 0);
  }
}

TEST(BufferedReadStream, StopsAtTheSizeTakenAtCreation) {
  TForwardOnlyStream source(Digits(100));
  source.ReportedSize = 40;
  TBufferedReadStream stream(&source, false, 16);
  source.ReportedSize = 100;  // later changes do not count
  EXPECT_EQ(ReadAll(stream, 9), Digits(40));
}

TEST(BufferedReadStream, BlockedFlushingKeepsEveryByteForGoingBack) {
  const std::string data = Digits(100);
  TForwardOnlyStream source(data);
  TBufferedReadStream stream(&source, false, 16);
  stream.BlockFlushTempBuffer();
  std::string first(50, '\0');
  ASSERT_EQ(stream.Read(first.data(), 50), 50);
  EXPECT_EQ(stream.Seek(3, soBeginning), 3);
  stream.UnblockFlushTempBuffer();
  EXPECT_EQ(ReadAll(stream, 10), data.substr(3));
  EXPECT_EQ(source.SeeksMoved, 0);  // all of it came from the held bytes
}

TEST(BufferedReadStream, GoingBackBeforeTheHeldBytesRepositionsTheSource) {
  const std::string data = Digits(100);
  TForwardOnlyStream source(data);
  TBufferedReadStream stream(&source, false, 16);
  // Forty bytes are two and a half blocks, so position 38 is close behind the reader while 5 lies
  // blocks back.
  std::string part(40, '\0');
  ASSERT_EQ(stream.Read(part.data(), 40), 40);
  EXPECT_EQ(stream.Seek(0, soCurrent), 40);
  EXPECT_EQ(stream.Seek(-2, soCurrent), 38);  // still held: no source seek
  EXPECT_EQ(source.SeeksMoved, 0);
  EXPECT_EQ(stream.Seek(5, soBeginning), 5);  // dropped long ago
  EXPECT_EQ(source.SeeksMoved, 1);
  EXPECT_EQ(ReadAll(stream, 8), data.substr(5));
}

TEST(BufferedReadStream, UnblockDoesNotGoBelowZeroAndOwnedSourceIsFreed) {
  bool destroyed = false;
  {
    TBufferedReadStream stream(new TForwardOnlyStream(Digits(64), 7, &destroyed), true, 16);
    stream.UnblockFlushTempBuffer();
    // Had the count gone to -1 above, this call would merely bring it to 0 and holding would not
    // start.
    stream.BlockFlushTempBuffer();  // one block is enough to hold everything
    EXPECT_EQ(ReadAll(stream, 5), Digits(64));
    EXPECT_EQ(stream.Seek(0, soBeginning), 0);
    EXPECT_EQ(ReadAll(stream, 64), Digits(64));
  }
  EXPECT_TRUE(destroyed);
}
