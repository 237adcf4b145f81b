/*
 * Reads one reference behind its "&" and turns it into replacement text, for entity values and for
 * other callers that supply a character source. Character references are computed here, while
 * named ones are looked up in the settings' entity list. What cannot be resolved is an error in
 * strict reading and otherwise comes back as raw text. The budget passed in adds up across calls,
 * so the caller must keep one for the whole document.
 */
#include "XmlReferences.h"

#include "XmlReaderErrors.h"
#include "XmlReaderLimits.h"
#include "XmlReaderTexts.h"
#include "XmlUtils.h"

namespace {

// Expects a checked digit; it relies on "0" to "9", "A" to "F" and "a" to "f" standing in that
// order.
int HexValue(char16_t aChar) {
  if (aChar <= u'9') return aChar - u'0';
  if (aChar <= u'F') return aChar - u'A' + 10;
  return aChar - u'a' + 10;
}

// Surrogate code points and values past U+10FFFF are never characters; strict reading
// also refuses every other code point that is not an XML character.
bool IsReferableCodePoint(uint32_t aCodePoint, bool aStrict) {
  if (aCodePoint > 0x10FFFF || (aCodePoint >= 0xD800 && aCodePoint <= 0xDFFF)) return false;
  if (!aStrict) return true;
  if (aCodePoint >= 0x10000) return true;
  return aCodePoint == 0x09 || aCodePoint == 0x0A || aCodePoint == 0x0D || (aCodePoint >= 0x20 && aCodePoint <= 0xFFFD);
}

void AppendCodePoint(String& aText, uint32_t aCodePoint) {
  if (aCodePoint < 0x10000) {
    aText.push_back(static_cast<char16_t>(aCodePoint));
  } else {
    // Splits into a surrogate pair: U+1F600 leaves 0xF600, which gives 0xD83D and 0xDE00.
    aCodePoint -= 0x10000;
    aText.push_back(static_cast<char16_t>(0xD800 + (aCodePoint >> 10)));
    aText.push_back(static_cast<char16_t>(0xDC00 + (aCodePoint & 0x3FF)));
  }
}

}  // namespace

String XMLCodeUnitText(char16_t aChar, bool aWithPrefix) {
  static const char16_t digits[] = u"0123456789ABCDEF";
  String text = aWithPrefix ? u"0x" : u"";
  // Gives four digits even for small values: 0x1F becomes "001F".
  for (int shift = 12; shift >= 0; shift -= 4) text.push_back(digits[(aChar >> shift) & 0xF]);
  return text;
}

TXMLReferenceResult ReadXMLReference(TXMLCharSource& aSource, TXMLReaderSettings& aSettings, TXMLExpansionBudget& ioBudget,
                                     String& outName, String& outValue) {
  outName.clear();
  outValue.clear();
  bool strict = aSettings.StrictXML();
  bool valid = false;
  bool semicolon = false;
  char16_t c = 0;
  bool more = aSource.Next(c);
  if (more && c == u'#') {
    outName.push_back(c);
    more = aSource.Next(c);
    bool hex = more && c == u'x';
    if (hex) {
      outName.push_back(c);
      more = aSource.Next(c);
    }
    uint32_t codePoint = 0;
    int digits = 0;
    // Eight digits, hexadecimal or decimal, fit into 32 bits, so the sum cannot wrap. A ninth
    // digit, even behind leading zeros, stands where the semicolon must be and makes the reference
    // invalid.
    while (more && (hex ? IsHexDigit(c) : IsDecimalDigit(c)) && digits < cXmlMaxCharRefDigits) {
      outName.push_back(c);
      codePoint = codePoint * (hex ? 16 : 10) + static_cast<uint32_t>(HexValue(c));
      ++digits;
      more = aSource.Next(c);
    }
    semicolon = more && c == u';';
    if (semicolon && digits > 0 && IsReferableCodePoint(codePoint, strict)) {
      AppendCodePoint(outValue, codePoint);
      valid = true;
    }
  } else if (more && IsXMLNameStartChar(c)) {
    outName.push_back(c);
    while ((more = aSource.Next(c)) && IsXMLNameChar(c) && outName.size() < static_cast<size_t>(cXmlMaxNameLength))
      outName.push_back(c);
    semicolon = more && c == u';';
    valid = semicolon && aSettings.EntityList().Find(outName, outValue);
  } else {
    semicolon = more && c == u';';
  }
  // The character that broke off the reference belongs to the caller: in "&foo<" the "<" must be
  // read again.
  if (more && !semicolon) aSource.Undo();

  if (!valid) {
    // Rebuilds the source text in outName, with the semicolon only if one was read, so lenient
    // callers can append it unchanged.
    outName.insert(outName.begin(), u'&');
    if (semicolon) outName.push_back(u';');
    if (!strict) return rrRaw;
    aSource.Reader.RaiseExceptionFmt<TXMLParseErrorInvalidCharacter>(sXmlInvalidEntity, {outName});
    return rrError;
  }
  // Values of one character (the predefined entities, character references) cannot amplify.
  if (outName[0] != u'#' && outValue.size() > 1) {
    ioBudget.Used += static_cast<int64_t>(outValue.size());
    // Sixteen uses of a 65536-character value reach exactly 1048576 and pass; the next one fails.
    if (ioBudget.Used > cXmlMaxEntityExpansion) {
      aSource.Reader.RaiseExceptionFmt<TXMLParseErrorInvalidStructure>(sXmlEntityExpansionTooLarge,
                                                                      {cXmlMaxEntityExpansion});
      return rrError;
    }
  }
  return rrExpanded;
}
