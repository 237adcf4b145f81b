/*
 * Walks an XML input forward token by token and builds just the element asked for, in the private
 * document fXmlDoc. The Init methods hand the input to fReader and then call DoInit; after that
 * the reads share one cursor, fReaderToken, and go on from where the last one stopped. GoToPath
 * and GoToNextChildElement move the cursor, and ReadNextChildNodeCustom turns what stands there or
 * follows into a node. Reads that come to nothing leave through Stop, so false with an empty
 * ParseError means a plain end, not a failure.
 */
#include "XmlPSeq.h"

#include "XmlReaderLimits.h"
#include "XmlReaderTexts.h"
#include "XmlUtils.h"

TXMLSeqParser::TXMLSeqParser() {
  // The small document tells of every token it loads (the token is then fReaderToken),
  // so that a node read stays bounded; the ends of elements build nothing.
  fXmlDoc.SetOnProgress([this](TXMLDocument&, int32_t, int64_t, int64_t) {
    // BuildOneMore's answer is dropped: once it has set the reader's parse error, ReadNextToken
    // answers false and the load gets no more tokens.
    const TXMLReaderTokenType type = fReaderToken->TokenType;
    if (type != rtFinishOpenElement && type != rtFinishOpenElementClose && type != rtCloseElement &&
        type != rtFinishXMLDeclarationClose)
      BuildOneMore();
  });
}

TXMLSeqParser::TXMLSeqParser(TStream& aStream, const TEncoding* aForceEncoding) : TXMLSeqParser() {
  InitStream(aStream, aForceEncoding);
}

// Runs after fReader has its new input and drops the token that belonged to the old one.
// fOnPassOver is left alone, so the handler carries over to the next input.
void TXMLSeqParser::DoInit() {
  fTempReaderPath.clear();
  fTempNodePath.clear();
  fXmlDoc.Clear(true);
  fReaderToken = nullptr;
  fParseError.reset();
}

void TXMLSeqParser::InitStream(TStream& aStream, const TEncoding* aForceEncoding) {
  fReader.InitStream(aStream, aForceEncoding);
  DoInit();
}

void TXMLSeqParser::InitFile(const String& aFileName, const TEncoding* aForceEncoding) {
  fReader.InitFile(aFileName, aForceEncoding);
  DoInit();
}

void TXMLSeqParser::InitXML(const String& aXML) {
  fReader.InitXML(aXML);
  DoInit();
}

void TXMLSeqParser::InitXML_UTF8(const std::string& aXML) {
  fReader.InitXML_UTF8(aXML);
  DoInit();
}

void TXMLSeqParser::InitBuffer(const std::vector<uint8_t>& aBuffer, const TEncoding* aForceEncoding) {
  fReader.InitBuffer(aBuffer, aForceEncoding);
  DoInit();
}

void TXMLSeqParser::InitBuffer(const void* aBuffer, int32_t aBufferLength, const TEncoding* aForceEncoding) {
  fReader.InitBuffer(aBuffer, aBufferLength, aForceEncoding);
  DoInit();
}

bool TXMLSeqParser::Stop() {
  if (fReader.ParseError()) fParseError = fReader.ParseError();
  return false;
}

// The tokens of the XML declaration fall to the default too and are not told.
bool TXMLSeqParser::CountsAsPassedOver(TXMLReaderTokenType aType) {
  switch (aType) {
    case rtOpenElement:
    case rtAttribute:
    case rtComment:
    case rtProcessingInstruction:
    case rtCData:
    case rtEntityReference:
    case rtDocType:
      return true;
    default:
      return false;
  }
}

bool TXMLSeqParser::BuildOneMore() {
  // The count is raised before the test, so node number cXmlMaxReadNodes still passes and the next
  // one fails.
  if (++fReadNodes <= cXmlMaxReadNodes && fReader.ApproxStreamPosition() - fReadStart <= cXmlMaxReadLength) return true;
  fReader.FailStructure(sXmlReadTooLarge, {cXmlMaxReadNodes, cXmlMaxReadLength});
  return false;
}

bool TXMLSeqParser::GoToPath(const String& aPath) {
  fParseError.reset();
  SplitString(aPath, u'/', fTempNodePath, false);
  fReader.NodePathAssignTo(fTempReaderPath);
  ResolveRelativePath(fTempReaderPath, fTempNodePath);
  if (fReader.NodePathMatch(fTempNodePath)) return true;
  while (ReadToken()) {
    TXMLReaderTokenType type = fReaderToken->TokenType;
    // An element is on the path from its start tag and off it at its end. From /a/b the path ".."
    // resolves to /a, which first matches when b ends.
    if ((type == rtOpenElement || type == rtFinishOpenElementClose || type == rtCloseElement) && fReader.NodePathMatch(fTempNodePath))
      return true;
    PassOver();
  }
  Stop();
  fReader.ReleaseDocument();
  return false;
}

