/*
 * Pulls XML tokens one at a time out of a character reader. ReadNextToken picks a step method by
 * the first character and by whether a tag is still being read; the step fills a token and answers
 * whether it stands, is dropped or ends the read. fOpenElementTokens ties the steps together:
 * start tags push onto it, ends pop from it, and the node path, the depth limit and the matching
 * of close tags are taken from it. StrictXML decides whether a malformed tag is an error or is
 * kept as text or dropped. After a parse error ReadNextToken answers false.
 */
#include "XmlReadWrite.h"

#include <array>

#include "XmlReaderErrors.h"
#include "XmlReaderLimits.h"
#include "XmlReaderTexts.h"
#include "XmlReferences.h"
#include "XmlUtils.h"

namespace {

// Character classes of the ASCII range by table; the rest of the range asks XmlUtils.
struct TAsciiClasses {
  // Indexed by characters below 128; the inline helpers test that range before they look up.
  std::array<bool, 128> NameStart{}, Name{}, PlainText{}, LenientStop{};
  TAsciiClasses() {
    for (char16_t c = 0; c < 128; ++c) {
      NameStart[c] = IsXMLNameStartChar(c);
      Name[c] = IsXMLNameChar(c);
      // Text that needs no look: no markup, reference, line break, bracket or control code.
      PlainText[c] = (c >= 0x20 || c == u'\t') && c != u'<' && c != u'&' && c != u']' && c != u'>';
      // The test for 32 and below takes in the space and the control codes, so these end a lenient
      // name or an unquoted value.
      LenientStop[c] = c <= 32 || c == u'"' || c == u'\'' || c == u'/' || c == u'<' || c == u'=' || c == u'>' || c == u'?';
    }
  }
};
const TAsciiClasses cAscii;

inline bool IsNameStart(char16_t c) { return c < 128 ? cAscii.NameStart[c] : IsXMLNameStartChar(c); }
inline bool IsNameChar(char16_t c) { return c < 128 ? cAscii.Name[c] : IsXMLNameChar(c); }
// Above ASCII just 0xFFFE and 0xFFFF are held back. Surrogate halves pass, so a character beyond
// 0xFFFF travels as its two units.
inline bool IsPlainText(char16_t c) { return c < 128 ? cAscii.PlainText[c] : c < 0xFFFE; }
// Nothing from 128 up stops a lenient run: a no-break space (0xA0) stays in the name.
inline bool IsLenientStop(char16_t c) { return c < 128 && cAscii.LenientStop[c]; }
inline bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }
inline bool IsWhiteSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// The view points at the caller's character and must not outlive it.
std::u16string_view CharText(const char16_t& aChar) { return std::u16string_view(&aChar, 1); }

// Reads aPath up to aCount without a check of its own; the callers compare the sizes first.
bool SamePath(const TXMLReaderTokenList& aOpen, int32_t aCount, const std::vector<String>& aPath) {
  for (int32_t i = 0; i < aCount; ++i)
    if (aOpen.GetToken(i)->TokenName != aPath[static_cast<size_t>(i)]) return false;
  return true;
}

std::vector<String> SplitPath(const String& aPath) {
  std::vector<String> pieces;
  SplitString(aPath, u'/', pieces, false);
  return pieces;
}

}  // namespace

// --- TXMLReaderTokenList ---

PXMLReaderToken TXMLReaderTokenList::GetToken(int32_t aIndex) const {
  // Checked against the slots kept, not against fCount, so a slot that is no longer counted can
  // still be fetched.
  if (aIndex < 0 || static_cast<size_t>(aIndex) >= fReaderTokens.size()) throw EListError(u"List index out of range.");
  return fReaderTokens[static_cast<size_t>(aIndex)].get();
}

// Looks at the counted tokens; one from CreateNew that was not added yet gives -1.
int32_t TXMLReaderTokenList::IndexOf(const TXMLReaderToken* aToken) const {
  for (int32_t i = 0; i < fCount; ++i)
    if (fReaderTokens[static_cast<size_t>(i)].get() == aToken) return i;
  return -1;
}

// Answers the slot just past the counted ones without counting it. Until AddLast does, a further
// call gives the same token, still with its old name and value, so whoever fills it must set or
// clear both. Slots are held by pointer, so growing the vector moves no token.
PXMLReaderToken TXMLReaderTokenList::CreateNew() {
  if (static_cast<size_t>(fCount) == fReaderTokens.size()) fReaderTokens.push_back(std::make_unique<TXMLReaderToken>());
  return fReaderTokens[static_cast<size_t>(fCount)].get();
}

// --- initialisation ---

TXMLReader::TXMLReader() = default;

TXMLReader::TXMLReader(TStream& aStream, const TEncoding* aForceEncoding) { InitStream(aStream, aForceEncoding); }

// Decoding starts as UTF-8; Reset then puts a forced encoding in its place or leaves the choice to
// the declaration.
void TXMLReader::InitStream(TStream& aStream, const TEncoding* aForceEncoding) {
  fReader.InitStream(aStream, &TEncoding::UTF8());
  Reset(aForceEncoding);
}

