/*
 * Serves reads from a memory buffer that is filled from the source in blocks. Read copies out of
 * the buffer and calls Refill when it is used up; Seek moves within the held bytes when it can and
 * moves the source otherwise. All of them rest on one rule: the held bytes end at fStreamPosition
 * in the source, so they start at fStreamPosition minus fTempBufferUsedLength.
 */
#include "BufferedStreams.h"

#include <algorithm>
#include <cstring>

TBufferedReadStream::TBufferedReadStream(TStream* aStream, bool aOwnsStream, int32_t aBufferSize)
    : fStream(aStream), fOwnsStream(aOwnsStream), fBufferSize(std::max<int32_t>(aBufferSize, 1)) {
  if (!aStream) throw EBufferedReadStream(u"The aStream parameter must be assigned when creating a buffered stream.");
  // Position and size are taken once and counted on from here, so nobody else may move or resize
  // the source meanwhile.
  fStreamPosition = fStream->Position();
  fStreamSize = fStream->Size();
  fTempBuffer.resize(static_cast<size_t>(fBufferSize));
}

TBufferedReadStream::~TBufferedReadStream() {
  if (fOwnsStream) delete fStream;
}

void TBufferedReadStream::Refill() {
  if (fBlockFlushTempBuffer == 0) {
    fTempBufferPosition = 0;
    fTempBufferUsedLength = 0;
  }
  // The last block is cut to what the source still has: with 10000 bytes and blocks of 4096, the
  // third asks for 1808.
  int64_t count = std::min<int64_t>(fBufferSize, fStreamSize - fStreamPosition);
  if (count <= 0) return;
  size_t needed = static_cast<size_t>(fTempBufferUsedLength) + static_cast<size_t>(count);
  if (fTempBuffer.size() < needed) fTempBuffer.resize(std::max(needed, fTempBuffer.size() * 2));
  // The source may answer in pieces (an inflate stream ends its output blocks early).
  uint8_t* target = fTempBuffer.data() + fTempBufferUsedLength;
  int64_t got = 0;
  while (got < count) {
    int32_t n = fStream->Read(target + got, static_cast<int32_t>(count - got));
    // fStreamSize promised these bytes, so an early end is an error and not a short read.
    if (n <= 0) throw EReadError(u"Stream read error");
    got += n;
  }
  fTempBufferUsedLength += static_cast<int32_t>(count);
  fStreamPosition += count;
}

int32_t TBufferedReadStream::Read(void* aBuffer, int32_t aCount) {
  auto* out = static_cast<uint8_t*>(aBuffer);
  int32_t done = 0;
  while (done < aCount) {
    if (fTempBufferPosition >= fTempBufferUsedLength) {
      Refill();
      if (fTempBufferPosition >= fTempBufferUsedLength) break;  // the source's end
    }
    int32_t count = std::min(aCount - done, fTempBufferUsedLength - fTempBufferPosition);
    std::memcpy(out + done, fTempBuffer.data() + fTempBufferPosition, static_cast<size_t>(count));
    fTempBufferPosition += count;
    done += count;
  }
  return done;
}

int32_t TBufferedReadStream::Write(const void*, int32_t) {
  throw EBufferedReadStream(u"You can't write to TBufferedReadStream");
}

int64_t TBufferedReadStream::Seek(int64_t aOffset, TSeekOrigin aOrigin) {
  int64_t heldStart = fStreamPosition - fTempBufferUsedLength;
  int64_t current = heldStart + fTempBufferPosition;
  int64_t target = aOrigin == soBeginning ? aOffset : aOrigin == soCurrent ? current + aOffset : fStreamSize + aOffset;
  if (target == current) return current;
  // With 4096 bytes held up to position 8192, the targets 4096 to 8192 need no source access; 8192
  // itself leaves the buffer used up, so the next Read refills it.
  if (target >= heldStart && target <= fStreamPosition) {
    fTempBufferPosition = static_cast<int32_t>(target - heldStart);
    return target;
  }
  // Outside the held bytes: the source itself moves and what was held is dropped.
  fStreamPosition = fStream->Seek(target, soBeginning);
  fTempBufferPosition = 0;
  fTempBufferUsedLength = 0;
  return fStreamPosition;
}
