#pragma once
// TXMLReader cuts an XML text into tokens for the DOM loader and the sequential parser:
// it keeps the stack of open elements (the node path), expands references, follows the
// encoding that the XML declaration names, and reports malformed input through the text
// reader's parse errors. White space is never trimmed or dropped here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TextReadWrite.h"
#include "XmlReaderSettings.h"

enum TXMLReaderTokenType : uint8_t {
  rtDocumentStart,
  rtOpenXMLDeclaration,
  rtXMLDeclarationAttribute,
  rtFinishXMLDeclarationClose,
  rtOpenElement,
  rtAttribute,
  rtFinishOpenElement,
  rtFinishOpenElementClose,
  rtCloseElement,
  rtText,
  rtEntityReference,
  rtCData,
  rtComment,
  rtProcessingInstruction,
  rtDocType,
};

struct TXMLReaderToken {
  String TokenName;
  String TokenValue;
  TXMLReaderTokenType TokenType = rtDocumentStart;
};
using PXMLReaderToken = TXMLReaderToken*;

// Token records, pooled: the first Count are in use, the ones behind are kept for reuse,
// so records (and the capacity of their strings) survive from token to token.
class TXMLReaderTokenList {
 public:
  int32_t Count() const { return fCount; }
  void Clear() { fCount = 0; }
  void DeleteLast() { if (fCount > 0) --fCount; }
  PXMLReaderToken GetToken(int32_t aIndex) const;  // any pooled record; EListError beyond the pool
  int32_t IndexOf(const TXMLReaderToken* aToken) const;
  // The record at position Count, allocated when the pool is that short; not counted.
  PXMLReaderToken CreateNew();
  // Counts the record at position Count in.
  void AddLast() { ++fCount; }

 private:
  std::vector<std::unique_ptr<TXMLReaderToken>> fReaderTokens;
  int32_t fCount = 0;
};

class TXMLReader {
 public:
  TXMLReader();
  TXMLReader(TStream& aStream, const TEncoding* aForceEncoding);
  TXMLReader(const TXMLReader&) = delete;
  TXMLReader& operator=(const TXMLReader&) = delete;

  // aForceEncoding null: a byte-order mark, else the declaration's encoding, else UTF-8.
  // A forced encoding is kept alive by the caller.
  void InitStream(TStream& aStream, const TEncoding* aForceEncoding);
  void InitFile(const String& aFileName, const TEncoding* aForceEncoding);
  void InitBuffer(const std::vector<uint8_t>& aBuffer, const TEncoding* aForceEncoding);
  void InitBuffer(const void* aBuffer, int32_t aBufferLength, const TEncoding* aForceEncoding);
  void InitXML(const String& aXML);
  void InitXML_UTF8(const std::string& aXML);
  void ReleaseDocument() { fReader.ReleaseDocument(); }

  // The next token, valid until the next call; False at the end, after a parse error or
  // once reading is broken off.
  bool ReadNextToken(PXMLReaderToken& outToken);
  // From now on the attribute tokens of an element header go to this list (cleared at every element start).
  void SetAttributeTokens(TXMLReaderTokenList* aAttributeTokens) { fAttributeTokens = aAttributeTokens; }
  void ResetDocumentElement() { fDocumentElementFound = false; }
  // Ends the reading with the invalid-structure error, raised or kept as the error
  // handling says, like the tokenizer's own bounds: for a reader above it whose bound the
  // document exceeds.
  void FailStructure(std::u16string_view aReason, std::initializer_list<TVarRec> aArgs);

  int32_t NodePathCount() const { return fOpenElementTokens.Count(); }
  const String& GetNodePath(int32_t aIndex) const { return fOpenElementTokens.GetToken(aIndex)->TokenName; }
  void NodePathAssignTo(std::vector<String>& aNodePath) const;
  String NodePathAsString() const;
  bool NodePathMatch(const std::vector<String>& aNodePath) const;
  bool NodePathMatch(const String& aNodePath) const;  // split at "/"
  bool RefIsChildOfNodePath(const std::vector<String>& aRefNodePath) const;
  bool RefIsChildOfNodePath(const String& aRefNodePath) const;
  bool RefIsParentOfNodePath(const std::vector<String>& aRefNodePath) const;
  bool RefIsParentOfNodePath(const String& aRefNodePath) const;