void TXMLReader::InitFile(const String& aFileName, const TEncoding* aForceEncoding) {
  fReader.InitFile(aFileName, &TEncoding::UTF8());
  Reset(aForceEncoding);
}

void TXMLReader::InitBuffer(const std::vector<uint8_t>& aBuffer, const TEncoding* aForceEncoding) {
  fReader.InitBuffer(aBuffer, &TEncoding::UTF8());
  Reset(aForceEncoding);
}

void TXMLReader::InitBuffer(const void* aBuffer, int32_t aBufferLength, const TEncoding* aForceEncoding) {
  fReader.InitBuffer(aBuffer, aBufferLength, &TEncoding::UTF8());
  Reset(aForceEncoding);
}

// The string is decoded already, so its encoding counts as forced: a declaration that names
// another one must not cause a second decoding.
void TXMLReader::InitXML(const String& aXML) {
  fReader.InitString(aXML);
  Reset(&TEncoding::Unicode());
}

void TXMLReader::InitXML_UTF8(const std::string& aXML) {
  fReader.InitString_UTF8(aXML);
  Reset(&TEncoding::UTF8());
}

// Has to follow the Init of fReader, because it asks whether a byte order mark was found there.
void TXMLReader::Reset(const TEncoding* aForceEncoding) {
  // A byte order mark settles the encoding; the declaration is then not asked.
  fAllowSetEncodingFromFile = !fReader.BOMFound();
  fDocumentElementFound = false;
  fElementsToClose = 0;
  fLastTokenType = rtDocumentStart;
  fOpenElementTokens.Clear();
  if (fAttributeTokens) fAttributeTokens->Clear();
  fReader.SetErrorHandling(fReaderSettings.ErrorHandling());
  // Handed to both the references and the DTD of one input, so it starts anew with the next.
  fExpansion = {};
  fReaderToken = nullptr;
  // Until the encoding is settled every byte is kept, so that the text can be decoded again.
  if (fAllowSetEncodingFromFile) fReader.BlockFlushTempBuffer();
  fForceEncoding = aForceEncoding != nullptr;
  if (aForceEncoding) fReader.SetEncoding(*aForceEncoding);
}

void TXMLReader::SetEncoding(const TEncoding& aEncoding) {
  fReader.SetEncoding(aEncoding);
  // Makes ReadAttribute ignore an encoding named by the declaration.
  fForceEncoding = true;
}

// While the encoding is open the bytes read are kept, so a declaration without an end would fill
// memory. Once the encoding is settled the answer is false at once, and long element headers are
// not affected.
bool TXMLReader::DeclarationTooLong() {
  if (!fAllowSetEncodingFromFile || fReader.FilePosition() <= cXmlMaxDeclarationLength) return false;
  fReader.RaiseExceptionFmt<TXMLParseErrorInvalidStructure>(sXmlDeclarationTooLong, {cXmlMaxDeclarationLength});
  return true;
}

// From here on decoded bytes need not be kept, and the declaration can no longer switch the
// encoding.
void TXMLReader::SettleEncoding() {
  fAllowSetEncodingFromFile = false;
  fReader.UnblockFlushTempBuffer();
}

// --- node path ---

void TXMLReader::NodePathAssignTo(std::vector<String>& aNodePath) const {
  aNodePath.clear();
  for (int32_t i = 0; i < NodePathCount(); ++i) aNodePath.push_back(GetNodePath(i));
}

String TXMLReader::NodePathAsString() const {
  String path;
  for (int32_t i = 0; i < NodePathCount(); ++i) {
    if (i > 0) path.push_back(u'/');
    path += GetNodePath(i);
  }
  return path;
}

bool TXMLReader::NodePathMatch(const std::vector<String>& aNodePath) const {
  // The size test comes first: it keeps SamePath inside aNodePath.
  return aNodePath.size() == static_cast<size_t>(NodePathCount()) && SamePath(fOpenElementTokens, NodePathCount(), aNodePath);
}

bool TXMLReader::NodePathMatch(const String& aNodePath) const { return NodePathMatch(SplitPath(aNodePath)); }

// True when the open path lies one level below the reference: with a/b/c open and a/b given, 3 ==
// 2 + 1 and the first two names are compared.
bool TXMLReader::RefIsChildOfNodePath(const std::vector<String>& aRefNodePath) const {
  return static_cast<size_t>(NodePathCount()) == aRefNodePath.size() + 1 &&
         SamePath(fOpenElementTokens, static_cast<int32_t>(aRefNodePath.size()), aRefNodePath);
}

bool TXMLReader::RefIsChildOfNodePath(const String& aRefNodePath) const { return RefIsChildOfNodePath(SplitPath(aRefNodePath)); }

// The reverse case: with a/b open and a/b/c given, 3 == 2 + 1 and the two open names are compared.
bool TXMLReader::RefIsParentOfNodePath(const std::vector<String>& aRefNodePath) const {
  return aRefNodePath.size() == static_cast<size_t>(NodePathCount()) + 1 &&
         SamePath(fOpenElementTokens, NodePathCount(), aRefNodePath);
}

