#pragma once
// TByteBuffer: the growable byte buffer in which the XML tokenizer collects names,
// values and texts. TVirtualMemoryStream: a read-only stream over memory that somebody
// else owns.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/RtlString.h"
#include "rtl/Stream.h"

class TByteBuffer {
 public:
  explicit TByteBuffer(int32_t aBufferLength);

  int32_t UsedLength() const { return fUsedLength; }
  int32_t AllocLength() const { return fAllocLength; }
  int32_t Remaining() const { return fRemaining; }

  // With aFullClear the storage shrinks back to the length given at creation.
  void Clear(bool aFullClear);
  // Doubles the allocation until at least aMinBytes bytes are free.
  void Grow(int32_t aMinBytes);

  void WriteByte(uint8_t aByte);
  void WriteChar(char16_t aChar);  // UTF-16 code units as they lie in memory
  void WriteWideChar(char16_t aChar) { WriteChar(aChar); }
  void WriteString(std::u16string_view aString);
  void WriteWideString(std::u16string_view aString) { WriteString(aString); }

  // Taking back more than was written leaves the buffer empty.
  void RemoveLastByte() { RemoveLastBytes(1); }
  void RemoveLastChar() { RemoveLastBytes(2); }
  void RemoveLastBytes(int32_t aLength);
  void RemoveLastString(int32_t aLength) { RemoveLastBytes(aLength > INT32_MAX / 2 ? INT32_MAX : 2 * aLength); }

  std::vector<uint8_t> GetBytes() const;
  String GetString() const;  // the used bytes as UTF-16 (used length div 2 characters)
  String GetWideString() const { return GetString(); }
  std::string GetOUTF8Container() const;  // the used bytes as an 8-bit string
  const uint8_t* Data() const { return fBuffer.data(); }

  void AssignTo(TByteBuffer& aDest) const;

 private:
  void Append(const void* aData, int32_t aLength);

  std::vector<uint8_t> fBuffer;
  int32_t fAllocLength;
  int32_t fUsedLength = 0;
  int32_t fRemaining;
  int32_t fDefBufferLength;
};

class TVirtualMemoryStream : public TStream {
 public:
  // The memory must outlive the stream.
  void SetPointer(const void* aPtr, int64_t aSize);
  void SetBuffer(const std::vector<uint8_t>& aBuffer) { SetPointer(aBuffer.data(), static_cast<int64_t>(aBuffer.size())); }
  void SetEncodingBuffer(const std::vector<uint8_t>& aBuffer) { SetBuffer(aBuffer); }
  void SetString(const String& aString) { SetPointer(aString.data(), static_cast<int64_t>(aString.size()) * 2); }
  void SetString_UTF8(const std::string& aString) { SetPointer(aString.data(), static_cast<int64_t>(aString.size())); }

  int32_t Read(void* aBuffer, int32_t aCount) override;
  int32_t Write(const void* aBuffer, int32_t aCount) override;  // raises: the memory is not ours
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override;
  int64_t Size() override { return fSize; }
  const uint8_t* Memory() const { return fMemory; }

 private:
  const uint8_t* fMemory = nullptr;
  int64_t fSize = 0;
  int64_t fPosition = 0;
};