  const String& URL() const { return fReader.URL(); }
  void SetURL(const String& aURL) { fReader.SetURL(aURL); }
  const TEncoding* Encoding() const { return fReader.Encoding(); }
  void SetEncoding(const TEncoding& aEncoding);  // forces it
  bool OwnsEncoding() const { return fReader.OwnsEncoding(); }
  bool ForceEncoding() const { return fForceEncoding; }
  void SetForceEncoding(bool aValue) { fForceEncoding = aValue; }
  TXMLReaderSettings& ReaderSettings() { return fReaderSettings; }
  int64_t ApproxStreamPosition() const { return fReader.ApproxStreamPosition(); }
  int64_t StreamSize() const { return fReader.StreamSize(); }
  int64_t FilePosition() const { return fReader.FilePosition(); }
  int64_t LinePosition() const { return fReader.LinePosition(); }
  int64_t Line() const { return fReader.Line(); }
  const ITextParseError& ParseError() const { return fReader.ParseError(); }

 private:
  enum TStep : uint8_t { stToken, stAgain, stStop };

  void Reset(const TEncoding* aForceEncoding);
  TStep ReadToken(PXMLReaderToken aToken);
  TStep ReadInsideTag(PXMLReaderToken aToken, char16_t aChar);
  TStep ReadMarkup(PXMLReaderToken aToken);
  TStep ReadText(PXMLReaderToken aToken, std::u16string_view aPrefix);
  TStep ReadEntityToken(PXMLReaderToken aToken);
  TStep ReadUntil(PXMLReaderToken aToken, std::u16string_view aTerminator, const char16_t* aUnterminated);
  TStep ReadDocType(PXMLReaderToken aToken);
  TStep ReadMarkupMismatch(PXMLReaderToken aToken, std::u16string_view aRead);
  TStep ReadCloseTag(PXMLReaderToken aToken);
  TStep ReadProcessingInstruction(PXMLReaderToken aToken);
  TStep ReadElementStart(PXMLReaderToken aToken, char16_t aFirst);
  TStep ReadAttribute(PXMLReaderToken aToken);
  TStep ReadHeaderEnd(PXMLReaderToken aToken, char16_t aChar);
  TStep FinishHeader(PXMLReaderToken aToken, TXMLReaderTokenType aType, bool aPop);
  TStep ReadEndOfData();
  TStep ReadEncodingAgain();

  bool ReadName(String& aName, char16_t aFirst);
  bool ReadLenientRun(String& aText, bool aName);  // up to the lenient stop set
  bool ReadQuotedValue(String& aValue, char16_t aQuote);
  bool AppendReference(String& aText);
  bool AppendLineBreak(String& aText, char16_t aChar);
  bool CheckValueLength(const String& aValue);
  bool PushOpenElement(PXMLReaderToken aToken);
  void CloseEncodingChoice() {
    if (fAllowSetEncodingFromFile) SettleEncoding();
  }
  void SettleEncoding();
  // Until the encoding is settled every byte read is held for decoding again, so the XML
  // declaration, which may still name it, is bounded; True (and the error raised) past it.
  bool DeclarationTooLong();
  bool InsideElementHeader() const { return fLastTokenType == rtOpenElement || fLastTokenType == rtAttribute; }
  bool InsideDeclaration() const { return fLastTokenType == rtOpenXMLDeclaration || fLastTokenType == rtXMLDeclarationAttribute; }
  template <class TError>
  TStep Fail(const char16_t* aReason, std::initializer_list<TVarRec> aArgs = {}) {
    fReader.RaiseExceptionFmt<TError>(aReason, aArgs);
    return stStop;
  }

  TXMLReaderSettings fReaderSettings;
  TXMLReaderTokenList* fAttributeTokens = nullptr;
  TXMLReaderTokenList fOpenElementTokens;
  TTextReader fReader{16384};
  bool fAllowSetEncodingFromFile = false;
  TXMLReaderTokenType fLastTokenType = rtDocumentStart;
  bool fDocumentElementFound = false;
  bool fForceEncoding = false;
  int32_t fElementsToClose = 0;
  PXMLReaderToken fReaderToken = nullptr;
  TXMLExpansionBudget fExpansion;
  String fReferenceName, fReferenceValue;  // scratch of the reference being read
};
