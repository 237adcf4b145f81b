// The document: node storage in pages, the string table, lifetime, loading from the
// tokenizer and the text and attribute rules that loading and the add operations share.
#include "XmlPDOM.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>

#include "WideSupp.h"
#include "XmlReaderTexts.h"
#include "XmlUtils.h"

namespace {

// Node ids are built on this size: id 1030 is slot 6 of page 1. NewNode, GetNodeId and TFreePage
// must all use the same count.
constexpr uint32_t cPageSize = 1024;

// Records are only ever overwritten and never destroyed one by one.
static_assert(std::is_trivially_destructible_v<TXMLNode>);

// Empties a map in proportion to its entries, not to the buckets it once grew to.
template <class TMap>
void EmptyMap(TMap& aMap) {
  while (!aMap.empty()) aMap.erase(aMap.begin());
}

// Empty text also answers true, so AddTextNode drops it under wsPreserveInTextOnly.
bool IsWhiteSpaceOnly(const String& aText) {
  for (char16_t c : aText)
    if (!IsXMLWhiteSpace(c)) return false;
  return true;
}

// TrimXML would change the text (most texts it leaves as they are, so they need no copy).
bool NeedsTrim(const String& aText) { return !aText.empty() && (aText.front() < 33 || aText.back() < 33); }

// Leading or trailing white space, or two white-space characters in a row (CR LF counting as one).
bool NeedsPreservedWhiteSpace(const String& aText) {
  if (aText.empty()) return false;
  if (IsXMLWhiteSpace(aText.front()) || IsXMLWhiteSpace(aText.back())) return true;
  // Each character is compared with the one before it: a single CR LF between two letters does not
  // count, but two spaces or LF LF do.
  for (size_t i = 1; i < aText.size(); ++i)
    if (IsXMLWhiteSpace(aText[i]) && IsXMLWhiteSpace(aText[i - 1]) && !(aText[i - 1] == u'\r' && aText[i] == u'\n')) return true;
  return false;
}

}  // namespace

void CreateXMLDocument(IXMLDocument& outDocument, const String& aRootNodeName, bool aAddXMLDeclaration) {
  outDocument = std::make_shared<TXMLDocument>(aRootNodeName, aAddXMLDeclaration);
}

TXMLDocument::TXMLDocument(const String& aRootNodeName, bool aAddXMLDeclaration) {
  // The document node must exist before anything is added, since Node() returns it and AddString
  // takes the id of the empty string from it.
  Clear(true);
  if (aAddXMLDeclaration) {
    PXMLNode declaration = Node()->AddXMLDeclaration();
    declaration->AddAttribute(u"version", u"1.0");
    declaration->AddAttribute(u"encoding", u"utf-8");
    declaration->AddAttribute(u"standalone", u"yes");
  }
  if (!aRootNodeName.empty()) AddChild(aRootNodeName);
}

// ClearData suffices here; Clear would go on to build a new document node.
TXMLDocument::~TXMLDocument() { ClearData(true); }

// --- storage ---

void TXMLDocument::TFreePage::operator()(TXMLNode* aPage) const {
  // Gives back the raw storage without running destructors, which the trivially destructible
  // record allows. The count must equal the one passed to allocate.
  std::allocator<TXMLNode>().deallocate(aPage, cPageSize);
}

// Takes a freed record first, then the next unused slot, and adds a page only when all slots have
// been handed out. After a partial clear fNextNodeId is 0 while fNodesLength still counts the kept
// pages, so those are filled again before a new one is allocated. The new node is not linked to
// any parent.
PXMLNode TXMLDocument::NewNode(TXMLNodeType aType, int32_t aNameId, int32_t aValueId) {
  PXMLNode slot;
  if (!fFreeNodes.empty()) {
    slot = fFreeNodes.back();
    fFreeNodes.pop_back();
  } else {
    if (fNextNodeId == fNodesLength) {
      fNodes.emplace_back(std::allocator<TXMLNode>().allocate(cPageSize));
      fNodesLength += cPageSize;
    }
    slot = fNodes[fNextNodeId / cPageSize].get() + fNextNodeId % cPageSize;
    ++fNextNodeId;
  }
  // The slot is either raw storage or a used record, possibly with stale links after a partial
  // clear, so the whole record is constructed afresh.
  PXMLNode node = ::new (static_cast<void*>(slot)) TXMLNode();
  node->fNodeType = aType;
  node->fNodeNameId = aNameId;
  node->fNodeValueId = aValueId;
  node->fOwnerDocument = this;
  return node;
}

