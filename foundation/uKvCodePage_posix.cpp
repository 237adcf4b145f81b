#include <iconv.h>

#include <cerrno>
#include <cwctype>
#include <string>

#include "uKvCodePage.h"

namespace {
// The iconv name of a Windows code page; 0 (the system's code page) is UTF-8 here.
std::string IconvName(uint32_t aCodePage) {
  switch (aCodePage) {
    case 0: case 65001: return "UTF-8";
    case 1200: return "UTF-16LE";
    case 1201: return "UTF-16BE";
    case 20127: return "ASCII";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 936: return "GBK";
    case 950: return "BIG5";
    default:
      if (aCodePage >= 28591 && aCodePage <= 28606) return "ISO-8859-" + std::to_string(aCodePage - 28590);
      return "CP" + std::to_string(aCodePage);
  }
}

// Converts all of aInput; input that the source encoding cannot decode, or that the
// target cannot represent, costs one input unit and yields aReplacement.
bool Convert(const std::string& aFrom, const std::string& aTo, const char* aInput, size_t aInputSize,
             size_t aUnitSize, const std::string& aReplacement, std::string& aOutput) {
  iconv_t cd = iconv_open(aTo.c_str(), aFrom.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  aOutput.clear();
  char* in = const_cast<char*>(aInput);
  size_t inLeft = aInputSize;
  char chunk[4096];
  while (inLeft > 0) {
    char* out = chunk;
    size_t outLeft = sizeof chunk;
    size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
    aOutput.append(chunk, out - chunk);
    if (rc != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: skip one unit of the input.
    size_t skip = aUnitSize < inLeft ? aUnitSize : inLeft;
    in += skip;
    inLeft -= skip;
    aOutput += aReplacement;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  char* out = chunk;
  size_t outLeft = sizeof chunk;
  iconv(cd, nullptr, nullptr, &out, &outLeft);
  aOutput.append(chunk, out - chunk);
  iconv_close(cd);
  return true;
}

// The fixed mapping between font character sets and ANSI code pages.
struct TCharsetCodePage {
  uint8_t charset;
  uint32_t codePage;
};
constexpr TCharsetCodePage kCharsets[] = {
    {0, 1252},   {2, 42},     {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},  {161, 1253},
    {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250},
};
}  // namespace

namespace KvCodePageSystem {

bool ToUnicode(uint32_t aCodePage, const std::string& aBytes, String& aResult) {
  std::string bytes;
  const char16_t replacement = 0xFFFD;
  if (!Convert(IconvName(aCodePage), "UTF-16LE", aBytes.data(), aBytes.size(), 1,
               std::string(reinterpret_cast<const char*>(&replacement), 2), bytes)) {
    return false;
  }
  aResult.assign(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
  return true;
}

bool FromUnicode(uint32_t aCodePage, const String& aText, std::string& aResult) {
  return Convert("UTF-16LE", IconvName(aCodePage), reinterpret_cast<const char*>(aText.data()), aText.size() * 2, 2,
                 "?", aResult);
}

bool CharsetToCodePage(uint8_t aCharset, uint32_t& aCodePage) {
  for (const auto& row : kCharsets) {
    if (row.charset == aCharset) {
      aCodePage = row.codePage;
      return true;
    }
  }
  return false;
}

bool CodePageToCharset(uint32_t aCodePage, uint8_t& aCharset) {
  for (const auto& row : kCharsets) {
    if (row.codePage == aCodePage) {
      aCharset = row.charset;
      return true;
    }
  }
  return false;
}

// This platform keeps no locale data by Windows language identifier.
bool LocaleToCharsetInfo(uint16_t, uint8_t&, uint32_t&) { return false; }
bool LocaleAnsiCodePage(uint16_t, uint32_t&) { return false; }

std::string UpperCase(const std::string& aString) {
  std::string result = aString;
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

String UpperCase(const String& aString) {
  String result = aString;
  for (char16_t& c : result) {
    if (c < 0xD800 || c > 0xDFFF) c = static_cast<char16_t>(std::towupper(c));
  }
  return result;
}

}  // namespace KvCodePageSystem
