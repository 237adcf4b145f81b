#pragma once
// The document object model: nodes are fixed-size records kept in pages of 1024 that
// never move; names and values live once in the document's string table and nodes hold
// their ids, so that names compare as integers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "HashedStrings.h"
#include "XmlNodeType.h"
#include "XmlReadWrite.h"
#include "XmlReaderSettings.h"
#include "rtl/Exception.h"

class EXMLDOMException : public Exception { using Exception::Exception; };

enum TXMLChildType : uint8_t { ctChild = 0, ctAttribute = 1 };
enum TXMLPreserveWhiteSpace : uint8_t { pwInherit = 0, pwPreserve = 1, pwDefault = 2 };
enum TXMLWhiteSpaceHandling : uint8_t { wsTrim = 0, wsPreserveAll = 1, wsPreserveInTextOnly = 2, wsAutoTag = 3 };

class TXMLDocument;
class TXMLChildNodeList;
class TXMLResNodeList;
struct TXMLNode;
using PXMLNode = TXMLNode*;
using IXMLNodeList = std::shared_ptr<TXMLResNodeList>;

struct TXMLNode {
  // --- names, values, text ---
  TXMLNodeType NodeType() const { return fNodeType; }
  const String& NodeName() const;
  String NodeValue() const;
  void SetNodeValue(const String& aValue);
  String Text() const;
  void SetText(const String& aText);
  int32_t NodeNameId() const { return fNodeNameId; }
  int32_t NodeValueId() const { return fNodeValueId; }

  // --- links ---
  PXMLNode ParentNode() const { return fParentNode; }
  PXMLNode NextSibling() const { return fNextSibling; }
  PXMLNode PreviousSibling() const { return fPreviousSibling; }
  TXMLDocument* OwnerDocument() const { return fOwnerDocument; }
  PXMLNode FirstChild() const { return fFirstCChild[ctChild]; }
  PXMLNode LastChild() const { return fLastCChild[ctChild]; }
  PXMLNode FirstAttribute() const { return fFirstCChild[ctAttribute]; }
  PXMLNode LastAttribute() const { return fLastCChild[ctAttribute]; }
  TXMLChildNodeList& ChildNodes();
  TXMLChildNodeList& AttributeNodes();
  bool PreservesWhiteSpace() const;

  // --- attributes (names compare exactly, as string ids) ---
  String GetAttribute(const String& aName) const;
  String GetAttributeDef(const String& aName, const String& aDefaultValue) const;
  bool FindAttribute(const String& aName, PXMLNode& outAttr) const;
  bool FindAttribute(const String& aName, String& outValue) const;
  bool FindAttributeById(int32_t aNameId, PXMLNode& outAttr) const;
  PXMLNode GetAttributeNode(const String& aAttrName) const;
  bool FindAttributeByValue(const String& aValue, PXMLNode& outAttr) const;
  bool FindAttributeByValue(const String& aValue, String& outName) const;
  bool FindAttributeByValueId(int32_t aValueId, PXMLNode& outAttr) const;
  bool HasAttribute(const String& aName) const;
  bool HasAttributes() const { return fFirstCChild[ctAttribute] != nullptr; }
  // Adds or replaces; null when an "xml:space" attribute was taken as the white-space flag.
  PXMLNode AddAttribute(const String& aAttrName, const String& aAttrValue);
  PXMLNode SetAttribute(const String& aName, const String& aValue);  // answers the element itself
  void SetAttributeValue(const String& aName, const String& aValue) { AddAttribute(aName, aValue); }
  bool GetNextAttribute(PXMLNode& ioAttrEnum) const;
  bool GetPreviousAttribute(PXMLNode& ioAttrEnum) const;

  // --- children ---
  bool HasChildNodes() const { return fFirstCChild[ctChild] != nullptr; }
  bool GetNextChild(PXMLNode& ioChildEnum) const;
  bool GetPreviousChild(PXMLNode& ioChildEnum) const;
  bool FindChild(const String& aName, PXMLNode& outNode) const;
  bool FindChildById(int32_t aNameId, PXMLNode& outNode) const;
  bool GetElementsByTagName(const String& aName, IXMLNodeList& outNodeList, bool aRecoursive) const;

  PXMLNode AddChild(const String& aElementName);
  PXMLNode AddText(const String& aText);  // null when the white-space rules leave no text
  PXMLNode AddCDATASection(const String& aText);
  PXMLNode AddComment(const String& aText);
  PXMLNode AddXMLDeclaration();
  PXMLNode AddDocType(const String& aDocTypeRawText);
  PXMLNode AddProcessingInstruction(const String& aTarget, const String& aContent);
  void DeleteChildren(bool aDestroyList);
  void DeleteAttributes(bool aDestroyList);