PXMLNode TXMLDocument::NewNode(TXMLNodeType aType, const String& aName, const String& aValue) {
  // Both strings have their ids before a slot is taken, so a failure in the string table uses up
  // no node.
  int32_t valueId = AddString(aValue);
  return NewNode(aType, AddString(aName), valueId);
}

// Returns a node with all its children and attributes to the free list. The links of its parent
// and siblings are not adjusted, so a node that sits in a list must go through Unlink first.
void TXMLDocument::FreeNode(PXMLNode aNode) {
  // An explicit stack: freeing never recurses in proportion to the tree's depth.
  std::vector<PXMLNode> pending{aNode};
  while (!pending.empty()) {
    PXMLNode node = pending.back();
    pending.pop_back();
    for (int list = ctChild; list <= ctAttribute; ++list)
      for (PXMLNode child = node->fFirstCChild[list]; child; child = child->fNextSibling) pending.push_back(child);
    // Cached lists and the attribute index are keyed by the node's address, which NewNode will
    // hand out again. An entry left behind would describe the next node at that address.
    DropCachedLists(node);
    if (fTempAttributeIndex.ParentElement() == node) fTempAttributeIndex.Clear();
    TXMLDocument* owner = node->fOwnerDocument;
    *node = TXMLNode();
    node->fOwnerDocument = owner;
    fFreeNodes.push_back(node);
  }
}

PXMLNode TXMLDocument::GetNodeById(uint32_t aNodeId) const {
  if (aNodeId / cPageSize >= fNodes.size()) throw EListError(u"Argument out of range");
  return fNodes[aNodeId / cPageSize].get() + aNodeId % cPageSize;
}

uint32_t TXMLDocument::GetNodeId(const TXMLNode* aNode) const {
  // The built-in < gives no dependable order for pointers into different arrays, while std::less
  // does. The search takes time in proportion to the number of pages.
  std::less<const TXMLNode*> before;
  for (size_t page = 0; page < fNodes.size(); ++page) {
    const TXMLNode* first = fNodes[page].get();
    if (!before(aNode, first) && before(aNode, first + cPageSize))
      return static_cast<uint32_t>(page * cPageSize + static_cast<size_t>(aNode - first));
  }
  throw EXMLDOMException(u"Node not found.");
}

const String& TXMLDocument::GetString(int32_t aStringId) const {
  // Static because a reference is returned. Negative ids occur in records that were just reset,
  // whose name and value ids are -1.
  static const String empty;
  return aStringId < 0 ? empty : fDictionary.Get(aStringId);
}

uint32_t TXMLDocument::AbsoluteNodeCount() const {
  // Detached nodes and the dummy element count too; freed records and the document node do not.
  // With 5 slots handed out and 1 freed, the answer is 3.
  return fNextNodeId - static_cast<uint32_t>(fFreeNodes.size()) - (fBlankDocumentNode ? 1 : 0);
}

// --- lifetime ---

void TXMLDocument::Clear(bool aFullClear) {
  ClearData(aFullClear);
  // Added directly because ClearData has just reset the document node; from here on AddString
  // answers the empty string with this id.
  const int32_t empty = fDictionary.Add(String());  // the document node's name and value
  fBlankDocumentNode = NewNode(ntDocument, empty, empty);
}

