#include <windows.h>

#include <vector>

#include "uKvCodePage.h"
#include "uKvSystemInfo.h"

namespace {
// Most texts fit the per-thread scratch buffers; longer ones get a heap buffer of the required size.
constexpr int kScratchUnits = 1024;
thread_local wchar_t tWideScratch[kScratchUnits];
thread_local char tByteScratch[kScratchUnits];

bool TranslateCharset(uintptr_t aSource, DWORD aFlags, CHARSETINFO& aInfo) {
  return TranslateCharsetInfo(reinterpret_cast<DWORD*>(aSource), &aInfo, aFlags) != FALSE;
}
}  // namespace

namespace KvCodePageSystem {

bool ToUnicode(uint32_t aCodePage, const std::string& aBytes, String& aResult) {
  const int count = static_cast<int>(aBytes.size());
  int length = MultiByteToWideChar(aCodePage, 0, aBytes.data(), count, tWideScratch, kScratchUnits);
  if (length > 0) {
    aResult = FromWide(tWideScratch, length);
    return true;
  }
  length = MultiByteToWideChar(aCodePage, 0, aBytes.data(), count, nullptr, 0);
  if (length < 1) return false;
  std::vector<wchar_t> buffer(length);
  length = MultiByteToWideChar(aCodePage, 0, aBytes.data(), count, buffer.data(), length);
  if (length < 1) return false;
  aResult = FromWide(buffer.data(), length);
  return true;
}

bool FromUnicode(uint32_t aCodePage, const String& aText, std::string& aResult) {
  const int count = static_cast<int>(aText.size());
  const wchar_t* text = WidePtr(aText);
  int length = WideCharToMultiByte(aCodePage, 0, text, count, tByteScratch, kScratchUnits, nullptr, nullptr);
  if (length > 0) {
    aResult.assign(tByteScratch, length);
    return true;
  }
  length = WideCharToMultiByte(aCodePage, 0, text, count, nullptr, 0, nullptr, nullptr);
  if (length < 1) return false;
  aResult.assign(length, '\0');
  length = WideCharToMultiByte(aCodePage, 0, text, count, aResult.data(), length, nullptr, nullptr);
  if (length < 1) return false;
  aResult.resize(length);
  return true;
}

bool CharsetToCodePage(uint8_t aCharset, uint32_t& aCodePage) {
  CHARSETINFO info{};
  if (!TranslateCharset(aCharset, TCI_SRCCHARSET, info)) return false;
  aCodePage = info.ciACP;
  return true;
}

bool CodePageToCharset(uint32_t aCodePage, uint8_t& aCharset) {
  CHARSETINFO info{};
  if (!TranslateCharset(aCodePage, TCI_SRCCODEPAGE, info)) return false;
  aCharset = static_cast<uint8_t>(info.ciCharset);
  return true;
}

bool LocaleToCharsetInfo(uint16_t aLangId, uint8_t& aCharset, uint32_t& aCodePage) {
  // Locale-based character-set information exists only after the version-4 systems.
  if (KvSystemInfo != nullptr && KvSystemInfo->MajorVersion() <= 4) return false;
  CHARSETINFO info{};
  if (!TranslateCharset(aLangId, TCI_SRCLOCALE, info)) return false;
  aCharset = static_cast<uint8_t>(info.ciCharset);
  aCodePage = info.ciACP;
  return true;
}

bool LocaleAnsiCodePage(uint16_t aLangId, uint32_t& aCodePage) {
  wchar_t text[11] = {};
  if (GetLocaleInfoW(aLangId, LOCALE_IDEFAULTANSICODEPAGE, text, 10) == 0) return false;
  uint32_t value = 0;
  int digits = 0;
  for (const wchar_t* p = text; *p != L'\0'; ++p, ++digits) {
    if (*p < L'0' || *p > L'9' || digits >= 9) return false;
    value = value * 10 + static_cast<uint32_t>(*p - L'0');
  }
  if (digits == 0) return false;
  aCodePage = value;
  return true;
}

std::string UpperCase(const std::string& aString) {
  std::string result = aString;
  if (!result.empty()) CharUpperBuffA(result.data(), static_cast<DWORD>(result.size()));
  return result;
}

String UpperCase(const String& aString) {
  String result = aString;
  if (!result.empty()) CharUpperBuffW(reinterpret_cast<wchar_t*>(result.data()), static_cast<DWORD>(result.size()));
  return result;
}

}  // namespace KvCodePageSystem