  // --- loading into this node (the document node or an element) ---
  bool LoadFromStream(TStream& aStream, const TEncoding* aForceEncoding = nullptr);
  bool LoadFromFile(const String& aFileName, const TEncoding* aForceEncoding = nullptr);
  bool LoadFromXML(const String& aXML);
  bool LoadFromXML_UTF8(const std::string& aXML);
  bool LoadFromBuffer(const std::vector<uint8_t>& aBuffer, const TEncoding* aForceEncoding = nullptr);
  bool LoadFromBuffer(const void* aBuffer, int32_t aBufferLength, const TEncoding* aForceEncoding = nullptr);
  // Loads from a tokenizer that the caller prepared. With aBreakWhenRefNodeReached the load
  // stops once the current node returns to (or leaves) that node.
  bool LoadFromReader(TXMLReader& aReader, PXMLReaderToken& outReaderToken, PXMLNode aBreakWhenRefNodeReached = nullptr);

  // --- paths ---
  bool SelectNodes(const String& aXPath, IXMLNodeList& outNodeList, int32_t aMaxNodeCount = 0);
  IXMLNodeList SelectNodes(const String& aXPath, int32_t aMaxNodeCount = 0);
  bool SelectNode(const String& aXPath, PXMLNode& outNode);
  PXMLNode SelectNode(const String& aXPath);
  PXMLNode SelectNodeDummy(const String& aXPath);  // the document's dummy element when nothing matches
  PXMLNode SelectNodeCreate(const String& aNodePath);

 private:
  friend class TXMLDocument;
  friend class TXMLChildNodeList;
  void Append(PXMLNode aNode, TXMLChildType aListType);
  bool LoadFromSource(const std::function<void(TXMLReader&)>& aInit);

  TXMLNodeType fNodeType = ntDocument;
  int32_t fNodeNameId = -1;
  int32_t fNodeValueId = -1;
  PXMLNode fParentNode = nullptr;
  PXMLNode fFirstCChild[2] = {nullptr, nullptr};
  PXMLNode fLastCChild[2] = {nullptr, nullptr};
  PXMLNode fNextSibling = nullptr;
  PXMLNode fPreviousSibling = nullptr;
  TXMLPreserveWhiteSpace fPreserveWhiteSpace = pwInherit;
  TXMLDocument* fOwnerDocument = nullptr;
};

// The indexed view of one of a node's two lists; kept per node by the document.
class TXMLChildNodeList {
 public:
  TXMLChildNodeList(PXMLNode aParent, TXMLChildType aChildType);
  int32_t Count();
  PXMLNode Get(int32_t aIndex);  // EListError "List index out of range." outside the list
  PXMLNode GetFirst() const { return fParent->fFirstCChild[fChildType]; }
  PXMLNode GetLast() const { return fParent->fLastCChild[fChildType]; }
  bool GetNext(PXMLNode& ioNode) const;
  bool GetPrevious(PXMLNode& ioNode) const;
  int32_t IndexOf(PXMLNode aNode) const;
  PXMLNode FindNode(const String& aName) const;
  bool FindNode(const String& aName, PXMLNode& outNode) const;

  class TEnumerator {
   public:
    explicit TEnumerator(PXMLNode aNode) : fCurrent(aNode) {}
    PXMLNode operator*() const { return fCurrent; }
    TEnumerator& operator++() { fCurrent = fCurrent->NextSibling(); return *this; }
    bool operator!=(const TEnumerator& aOther) const { return fCurrent != aOther.fCurrent; }
   private:
    PXMLNode fCurrent;
  };
  TEnumerator begin() const { return TEnumerator(GetFirst()); }
  TEnumerator end() const { return TEnumerator(nullptr); }

 private:
  friend class TXMLDocument;
  friend struct TXMLNode;
  void Forget() { fLastGetNodeIndex = -1; fLastGetNode = nullptr; }

  PXMLNode fParent;
  TXMLChildType fChildType;
  int32_t fLastGetNodeIndex = -1;
  PXMLNode fLastGetNode = nullptr;
  int32_t fTempCount = -1;
};