void TXMLDocument::ClearData(bool aFullClear) {
  fDictionary.Clear(aFullClear);  // a partial clear costs what the strings in use cost
  fFreeNodes.clear();
  // Slots are handed out again from the first one, so node pointers from before a partial clear
  // will come to refer to other nodes, and after a full clear their memory is gone.
  fNextNodeId = 0;
  if (aFullClear) {
    fNodes.clear();
    fNodesLength = 0;
  }
  fBlankDocumentNode = nullptr;
  // The dummy element lives in an ordinary slot that is about to be reused, so it has to be made
  // again on demand.
  fDummyNode = nullptr;
  for (auto& lists : fTempChildNodes) EmptyMap(lists);
  fTempAttributeIndex.Clear();
}

PXMLNode TXMLDocument::DummyNode() {
  if (!fDummyNode) {
    fDummyNode = NewNode(ntElement, String(), String());
    // Only the upward link is set: from the dummy one can walk to the document node, but it is in
    // no child list and so does not show up among the document's children.
    fDummyNode->fParentNode = fBlankDocumentNode;
  }
  return fDummyNode;
}

const IXMLNodeList& TXMLDocument::DummyNodeList() {
  // Each request empties the one shared list, so whatever a previous caller put into it is lost.
  if (fDummyNodeList) fDummyNodeList->Clear();
  else fDummyNodeList = std::make_shared<TXMLResNodeList>();
  return fDummyNodeList;
}

// --- cached child lists ---

TXMLChildNodeList* TXMLDocument::FindCachedList(PXMLNode aNode, TXMLChildType aType) const {
  const auto& lists = fTempChildNodes[aType];
  // Spares the hashing while no list of this kind is cached, which matters because linking and
  // unlinking ask here each time.
  if (lists.empty()) return nullptr;
  auto found = lists.find(aNode);
  return found == lists.end() ? nullptr : found->second.get();
}

TXMLChildNodeList& TXMLDocument::CachedList(PXMLNode aNode, TXMLChildType aType) {
  if (TXMLChildNodeList* list = FindCachedList(aNode, aType)) return *list;
  auto& slot = fTempChildNodes[aType][aNode];
  // The list is held by pointer, so a reference to it stays valid when the map grows and rehashes.
  slot = std::make_unique<TXMLChildNodeList>(aNode, aType);
  return *slot;
}

void TXMLDocument::DropCachedLists(PXMLNode aNode) {
  for (auto& lists : fTempChildNodes)
    if (!lists.empty()) lists.erase(aNode);
}

// Brings the caches in line after a node's list has been emptied. With aDestroyList the cached
// list object is destroyed and references to it become invalid; otherwise it stays usable with a
// count of 0.
void TXMLDocument::ListEmptied(PXMLNode aParent, TXMLChildType aType, bool aDestroyList) {
  if (aDestroyList) {
    if (!fTempChildNodes[aType].empty()) fTempChildNodes[aType].erase(aParent);
  } else if (TXMLChildNodeList* list = FindCachedList(aParent, aType)) {
    list->fTempCount = 0;
    list->Forget();
  }
  if (aType == ctAttribute && fTempAttributeIndex.ParentElement() == aParent) fTempAttributeIndex.Clear();
}

// --- linking ---

void TXMLNode::Append(PXMLNode aNode, TXMLChildType aListType) {
  // aNode must not be in a list at this point, because its parent and sibling links are
  // overwritten. A cached count is raised only if it is known (not negative). The remembered
  // position may stay, since adding at the end shifts no index.
  TXMLDocument& document = *fOwnerDocument;
  if (TXMLChildNodeList* list = document.FindCachedList(this, aListType))
    if (list->fTempCount >= 0) ++list->fTempCount;
  if (aListType == ctAttribute && document.fTempAttributeIndex.ParentElement() == this) document.fTempAttributeIndex.Added(aNode);
  aNode->fParentNode = this;
  aNode->fNextSibling = nullptr;
  aNode->fPreviousSibling = fLastCChild[aListType];
  if (fLastCChild[aListType]) fLastCChild[aListType]->fNextSibling = aNode;
  else fFirstCChild[aListType] = aNode;
  fLastCChild[aListType] = aNode;
}