bool TXMLReader::RefIsParentOfNodePath(const String& aRefNodePath) const { return RefIsParentOfNodePath(SplitPath(aRefNodePath)); }

// --- tokens ---

bool TXMLReader::ReadNextToken(PXMLReaderToken& outToken) {
  // An error is final: later calls answer false without reading on.
  if (fReader.ParseError()) return false;
  // Closes still owed after a lenient close tag that named an outer element. They go out before
  // another character is read, and the open element's own token is turned into its close token.
  if (fElementsToClose > 0) {
    PXMLReaderToken token = fOpenElementTokens.GetToken(fOpenElementTokens.Count() - 1);
    token->TokenType = rtCloseElement;
    token->TokenValue.clear();
    fOpenElementTokens.DeleteLast();
    --fElementsToClose;
    fLastTokenType = rtCloseElement;
    outToken = fReaderToken = token;
    return true;
  }
  // The list is empty again once the end of the document element was answered; what follows it is
  // left unread.
  if (fReaderSettings.BreakReading() == brAfterDocumentElement && fDocumentElementFound && fOpenElementTokens.Count() == 0)
    return false;
  TStep step;
  do {
    // A dropped construct (stAgain) leaves the slot uncounted, so the next round fills the same
    // one.
    fReaderToken = fOpenElementTokens.CreateNew();
    step = ReadToken(fReaderToken);
  } while (step == stAgain);
  if (step == stStop || fReader.ParseError()) return false;
  fLastTokenType = fReaderToken->TokenType;
  // Only the declaration, which comes first, can still name the encoding.
  if (fLastTokenType != rtOpenXMLDeclaration && fLastTokenType != rtXMLDeclarationAttribute) CloseEncodingChoice();
  // Taken from fReaderToken, not from the slot above: ReadAttribute may have put a token of the
  // attribute list there.
  outToken = fReaderToken;
  return true;
}

// One character decides. It is consumed, so ReadMarkup and ReadEntityToken start behind it, while
// ReadInsideTag is handed it and ReadText reads it again.
TXMLReader::TStep TXMLReader::ReadToken(PXMLReaderToken aToken) {
  char16_t c;
  if (!fReader.ReadNextChar(c)) return ReadEndOfData();
  if (InsideElementHeader() || InsideDeclaration()) return ReadInsideTag(aToken, c);
  if (c == u'<') return ReadMarkup(aToken);
  if (c == u'&' && !fReaderSettings.ExpandEntities()) return ReadEntityToken(aToken);
  fReader.UndoRead();
  return ReadText(aToken, {});
}

TXMLReader::TStep TXMLReader::ReadEndOfData() {
  fReader.ReleaseDocument();
  // Lenient reading just stops here: elements still open get no close tokens.
  if (fReaderSettings.StrictXML() && fOpenElementTokens.Count() > 0) return Fail<TXMLParseErrorInvalidStructure>(sXmlUnclosedElementsAtEnd);
  return stStop;
}

// Serves element headers and the XML declaration alike; a slash can end just the former, a
// question mark just the latter.
TXMLReader::TStep TXMLReader::ReadInsideTag(PXMLReaderToken aToken, char16_t aChar) {
  if (DeclarationTooLong()) return stStop;
  bool header = InsideElementHeader();
  switch (aChar) {
    case u'/':
      if (header) return ReadHeaderEnd(aToken, aChar);
      fReader.UndoRead();
      return ReadText(aToken, {});
    case u'<':
      if (fReaderSettings.StrictXML()) return Fail<TXMLParseErrorInvalidCharacter>(sXmlInvalidCharInElementHeader, {u"<"});
      fReader.UndoRead();
      return ReadAttribute(aToken);
    case u'>':
      return FinishHeader(aToken, header ? rtFinishOpenElement : rtFinishXMLDeclarationClose, !header);
    case u'?':
      if (!header) return ReadHeaderEnd(aToken, aChar);
      fReader.UndoRead();
      return ReadText(aToken, {});
    default:
      break;
  }
  // White space between attributes yields no token. The ends are tested again behind it, for a tag
  // with a space before its slash.
  while (IsWhiteSpace(aChar)) {
    if (DeclarationTooLong()) return stStop;
    if (!fReader.ReadNextChar(aChar)) return ReadEndOfData();
  }
  if ((aChar == u'/' && header) || (aChar == u'?' && !header)) return ReadHeaderEnd(aToken, aChar);
  if (aChar == u'>' && header) return FinishHeader(aToken, rtFinishOpenElement, false);
  fReader.UndoRead();
  return ReadAttribute(aToken);
}

TXMLReader::TStep TXMLReader::FinishHeader(PXMLReaderToken aToken, TXMLReaderTokenType aType, bool aPop) {
  int32_t count = fOpenElementTokens.Count();
  aToken->TokenType = aType;
  // The finishing token is named after the innermost open element, so the name has to be taken
  // before the pop below.
  if (count > 0) aToken->TokenName = fOpenElementTokens.GetToken(count - 1)->TokenName; else aToken->TokenName.clear();
  aToken->TokenValue.clear();
  if (aPop) fOpenElementTokens.DeleteLast();
  return stToken;
}

