/*
 * Reads entity declarations from DTD text into the entity list and copies the reader switches. The
 * loaders wrap their input in a text reader and end in LoadDTDFrom, which runs LoadDTD with a
 * fresh expansion budget. LoadDTD scans for the entity keyword and leaves the rest of the
 * declaration to ReadEntityDeclaration, which resolves references through ReadXMLReference before
 * it stores a value. LoadDTD returns nothing: its errors go to the reader, where LoadDTDFrom looks
 * for them.
 */
#include "XmlReaderSettings.h"

#include "XmlReaderErrors.h"
#include "XmlReaderLimits.h"
#include "XmlReaderTexts.h"
#include "XmlReferences.h"
#include "XmlUtils.h"

namespace {

char16_t UpperAscii(char16_t aChar) { return aChar >= u'a' && aChar <= u'z' ? static_cast<char16_t>(aChar - 32) : aChar; }

// One "<!ENTITY" declaration behind its keyword and white space; False after an error.
bool ReadEntityDeclaration(TXMLCharSource& aSource, TXMLReaderSettings& aSettings, TXMLExpansionBudget& ioBudget) {
  TTextReader& reader = aSource.Reader;
  bool strict = aSettings.StrictXML();
  char16_t c;
  auto skipWhiteSpace = [&]() {
    bool more;
    while ((more = aSource.Next(c)) && IsXMLWhiteSpace(c)) {}
    return more;
  };
  // Data that ends inside a declaration raises no error here: True goes back without storing the
  // entity, and the scan in LoadDTD finds the end itself.
  if (!skipWhiteSpace()) return true;
  bool parameter = c == u'%';
  if (parameter && !skipWhiteSpace()) return true;
  if (!IsXMLNameStartChar(c)) {
    reader.RaiseExceptionFmt<TXMLParseErrorInvalidCharacter>(sXmlInvalidCharInElementHeader, {std::u16string_view(&c, 1)});
    return false;
  }
  String name(1, c);
  bool more;
  while ((more = aSource.Next(c)) && IsXMLNameChar(c)) {
    if (name.size() >= static_cast<size_t>(cXmlMaxNameLength)) {
      reader.RaiseExceptionFmt<TXMLParseErrorInvalidStructure>(sXmlNameTooLong, {cXmlMaxNameLength});
      return false;
    }
    name.push_back(c);
  }
  while (more && IsXMLWhiteSpace(c)) more = aSource.Next(c);
  if (!more) return true;
  // A declaration with SYSTEM or PUBLIC in place of a quoted value ends here with an error, strict
  // or not.
  if (c != u'"' && c != u'\'') {
    reader.RaiseExceptionFmt<TXMLParseErrorInvalidCharacter>(sXmlEntityValueNotQuoted, {name});
    return false;
  }
  char16_t quote = c;
  String value, refName, refValue;
  while ((more = aSource.Next(c)) && c != quote) {
    if (c == u'&') {
      switch (ReadXMLReference(aSource, aSettings, ioBudget, refName, refValue)) {
        // References are resolved now, so the list holds finished text and a later use needs no
        // recursion. With a = "xy", the value "&a;&a;" is stored as "xyxy" and charges 4 to the
        // budget. An entity can only build on entities already in the list.
        case rrExpanded: value += refValue; break;
        case rrRaw: value += refName; break;
        case rrError: return false;
      }
    } else if (strict && IsInvalidXMLCodeUnit(c)) {
      reader.RaiseExceptionFmt<TXMLParseErrorInvalidCharacter>(sXmlInvalidCharInAttribute, {XMLCodeUnitText(c, false)});
      return false;
    } else {
      value.push_back(c);
    }
    if (value.size() > static_cast<size_t>(cXmlMaxEntityValueLength)) {
      reader.RaiseExceptionFmt<TXMLParseErrorInvalidStructure>(sXmlEntityValueTooLong, {name, cXmlMaxEntityValueLength});
      return false;
    }
  }
  if (!more) return true;
  // A parameter entity ("%") is parsed and checked like the others but kept out of the list, so a
  // general reference cannot find it.
  if (!parameter) aSettings.EntityList().AddOrReplace(name, value);
  while (aSource.Next(c) && c != u'>') {}
  return true;
}

}  // namespace

// The texts are static, so the returned reference stays valid. A value past the enum's end, such
// as 7, gives the empty text instead of an index outside the array.
const String& XMLLineBreakText(TXMLLineBreak aLineBreak) {
  static const String texts[] = {u"\n", u"\r", u"\r\n", u""};
  return texts[aLineBreak <= lbDoNotProcess ? aLineBreak : lbDoNotProcess];
}

void TXMLReaderEntityList::Clear() {
  fList.Clear();
  fList.Add(u"quot", u"\"");
  fList.Add(u"amp", u"&");
  fList.Add(u"apos", u"'");
  fList.Add(u"lt", u"<");
  fList.Add(u"gt", u">");
}