bool TXMLSeqParser::GoToNextChildElement(String& outElementName) {
  fParseError.reset();
  while (ReadToken()) {
    // The cursor now stands on this start tag, so a second call goes down into the element, not on
    // to its sibling.
    if (fReaderToken->TokenType == rtOpenElement) {
      outElementName = fReaderToken->TokenName;
      return true;
    }
    if (fReaderToken->TokenType == rtCloseElement) break;
    PassOver();
  }
  outElementName.clear();
  return Stop();
}

bool TXMLSeqParser::ReadNextChildNodeCustom(bool aOnlyHeader, PXMLNode& outNode, bool& outElementIsOpen) {
  fParseError.reset();
  outNode = nullptr;
  outElementIsOpen = false;
  fXmlDoc.Clear(false);  // pages and string records stay for the next element
  fReadStart = fReader.ApproxStreamPosition();
  fReadNodes = 0;
  PXMLNode documentNode = fXmlDoc.Node();
  PXMLNode target = documentNode;
  // True right after GoToPath or GoToNextChildElement found a start tag. After a header read the
  // cursor is at the tag's end, so the search goes on with the children.
  if (fReaderToken && fReaderToken->TokenType == rtOpenElement) {
    target = documentNode->AddChild(fReaderToken->TokenName);  // the element whose start tag was just read
  } else if (aOnlyHeader) {
    for (;;) {
      if (!ReadToken() || fReaderToken->TokenType == rtCloseElement) return Stop();
      if (fReaderToken->TokenType == rtOpenElement) break;
      PassOver();
    }
    target = documentNode->AddChild(fReaderToken->TokenName);
  }
  // This element's token was read before any load began, so the progress handler does not see it;
  // it is counted here.
  if (target != documentNode && !BuildOneMore()) return Stop();

  if (aOnlyHeader) {
    while (ReadToken()) {
      switch (fReaderToken->TokenType) {
        case rtAttribute:
          if (!BuildOneMore()) return Stop();
          target->AddAttribute(fReaderToken->TokenName, fReaderToken->TokenValue);
          break;
        case rtFinishOpenElement:
          outNode = target;
          outElementIsOpen = true;
          return true;
        case rtFinishOpenElementClose:
        case rtCloseElement:
          outNode = target;
          return true;
        default:
          break;
      }
    }
    return Stop();
  }

  TXMLReaderSettings& settings = fReader.ReaderSettings();
  TXMLBreakReading breakReading = settings.BreakReading();
  settings.SetBreakReading(brAfterDocumentElement);
  fReader.ResetDocumentElement();
  bool loaded;
  // The client shares these settings through ReaderSettings(), so the mode is put back on both
  // ways out.
  try {
    loaded = target->LoadFromReader(fReader, fReaderToken, documentNode);
  } catch (...) {
    settings.SetBreakReading(breakReading);
    throw;
  }
  settings.SetBreakReading(breakReading);
  if (!loaded || !documentNode->FirstChild()) return Stop();
  outNode = documentNode->FirstChild();
  return true;
}

bool TXMLSeqParser::ReadNextChildElementHeader(PXMLNode& outNode, bool& outElementIsOpen) {
  return ReadNextChildNodeCustom(true, outNode, outElementIsOpen);
}

bool TXMLSeqParser::SkipNextChildElementHeader(bool& outElementIsOpen) {
  PXMLNode node;
  return ReadNextChildNodeCustom(true, node, outElementIsOpen);
}

bool TXMLSeqParser::ReadNextChildElementHeaderClose(PXMLNode& outNode) {
  bool open;
  if (!ReadNextChildElementHeader(outNode, open)) return false;
  // A self-closed element has already left the path, so ".." would run to the end of its parent;
  // hence the test of open. GoToPath does not touch fXmlDoc, so outNode stays valid.
  return !open || GoToPath(u"..");
}

bool TXMLSeqParser::SkipNextChildNode() {
  PXMLNode node;
  return ReadNextChildElementHeaderClose(node);
}

bool TXMLSeqParser::ReadNextChildNode(PXMLNode& outNode) {
  bool open;
  return ReadNextChildNodeCustom(false, outNode, open);
}
