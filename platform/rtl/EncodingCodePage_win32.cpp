// Code pages through the Win32 conversion calls.
#include <windows.h>

#include <algorithm>
#include <string>

#include "EncodingKinds.h"

namespace {

class TWin32Encoding : public TEncoding {
 public:
  TWin32Encoding(uint32_t aCodePage, bool aDoubleByte) : TEncoding(aCodePage), fDoubleByte(aDoubleByte) {}

  size_t Decode(const uint8_t* aBytes, size_t aCount, String& aOut, bool aFinal) const override {
    // A lead byte at the very end of a block that is not final is left for the caller to pass
    // again with its trail byte.
    size_t end = aFinal ? aCount : CompleteLength(aBytes, aCount);
    const char* source = reinterpret_cast<const char*>(aBytes);
    size_t done = 0;
    // The conversion call takes int lengths; convert in slices that stay far below that.
    while (done < end) {
      size_t slice = std::min<size_t>(end - done, 1 << 24);
      // A slice border must not part a lead byte from its trail byte. The shortened slice leaves
      // the lead byte to start the next one, and it is still far from empty, so the loop advances.
      if (fDoubleByte && done + slice < end) slice = CompleteLength(aBytes + done, slice);
      int length = static_cast<int>(slice);
      // The first call only measures and the second fills exactly that room. A result of 0 adds
      // nothing, but the slice still counts as done.
      int n = MultiByteToWideChar(CodePage(), 0, source + done, length, nullptr, 0);
      size_t at = aOut.size();
      aOut.resize(at + static_cast<size_t>(n));
      if (n > 0) MultiByteToWideChar(CodePage(), 0, source + done, length, reinterpret_cast<wchar_t*>(&aOut[at]), n);
      done += slice;
    }
    return end;
  }

  std::string Encode(std::u16string_view aText) const override {
    std::string result;
    size_t done = 0;
    while (done < aText.size()) {
      size_t slice = std::min<size_t>(aText.size() - done, 1 << 24);
      auto source = reinterpret_cast<const wchar_t*>(aText.data() + done);
      int length = static_cast<int>(slice);
      // The null default-character arguments let the system put in the code page's own default.
      int n = WideCharToMultiByte(CodePage(), 0, source, length, nullptr, 0, nullptr, nullptr);
      size_t at = result.size();
      result.resize(at + static_cast<size_t>(n));
      if (n > 0) WideCharToMultiByte(CodePage(), 0, source, length, &result[at], n, nullptr, nullptr);
      done += slice;
    }
    return result;
  }

 private:
  // Without a lead byte that the block cuts off from its trail byte.
  size_t CompleteLength(const uint8_t* aBytes, size_t aCount) const {
    if (!fDoubleByte) return aCount;
    // Walks from the start, because a trail byte can have the value of a lead byte and the end
    // alone cannot tell them apart. In code page 932, 82 A0 82 moves i to 2 and then 4, past the
    // count of 3, so 2 bytes are complete.
    size_t i = 0;
    while (i < aCount) i += IsDBCSLeadByteEx(CodePage(), aBytes[i]) ? 2 : 1;
    return i > aCount ? aCount - 1 : aCount;
  }

  bool fDoubleByte;
};

}  // namespace

uint32_t SystemAnsiCodePage() { return GetACP(); }

std::unique_ptr<TEncoding> CreateSystemCodePageEncoding(uint32_t aCodePage) {
  CPINFO info;
  if (!IsValidCodePage(aCodePage) || !GetCPInfo(aCodePage, &info))
    throw EConvertError("Code page " + std::to_string(aCodePage) + " is not supported");
  // A maximum size of 2 marks a lead-and-trail-byte page; for other sizes CompleteLength returns
  // the block unchanged.
  return std::make_unique<TWin32Encoding>(aCodePage, info.MaxCharSize == 2);
}