// The fields are copied one by one, so a new switch must be added here too or the copy silently
// keeps its old value.
void TXMLReaderSettings::AssignTo(TXMLReaderSettings& aDest) const {
  aDest.fBreakReading = fBreakReading;
  aDest.fLineBreak = fLineBreak;
  aDest.fStrictXML = fStrictXML;
  fEntityList.AssignTo(aDest.fEntityList);
  aDest.fRecognizeXMLDeclaration = fRecognizeXMLDeclaration;
  aDest.fExpandEntities = fExpandEntities;
  aDest.fErrorHandling = fErrorHandling;
}

void TXMLReaderSettings::LoadDTD(TTextReader& aReader, bool aInternalSubset, String* aRawText, TXMLExpansionBudget& ioBudget) {
  static constexpr char16_t keyword[] = u"<!ENTITY";
  constexpr size_t keywordLength = 8;
  // Starts again from the predefined entities, so "&amp;" works inside entity values and nothing
  // from an earlier DTD remains.
  fEntityList.Clear();
  TXMLCharSource source{aReader, aRawText};
  char16_t window[keywordLength] = {};
  size_t seen = 0;  // characters in the window
  char16_t quote = 0;
  char16_t c;
  while (source.Next(c)) {
    if (aRawText && aRawText->size() > static_cast<size_t>(cXmlMaxValueLength)) {
      aReader.RaiseExceptionFmt<TXMLParseErrorInvalidStructure>(sXmlValueTooLong, {cXmlMaxValueLength});
      return;
    }
    // Comes before the quote handling so that quoted characters are checked as well.
    if (fStrictXML && IsInvalidXMLCodeUnit(c)) {
      aReader.RaiseExceptionFmt<TXMLParseErrorInvalidCharacter>(sXmlInvalidCharInText, {XMLCodeUnitText(c, true)});
      return;
    }
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == u'"' || c == u'\'') {
      quote = c;
      continue;
    }
    // The bracket is already consumed, so the caller goes on with the character behind it.
    if (aInternalSubset && c == u']') return;
    std::copy(window + 1, window + keywordLength, window);
    window[keywordLength - 1] = UpperAscii(c);
    // The window holds the last eight unquoted characters in upper case, so "<!entity" matches
    // too. Resetting the count after a match demands eight new characters before the next one,
    // which keeps old window content from matching again.
    if (++seen < keywordLength || !std::equal(window, window + keywordLength, keyword)) continue;
    seen = 0;
    if (!source.Next(c)) return;
    if (!IsXMLWhiteSpace(c)) {
      // A longer word such as "<!ENTITYX" is no declaration. The character goes back because it
      // may be a quote or the closing bracket, which the loop must see.
      source.Undo();
      continue;
    }
    if (!ReadEntityDeclaration(source, *this, ioBudget)) return;
  }
}

bool TXMLReaderSettings::LoadDTDFrom(TTextReader& aReader) {
  aReader.SetErrorHandling(fErrorHandling);
  TXMLExpansionBudget budget;
  // Without an internal subset a "]" is ordinary text and reading runs to the end of the data.
  LoadDTD(aReader, false, nullptr, budget);
  return !aReader.ParseError();
}

bool TXMLReaderSettings::LoadDTDFromStream(TStream& aStream, const TEncoding* aDefaultEncoding) {
  TTextReader reader(16384);
  reader.InitStream(aStream, aDefaultEncoding);
  return LoadDTDFrom(reader);
}

bool TXMLReaderSettings::LoadDTDFromFile(const String& aFileName, const TEncoding* aDefaultEncoding) {
  TTextReader reader(16384);
  reader.InitFile(aFileName, aDefaultEncoding);
  return LoadDTDFrom(reader);
}

bool TXMLReaderSettings::LoadDTDFromString(const String& aString) {
  TTextReader reader(16384);
  reader.InitString(aString);
  return LoadDTDFrom(reader);
}

bool TXMLReaderSettings::LoadDTDFromString_UTF8(const std::string& aString) {
  TTextReader reader(16384);
  reader.InitString_UTF8(aString);
  return LoadDTDFrom(reader);
}

bool TXMLReaderSettings::LoadFromBuffer(const std::vector<uint8_t>& aBuffer, const TEncoding* aDefaultEncoding) {
  return LoadFromBuffer(aBuffer.data(), static_cast<int32_t>(aBuffer.size()), aDefaultEncoding);
}

bool TXMLReaderSettings::LoadFromBuffer(const void* aBuffer, int32_t aBufferLength, const TEncoding* aDefaultEncoding) {
  TTextReader reader(16384);
  reader.InitBuffer(aBuffer, aBufferLength, aDefaultEncoding);
  return LoadDTDFrom(reader);
}