// Takes a node out of its parent's list and leaves its own children attached; a node without a
// parent is left as it is. The node is not freed, so the caller either links it again or passes it
// to FreeNode.
void TXMLDocument::Unlink(PXMLNode aNode) {
  PXMLNode parent = aNode->fParentNode;
  if (!parent) return;
  TXMLChildType type = aNode->fNodeType == ntAttribute ? ctAttribute : ctChild;
  if (aNode->fPreviousSibling) aNode->fPreviousSibling->fNextSibling = aNode->fNextSibling;
  else if (parent->fFirstCChild[type] == aNode) parent->fFirstCChild[type] = aNode->fNextSibling;
  if (aNode->fNextSibling) aNode->fNextSibling->fPreviousSibling = aNode->fPreviousSibling;
  else if (parent->fLastCChild[type] == aNode) parent->fLastCChild[type] = aNode->fPreviousSibling;
  if (TXMLChildNodeList* list = FindCachedList(parent, type)) {
    if (list->fTempCount > 0) --list->fTempCount;
    // Nodes after the removed one move down by one index, and the remembered node may be the
    // removed one itself.
    list->Forget();
  }
  if (type == ctAttribute && fTempAttributeIndex.ParentElement() == parent) fTempAttributeIndex.Clear();
  aNode->fParentNode = aNode->fNextSibling = aNode->fPreviousSibling = nullptr;
}

// --- the attribute and text rules ---

PXMLNode TXMLNode::AddAttribute(const String& aAttrName, const String& aAttrValue) {
  TXMLDocument& document = *fOwnerDocument;
  // The length test comes first so that ordinary attribute names are not lower-cased; "xml:space"
  // has 9 characters. Under the other white-space modes it is stored like any attribute.
  if (document.fWhiteSpaceHandling == wsAutoTag && aAttrName.size() == 9 && LowerCaseXML(aAttrName) == u"xml:space") {
    // The first letter decides: "preserve" and "P" give pwPreserve, while "default" and an empty
    // value give pwDefault.
    bool preserve = !aAttrValue.empty() && (aAttrValue[0] == u'p' || aAttrValue[0] == u'P');
    fPreserveWhiteSpace = preserve ? pwPreserve : pwDefault;
    return nullptr;
  }
  int32_t valueId = document.AddString(aAttrValue);
  int32_t nameId = document.AddString(aAttrName);
  PXMLNode attribute;
  // An existing attribute keeps its node and its place and gets the new value id. Its name id is
  // unchanged, so the attribute index needs no update.
  if (FindAttributeById(nameId, attribute)) {
    attribute->fNodeValueId = valueId;
    return attribute;
  }
  attribute = document.NewNode(ntAttribute, nameId, valueId);
  Append(attribute, ctAttribute);
  return attribute;
}

PXMLNode TXMLDocument::AddTextNode(PXMLNode aParent, const String& aText, TXMLNodeType aType) {
  // Points at the caller's text or at the trimmed copy, so a string is built only when trimming
  // would change something.
  const String* text = &aText;
  String trimmed;
  switch (fWhiteSpaceHandling) {
    case wsTrim:
      if (NeedsTrim(aText)) {
        trimmed = TrimXML(aText);
        text = &trimmed;
      }
      break;
    case wsPreserveAll:
      break;
    case wsPreserveInTextOnly:
      // Text with any other character is kept whole, including the white space at its ends.
      if (IsWhiteSpaceOnly(aText)) return nullptr;
      break;
    case wsAutoTag:
      if (fLoading) {
        // While loading, the flag comes from the source: the parent's setting decides whether
        // white space at the ends survives.
        if (NeedsTrim(aText) && !aParent->PreservesWhiteSpace()) {
          trimmed = TrimXML(aText);
          text = &trimmed;
        }
      } else if (NeedsPreservedWhiteSpace(aText) && !aParent->PreservesWhiteSpace()) {
        // Outside a load it works the other way round: the text is kept as given and the parent is
        // marked as preserving, unless that already holds for it.
        aParent->fPreserveWhiteSpace = pwPreserve;
      }
      break;
  }
  if (text->empty()) return nullptr;
  PXMLNode node = NewNode(aType, String(), *text);
  aParent->Append(node, ctChild);
  return node;
}

