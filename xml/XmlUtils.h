#pragma once
// XML character classes, string helpers for paths and qualified names, the line-break
// converter and the table of encoding names that an XML declaration may carry.
#include <cstdint>
#include <memory>
#include <vector>

#include "rtl/Encoding.h"
#include "rtl/RtlString.h"

// Character classes of 16-bit code units (XML 1.0 fifth edition, within 16 bits).
bool IsXMLWhiteSpace(char16_t aChar);
bool IsXMLChar(char16_t aChar);  // surrogate code units included
bool IsXMLNameStartChar(char16_t aChar);
bool IsXMLNameChar(char16_t aChar);
inline bool IsDecimalDigit(char16_t aChar) { return aChar >= u'0' && aChar <= u'9'; }
inline bool IsHexDigit(char16_t aChar) {
  return IsDecimalDigit(aChar) || (aChar >= u'A' && aChar <= u'F') || (aChar >= u'a' && aChar <= u'f');
}
inline bool IsSignChar(char16_t aChar) { return aChar == u'+' || aChar == u'-'; }

// Every CR LF pair, lone CR and lone LF becomes aLineBreak.
String ConvertLineBreaks(const String& aText, const String& aLineBreak);
// The pieces between delimiters, empty pieces included (an empty text gives none). With
// aQuotes a delimiter between two double quotes or two apostrophes does not split.
void SplitString(const String& aText, char16_t aDelimiter, std::vector<String>& outList, bool aQuotes);
// Applies the steps of ioPath to aBasePath (or to the root when ioPath is absolute, i.e.
// starts with an empty step): ".." drops a step, "." and empty steps are skipped.
void ResolveRelativePath(const std::vector<String>& aBasePath, std::vector<String>& ioPath);
String TrimXML(const String& aText);       // drops characters below 33 at both ends
String LowerCaseXML(const String& aText);  // A-Z only
void SplitQualifiedName(const String& aName, String& outPrefix, String& outLocalName);
bool HasPrefix(const String& aName, const String& aPrefix, String& outLocalName);
String MakeQualifiedName(const String& aPrefix, const String& aLocalName);

// The 33 encoding names, compared without regard to case; a found name gives the
// encoding object of its code page (EncodingFromCodePage).
bool EncodingFromName(const String& aName, TEncodingPtr& outEncoding);
// 0 (the ANSI code page), 1200, 1201, 65000 and 65001 give the shared objects; any other
// code page a new object that the pointer owns.
TEncodingPtr EncodingFromCodePage(uint32_t aCodePage);
uint32_t CodePageFromName(const String& aName);  // 0 when absent
String CodePageName(uint32_t aCodePage);          // empty when absent