TXMLReader::TStep TXMLReader::ReadHeaderEnd(PXMLReaderToken aToken, char16_t aChar) {
  char16_t next;
  bool more = fReader.ReadNextChar(next);
  if (more && next == u'>')
    return FinishHeader(aToken, InsideElementHeader() ? rtFinishOpenElementClose : rtFinishXMLDeclarationClose, true);
  if (fReaderSettings.StrictXML()) return Fail<TXMLParseErrorInvalidCharacter>(sXmlInvalidCharInElementHeader, {CharText(aChar)});
  // Just the character behind aChar goes back; the next round reads it as part of the same header.
  if (more) fReader.UndoRead();
  return stAgain;  // lenient: the character is dropped
}

// Lets a client such as TXMLSeqParser end the read with a limit of its own, reported the same way
// as the limits here.
void TXMLReader::FailStructure(std::u16string_view aReason, std::initializer_list<TVarRec> aArgs) {
  fReader.RaiseExceptionFmt<TXMLParseErrorInvalidStructure>(aReason, aArgs);
}

// aToken must be the slot CreateNew just gave, since AddLast takes no argument and counts in that
// one. The XML declaration takes up a level too until it is finished.
bool TXMLReader::PushOpenElement(PXMLReaderToken aToken) {
  if (fOpenElementTokens.Count() >= cXmlMaxDepth) {
    fReader.RaiseExceptionFmt<TXMLParseErrorInvalidStructure>(sXmlNestingTooDeep, {cXmlMaxDepth});
    return false;
  }
  fOpenElementTokens.AddLast();
  return true;
}

// Called once the text was appended; a value of exactly cXmlMaxValueLength passes.
bool TXMLReader::CheckValueLength(const String& aValue) {
  if (aValue.size() <= static_cast<size_t>(cXmlMaxValueLength)) return true;
  fReader.RaiseExceptionFmt<TXMLParseErrorInvalidStructure>(sXmlValueTooLong, {cXmlMaxValueLength});
  return false;
}

// The caller has checked aFirst. The rest is gathered from the blocks PeekChars offers, and the
// character that ends the name stays unread: with "r" consumed and "ow r=" ahead, two characters
// are added and the space is left.
bool TXMLReader::ReadName(String& aName, char16_t aFirst) {
  aName.assign(1, aFirst);
  for (;;) {
    std::u16string_view ready = fReader.PeekChars();
    size_t n = 0;
    while (n < ready.size() && IsNameChar(ready[n])) ++n;
    // Tested before the append, so aName never grows past the limit.
    if (aName.size() + n > static_cast<size_t>(cXmlMaxNameLength)) {
      fReader.RaiseExceptionFmt<TXMLParseErrorInvalidStructure>(sXmlNameTooLong, {cXmlMaxNameLength});
      return false;
    }
    aName.append(ready.data(), n);
    fReader.SkipChars(n);
    // A block used up to its last character may break off within the name, so the loop looks at
    // the next one; an empty block means the end of the data.
    if (n < ready.size() || ready.empty()) return true;
  }
}

// Adds to what aText holds already, and that counts toward the limit. Nothing is added if a stop
// comes first. The slash is a stop too, so the unquoted value a/b ends after the a.
bool TXMLReader::ReadLenientRun(String& aText, bool aName) {
  const size_t limit = static_cast<size_t>(aName ? cXmlMaxNameLength : cXmlMaxValueLength);
  for (;;) {
    std::u16string_view ready = fReader.PeekChars();
    size_t n = 0;
    while (n < ready.size() && !IsLenientStop(ready[n])) ++n;
    if (aText.size() + n > limit) {
      fReader.RaiseExceptionFmt<TXMLParseErrorInvalidStructure>(aName ? sXmlNameTooLong : sXmlValueTooLong,
                                                              {static_cast<int64_t>(limit)});
      return false;
    }
    aText.append(ready.data(), n);
    fReader.SkipChars(n);
    if (n < ready.size() || ready.empty()) return true;
  }
}

// The "&" is consumed already. For rrRaw, fReferenceName carries the text to keep.
bool TXMLReader::AppendReference(String& aText) {
  TXMLCharSource source{fReader};
  switch (ReadXMLReference(source, fReaderSettings, fExpansion, fReferenceName, fReferenceValue)) {
    case rrExpanded: aText += fReferenceValue; break;
    case rrRaw: aText += fReferenceName; break;
    case rrError: return false;
  }
  // A short reference can expand to a long value, so the length is tested on the result.
  return CheckValueLength(aText);
}

bool TXMLReader::AppendLineBreak(String& aText, char16_t aChar) {
  TXMLLineBreak lineBreak = fReaderSettings.LineBreak();
  if (lineBreak == lbDoNotProcess) {
    aText.push_back(aChar);
  } else {
    char16_t next;
    // CR LF counts as one break, so the LF is swallowed, while another character after a CR goes
    // back. If the data ends after the CR, nothing was read and nothing goes back.
    if (aChar == u'\r' && fReader.ReadNextChar(next) && next != u'\n') fReader.UndoRead();
    aText += XMLLineBreakText(lineBreak);
  }
  return CheckValueLength(aText);
}

