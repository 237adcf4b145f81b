#pragma once
// Cuts the shared-strings part into the raw bytes of its entries without parsing it:
// a byte scan for "<si" followed by white space, ">" or "/", then for the end of that
// element. The part is read through a sliding buffer that is refilled in chunks of at
// most 1 MiB and drops its consumed front, so memory stays bounded by one entry.
#include <cstdint>
#include <string_view>
#include <vector>

#include "rtl/Stream.h"

class TSharedStringsScanner {
 public:
  // No entry may be larger than this.
  static constexpr size_t kMaxEntrySize = size_t(16) << 20;

  explicit TSharedStringsScanner(TStream& aSource);
  // The bytes of the next entry, from its "<" to the end of its end tag (or of its
  // self-closing start tag); valid until the next call. False at the end of the data.
  // Data that ends inside an entry, or an entry above kMaxEntrySize, raises
  // EExportFileException.
  bool Next(std::string_view& outEntry);
  // Bytes of the part consumed so far.
  int64_t Position() const { return fConsumed + static_cast<int64_t>(fPos); }

 private:
  // Reads one more chunk behind the buffered bytes; false at the end of the source.
  bool Refill();
  void DropConsumedFront();
  // Position of the next entry start at or behind fPos, or npos at the end of the data.
  size_t FindStart();
  // End (one past) of the entry that starts at aStart.
  size_t FindEnd(size_t aStart);

  TStream& fSource;
  std::vector<char> fBuffer;
  size_t fPos = 0;        // read position inside fBuffer
  int64_t fConsumed = 0;  // bytes dropped from the front so far
  bool fAtEnd = false;
};