// --- document properties ---

PXMLNode TXMLDocument::DocumentElement() const {
  // Comments, the declaration and other kinds of node are passed over; with several elements the
  // first one wins.
  for (PXMLNode child = fBlankDocumentNode->fFirstCChild[ctChild]; child; child = child->fNextSibling)
    if (child->fNodeType == ntElement) return child;
  return nullptr;
}

void TXMLDocument::SetDocumentElement(PXMLNode aNode) {
  if (!aNode || aNode->fOwnerDocument != this) throw EXMLDOMException(u"You can't insert a node from a different XML document.");
  // Must come before the loop: aNode may be the present root or lie inside it, and would otherwise
  // be freed with it.
  Unlink(aNode);
  for (PXMLNode child = fBlankDocumentNode->fFirstCChild[ctChild]; child;) {
    // Read beforehand, because Unlink clears the sibling links and FreeNode resets the record.
    PXMLNode next = child->fNextSibling;
    if (child->fNodeType == ntElement) {
      Unlink(child);
      FreeNode(child);
    }
    child = next;
  }
  fBlankDocumentNode->Append(aNode, ctChild);
}

PXMLNode TXMLDocument::Declaration() const {
  for (PXMLNode child = fBlankDocumentNode->fFirstCChild[ctChild]; child; child = child->fNextSibling)
    if (child->fNodeType == ntXMLDeclaration) return child;
  return nullptr;
}

String TXMLDocument::DeclarationAttribute(const String& aName) const {
  PXMLNode declaration = Declaration();
  return declaration ? declaration->GetAttribute(aName) : String();
}

void TXMLDocument::SetDeclarationAttribute(const String& aName, const String& aValue) {
  PXMLNode declaration = Declaration();
  if (!declaration) {
    declaration = CreateXMLDeclaration();
    PXMLNode first = fBlankDocumentNode->fFirstCChild[ctChild];
    fBlankDocumentNode->Append(declaration, ctChild);
    if (first) {  // move it in front of the first child
      // Unlink restores the old last child as the end of the list, so only the front has to be
      // linked by hand. A known cached count of 2 goes to 3 in Append, back to 2 here and to 3
      // again below. The remembered position is dropped because every index moves up by one.
      Unlink(declaration);
      declaration->fParentNode = fBlankDocumentNode;
      declaration->fNextSibling = first;
      first->fPreviousSibling = declaration;
      fBlankDocumentNode->fFirstCChild[ctChild] = declaration;
      if (TXMLChildNodeList* list = FindCachedList(fBlankDocumentNode, ctChild)) {
        if (list->fTempCount >= 0) ++list->fTempCount;
        list->Forget();
      }
    }
  }
  declaration->AddAttribute(aName, aValue);
}

uint32_t TXMLDocument::CodePage() const {
  String encoding = Encoding();
  // Both a missing encoding and a name that yields 0 end up as 65001, which is UTF-8.
  uint32_t codePage = encoding.empty() ? 0 : CodePageFromName(encoding);
  return codePage == 0 ? 65001 : codePage;
}

void TXMLDocument::SetCodePage(uint32_t aCodePage) { SetEncoding(CodePageName(aCodePage)); }

PXMLNode TXMLDocument::CreateEntityReference(const String& aName) {
  String value;
  // The node stores the entity's name together with the value found now, so later changes to the
  // entity list do not reach it. It is returned unlinked.
  if (!fReaderSettings.EntityList().Find(aName, value)) throw EXMLDOMException(Format(sXmlEntityNameNotFound, {aName}));
  return NewNode(ntEntityReference, aName, value);
}

// --- loading ---

