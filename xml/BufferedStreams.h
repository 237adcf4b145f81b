#pragma once
// A read-only stream in front of a slow or forward-only source (a ZIP entry stream).
// It keeps the bytes already read while flushing is blocked, so that a reader can go
// back to the start of the text when the encoding turns out to be another one.
#include <cstdint>
#include <vector>

#include "rtl/Exception.h"
#include "rtl/Stream.h"

class EBufferedReadStream : public Exception { using Exception::Exception; };

class TBufferedReadStream : public TStream {
 public:
  // aStream must not be null; it is freed with this stream when aOwnsStream is set.
  TBufferedReadStream(TStream* aStream, bool aOwnsStream, int32_t aBufferSize);
  ~TBufferedReadStream() override;
  TBufferedReadStream(const TBufferedReadStream&) = delete;
  TBufferedReadStream& operator=(const TBufferedReadStream&) = delete;

  int32_t Read(void* aBuffer, int32_t aCount) override;
  int32_t Write(const void* aBuffer, int32_t aCount) override;
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override;
  int64_t Size() override { return fStreamSize; }

  // While blocked (nesting count above 0) no byte read is ever dropped.
  void BlockFlushTempBuffer() { ++fBlockFlushTempBuffer; }
  void UnblockFlushTempBuffer() { if (fBlockFlushTempBuffer > 0) --fBlockFlushTempBuffer; }

 private:
  void Refill();

  TStream* fStream;
  bool fOwnsStream;
  int64_t fStreamPosition;  // source position behind the last byte held
  int64_t fStreamSize;
  std::vector<uint8_t> fTempBuffer;
  int32_t fTempBufferPosition = 0;
  int32_t fTempBufferUsedLength = 0;
  int32_t fBlockFlushTempBuffer = 0;
  int32_t fBufferSize;
};
