#pragma once
// The byte-stream contract: Read and Write move at most Count bytes and answer how
// many moved; ReadBuffer and WriteBuffer move exactly Count bytes or raise.
#include <cstdint>
#include <vector>

#include "Exception.h"

enum TSeekOrigin : uint8_t { soBeginning = 0, soCurrent = 1, soEnd = 2 };

class TStream {
 public:
  virtual ~TStream() = default;

  virtual int32_t Read(void* aBuffer, int32_t aCount) = 0;
  virtual int32_t Write(const void* aBuffer, int32_t aCount) = 0;
  virtual int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) = 0;

  virtual int64_t Size();
  virtual void SetSize(int64_t aSize);
  int64_t Position() { return Seek(0, soCurrent); }
  void SetPosition(int64_t aPosition) { Seek(aPosition, soBeginning); }

  void ReadBuffer(void* aBuffer, int32_t aCount);    // EReadError on a short read
  void WriteBuffer(const void* aBuffer, int32_t aCount);  // EWriteError on a short write
  // Copies aCount bytes from aSource (all of it from its start when aCount is 0).
  int64_t CopyFrom(TStream& aSource, int64_t aCount);
};

// A growable stream in memory that owns its bytes.
class TMemoryStream : public TStream {
 public:
  int32_t Read(void* aBuffer, int32_t aCount) override;
  int32_t Write(const void* aBuffer, int32_t aCount) override;
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override;
  int64_t Size() override { return static_cast<int64_t>(fData.size()); }
  void SetSize(int64_t aSize) override;

  const uint8_t* Memory() const { return fData.data(); }
  std::vector<uint8_t>& Bytes() { return fData; }
  void Clear();

 private:
  std::vector<uint8_t> fData;
  int64_t fPosition = 0;
};
