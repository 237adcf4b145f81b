// Code pages through iconv. Outside Windows the "ANSI" code page is windows-1252.
#include <iconv.h>

#include <cerrno>
#include <algorithm>
#include <string>

#include "EncodingKinds.h"

namespace {

std::string IconvName(uint32_t aCodePage) {
  // The part number comes from the offset: 28605 gives ISO-8859-15.
  if (aCodePage >= 28591 && aCodePage <= 28606) return "ISO-8859-" + std::to_string(aCodePage - 28590);
  switch (aCodePage) {
    case 20127: return "US-ASCII";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    default: return "CP" + std::to_string(aCodePage);
  }
}

// One conversion descriptor per call: the objects are shared, iconv's state is not.
class TIconv {
 public:
  TIconv(const std::string& aTo, const std::string& aFrom) : fHandle(iconv_open(aTo.c_str(), aFrom.c_str())) {}
  // A failed iconv_open returns -1 cast to the handle type, which must not be passed to
  // iconv_close.
  ~TIconv() { if (Valid()) iconv_close(fHandle); }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;
  bool Valid() const { return fHandle != reinterpret_cast<iconv_t>(-1); }
  iconv_t Handle() const { return fHandle; }

 private:
  iconv_t fHandle;
};

class TIconvEncoding : public TEncoding {
 public:
  TIconvEncoding(uint32_t aCodePage, std::string aName) : TEncoding(aCodePage), fName(std::move(aName)) {}

  size_t Decode(const uint8_t* aBytes, size_t aCount, String& aOut, bool aFinal) const override {
    TIconv cd("UTF-16LE", fName);
    // iconv wants a pointer to non-const input but only moves that pointer and does not write to
    // the bytes.
    char* in = const_cast<char*>(reinterpret_cast<const char*>(aBytes));
    size_t inLeft = aCount;
    std::string out(aCount * 4 + 16, '\0');
    while (inLeft > 0) {
      char* outPtr = out.data();
      size_t outLeft = out.size();
      size_t rc = iconv(cd.Handle(), &in, &inLeft, &outPtr, &outLeft);
      int error = rc == static_cast<size_t>(-1) ? errno : 0;
      // Appended before the error is looked at, so characters converted ahead of a bad byte are
      // kept.
      Append(out, out.size() - outLeft, aOut);
      // E2BIG only means that out is full. iconv has already advanced in and inLeft, so the next
      // round carries on from there with the buffer reused.
      if (error == 0 || error == E2BIG) continue;
      // The unread bytes stay in inLeft and so are not counted as consumed. In the final block the
      // same error falls through, and the leftover bytes are replaced.
      if (error == EINVAL && !aFinal) break;  // a sequence that the block cuts off
      aOut.push_back(0xFFFD);  // not a character of this code page
      // Skipping a single byte lets decoding pick up again at the next possible character.
      ++in;
      --inLeft;
      // Null input puts the descriptor back into its initial shift state, so the bad bytes do not
      // affect what follows.
      iconv(cd.Handle(), nullptr, nullptr, nullptr, nullptr);
    }
    return aCount - inLeft;
  }

  std::string Encode(std::u16string_view aText) const override {
    TIconv cd(fName, "UTF-16LE");
    // The units are copied as raw bytes and read as UTF-16LE, which relies on a little-endian
    // host.
    std::string source(reinterpret_cast<const char*>(aText.data()), aText.size() * 2);
    char* in = source.data();
    size_t inLeft = source.size();
    std::string result;
    std::string out(aText.size() * 4 + 16, '\0');
    while (inLeft > 0) {
      char* outPtr = out.data();
      size_t outLeft = out.size();
      size_t rc = iconv(cd.Handle(), &in, &inLeft, &outPtr, &outLeft);
      int error = rc == static_cast<size_t>(-1) ? errno : 0;
      result.append(out.data(), out.size() - outLeft);
      if (error == 0 || error == E2BIG) continue;
      result.push_back('?');  // not in this code page (or a lone surrogate)
      // Steps over one UTF-16 unit, so the low half of a pair that cannot be converted is tried by
      // itself in the next round.
      size_t skip = std::min<size_t>(inLeft, 2);
      in += skip;
      inLeft -= skip;
      iconv(cd.Handle(), nullptr, nullptr, nullptr, nullptr);
    }
    return result;
  }

 private:
  static void Append(const std::string& aUtf16, size_t aBytes, String& aOut) {
    // Joins low and high bytes: AC 20 becomes U+20AC.
    for (size_t i = 0; i + 1 < aBytes; i += 2)
      aOut.push_back(static_cast<char16_t>(static_cast<uint8_t>(aUtf16[i]) | (static_cast<uint8_t>(aUtf16[i + 1]) << 8)));
  }

  std::string fName;
};

}  // namespace

uint32_t SystemAnsiCodePage() { return 1252; }

std::unique_ptr<TEncoding> CreateSystemCodePageEncoding(uint32_t aCodePage) {
  std::string name = IconvName(aCodePage);
  // Opens a descriptor only as a probe, so that an unknown code page throws here, before an
  // encoding object exists.
  if (!TIconv("UTF-16LE", name).Valid())
    throw EConvertError("Code page " + std::to_string(aCodePage) + " is not supported");
  return std::make_unique<TIconvEncoding>(aCodePage, std::move(name));
}
