/*
 * Collects bytes in a buffer that grows by doubling, and reads memory owned elsewhere through a
 * stream. Every write goes through Append, which enlarges the storage first when too little is
 * free and then moves the counters. Used and free length together make up the allocated length, so
 * a change to one counter must be matched in the others. The stream holds a pointer, a size and a
 * position, and copies bytes out on Read.
 */
#include "WideSupp.h"

#include <algorithm>
#include <cstring>
#include <new>

// A length below 1 becomes 1, because Grow doubles the allocation and could never leave zero.
TByteBuffer::TByteBuffer(int32_t aBufferLength)
    : fBuffer(static_cast<size_t>(std::max(aBufferLength, 1))),
      fAllocLength(std::max(aBufferLength, 1)),
      fRemaining(fAllocLength),
      fDefBufferLength(fAllocLength) {}

void TByteBuffer::Clear(bool aFullClear) {
  if (aFullClear && fAllocLength > fDefBufferLength) {
    fBuffer.assign(static_cast<size_t>(fDefBufferLength), 0);
    fBuffer.shrink_to_fit();
    fAllocLength = fDefBufferLength;
  }
  fUsedLength = 0;
  fRemaining = fAllocLength;
}

void TByteBuffer::Grow(int32_t aMinBytes) {
  // Counted in 64 bits so that doubling cannot wrap. With 16 allocated, 10 used and 20 wanted, 16
  // leaves 6 free and 32 leaves 22, so 32 is taken.
  int64_t alloc = fAllocLength;
  while (alloc - fUsedLength < aMinBytes) alloc *= 2;
  if (alloc > INT32_MAX) throw std::bad_alloc();  // the counters are 32-bit
  fBuffer.resize(static_cast<size_t>(alloc));
  fAllocLength = static_cast<int32_t>(alloc);
  fRemaining = fAllocLength - fUsedLength;
}

void TByteBuffer::Append(const void* aData, int32_t aLength) {
  if (aLength <= 0) return;
  if (fRemaining < aLength) Grow(aLength);
  std::memcpy(fBuffer.data() + fUsedLength, aData, static_cast<size_t>(aLength));
  fUsedLength += aLength;
  fRemaining -= aLength;
}

void TByteBuffer::WriteByte(uint8_t aByte) { Append(&aByte, 1); }

void TByteBuffer::WriteChar(char16_t aChar) { Append(&aChar, 2); }

void TByteBuffer::WriteString(std::u16string_view aString) {
  if (aString.size() > static_cast<size_t>(INT32_MAX / 2)) throw std::bad_alloc();
  Append(aString.data(), static_cast<int32_t>(aString.size() * 2));
}

void TByteBuffer::RemoveLastBytes(int32_t aLength) {
  if (aLength <= 0) return;
  fUsedLength = aLength >= fUsedLength ? 0 : fUsedLength - aLength;
  fRemaining = fAllocLength - fUsedLength;
}

std::vector<uint8_t> TByteBuffer::GetBytes() const {
  return std::vector<uint8_t>(fBuffer.begin(), fBuffer.begin() + fUsedLength);
}

String TByteBuffer::GetString() const {
  // An odd last byte is dropped: 5 used bytes give 2 characters.
  String result(static_cast<size_t>(fUsedLength / 2), u'\0');
  std::memcpy(result.data(), fBuffer.data(), result.size() * 2);
  return result;
}

std::string TByteBuffer::GetOUTF8Container() const {
  return std::string(reinterpret_cast<const char*>(fBuffer.data()), static_cast<size_t>(fUsedLength));
}

void TByteBuffer::AssignTo(TByteBuffer& aDest) const {
  // A larger allocation in aDest is kept, and so is the length its own full clear returns to.
  if (aDest.fAllocLength < fUsedLength) {
    aDest.fBuffer.resize(static_cast<size_t>(fUsedLength));
    aDest.fAllocLength = fUsedLength;
  }
  std::memcpy(aDest.fBuffer.data(), fBuffer.data(), static_cast<size_t>(fUsedLength));
  aDest.fUsedLength = fUsedLength;
  aDest.fRemaining = aDest.fAllocLength - fUsedLength;
}

void TVirtualMemoryStream::SetPointer(const void* aPtr, int64_t aSize) {
  fMemory = static_cast<const uint8_t*>(aPtr);
  fSize = aPtr ? std::max<int64_t>(aSize, 0) : 0;
  fPosition = 0;
}

int32_t TVirtualMemoryStream::Read(void* aBuffer, int32_t aCount) {
  if (aCount <= 0 || fPosition >= fSize) return 0;
  auto n = static_cast<int32_t>(std::min<int64_t>(aCount, fSize - fPosition));
  std::memcpy(aBuffer, fMemory + fPosition, static_cast<size_t>(n));
  fPosition += n;
  return n;
}

int32_t TVirtualMemoryStream::Write(const void*, int32_t) {
  throw Exception(u"You cannot write to a TVirtualMemoryStream.");
}

int64_t TVirtualMemoryStream::Seek(int64_t aOffset, TSeekOrigin aOrigin) {
  int64_t base = aOrigin == soBeginning ? 0 : aOrigin == soCurrent ? fPosition : fSize;
  // A position past the end is accepted and makes Read return 0; one before the start becomes 0.
  fPosition = std::max<int64_t>(base + aOffset, 0);
  return fPosition;
}
