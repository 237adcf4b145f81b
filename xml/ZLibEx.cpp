/*
 * Presents compressed data in a source stream as a readable stream of its decompressed bytes,
 * using zlib's inflate. Read pulls compressed blocks into FBuffer and inflates them into the
 * caller's memory, while Seek is built on Read, Skip and Restart, since deflate data can only be
 * decoded forwards. FStreamPos tracks the place in the compressed source and fPosition the place
 * in the output. Writing is refused.
 */
#include "ZLibEx.h"

#include <algorithm>

namespace {

const char16_t* ResultText(int32_t aCode) {
  switch (aCode) {
    case 2: return u"Need dictionary";
    case 1: return u"Stream end";
    case 0: return u"OK";
    case -1: return u"File error";
    case -2: return u"Stream error";
    case -3: return u"Data error";
    case -4: return u"Insufficient memory";
    case -5: return u"Buffer error";
    case -6: return u"Incompatible version";
    default: return u"";
  }
}

[[noreturn]] void InvalidOperation() { throw EZDecompressionError(u"Invalid ZStream operation!", Z_STREAM_ERROR); }

constexpr int32_t kInputBlock = 65536;
constexpr int32_t kSkipBlock = 8192;

}  // namespace

EZLibError::EZLibError(int32_t aErrorCode) : Exception(String(ResultText(aErrorCode))), fErrorCode(aErrorCode) {}

// The source's position at construction is the start of the compressed data; Restart returns to
// it, and the input limit is counted from it.
TCustomZStream::TCustomZStream(TStream& aStream)
    : FStream(&aStream), FStreamStartPos(aStream.Position()), FStreamPos(FStreamStartPos), FBuffer(kInputBlock) {}

uint32_t TCustomZStream::TotalOut() {
  if (FStreamOpen) throw EZLibError(u"You have to close the stream first.", 0);
  return static_cast<uint32_t>(FZStream.total_out);
}

// A negative limit means that input is read for as long as the source delivers it.
TZDecompressionStream::TZDecompressionStream(TStream& aSource) : TCustomZStream(aSource), fInputLimit(-1) {
  Check(inflateInit(&FZStream));
}

TZDecompressionStream::TZDecompressionStream(TStream& aSource, int aWindowBits, int64_t aInputLimit)
    : TCustomZStream(aSource), fInputLimit(aInputLimit) {
  Check(inflateInit2(&FZStream, aWindowBits));
}

TZDecompressionStream::~TZDecompressionStream() {
  if (FStreamOpen) Close();
}

// The flag lets inflateEnd run once, so an explicit Close followed by the destructor is harmless.
// Read returns 0 afterwards.
void TZDecompressionStream::Close() {
  if (!FStreamOpen) return;
  FStreamOpen = false;
  inflateEnd(&FZStream);
}

// Anything but success and the end of the data is an error: with input and room for
// output at hand, zlib always makes progress or fails.
void TZDecompressionStream::Check(int aResult) const {
  if (aResult != Z_OK && aResult != Z_STREAM_END) throw EZDecompressionError(aResult);
}

int32_t TZDecompressionStream::Read(void* aBuffer, int32_t aCount) {
  if (aCount <= 0 || !FStreamOpen) return 0;
  FZStream.next_out = static_cast<Bytef*>(aBuffer);
  FZStream.avail_out = static_cast<uInt>(aCount);
  while (FZStream.avail_out > 0 && fLastResult != Z_STREAM_END) {
    if (FZStream.avail_in == 0) {
      int64_t want = kInputBlock;
      // The limit counts compressed bytes. With 100000, the first request is for 65536, the next
      // for 34464, and the third finds 0 left and stops.
      if (fInputLimit >= 0) want = std::min<int64_t>(want, FStreamStartPos + fInputLimit - FStreamPos);
      if (want <= 0) break;
      // The source may have been moved between two reads, so it is put back to the place where
      // this stream stopped.
      if (FStream->Position() != FStreamPos) FStream->Seek(FStreamPos, soBeginning);
      int32_t got = FStream->Read(FBuffer.data(), static_cast<int32_t>(want));
      if (got <= 0) break;
      FZStream.next_in = FBuffer.data();
      FZStream.avail_in = static_cast<uInt>(got);
      FStreamPos += got;
      if (FOnProgress) FOnProgress();
    }
    fLastResult = inflate(&FZStream, Z_NO_FLUSH);
    Check(fLastResult);
  }
  // If the source stands at 65536 and 10 bytes are unused, it goes back to 65526. Clearing
  // avail_in keeps a later Read from giving the same bytes back again.
  if (fLastResult == Z_STREAM_END && FZStream.avail_in > 0) {
    // Leave the source right behind the deflate data.
    FStreamPos -= FZStream.avail_in;
    FStream->Seek(FStreamPos, soBeginning);
    FZStream.avail_in = 0;
  }
  int32_t produced = aCount - static_cast<int32_t>(FZStream.avail_out);
  fPosition += produced;
  return produced;
}

int32_t TZDecompressionStream::Write(const void*, int32_t) { InvalidOperation(); }

void TZDecompressionStream::Restart() {
  Check(inflateReset(&FZStream));
  // Dropping the buffered input makes the next Read fetch from FStreamStartPos; the source itself
  // is not moved until then. fLastResult must be reset too, or a stream that had reached its end
  // would deliver nothing.
  FZStream.avail_in = 0;
  FStreamPos = FStreamStartPos;
  fPosition = 0;
  fLastResult = Z_OK;
}

// Decompresses the bytes into a scratch buffer and discards them, so skipping costs as much as
// reading.
void TZDecompressionStream::Skip(int64_t aCount) {
  uint8_t scratch[kSkipBlock];
  while (aCount > 0) {
    auto n = static_cast<int32_t>(std::min<int64_t>(aCount, kSkipBlock));
    ReadBuffer(scratch, n);
    aCount -= n;
  }
}

int64_t TZDecompressionStream::Seek(int64_t aOffset, TSeekOrigin aOrigin) {
  if (aOrigin == soEnd) {
    // The decompressed size is unknown until the end is reached, so an offset from the end cannot
    // be resolved.
    if (aOffset != 0) InvalidOperation();
    uint8_t scratch[kSkipBlock];
    while (Read(scratch, kSkipBlock) > 0) {}
    return fPosition;
  }
  int64_t target = aOrigin == soBeginning ? aOffset : fPosition + aOffset;
  if (target < 0) InvalidOperation();
  // Going back means decoding again from the start: at 1000, an offset of -200 gives the target
  // 800, so Restart sets fPosition to 0 and Skip passes over 800 bytes.
  if (target < fPosition || (target == 0 && aOrigin == soBeginning)) Restart();
  Skip(target - fPosition);
  return fPosition;
}