// aPrefix is text the caller has consumed, such as a "<" that began no tag. Type and name are set
// anew because the caller may have filled them before it turned back.
TXMLReader::TStep TXMLReader::ReadText(PXMLReaderToken aToken, std::u16string_view aPrefix) {
  aToken->TokenType = rtText;
  aToken->TokenName.clear();
  String& text = aToken->TokenValue;
  text.assign(aPrefix);
  bool strict = fReaderSettings.StrictXML();
  int brackets = 0;  // "]" read in a row just before
  for (;;) {
    std::u16string_view ready = fReader.PeekChars();
    if (ready.empty()) break;
    size_t n = 0;
    while (n < ready.size() && IsPlainText(ready[n])) ++n;
    if (n > 0) {
      text.append(ready.data(), n);
      fReader.SkipChars(n);
      brackets = 0;
      if (!CheckValueLength(text)) return stStop;
      if (n == ready.size()) continue;
    }
    char16_t c;
    // Cannot fail: the block held at least one more character.
    fReader.ReadNextChar(c);
    if (c == u'<') {
      fReader.UndoRead();
      break;
    }
    if (c == u']') {
      ++brackets;
      text.push_back(c);
      continue;
    }
    // In "a]]>" the two brackets bring the count to 2 and strict reading fails at the ">". In
    // "a]b]>" the b resets the count, so the ">" is kept as text.
    if (c == u'>' && brackets >= 2 && strict) return Fail<TXMLParseErrorInvalidCharacter>(sXmlInvalidCharInText, {u"]]>"});
    brackets = 0;
    if (c == u'&') {
      if (!fReaderSettings.ExpandEntities()) {
        // Left unread, so that ReadEntityToken makes a token of its own from the reference.
        fReader.UndoRead();
        break;
      }
      if (!AppendReference(text)) return stStop;
    } else if (IsLineBreak(c)) {
      if (!AppendLineBreak(text, c)) return stStop;
    } else if (c == u'>') {
      text.push_back(c);
    } else {
      // Control codes, 0xFFFE and 0xFFFF end up here; lenient reading keeps them.
      if (strict) return Fail<TXMLParseErrorInvalidCharacter>(sXmlInvalidCharInText, {XMLCodeUnitText(c, true)});
      text.push_back(c);
    }
  }
  return stToken;
}

// Used while ExpandEntities is off: a resolved reference keeps both its name and its value, and a
// raw one becomes plain text.
TXMLReader::TStep TXMLReader::ReadEntityToken(PXMLReaderToken aToken) {
  TXMLCharSource source{fReader};
  switch (ReadXMLReference(source, fReaderSettings, fExpansion, fReferenceName, fReferenceValue)) {
    case rrExpanded:
      aToken->TokenType = rtEntityReference;
      aToken->TokenName = fReferenceName;
      aToken->TokenValue = fReferenceValue;
      return stToken;
    case rrRaw:
      aToken->TokenType = rtText;
      aToken->TokenName.clear();
      aToken->TokenValue = fReferenceName;
      return stToken;
    case rrError:
      break;
  }
  return stStop;
}

// --- markup ---

TXMLReader::TStep TXMLReader::ReadMarkup(PXMLReaderToken aToken) {
  char16_t c;
  if (!fReader.ReadNextChar(c)) return ReadMarkupMismatch(aToken, u"<");
  // The slot may still hold an older token, and ReadUntil and ReadDocType append to the value.
  aToken->TokenName.clear();
  aToken->TokenValue.clear();
  if (c == u'/') return ReadCloseTag(aToken);
  if (c == u'?') return ReadProcessingInstruction(aToken);
  if (c != u'!') return ReadElementStart(aToken, c);

  // "<!": a comment, a CDATA section or the document type declaration.
  String read = u"<!";
  // Consumes as much of aRest as matches and puts just the first differing character back. What
  // matched joins read in its original spelling; with aAnyCase, aRest has to be given in capitals.
  auto expect = [&](std::u16string_view aRest, bool aAnyCase) {
    for (char16_t wanted : aRest) {
      char16_t got;
      if (!fReader.ReadNextChar(got)) return false;
      char16_t folded = aAnyCase && got >= u'a' && got <= u'z' ? static_cast<char16_t>(got - 32) : got;
      if (folded != wanted) {
        fReader.UndoRead();
        return false;
      }
      read.push_back(got);
    }
    return true;
  };
  if (expect(u"--", false)) {
    aToken->TokenType = rtComment;
    return ReadUntil(aToken, u"-->", sXmlUnterminatedComment);
  }
  // Length 2 means that the attempt before consumed nothing. For "<!-x" it has taken one hyphen,
  // so read is "<!-", the other attempts are skipped, and lenient reading starts a text with these
  // three characters.
  if (read.size() == 2 && expect(u"[CDATA[", false)) {
    aToken->TokenType = rtCData;
    return ReadUntil(aToken, u"]]>", sXmlUnterminatedCData);
  }
  if (read.size() == 2 && expect(u"DOCTYPE", true)) {
    char16_t space;
    if (fReader.ReadNextChar(space)) {
      if (IsWhiteSpace(space)) return ReadDocType(aToken);
      fReader.UndoRead();
    }
  }
  return ReadMarkupMismatch(aToken, read);
}