bool TXMLDocument::LoadInto(PXMLNode aTarget, TXMLReader& aReader, PXMLReaderToken& outReaderToken, PXMLNode aRefNode) {
  // The old error is forgotten even if the node type is then refused. The type check precedes
  // DeleteChildren, so a refused node keeps its content.
  fParseError.reset();
  if (aTarget->fNodeType != ntDocument && aTarget->fNodeType != ntElement)
    throw EXMLDOMException(u"Node must be a DOMDocument or an element.");
  aTarget->DeleteChildren(true);
  // Resets the state on every way out, exceptions included. If fLoading stayed set, AddTextNode
  // would treat later added texts by the loading rule.
  struct TLoadingScope {
    TXMLDocument& Document;
    ~TLoadingScope() {
      Document.fLoading = false;
      Document.fURL.clear();
    }
  } scope{*this};
  fLoading = true;

  PXMLNode current = aTarget;
  PXMLReaderToken token;
  while (current && aReader.ReadNextToken(token)) {
    // Handed out at each step, so after a stop or an error the caller holds the last token that
    // was read.
    outReaderToken = token;
    switch (token->TokenType) {
      case rtOpenXMLDeclaration: {
        PXMLNode declaration = NewNode(ntXMLDeclaration, token->TokenName, String());
        current->Append(declaration, ctChild);
        current = declaration;
        break;
      }
      case rtXMLDeclarationAttribute:
      case rtAttribute:
        current->AddAttribute(token->TokenName, token->TokenValue);
        break;
      case rtFinishXMLDeclarationClose:
      case rtFinishOpenElementClose:
      case rtCloseElement:
        // Going up from the document node gives null, which ends the loop. Without aRefNode the
        // load may also climb above aTarget and continue in its parent.
        current = current->fParentNode;
        break;
      case rtOpenElement: {
        PXMLNode element = NewNode(ntElement, token->TokenName, String());
        current->Append(element, ctChild);
        current = element;
        break;
      }
      case rtText:
        if (!AddTextNode(current, token->TokenValue, ntText)) continue;  // nothing added: no stop test, no progress
        break;
      case rtEntityReference:
        current->Append(NewNode(ntEntityReference, token->TokenName, token->TokenValue), ctChild);
        break;
      case rtCData:
        current->Append(NewNode(ntCData, String(), token->TokenValue), ctChild);
        break;
      case rtComment:
        current->Append(NewNode(ntComment, String(), token->TokenValue), ctChild);
        break;
      case rtProcessingInstruction:
        current->Append(NewNode(ntProcessingInstruction, token->TokenName, token->TokenValue), ctChild);
        break;
      case rtDocType:
        current->Append(NewNode(ntDocType, String(), token->TokenValue), ctChild);
        break;
      default:
        break;
    }
    // These tokens leave an element or declaration open, so the stop test must wait. If aRefNode
    // is the target, an element opened in it makes itself current, and the load stops when its
    // closing token leads back to the target. Text or a comment directly in aRefNode stops it at
    // once.
    bool opening = token->TokenType == rtOpenXMLDeclaration || token->TokenType == rtXMLDeclarationAttribute ||
                   token->TokenType == rtOpenElement || token->TokenType == rtAttribute;
    if (aRefNode && !opening && (!current || current == aRefNode)) break;
    if (fOnProgress) fOnProgress(*this, 0, aReader.StreamSize(), aReader.ApproxStreamPosition());
  }
  // A failed load leaves no partial tree: the children read so far are deleted and the error stays
  // available through ParseError().
  if (aReader.ParseError()) {
    fParseError = aReader.ParseError();
    aTarget->DeleteChildren(true);
    return false;
  }
  return true;
}

bool TXMLNode::LoadFromReader(TXMLReader& aReader, PXMLReaderToken& outReaderToken, PXMLNode aBreakWhenRefNodeReached) {
  return fOwnerDocument->LoadInto(this, aReader, outReaderToken, aBreakWhenRefNodeReached);
}

