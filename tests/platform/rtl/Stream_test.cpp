#include "rtl/Stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {
// A source that hands out at most three bytes per read, as a decompressing stream may.
class TTrickleStream : public TMemoryStream {
 public:
  int32_t Read(void* aBuffer, int32_t aCount) override { return TMemoryStream::Read(aBuffer, std::min(aCount, 3)); }
};
}  // namespace

TEST(TStream, ReadBufferCollectsPiecesAndRaisesOnlyWhenTheSourceEnds) {
  TTrickleStream stream;
  stream.WriteBuffer("abcdefghij", 10);
  stream.SetPosition(0);
  char text[8] = {};
  stream.ReadBuffer(text, 7);
  EXPECT_STREQ(text, "abcdefg");
  EXPECT_THROW(stream.ReadBuffer(text, 4), EReadError);  // only three bytes are left
}

TEST(TMemoryStream, SeekSizeAndWriteBeyondTheEnd) {
  TMemoryStream stream;
  stream.WriteBuffer("abc", 3);
  EXPECT_EQ(stream.Seek(-1, soEnd), 2);
  stream.SetPosition(5);
  stream.WriteBuffer("z", 1);
  EXPECT_EQ(stream.Size(), 6);
  EXPECT_EQ(std::memcmp(stream.Memory(), "abc\0\0z", 6), 0);
  EXPECT_EQ(stream.Seek(-10, soCurrent), 0);
}
