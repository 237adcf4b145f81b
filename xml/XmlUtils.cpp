/*
 * Stateless helpers for XML text: tests of single UTF-16 code units against range tables, edits on
 * strings and split paths, and lookups between encoding names, code pages and encoding objects.
 * The name tests run through InRanges, and the lookups by name go through FindName, which lowers
 * the case first. Results come back as return values or through out parameters that are
 * overwritten. Nothing is kept between calls, since the tables are constant.
 */
#include "XmlUtils.h"

#include <iterator>

namespace {

// Both ends belong to the range, so a single character has first equal to last, as the colon does.
struct TRange {
  char16_t first, last;
};

bool InRanges(char16_t aChar, const TRange* aBegin, const TRange* aEnd) {
  for (const TRange* r = aBegin; r != aEnd; ++r)
    if (aChar >= r->first && aChar <= r->last) return true;
  return false;
}

const TRange kNameStartRanges[] = {
    {u':', u':'},       {u'A', u'Z'},       {u'_', u'_'},       {u'a', u'z'},       {0xC0, 0xD6},
    {0xD8, 0xF6},       {0xF8, 0x2FF},      {0x370, 0x37D},     {0x37F, 0x1FFF},    {0x200C, 0x200D},
    {0x2070, 0x218F},   {0x2C00, 0x2FEF},   {0x3001, 0xD7FF},   {0xF900, 0xFDCF},   {0xFDF0, 0xFFFD},
};

// Characters allowed inside a name but not at its start. IsXMLNameChar tests these after the start
// ranges, so a character valid in both places belongs in kNameStartRanges alone.
const TRange kNameOnlyRanges[] = {
    {u'-', u'.'}, {u'0', u'9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040},
};

struct TEncodingName {
  uint32_t codePage;
  const char16_t* name;
};

// Searched in this order.
const TEncodingName kEncodingNames[] = {
    {65001, u"utf-8"},        {1200, u"utf-16"},        {1201, u"utf-16be"},      {1250, u"windows-1250"},
    {1251, u"windows-1251"},  {1252, u"windows-1252"},  {1253, u"windows-1253"},  {1254, u"windows-1254"},
    {1255, u"windows-1255"},  {1256, u"windows-1256"},  {1257, u"windows-1257"},  {1258, u"windows-1258"},
    {28591, u"iso-8859-1"},   {28592, u"iso-8859-2"},   {28593, u"iso-8859-3"},   {28594, u"iso-8859-4"},
    {28595, u"iso-8859-5"},   {28596, u"iso-8859-6"},   {28597, u"iso-8859-7"},   {28598, u"iso-8859-8"},
    {28599, u"iso-8859-9"},   {28603, u"iso-8859-13"},  {28605, u"iso-8859-15"},  {20866, u"koi8-r"},
    {21866, u"koi8-u"},       {437, u"ibm437"},         {850, u"ibm850"},         {852, u"ibm852"},
    {866, u"cp866"},          {874, u"windows-874"},    {932, u"shift-jis"},      {20127, u"us-ascii"},
    {65000, u"utf-7"},
};

// The key is lowered before the comparison, so a table entry with a capital letter could never be
// found. The result points into the constant table and must not be freed.
const TEncodingName* FindName(const String& aName) {
  String key = LowerCaseXML(aName);
  for (const auto& e : kEncodingNames)
    if (key == e.name) return &e;
  return nullptr;
}

}  // namespace

bool IsXMLWhiteSpace(char16_t aChar) { return aChar == 9 || aChar == 10 || aChar == 13 || aChar == 32; }

bool IsXMLChar(char16_t aChar) { return aChar == 9 || aChar == 10 || aChar == 13 || (aChar >= 0x20 && aChar <= 0xFFFD); }

bool IsXMLNameStartChar(char16_t aChar) {
  return InRanges(aChar, std::begin(kNameStartRanges), std::end(kNameStartRanges));
}

bool IsXMLNameChar(char16_t aChar) {
  return IsXMLNameStartChar(aChar) || InRanges(aChar, std::begin(kNameOnlyRanges), std::end(kNameOnlyRanges));
}

String ConvertLineBreaks(const String& aText, const String& aLineBreak) {
  String result;
  result.reserve(aText.size());
  for (size_t i = 0; i < aText.size(); ++i) {
    char16_t c = aText[i];
    if (c == u'\r') {
      // Stepping over the LF makes a CR LF pair count once: "a\r\n\nb" gets two breaks, one for
      // the pair and one for the second LF.
      if (i + 1 < aText.size() && aText[i + 1] == u'\n') ++i;
      result += aLineBreak;
    } else if (c == u'\n') {
      result += aLineBreak;
    } else {
      result.push_back(c);
    }
  }
  return result;
}

void SplitString(const String& aText, char16_t aDelimiter, std::vector<String>& outList, bool aQuotes) {
  outList.clear();
  if (aText.empty()) return;
  // Holds the quote character that is open, or 0 outside quotes. Only the same character closes
  // it, so an apostrophe between double quotes is plain text, and an unclosed quote keeps the rest
  // in one piece.
  char16_t quote = 0;
  size_t start = 0;
  for (size_t i = 0; i < aText.size(); ++i) {
    char16_t c = aText[i];
    if (aQuotes && quote == 0 && (c == u'"' || c == u'\'')) {
      quote = c;
    } else if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == aDelimiter) {
      outList.push_back(aText.substr(start, i - start));
      start = i + 1;
    }
  }
  // The text behind the last delimiter is added even when it is empty: "a|" gives "a" and "".
  outList.push_back(aText.substr(start));
}