TXMLReader::TStep TXMLReader::ReadMarkupMismatch(PXMLReaderToken aToken, std::u16string_view aRead) {
  if (fReaderSettings.StrictXML()) return Fail<TXMLParseErrorInvalidCharacter>(sXmlInvalidCharInText, {u"<"});
  return ReadText(aToken, aRead);  // lenient: what was read is text
}

// Gathers text up to aTerminator, which is consumed but not kept. Line breaks go in as they stand,
// whatever LineBreak() says.
TXMLReader::TStep TXMLReader::ReadUntil(PXMLReaderToken aToken, std::u16string_view aTerminator, const char16_t* aUnterminated) {
  String& text = aToken->TokenValue;
  const char16_t last = aTerminator.back();
  bool strict = fReaderSettings.StrictXML();
  for (;;) {
    std::u16string_view ready = fReader.PeekChars();
    if (ready.empty()) {
      // Lenient reading keeps every character; strict reading refuses the unfinished construct.
      if (strict) return Fail<TXMLParseErrorInvalidStructure>(aUnterminated);
      return stToken;
    }
    size_t n = 0;
    while (n < ready.size() && ready[n] != last && !IsLineBreak(ready[n]) && !IsInvalidXMLCodeUnit(ready[n])) ++n;
    text.append(ready.data(), n);
    fReader.SkipChars(n);
    if (!CheckValueLength(text)) return stStop;
    if (n == ready.size()) continue;
    char16_t c;
    fReader.ReadNextChar(c);
    if (strict && IsInvalidXMLCodeUnit(c)) return Fail<TXMLParseErrorInvalidCharacter>(sXmlInvalidCharInText, {XMLCodeUnitText(c, false)});
    text.push_back(c);
    // The terminator may be split between two blocks, so it is looked for at the end of the
    // gathered text: "a-->" is complete when its ">" arrives, and cutting three characters leaves
    // "a".
    if (c == last && text.size() >= aTerminator.size() &&
        std::u16string_view(text).substr(text.size() - aTerminator.size()) == aTerminator) {
      text.resize(text.size() - aTerminator.size());
      return stToken;
    }
  }
}

TXMLReader::TStep TXMLReader::ReadDocType(PXMLReaderToken aToken) {
  aToken->TokenType = rtDocType;
  String& text = aToken->TokenValue;
  bool strict = fReaderSettings.StrictXML();
  char16_t c;
  for (;;) {
    if (!fReader.ReadNextChar(c)) {
      if (strict) return Fail<TXMLParseErrorInvalidStructure>(sXmlUnterminatedDocType);
      return stToken;
    }
    if (c == u'>') return stToken;
    if (strict && IsInvalidXMLCodeUnit(c)) return Fail<TXMLParseErrorInvalidCharacter>(sXmlInvalidCharInText, {XMLCodeUnitText(c, false)});
    text.push_back(c);
    // LoadDTD reads the subset itself, so a ">" within its declarations does not end the document
    // type in this loop.
    if (c == u'[') {
      // The internal subset: its entities land in these settings; its text stays in the value.
      fReaderSettings.LoadDTD(fReader, true, &text, fExpansion);
      if (fReader.ParseError()) return stStop;
    }
    if (!CheckValueLength(text)) return stStop;
  }
}

TXMLReader::TStep TXMLReader::ReadCloseTag(PXMLReaderToken aToken) {
  aToken->TokenType = rtCloseElement;
  String& name = aToken->TokenName;
  char16_t c;
  bool more = fReader.ReadNextChar(c);
  if (fReaderSettings.StrictXML()) {
    if (!more || !IsNameStart(c))
      return Fail<TXMLParseErrorInvalidCharacter>(sXmlInvalidStringInText, {more ? u"</" + String(1, c) : String(u"</")});
    if (!ReadName(name, c)) return stStop;
    while ((more = fReader.ReadNextChar(c)) && IsWhiteSpace(c)) {}
    if (!more || c != u'>')
      return Fail<TXMLParseErrorInvalidCharacter>(sXmlInvalidStringInText, {u"</" + name + (more ? String(1, c) : String())});
  } else {
    // Looser than a strict name: a digit may come first. If no name character follows, "</" is
    // kept as text.
    if (!more || !IsNameChar(c)) {
      if (more) fReader.UndoRead();
      return ReadText(aToken, u"</");
    }
    name.assign(1, c);
    if (!ReadLenientRun(name, true)) return stStop;
    // Whatever stands between the name and the ">" is ignored.
    while (fReader.ReadNextChar(c) && c != u'>') {}
  }

  int32_t count = fOpenElementTokens.Count();
  if (count == 0) {
    if (fReaderSettings.StrictXML()) return Fail<TXMLParseErrorInvalidStructure>(sXmlTooManyElementsClosed);
    return stAgain;  // lenient: a close without an open element is dropped
  }
  PXMLReaderToken open = fOpenElementTokens.GetToken(count - 1);
  if (name != open->TokenName) {
    if (fReaderSettings.StrictXML()) return Fail<TXMLParseErrorInvalidStructure>(sXmlWrongElementClosed, {name, open->TokenName});
    // Looks for the element meant further out. With a, b, c open and a close tag for a, count is 3
    // and the match is at 0, so 2 closes are owed: this token closes c, and ReadNextToken then
    // answers b and a. Without a match just the innermost element is closed.
    for (int32_t i = count - 2; i >= 0; --i) {
      if (fOpenElementTokens.GetToken(i)->TokenName == name) {
        fElementsToClose = count - 1 - i;
        break;
      }
    }
    name = open->TokenName;
  }
  // Popped before the token is answered, so at a close the node path is already that of the
  // parent. GoToPath relies on this.
  fOpenElementTokens.DeleteLast();
  return stToken;
}