// A result of the path selector: nodes in result order.
class TXMLResNodeList {
 public:
  int32_t Count() const { return static_cast<int32_t>(fList.size()); }
  int32_t Add(PXMLNode aNode);
  PXMLNode AddNode(PXMLNode aNode) { Add(aNode); return aNode; }
  void Clear() { fList.clear(); fIteratorCurrent = -1; }
  int32_t Delete(PXMLNode aNode) { return Remove(aNode); }
  int32_t Delete(const String& aName);
  void Delete(int32_t aIndex);  // ignores an index outside the list
  PXMLNode Get(int32_t aIndex) const;  // EListError outside the list
  PXMLNode FindNode(const String& aName) const;
  int32_t IndexOf(PXMLNode aNode) const;
  int32_t IndexOf(const String& aName) const;
  int32_t IndexOf(const String& aName, PXMLNode& outNode) const;
  void Insert(int32_t aIndex, PXMLNode aNode);
  int32_t Remove(PXMLNode aNode);
  void Exchange(int32_t aIndex1, int32_t aIndex2);
  void Exchange(PXMLNode aNode1, PXMLNode aNode2) { Exchange(IndexOf(aNode1), IndexOf(aNode2)); }
  void Move(int32_t aCurIndex, int32_t aNewIndex);
  PXMLNode GetFirst() const { return fList.empty() ? nullptr : fList.front(); }
  PXMLNode GetLast() const { return fList.empty() ? nullptr : fList.back(); }
  bool GetNext(PXMLNode& ioNodeEnum);
  bool GetPrevious(PXMLNode& ioNodeEnum);
  std::vector<PXMLNode>::const_iterator begin() const { return fList.begin(); }
  std::vector<PXMLNode>::const_iterator end() const { return fList.end(); }

 private:
  std::vector<PXMLNode> fList;
  int32_t fIteratorCurrent = -1;
};

// A name index over the attributes of the one element that has very many of them.
class TXMLAttributeIndex {
 public:
  PXMLNode ParentElement() const { return fParentElement; }
  void Clear() {
    fParentElement = nullptr;
    while (!fIndex.empty()) fIndex.erase(fIndex.begin());  // in proportion to the entries, not the buckets
  }
  void Cover(PXMLNode aElement);
  void Added(PXMLNode aAttribute) { fIndex[aAttribute->NodeNameId()] = aAttribute; }
  PXMLNode Find(int32_t aNameId) const {
    auto found = fIndex.find(aNameId);
    return found == fIndex.end() ? nullptr : found->second;
  }

 private:
  PXMLNode fParentElement = nullptr;
  std::unordered_map<int32_t, PXMLNode> fIndex;
};

class TXMLDocument {
 public:
  using TProgress = std::function<void(TXMLDocument& aDocument, int32_t aState, int64_t aSize, int64_t aPosition)>;

  // With aAddXMLDeclaration a declaration (version, encoding, standalone); with a root name a root element.
  explicit TXMLDocument(const String& aRootNodeName = String(), bool aAddXMLDeclaration = false);
  ~TXMLDocument();
  TXMLDocument(const TXMLDocument&) = delete;
  TXMLDocument& operator=(const TXMLDocument&) = delete;

  // Empties the document; a partial clear keeps node pages and string records for reuse.
  void Clear(bool aFullClear = true);
  bool LoadFromStream(TStream& aStream, const TEncoding* aForceEncoding = nullptr);
  bool LoadFromFile(const String& aFileName, const TEncoding* aForceEncoding = nullptr);
  bool LoadFromXML(const String& aXML);
  bool LoadFromXML_UTF8(const std::string& aXML);
  bool LoadFromBuffer(const std::vector<uint8_t>& aBuffer, const TEncoding* aForceEncoding = nullptr);
  bool LoadFromBuffer(const void* aBuffer, int32_t aBufferLength, const TEncoding* aForceEncoding = nullptr);
  bool LoadFromReader(TXMLReader& aReader, PXMLReaderToken& outReaderToken);

  int32_t IndexOfString(const String& aString) const { return fDictionary.IndexOf(aString); }
  const String& GetString(int32_t aStringId) const;
  PXMLNode GetNodeById(uint32_t aNodeId) const;
  uint32_t GetNodeId(const TXMLNode* aNode) const;

  PXMLNode AddChild(const String& aElementName) { return Node()->AddChild(aElementName); }
  PXMLNode CreateElement(const String& aName) { return NewNode(ntElement, aName, String()); }
  PXMLNode CreateAttribute(const String& aName, const String& aValue = String()) { return NewNode(ntAttribute, aName, aValue); }
  PXMLNode CreateTextNode(const String& aText) { return NewNode(ntText, String(), aText); }
  PXMLNode CreateCDATASection(const String& aText) { return NewNode(ntCData, String(), aText); }
  PXMLNode CreateComment(const String& aText) { return NewNode(ntComment, String(), aText); }
  PXMLNode CreateDocType(const String& aRawText) { return NewNode(ntDocType, String(), aRawText); }
  PXMLNode CreateProcessingInstruction(const String& aTarget, const String& aContent) {
    return NewNode(ntProcessingInstruction, aTarget, aContent);
  }
  PXMLNode CreateXMLDeclaration() { return NewNode(ntXMLDeclaration, u"xml", String()); }
  // EXMLDOMException when the reader settings know no entity of that name.
  PXMLNode CreateEntityReference(const String& aName);