void ResolveRelativePath(const std::vector<String>& aBasePath, std::vector<String>& ioPath) {
  std::vector<String> path = ioPath;
  // A final slash leaves an empty last step. It is dropped first, so a path of one empty step
  // counts as empty and yields the base path, not the root.
  if (!path.empty() && path.back().empty()) path.pop_back();
  if (path.empty()) {
    ioPath = aBasePath;
    return;
  }
  std::vector<String> result;
  // With the base {x, y}, the path {.., z} gives {x, z}, while {"", z} starts from nothing and
  // gives {z}.
  if (!path.front().empty()) result = aBasePath;
  for (const String& step : path) {
    if (step == u"..") {
      // A ".." at the root has nothing to drop and is ignored.
      if (!result.empty()) result.pop_back();
    } else if (step != u"." && !step.empty()) {
      result.push_back(step);
    }
  }
  ioPath = std::move(result);
}

String TrimXML(const String& aText) {
  size_t first = 0, last = aText.size();
  while (first < last && aText[first] < 33) ++first;
  while (last > first && aText[last - 1] < 33) --last;
  return aText.substr(first, last - first);
}

String LowerCaseXML(const String& aText) {
  String result = aText;
  for (char16_t& c : result)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return result;
}

// Splits at the first colon, so "a:b:c" gives "a" and "b:c". The out strings must be other objects
// than aName, which is read again after outPrefix has been written.
void SplitQualifiedName(const String& aName, String& outPrefix, String& outLocalName) {
  size_t colon = aName.find(u':');
  if (colon == String::npos) {
    outPrefix.clear();
    outLocalName = aName;
  } else {
    outPrefix = aName.substr(0, colon);
    outLocalName = aName.substr(colon + 1);
  }
}

bool HasPrefix(const String& aName, const String& aPrefix, String& outLocalName) {
  // The size test guarantees a character behind the prefix. With the prefix "xs", "xs:int" gives
  // "int", but "xsd:int" fails because "d" stands where the colon must be.
  if (aName.size() > aPrefix.size() && aName.compare(0, aPrefix.size(), aPrefix) == 0 && aName[aPrefix.size()] == u':') {
    outLocalName = aName.substr(aPrefix.size() + 1);
    return true;
  }
  outLocalName.clear();
  return false;
}

String MakeQualifiedName(const String& aPrefix, const String& aLocalName) {
  if (!aPrefix.empty() && !aLocalName.empty()) return aPrefix + u":" + aLocalName;
  // With one part empty the other is returned alone, without a colon.
  return aPrefix.empty() ? aLocalName : aPrefix;
}

bool EncodingFromName(const String& aName, TEncodingPtr& outEncoding) {
  const TEncodingName* entry = FindName(aName);
  // An unknown name resets outEncoding to null, so an encoding it held before does not survive a
  // failed lookup.
  outEncoding = entry ? EncodingFromCodePage(entry->codePage) : nullptr;
  return entry != nullptr;
}

TEncodingPtr EncodingFromCodePage(uint32_t aCodePage) {
  switch (aCodePage) {
    case 0: return TEncodingPtr(&TEncoding::ANSI());
    case 1200: return TEncodingPtr(&TEncoding::Unicode());
    case 1201: return TEncodingPtr(&TEncoding::BigEndianUnicode());
    case 65000: return TEncodingPtr(&TEncoding::UTF7());
    case 65001: return TEncodingPtr(&TEncoding::UTF8());
    default: return TEncodingPtr(TEncoding::Create(aCodePage).release());
  }
}

uint32_t CodePageFromName(const String& aName) {
  const TEncodingName* entry = FindName(aName);
  return entry ? entry->codePage : 0;
}

String CodePageName(uint32_t aCodePage) {
  for (const auto& e : kEncodingNames)
    if (e.codePage == aCodePage) return e.name;
  return String();
}
