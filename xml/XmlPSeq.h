#pragma once
// TXMLSeqParser walks a large part forward through its element tree and builds only the
// element at hand (its start tag, or its whole subtree) in a small private document that
// is emptied again before the next element. Worksheets are read this way.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "XmlPDOM.h"
#include "XmlReadWrite.h"

class TXMLSeqParser {
 public:
  TXMLSeqParser();
  TXMLSeqParser(TStream& aStream, const TEncoding* aForceEncoding);
  TXMLSeqParser(const TXMLSeqParser&) = delete;
  TXMLSeqParser& operator=(const TXMLSeqParser&) = delete;

  void InitStream(TStream& aStream, const TEncoding* aForceEncoding = nullptr);
  void InitFile(const String& aFileName, const TEncoding* aForceEncoding = nullptr);
  void InitXML(const String& aXML);
  void InitXML_UTF8(const std::string& aXML);
  void InitBuffer(const std::vector<uint8_t>& aBuffer, const TEncoding* aForceEncoding = nullptr);
  void InitBuffer(const void* aBuffer, int32_t aBufferLength, const TEncoding* aForceEncoding = nullptr);

  // Told of every node that a read passes over without building or answering it: the
  // elements, attributes, comments, processing instructions, CDATA sections, entity
  // references and document types on its way (texts and ends of elements are not told,
  // since each stands beside one of these). A client that must bound the time a document
  // costs counts them; an exception from the handler ends the read.
  using TPassOverEvent = std::function<void()>;
  void SetOnPassOver(TPassOverEvent aHandler) { fOnPassOver = std::move(aHandler); }

  // Reads forward until the open-element path is aPath ("/a/b" absolute, "b" or ".." relative).
  bool GoToPath(const String& aPath);
  // Reads forward to the start of the next child element of the current element.
  bool GoToNextChildElement(String& outElementName);
  // The start tag of the next child element (or of the element just reached), with its
  // attributes and without children; outElementIsOpen tells whether content follows.
  // What one read builds is bounded (cXmlMaxReadNodes, cXmlMaxReadLength): past that the
  // read ends in the invalid-structure error, so that no single element makes the small
  // document grow without bound.
  bool ReadNextChildElementHeader(PXMLNode& outNode, bool& outElementIsOpen);
  bool SkipNextChildElementHeader(bool& outElementIsOpen);
  // The start tag, then the element's content is skipped.
  bool ReadNextChildElementHeaderClose(PXMLNode& outNode);
  bool SkipNextChildNode();
  // The next child node with its whole subtree; False at the end of the current element.
  bool ReadNextChildNode(PXMLNode& outNode);
  void ReleaseDocument() { fReader.ReleaseDocument(); }

  // A node answered by a read stays valid until the next read.
  TXMLWhiteSpaceHandling WhiteSpaceHandling() const { return fXmlDoc.WhiteSpaceHandling(); }
  void SetWhiteSpaceHandling(TXMLWhiteSpaceHandling aValue) { fXmlDoc.SetWhiteSpaceHandling(aValue); }
  TXMLReaderSettings& ReaderSettings() { return fReader.ReaderSettings(); }
  int64_t ApproxStreamPosition() const { return fReader.ApproxStreamPosition(); }
  int64_t StreamSize() const { return fReader.StreamSize(); }
  const ITextParseError& ParseError() const { return fParseError; }

 private:
  void DoInit();
  bool ReadNextChildNodeCustom(bool aOnlyHeader, PXMLNode& outNode, bool& outElementIsOpen);
  bool ReadToken() { return fReader.ReadNextToken(fReaderToken); }
  bool Stop();  // captures the tokenizer's parse error and answers False
  // The last token read is passed over.
  void PassOver() {
    if (fOnPassOver && CountsAsPassedOver(fReaderToken->TokenType)) fOnPassOver();
  }
  static bool CountsAsPassedOver(TXMLReaderTokenType aType);
  // One more node built by the read that began at fReadStart; False (and the tokenizer's
  // error) when that is more than a read may build.
  bool BuildOneMore();

  TXMLReader fReader;
  PXMLReaderToken fReaderToken = nullptr;
  std::vector<String> fTempReaderPath;
  std::vector<String> fTempNodePath;
  TXMLDocument fXmlDoc;
  ITextParseError fParseError;
  TPassOverEvent fOnPassOver;
  int64_t fReadStart = 0;  // stream position where the current read began
  int32_t fReadNodes = 0;  // nodes it has built
};