TXMLReader::TStep TXMLReader::ReadProcessingInstruction(PXMLReaderToken aToken) {
  String& target = aToken->TokenName;
  bool strict = fReaderSettings.StrictXML();
  char16_t c;
  bool more = fReader.ReadNextChar(c);
  if (strict) {
    if (!more || !IsNameStart(c))
      return Fail<TXMLParseErrorInvalidCharacter>(sXmlInvalidStringInText, {more ? u"<?" + String(1, c) : String(u"<?")});
    if (!ReadName(target, c)) return stStop;
    more = fReader.ReadNextChar(c);
    if (more && !IsWhiteSpace(c) && c != u'?')
      return Fail<TXMLParseErrorInvalidCharacter>(sXmlInvalidStringInText, {u"<?" + target + String(1, c)});
  } else {
    // Goes back because a lenient target may be empty, and the run has to see its first stop.
    if (more) fReader.UndoRead();
    if (!ReadLenientRun(target, true)) return stStop;
    more = fReader.ReadNextChar(c);
  }
  if (!more) {
    if (strict) return Fail<TXMLParseErrorInvalidStructure>(sXmlUnterminatedProcessingInstruction);
    aToken->TokenType = rtProcessingInstruction;
    return stToken;
  }
  // Counts ahead of the document element alone, in upper or lower case; further on the same target
  // is an ordinary processing instruction.
  if (!fDocumentElementFound && fReaderSettings.RecognizeXMLDeclaration() && LowerCaseXML(target) == u"xml") {
    aToken->TokenType = rtOpenXMLDeclaration;
    if (!IsWhiteSpace(c)) fReader.UndoRead();  // "?" (or a lenient stop) ends the declaration's header
    // Pushed like an element, so that FinishHeader can name it and pop it at its end.
    return PushOpenElement(aToken) ? stToken : stStop;
  }
  aToken->TokenType = rtProcessingInstruction;
  if (c == u'?') {
    fReader.UndoRead();  // it may begin the "?>"
  } else if (target.empty()) {
    aToken->TokenValue.push_back(c);  // lenient: the stopping character stays
  }
  return ReadUntil(aToken, u"?>", sXmlUnterminatedProcessingInstruction);
}

TXMLReader::TStep TXMLReader::ReadElementStart(PXMLReaderToken aToken, char16_t aFirst) {
  aToken->TokenType = rtOpenElement;
  String& name = aToken->TokenName;
  char16_t c;
  if (fReaderSettings.StrictXML()) {
    if (!IsNameStart(aFirst)) return Fail<TXMLParseErrorInvalidCharacter>(sXmlInvalidCharInText, {u"<"});
    if (!ReadName(name, aFirst)) return stStop;
    // White space behind the name is consumed, while a slash or ">" goes back for ReadInsideTag.
    // If the data ends here, the next read meets the end with the element still open, which strict
    // reading reports.
    if (fReader.ReadNextChar(c)) {
      if (c == u'/' || c == u'>') fReader.UndoRead();
      else if (!IsWhiteSpace(c)) return Fail<TXMLParseErrorInvalidCharacter>(sXmlNotValidElementName, {name + String(1, c)});
    }
  } else {
    // A "<" followed by a space, for one, is text in lenient reading.
    if (!IsNameChar(aFirst)) {
      fReader.UndoRead();
      return ReadText(aToken, u"<");
    }
    name.assign(1, aFirst);
    if (!ReadLenientRun(name, true)) return stStop;
    if (fReader.ReadNextChar(c) && !IsWhiteSpace(c)) fReader.UndoRead();
  }
  CloseEncodingChoice();
  // Pushed before the attributes are read, so the node path includes the element while they are
  // answered.
  if (!PushOpenElement(aToken)) return stStop;
  fDocumentElementFound = true;
  // The list holds the attributes of one start tag at a time.
  if (fAttributeTokens) fAttributeTokens->Clear();
  return stToken;
}

