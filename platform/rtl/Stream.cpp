/*
 * Builds exact transfers, sizing and copying on the virtual Read, Write and Seek, and implements
 * those over a byte vector with one shared position.
 */
#include "Stream.h"

#include <algorithm>
#include <cstring>

int64_t TStream::Size() {
  // Size is measured by seeking to the end, so the position is saved and restored around it.
  int64_t pos = Seek(0, soCurrent);
  int64_t size = Seek(0, soEnd);
  Seek(pos, soBeginning);
  return size;
}

void TStream::SetSize(int64_t) { throw EStreamError(u"Stream size cannot be changed"); }

void TStream::ReadBuffer(void* aBuffer, int32_t aCount) {
  if (aCount < 0) throw EReadError(u"Stream read error");
  // A source may answer in pieces (an inflating stream does); only no progress is a short read.
  auto* target = static_cast<uint8_t*>(aBuffer);
  while (aCount > 0) {
    int32_t n = Read(target, aCount);
    if (n <= 0) throw EReadError(u"Stream read error");
    target += n;
    aCount -= n;
  }
}

void TStream::WriteBuffer(const void* aBuffer, int32_t aCount) {
  // Unlike ReadBuffer, this does not loop: a single Write must take everything.
  if (aCount < 0 || Write(aBuffer, aCount) != aCount) throw EWriteError(u"Stream write error");
}

int64_t TStream::CopyFrom(TStream& aSource, int64_t aCount) {
  if (aCount == 0) {
    aSource.SetPosition(0);
    aCount = aSource.Size();
  }
  // Copies in blocks of at most 65536 bytes; 70000 bytes go as 65536 and then 4464.
  std::vector<uint8_t> buffer(static_cast<size_t>(std::min<int64_t>(aCount, 1 << 16)));
  int64_t left = aCount;
  while (left > 0) {
    auto n = static_cast<int32_t>(std::min<int64_t>(left, static_cast<int64_t>(buffer.size())));
    aSource.ReadBuffer(buffer.data(), n);
    WriteBuffer(buffer.data(), n);
    left -= n;
  }
  return aCount;
}

int32_t TMemoryStream::Read(void* aBuffer, int32_t aCount) {
  // Seek may have left the position beyond the end, which reads as no data.
  if (aCount <= 0 || fPosition >= Size()) return 0;
  auto n = static_cast<int32_t>(std::min<int64_t>(aCount, Size() - fPosition));
  std::memcpy(aBuffer, fData.data() + fPosition, static_cast<size_t>(n));
  fPosition += n;
  return n;
}

int32_t TMemoryStream::Write(const void* aBuffer, int32_t aCount) {
  if (aCount <= 0) return 0;
  int64_t end = fPosition + aCount;
  // Growing from a position past the end fills the gap with zeros.
  if (end > Size()) fData.resize(static_cast<size_t>(end));
  std::memcpy(fData.data() + fPosition, aBuffer, static_cast<size_t>(aCount));
  fPosition = end;
  return aCount;
}

int64_t TMemoryStream::Seek(int64_t aOffset, TSeekOrigin aOrigin) {
  int64_t base = aOrigin == soBeginning ? 0 : aOrigin == soCurrent ? fPosition : Size();
  int64_t target = base + aOffset;
  // A target before the start becomes 0; one past the end is kept, and the data grows only on a
  // write.
  if (target < 0) target = 0;
  fPosition = target;
  return fPosition;
}

void TMemoryStream::SetSize(int64_t aSize) {
  if (aSize < 0) throw EStreamError(u"Invalid stream size");
  fData.resize(static_cast<size_t>(aSize));
  // Shrinking pulls the position back to the new end.
  if (fPosition > aSize) fPosition = aSize;
}

void TMemoryStream::Clear() {
  fData.clear();
  fPosition = 0;
}