// The common path of the loads that make their own reader: settings go to the reader, aInit
// attaches the input, and LoadInto builds the nodes. After a failed load the document's entity
// list is not updated.
bool TXMLNode::LoadFromSource(const std::function<void(TXMLReader&)>& aInit) {
  TXMLDocument& document = *fOwnerDocument;
  TXMLReader reader;
  document.fReaderSettings.AssignTo(reader.ReaderSettings());
  aInit(reader);
  reader.SetURL(document.fURL);
  PXMLReaderToken token = nullptr;
  bool loaded = document.LoadInto(this, reader, token, nullptr);
  // The entities that the document type declared stay with the document's settings.
  if (loaded) reader.ReaderSettings().EntityList().AssignTo(document.fReaderSettings.EntityList());
  return loaded;
}

bool TXMLNode::LoadFromStream(TStream& aStream, const TEncoding* aForceEncoding) {
  return LoadFromSource([&](TXMLReader& aReader) { aReader.InitStream(aStream, aForceEncoding); });
}

bool TXMLNode::LoadFromFile(const String& aFileName, const TEncoding* aForceEncoding) {
  // Set before LoadFromSource, which passes it to the reader. LoadInto clears it when it finishes,
  // so a progress callback can still read it during the load.
  fOwnerDocument->fURL = aFileName;
  return LoadFromSource([&](TXMLReader& aReader) { aReader.InitFile(aFileName, aForceEncoding); });
}

bool TXMLNode::LoadFromXML(const String& aXML) {
  return LoadFromSource([&](TXMLReader& aReader) { aReader.InitXML(aXML); });
}

bool TXMLNode::LoadFromXML_UTF8(const std::string& aXML) {
  return LoadFromSource([&](TXMLReader& aReader) { aReader.InitXML_UTF8(aXML); });
}

bool TXMLNode::LoadFromBuffer(const std::vector<uint8_t>& aBuffer, const TEncoding* aForceEncoding) {
  return LoadFromBuffer(aBuffer.data(), static_cast<int32_t>(aBuffer.size()), aForceEncoding);
}

bool TXMLNode::LoadFromBuffer(const void* aBuffer, int32_t aBufferLength, const TEncoding* aForceEncoding) {
  TVirtualMemoryStream stream;  // the bytes are read where they lie
  stream.SetPointer(aBuffer, std::max<int32_t>(aBufferLength, 0));
  return LoadFromStream(stream, aForceEncoding);
}

bool TXMLDocument::LoadFromStream(TStream& aStream, const TEncoding* aForceEncoding) {
  // The full clear drops nodes and strings, so node pointers obtained earlier become invalid.
  // Node() has to be called after it, since the document node is a new one. The other loads below
  // follow the same order.
  Clear(true);
  return Node()->LoadFromStream(aStream, aForceEncoding);
}

bool TXMLDocument::LoadFromFile(const String& aFileName, const TEncoding* aForceEncoding) {
  Clear(true);
  return Node()->LoadFromFile(aFileName, aForceEncoding);
}

bool TXMLDocument::LoadFromXML(const String& aXML) {
  Clear(true);
  return Node()->LoadFromXML(aXML);
}

bool TXMLDocument::LoadFromXML_UTF8(const std::string& aXML) {
  Clear(true);
  return Node()->LoadFromXML_UTF8(aXML);
}

bool TXMLDocument::LoadFromBuffer(const std::vector<uint8_t>& aBuffer, const TEncoding* aForceEncoding) {
  Clear(true);
  return Node()->LoadFromBuffer(aBuffer, aForceEncoding);
}

bool TXMLDocument::LoadFromBuffer(const void* aBuffer, int32_t aBufferLength, const TEncoding* aForceEncoding) {
  Clear(true);
  return Node()->LoadFromBuffer(aBuffer, aBufferLength, aForceEncoding);
}

bool TXMLDocument::LoadFromReader(TXMLReader& aReader, PXMLReaderToken& outReaderToken) {
  // No Clear here: LoadInto deletes the document node's children, while the document node itself,
  // the pages and the string table stay. The caller's reader is used with the settings it already
  // has.
  return Node()->LoadFromReader(aReader, outReaderToken, nullptr);
}