TXMLReader::TStep TXMLReader::ReadAttribute(PXMLReaderToken aToken) {
  // A token from the list replaces the caller's slot and is counted by AddLast below, once name
  // and value are complete.
  if (fAttributeTokens) aToken = fAttributeTokens->CreateNew();
  fReaderToken = aToken;
  bool declaration = InsideDeclaration();
  aToken->TokenType = declaration ? rtXMLDeclarationAttribute : rtAttribute;
  String& name = aToken->TokenName;
  String& value = aToken->TokenValue;
  value.clear();
  bool strict = fReaderSettings.StrictXML();
  char16_t c;
  if (!fReader.ReadNextChar(c)) return ReadEndOfData();
  if (strict) {
    if (!IsNameStart(c)) return Fail<TXMLParseErrorInvalidCharacter>(sXmlAttributeNameStart, {CharText(c)});
    if (!ReadName(name, c)) return stStop;
  } else {
    // Taken whatever it is: a stray quote or "=" would stop the run at once, and the reading would
    // not move on.
    name.assign(1, c);
    if (!ReadLenientRun(name, true)) return stStop;
  }
  bool more;
  while ((more = fReader.ReadNextChar(c)) && IsWhiteSpace(c))
    if (DeclarationTooLong()) return stStop;
  if (!more) return ReadEndOfData();
  if (c != u'=') {
    if (strict) return Fail<TXMLParseErrorInvalidCharacter>(sXmlEqualSignMustFollow, {name});
    // In a tag ending in "checked>" the name stops at the ">", which goes back to end the header;
    // the value stays empty.
    fReader.UndoRead();  // lenient: no value
  } else {
    while ((more = fReader.ReadNextChar(c)) && IsWhiteSpace(c))
      if (DeclarationTooLong()) return stStop;
    if (!more) return ReadEndOfData();
    if (c == u'"' || c == u'\'') {
      if (!ReadQuotedValue(value, c)) return stStop;
    } else if (strict) {
      return Fail<TXMLParseErrorInvalidCharacter>(sXmlAttributeValueNotQuoted, {name});
    } else {
      fReader.UndoRead();
      if (!ReadLenientRun(value, false)) return stStop;
    }
  }
  if (fAttributeTokens) fAttributeTokens->AddLast();

  // Not tried when the encoding was forced or a byte order mark settled it. An unknown name, or
  // the code page already in use, changes nothing.
  if (declaration && name == u"encoding" && !fForceEncoding && fAllowSetEncodingFromFile) {
    TEncodingPtr encoding;
    if (EncodingFromName(value, encoding) && encoding->CodePage() != fReader.Encoding()->CodePage()) {
      fReader.SetEncoding(std::move(encoding));
      CloseEncodingChoice();
      // The second pass pushes the declaration again, so the one from the first pass has to go,
      // and the state returns to the start of the document.
      fOpenElementTokens.Clear();
      if (fAttributeTokens) fAttributeTokens->Clear();
      fLastTokenType = rtDocumentStart;
      return ReadEncodingAgain();
    }
  }
  return stToken;
}

// Starts behind the opening quote; the other kind of quote is ordinary text. A quote that comes
// out of a reference does not end the value, because it is appended without being compared.
bool TXMLReader::ReadQuotedValue(String& aValue, char16_t aQuote) {
  bool strict = fReaderSettings.StrictXML();
  for (;;) {
    std::u16string_view ready = fReader.PeekChars();
    if (ready.empty()) return true;  // the element stays open: the end of the data tells
    size_t n = 0;
    while (n < ready.size() && IsPlainText(ready[n]) && ready[n] != aQuote) ++n;
    aValue.append(ready.data(), n);
    fReader.SkipChars(n);
    if (!CheckValueLength(aValue)) return false;
    if (n == ready.size()) continue;
    char16_t c;
    fReader.ReadNextChar(c);
    if (c == aQuote) return true;
    if (c == u'&') {
      if (!AppendReference(aValue)) return false;
    } else if (IsLineBreak(c)) {
      if (!AppendLineBreak(aValue, c)) return false;
    } else if (c == u']' || c == u'>') {
      // IsPlainText holds these two back for the sake of element text; in a value they are
      // allowed.
      aValue.push_back(c);
    } else {
      // A "<" lands here too, along with the control codes.
      if (strict) {
        fReader.RaiseExceptionFmt<TXMLParseErrorInvalidCharacter>(sXmlInvalidCharInAttribute, {XMLCodeUnitText(c, false)});
        return false;
      }
      aValue.push_back(c);
    }
  }
}

TXMLReader::TStep TXMLReader::ReadEncodingAgain() {
  // The text is decoded again from its start; the tokens up to the "encoding" attribute were
  // answered already and are read silently.
  PXMLReaderToken token;
  // With version and encoding declared, the opening and the version go by a second time unseen,
  // and the encoding attribute read anew is answered in place of the first. The code pages agree
  // by then, so ReadAttribute does not switch again.
  while (ReadNextToken(token)) {
    if (token->TokenType == rtXMLDeclarationAttribute && token->TokenName == u"encoding") {
      fReaderToken = token;
      return stToken;
    }
  }
  return stStop;
}
