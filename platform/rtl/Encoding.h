#pragma once
// Encoding objects: byte text <-> UTF-16 for one code page.
//
// Decoding works block by block: Decode appends what it can decode to aOut and answers
// how many bytes it consumed. Without aFinal it leaves the bytes of a multi-byte
// sequence that the block cuts off undecoded (the caller puts them in front of the next
// block); with aFinal every byte is consumed. Invalid sequences become U+FFFD, the rest
// of the block is still decoded. For UTF-7 an unfinished base64 run can leave more than
// a few bytes; keep them all.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Exception.h"
#include "RtlString.h"

class TEncoding {
 public:
  virtual ~TEncoding() = default;
  TEncoding(const TEncoding&) = delete;
  TEncoding& operator=(const TEncoding&) = delete;

  uint32_t CodePage() const { return fCodePage; }

  virtual size_t Decode(const uint8_t* aBytes, size_t aCount, String& aOut, bool aFinal) const = 0;
  String GetString(std::string_view aBytes) const;  // the whole of aBytes, final
  // Characters that the code page cannot hold become its default character.
  virtual std::string Encode(std::u16string_view aText) const = 0;
  // The byte-order mark of the Unicode encodings; empty for every other.
  virtual std::vector<uint8_t> GetPreamble() const { return {}; }

  // The shared objects live as long as the module; callers never free them.
  static const TEncoding& ANSI();  // the system's ANSI code page (windows-1252 outside Windows)
  static const TEncoding& UTF8();
  static const TEncoding& Unicode();           // UTF-16 little-endian, 1200
  static const TEncoding& BigEndianUnicode();  // UTF-16 big-endian, 1201
  static const TEncoding& UTF7();
  static bool IsStandardEncoding(const TEncoding* aEncoding);
  // A new object for any code page the system knows (EConvertError otherwise). Code page 0
  // is the ANSI code page; the Unicode code pages give new objects of the same kind.
  static std::unique_ptr<TEncoding> Create(uint32_t aCodePage);

 protected:
  explicit TEncoding(uint32_t aCodePage) : fCodePage(aCodePage) {}

 private:
  uint32_t fCodePage;
};

// Holds an encoding object and frees it unless it is one of the shared ones.
struct TEncodingRelease {
  void operator()(const TEncoding* aEncoding) const {
    if (!TEncoding::IsStandardEncoding(aEncoding)) delete aEncoding;
  }
};
using TEncodingPtr = std::unique_ptr<const TEncoding, TEncodingRelease>;

// The ANSI code page of this system: GetACP() on Windows, 1252 elsewhere.
uint32_t SystemAnsiCodePage();
