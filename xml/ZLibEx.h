#pragma once
// Inflate stream: a read-only, forward stream that inflates deflate data read from a
// source stream through zlib.
#include <zlib.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "rtl/Exception.h"
#include "rtl/Stream.h"

class EZLibError : public Exception {
 public:
  explicit EZLibError(int32_t aErrorCode);  // message from zlib's result code
  EZLibError(const String& aMessage, int32_t aErrorCode) : Exception(aMessage), fErrorCode(aErrorCode) {}
  int32_t ErrorCode() const { return fErrorCode; }

 private:
  int32_t fErrorCode;
};
class EZDecompressionError : public EZLibError { using EZLibError::EZLibError; };
class EZCompressionError : public EZLibError { using EZLibError::EZLibError; };

// A stream that yields the uncompressed bytes of an archive entry.
class TCustomZipStream : public TStream {
 public:
  virtual uint32_t TotalIn() = 0;
  virtual uint32_t TotalOut() = 0;
  virtual void Close() = 0;
};

class TCustomZStream : public TCustomZipStream {
 public:
  uint32_t TotalIn() override { return static_cast<uint32_t>(FZStream.total_in); }
  uint32_t TotalOut() override;  // raises while the stream is open

  using TNotifyEvent = std::function<void()>;
  const TNotifyEvent& OnProgress() const { return FOnProgress; }
  void SetOnProgress(TNotifyEvent aHandler) { FOnProgress = std::move(aHandler); }

 protected:
  explicit TCustomZStream(TStream& aStream);

  TStream* FStream;          // the source; not owned
  int64_t FStreamStartPos;   // the first byte of the deflate data
  int64_t FStreamPos;        // where the next input block is read
  bool FStreamOpen = true;
  TNotifyEvent FOnProgress;  // after every input block
  z_stream FZStream{};
  std::vector<uint8_t> FBuffer;  // input block
};

class TZDecompressionStream : public TCustomZStream {
 public:
  // zlib-wrapped data.
  explicit TZDecompressionStream(TStream& aSource);
  // aWindowBits as zlib takes them (-15: raw deflate, as in ZIP archives). With
  // aInputLimit >= 0 no byte at or behind FStreamStartPos + aInputLimit is read.
  TZDecompressionStream(TStream& aSource, int aWindowBits, int64_t aInputLimit = -1);
  ~TZDecompressionStream() override;

  int32_t Read(void* aBuffer, int32_t aCount) override;  // 0 at the end of the data
  int32_t Write(const void* aBuffer, int32_t aCount) override;  // raises
  // Forward seeks skip by inflating; a seek back restarts from the first byte; from the
  // end only offset 0 (reads to the end). The position counts the bytes produced.
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override;
  void Close() override;

 private:
  void Check(int aResult) const;
  void Restart();
  void Skip(int64_t aCount);

  int64_t fInputLimit;
  int64_t fPosition = 0;
  int fLastResult = Z_OK;
};
