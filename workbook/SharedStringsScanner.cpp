/*
 * Finds entries by plain byte search in a buffer that grows at the back and shrinks at the front.
 * Next lets FindStart locate an entry, drops what lies before it and lets FindEnd measure it; both
 * searches call Refill when the buffered bytes run out. Refill only appends, so offsets survive
 * it, whereas DropConsumedFront shifts them and fPos has to be read again afterwards.
 */
#include "SharedStringsScanner.h"

#include <algorithm>
#include <cstring>

#include "ExportExceptions.h"
#include "ExportLNG.h"

namespace {

constexpr size_t kChunkSize = size_t(1) << 20;
constexpr std::string_view kStartTag = "<si";
constexpr std::string_view kEndTag = "</si>";

// Without this test a longer element name that begins with "si" would be taken for an entry.
bool EndsName(char aChar) {
  return aChar == '>' || aChar == '/' || aChar == ' ' || aChar == '\t' || aChar == '\r' || aChar == '\n';
}

[[noreturn]] void InvalidPart() { throw EExportFileException(String(sInvalidXLSX)); }

}  // namespace

TSharedStringsScanner::TSharedStringsScanner(TStream& aSource) : fSource(aSource) {}

bool TSharedStringsScanner::Refill() {
  if (fAtEnd) return false;
  const size_t old = fBuffer.size();
  fBuffer.resize(old + kChunkSize);
  const int32_t got = fSource.Read(fBuffer.data() + old, static_cast<int32_t>(kChunkSize));
  // A short read just trims the buffer to the bytes received; only a result of zero or less marks
  // the end, and after that the source is not read again.
  fBuffer.resize(old + static_cast<size_t>(std::max(got, 0)));
  if (got <= 0) fAtEnd = true;
  return got > 0;
}

void TSharedStringsScanner::DropConsumedFront() {
  // Waiting for a full chunk of consumed bytes keeps the remaining bytes from being moved for each
  // small entry.
  if (fPos < kChunkSize) return;
  fBuffer.erase(fBuffer.begin(), fBuffer.begin() + static_cast<std::ptrdiff_t>(fPos));
  fConsumed += static_cast<int64_t>(fPos);
  fPos = 0;
}

size_t TSharedStringsScanner::FindStart() {
  size_t from = fPos;
  for (;;) {
    const char* base = fBuffer.data();
    const void* hit = from < fBuffer.size() ? std::memchr(base + from, '<', fBuffer.size() - from) : nullptr;
    if (!hit) {
      // Nothing in the buffered bytes: they can all go before the next chunk comes.
      fPos = fBuffer.size();
      DropConsumedFront();
      if (!Refill()) return std::string_view::npos;
      from = fPos;
      continue;
    }
    const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - base);
    // The byte behind "<si" is needed too: with the candidate at 10 and 13 bytes buffered, the
    // byte at 13 is still to come.
    if (at + kStartTag.size() >= fBuffer.size()) {
      // The candidate may continue in the next chunk; data that ends in "<si" ends
      // inside an entry.
      fPos = at;
      DropConsumedFront();
      if (!Refill()) {
        if (std::string_view(fBuffer.data() + fPos, fBuffer.size() - fPos) == kStartTag) InvalidPart();
        return std::string_view::npos;
      }
      from = fPos;
      continue;
    }
    if (std::string_view(base + at, kStartTag.size()) == kStartTag && EndsName(base[at + kStartTag.size()])) return at;
    from = at + 1;
  }
}

size_t TSharedStringsScanner::FindEnd(size_t aStart) {
  // The start tag ends at the first ">"; a "/" before it closes the element at once.
  size_t from = aStart + kStartTag.size();
  size_t tagEnd;
  for (;;) {
    const void* hit = std::memchr(fBuffer.data() + from, '>', fBuffer.size() - from);
    if (hit) {
      tagEnd = static_cast<size_t>(static_cast<const char*>(hit) - fBuffer.data());
      break;
    }
    from = fBuffer.size();
    // The size is tested before reading on, so an unclosed tag cannot make the buffer grow without
    // limit.
    if (from - aStart > kMaxEntrySize || !Refill()) InvalidPart();
  }
  if (fBuffer[tagEnd - 1] == '/') return tagEnd + 1;
  from = tagEnd + 1;
  for (;;) {
    const std::string_view rest(fBuffer.data() + from, fBuffer.size() - from);
    const size_t hit = rest.find(kEndTag);
    if (hit != std::string_view::npos) {
      const size_t end = from + hit + kEndTag.size();
      // The last chunk may have carried the buffer past the limit before the end tag was found, so
      // the exact size is tested here.
      if (end - aStart > kMaxEntrySize) InvalidPart();
      return end;
    }
    // Search again from where an end tag cut by the chunk boundary could begin.
    from = std::max(from, fBuffer.size() - std::min(fBuffer.size(), kEndTag.size() - 1));
    // An end tag has 5 bytes, so at most 4 can be cut off: with 100 bytes buffered the search
    // resumes at 96, but never before the end of the start tag.
    if (fBuffer.size() - aStart > kMaxEntrySize || !Refill()) InvalidPart();
  }
}

bool TSharedStringsScanner::Next(std::string_view& outEntry) {
  const size_t start = FindStart();
  if (start == std::string_view::npos) return false;
  fPos = start;
  DropConsumedFront();
  // Takes fPos and not start, because the drop may have moved the entry to the front.
  const size_t end = FindEnd(fPos);
  outEntry = std::string_view(fBuffer.data() + fPos, end - fPos);
  fPos = end;
  return true;
}
