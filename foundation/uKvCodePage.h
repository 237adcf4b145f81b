#pragma once
// Conversion between 8-bit text in a code page and UTF-16, the mapping of character
// sets, code pages and locales onto each other, and a built-in table of language
// codes, English language names and Windows LCIDs.
#include <cstdint>
#include <string>

#include "rtl/RtlString.h"

struct TKvLangCodeInfo {
  const char* theSymbol;
  const char* theName;
  uint32_t theLCID;
};

// The built-in language table; codes and LCIDs repeat, and every lookup takes the first match.
extern const TKvLangCodeInfo KvLanguageCodes[124];

class TKvCodePage {
 public:
  static constexpr uint8_t kvDefaultCharset = 1;

  uint8_t Charset() const { return theCharset; }
  // Stores the set and, when the system maps it to one, its ANSI code page.
  void SetCharset(uint8_t aCharset);
  // 0 stands for the system's ANSI code page.
  uint32_t CodePage() const { return theCodePage; }
  // Stores the code page and, when the system maps it to one, its character set.
  void SetCodePage(uint32_t aCodePage);
  void SetLocale(uint16_t aLangId);

  static uint32_t CharsetToCodePage(uint8_t aCharset);  // 0 when unknown
  static uint8_t LocaleToCharset(uint16_t aLangId);     // the default set when nothing maps

  static String LCIDToLangCode(uint32_t aLCID);
  static uint32_t LangCodeToLCID(const String& aLangCode);  // exact, case-sensitive; 0 when none
  static String GetLangNameByLangCode(const String& aLangCode);
  static String GetLangNameByLCID(uint32_t aLCID);

  // Conversions take their input up to its first zero character.
  std::string WideStringToString(const String& aWideString) const;
  static std::string WideStringToCodePage(const String& aWideString, uint32_t aCodePage);
  static String CodePageToUnicode(uint32_t aCodePage, const std::string& aString);
  String StringToWideString(const std::string& aString) const;
  static std::string ToAnsiString(const std::string& aString, uint32_t aSourceCP, uint32_t aTargetCP);
  static std::string ToAnsiString(const String& aString, uint32_t aTargetCP);
  static String ToWideString(const std::string& aString, uint32_t aSourceCP);
  static String ToWideString(const String& aString);

  static std::string UpperCase(const std::string& aString);
  static String UpperCase(const String& aString);

 private:
  uint8_t theCharset = kvDefaultCharset;
  uint32_t theCodePage = 0;
};

// What the platform provides beneath TKvCodePage.
namespace KvCodePageSystem {
// False when the code page cannot be converted at all (nothing is converted then).
bool ToUnicode(uint32_t aCodePage, const std::string& aBytes, String& aResult);
bool FromUnicode(uint32_t aCodePage, const String& aText, std::string& aResult);
bool CharsetToCodePage(uint8_t aCharset, uint32_t& aCodePage);
bool CodePageToCharset(uint32_t aCodePage, uint8_t& aCharset);
bool LocaleToCharsetInfo(uint16_t aLangId, uint8_t& aCharset, uint32_t& aCodePage);
bool LocaleAnsiCodePage(uint16_t aLangId, uint32_t& aCodePage);
std::string UpperCase(const std::string& aString);
String UpperCase(const String& aString);
}  // namespace KvCodePageSystem
