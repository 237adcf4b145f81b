#pragma once
// A stream over a file, named by a UTF-16 path. Paths use Windows separators; outside
// Windows a backslash is taken as a slash.
#include <cstdint>

#include "RtlString.h"
#include "Stream.h"

// Open modes: one access mode or fmCreate, combined with one sharing mode.
enum : uint16_t {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyNone = 0x0040,
  fmCreate = 0xFF00,  // creates the file, or empties it when it exists
};

class TFileStream : public TStream {
 public:
  // EFOpenError when the file cannot be opened or created.
  TFileStream(const String& aFileName, uint16_t aMode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int32_t Read(void* aBuffer, int32_t aCount) override;
  int32_t Write(const void* aBuffer, int32_t aCount) override;
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override;
  void SetSize(int64_t aSize) override;
  const String& FileName() const { return fFileName; }

 private:
  String fFileName;
  intptr_t fHandle;
};

// Creates a directory and every missing parent; true when it exists afterwards.
bool ForceDirectories(const String& aDirectory);
