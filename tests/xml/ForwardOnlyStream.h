#pragma once
// A source stream as a ZIP entry stream is: it answers reads in small pieces, counts the
// seeks it is asked for and can report a size smaller than the bytes it would give.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "rtl/Stream.h"

class TForwardOnlyStream : public TStream {
 public:
  explicit TForwardOnlyStream(std::string aBytes, int32_t aPiece = 7, bool* aDestroyed = nullptr)
      : fBytes(std::move(aBytes)), fPiece(aPiece), fDestroyed(aDestroyed) {}
  ~TForwardOnlyStream() override { if (fDestroyed) *fDestroyed = true; }

  int32_t Read(void* aBuffer, int32_t aCount) override {
    auto n = static_cast<int32_t>(std::min<int64_t>({aCount, fPiece, static_cast<int64_t>(fBytes.size()) - fPosition}));
    if (n <= 0) return 0;
    std::memcpy(aBuffer, fBytes.data() + fPosition, static_cast<size_t>(n));
    fPosition += n;
    return n;
  }
  int32_t Write(const void*, int32_t) override { return 0; }
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override {
    int64_t target = aOrigin == soBeginning ? aOffset : aOrigin == soCurrent ? fPosition + aOffset : Size() + aOffset;
    if (target != fPosition) ++SeeksMoved;
    fPosition = target;
    return fPosition;
  }
  int64_t Size() override { return ReportedSize >= 0 ? ReportedSize : static_cast<int64_t>(fBytes.size()); }

  int SeeksMoved = 0;
  int64_t ReportedSize = -1;

 private:
  std::string fBytes;
  int64_t fPosition = 0;
  int32_t fPiece;
  bool* fDestroyed;
};