  PXMLNode Node() const { return fBlankDocumentNode; }
  PXMLNode DocumentElement() const;
  void SetDocumentElement(PXMLNode aNode);
  TXMLWhiteSpaceHandling WhiteSpaceHandling() const { return fWhiteSpaceHandling; }
  void SetWhiteSpaceHandling(TXMLWhiteSpaceHandling aValue) { fWhiteSpaceHandling = aValue; }
  TXMLReaderSettings& ReaderSettings() { return fReaderSettings; }
  const ITextParseError& ParseError() const { return fParseError; }
  const String& URL() const { return fURL; }
  uint32_t AbsoluteNodeCount() const;
  const TProgress& OnProgress() const { return fOnProgress; }
  void SetOnProgress(TProgress aProgress) { fOnProgress = std::move(aProgress); }
  String Version() const { return DeclarationAttribute(u"version"); }
  void SetVersion(const String& aValue) { SetDeclarationAttribute(u"version", aValue); }
  String Encoding() const { return DeclarationAttribute(u"encoding"); }
  void SetEncoding(const String& aValue) { SetDeclarationAttribute(u"encoding", aValue); }
  String StandAlone() const { return DeclarationAttribute(u"standalone"); }
  void SetStandAlone(const String& aValue) { SetDeclarationAttribute(u"standalone", aValue); }
  uint32_t CodePage() const;
  void SetCodePage(uint32_t aCodePage);

  // The shared empty element and result list that stand in for what a lookup did not find.
  PXMLNode DummyNode();
  const IXMLNodeList& DummyNodeList();

 private:
  friend struct TXMLNode;
  friend class TXMLChildNodeList;

  PXMLNode NewNode(TXMLNodeType aType, int32_t aNameId, int32_t aValueId);
  PXMLNode NewNode(TXMLNodeType aType, const String& aName, const String& aValue);
  int32_t AddString(const String& aString) {
    // The document node's name is the empty string: its id needs no hashing.
    return aString.empty() && fBlankDocumentNode ? fBlankDocumentNode->fNodeNameId : fDictionary.Add(aString);
  }
  void FreeNode(PXMLNode aNode);
  void ClearData(bool aFullClear);
  TXMLChildNodeList& CachedList(PXMLNode aNode, TXMLChildType aType);
  TXMLChildNodeList* FindCachedList(PXMLNode aNode, TXMLChildType aType) const;
  void DropCachedLists(PXMLNode aNode);
  void Unlink(PXMLNode aNode);
  void ListEmptied(PXMLNode aParent, TXMLChildType aType, bool aDestroyList);
  PXMLNode Declaration() const;
  String DeclarationAttribute(const String& aName) const;
  void SetDeclarationAttribute(const String& aName, const String& aValue);
  bool LoadInto(PXMLNode aTarget, TXMLReader& aReader, PXMLReaderToken& outReaderToken, PXMLNode aRefNode);
  PXMLNode AddTextNode(PXMLNode aParent, const String& aText, TXMLNodeType aType);

  bool fLoading = false;
  String fURL;
  mutable THashedStrings fDictionary;
  // Pages of cPageSize records as raw storage: a record is made when it is first handed
  // out, so a document that holds a few nodes costs no page of initialised records.
  struct TFreePage {
    void operator()(TXMLNode* aPage) const;
  };
  std::vector<std::unique_ptr<TXMLNode, TFreePage>> fNodes;
  std::vector<PXMLNode> fFreeNodes;
  std::unordered_map<PXMLNode, std::unique_ptr<TXMLChildNodeList>> fTempChildNodes[2];
  TXMLAttributeIndex fTempAttributeIndex;
  uint32_t fNextNodeId = 0;
  uint32_t fNodesLength = 0;
  PXMLNode fBlankDocumentNode = nullptr;
  PXMLNode fDummyNode = nullptr;
  IXMLNodeList fDummyNodeList;
  TXMLWhiteSpaceHandling fWhiteSpaceHandling = wsPreserveInTextOnly;
  TXMLReaderSettings fReaderSettings;
  TProgress fOnProgress;
  ITextParseError fParseError;
};

using IXMLDocument = std::shared_ptr<TXMLDocument>;

// A new document held by the interface pointer alone.
void CreateXMLDocument(IXMLDocument& outDocument, const String& aRootNodeName = String(), bool aAddXMLDeclaration = false);
