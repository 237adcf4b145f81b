// The operations of a node: attributes, children, names, values and text; and the three
// list classes (child list view, result list, attribute index).
#include <algorithm>

#include "XmlPDOM.h"
#include "XmlUtils.h"

namespace {

// Escapes the four characters that would break or change a value written between double quotes, so
// a<"b becomes a&lt;&quot;b. An apostrophe stays as it is, because the value is never enclosed in
// single quotes here.
void AppendEscapedAttributeValue(String& aText, const String& aValue) {
  for (char16_t c : aValue) {
    switch (c) {
      case u'&': aText += u"&amp;"; break;
      case u'<': aText += u"&lt;"; break;
      case u'>': aText += u"&gt;"; break;
      case u'"': aText += u"&quot;"; break;
      default: aText.push_back(c); break;
    }
  }
}

}  // namespace

// --- names, values, text ---

const String& TXMLNode::NodeName() const { return fOwnerDocument->GetString(fNodeNameId); }

// Returns a new string because a declaration has no single stored value: its text is rebuilt from
// its attributes on each call, for example version="1.0" encoding="utf-8". Other node types read
// theirs from the document's string table by id.
String TXMLNode::NodeValue() const {
  if (fNodeType != ntXMLDeclaration) return fOwnerDocument->GetString(fNodeValueId);
  String text;  // the attributes as the declaration is written
  for (PXMLNode attribute = FirstAttribute(); attribute; attribute = attribute->fNextSibling) {
    if (!text.empty()) text.push_back(u' ');
    text += attribute->NodeName();
    text += u"=\"";
    AppendEscapedAttributeValue(text, attribute->NodeValue());
    text.push_back(u'"');
  }
  return text;
}

// For a declaration this replaces all attributes. The old ones go first, so an empty value, or one
// that does not parse, leaves the declaration with none.
void TXMLNode::SetNodeValue(const String& aValue) {
  TXMLDocument& document = *fOwnerDocument;
  if (fNodeType == ntXMLDeclaration) {
    DeleteAttributes(false);
    if (aValue.empty()) return;
    // The scratch document has its own string table, so its ids mean nothing in this one. Names
    // and values are therefore copied across as strings before it is destroyed on return.
    TXMLDocument parsed;  // the value read as the attribute part of a start tag
    if (!parsed.LoadFromXML(u"<x " + aValue + u"/>")) return;
    for (PXMLNode attribute = parsed.DocumentElement()->FirstAttribute(); attribute; attribute = attribute->fNextSibling)
      AddAttribute(attribute->NodeName(), attribute->NodeValue());
    return;
  }
  // Trimming applies to plain text nodes only. CDATA, comments and the other types keep their
  // outer white space even under wsTrim.
  fNodeValueId = document.AddString(fNodeType == ntText && document.fWhiteSpaceHandling == wsTrim ? TrimXML(aValue) : aValue);
}

// Leaf text nodes return their own value, while the document and elements join the text of all
// their descendants. Comments, attributes and other types yield an empty string rather than an
// error.
String TXMLNode::Text() const {
  switch (fNodeType) {
    case ntText:
    case ntEntityReference:
    case ntCData:
      return NodeValue();
    case ntDocument:
    case ntElement:
      break;
    default:
      return String();
  }
  // Every descendant in document order, appended to one buffer; the walk follows the links
  // instead of recursing, so a deep tree costs no stack.
  String text;
  const TXMLNode* node = fFirstCChild[ctChild];
  while (node) {
    // Comments and processing instructions add nothing. For <a>x<b>y</b>z</a> the result on a is
    // xyz.
    if (node->fNodeType == ntText || node->fNodeType == ntEntityReference || node->fNodeType == ntCData)
      text += fOwnerDocument->GetString(node->fNodeValueId);
    if (node->fFirstCChild[ctChild]) {
      node = node->fFirstCChild[ctChild];
      continue;
    }
    while (node && node != this && !node->fNextSibling) node = node->fParentNode;
    // The climb above stops at an ancestor with a next sibling, or at this node, which ends the
    // walk. In the example, y has no sibling, so the walk climbs to b and goes on to z; from z it
    // reaches a and stops. Without the test against this, it would run on into the siblings of the
    // starting node.
    node = node && node != this ? node->fNextSibling : nullptr;
  }
  return text;
}

// On an element or the document, every child goes, nested elements and comments included, before
// the new text is added. Pointers to the old children must not be used afterwards.
void TXMLNode::SetText(const String& aText) {
  switch (fNodeType) {
    case ntDocument:
    case ntElement:
      DeleteChildren(true);
      AddText(aText);
      return;
    case ntText:
    case ntCData:
      SetNodeValue(aText);
      return;
    default:
      throw EXMLDOMException(u"You can't set the text property of this node. Use NodeValue instead.");
  }
}

// The nearest node with an explicit setting decides, starting with this one. A pwDefault on an
// inner element therefore overrides a pwPreserve further out, and with no setting up to the root
// the answer is false.
bool TXMLNode::PreservesWhiteSpace() const {
  for (const TXMLNode* node = this; node; node = node->fParentNode) {
    if (node->fPreserveWhiteSpace == pwPreserve) return true;
    if (node->fPreserveWhiteSpace == pwDefault) return false;
  }
  return false;
}

// The list object is kept by the document, not made for the caller, so the reference must not
// outlive the document.
TXMLChildNodeList& TXMLNode::ChildNodes() { return fOwnerDocument->CachedList(this, ctChild); }
TXMLChildNodeList& TXMLNode::AttributeNodes() { return fOwnerDocument->CachedList(this, ctAttribute); }

// --- attributes ---

bool TXMLNode::FindAttributeById(int32_t aNameId, PXMLNode& outAttr) const {
  // Cleared before any early return, so callers may pass an uninitialised pointer and test it
  // afterwards.
  outAttr = nullptr;
  if (!HasAttributes() || aNameId < 0) return false;
  TXMLAttributeIndex& index = fOwnerDocument->fTempAttributeIndex;
  // While the index covers this element its answer is final, with no fallback to the links. It
  // must therefore be kept in step whenever attributes of the covered element are added or
  // removed.
  if (index.ParentElement() == this) {
    outAttr = index.Find(aNameId);
    return outAttr != nullptr;
  }
  int32_t passed = 0;
  for (PXMLNode attribute = FirstAttribute(); attribute; attribute = attribute->fNextSibling, ++passed) {
    if (attribute->fNodeNameId == aNameId) {
      outAttr = attribute;
      break;
    }
  }
  // Only a long scan pays for building the index. A hit at position 256, counted from 0, leaves it
  // alone; a hit at 257 or a failed search through 257 attributes builds it. The present call
  // already has its answer, so only later lookups gain.
  if (passed > 256) index.Cover(const_cast<PXMLNode>(this));
  return outAttr != nullptr;
}

bool TXMLNode::FindAttribute(const String& aName, PXMLNode& outAttr) const {
  // Looks the name up in the string table without adding it. A name the table does not hold gives
  // a negative id, which FindAttributeById rejects without a scan.
  return FindAttributeById(fOwnerDocument->IndexOfString(aName), outAttr);
}

bool TXMLNode::FindAttribute(const String& aName, String& outValue) const {
  PXMLNode attribute;
  bool found = FindAttribute(aName, attribute);
  outValue = found ? attribute->NodeValue() : String();
  return found;
}

String TXMLNode::GetAttribute(const String& aName) const { return GetAttributeDef(aName, String()); }

String TXMLNode::GetAttributeDef(const String& aName, const String& aDefaultValue) const {
  PXMLNode attribute;
  return FindAttribute(aName, attribute) ? attribute->NodeValue() : aDefaultValue;
}

PXMLNode TXMLNode::GetAttributeNode(const String& aAttrName) const {
  PXMLNode attribute;
  FindAttribute(aAttrName, attribute);
  return attribute;
}

bool TXMLNode::HasAttribute(const String& aName) const { return GetAttributeNode(aName) != nullptr; }

// Compares ids rather than text, which relies on equal strings sharing one id in the document's
// table. The first attribute in order wins when several have the same value.
bool TXMLNode::FindAttributeByValueId(int32_t aValueId, PXMLNode& outAttr) const {
  outAttr = nullptr;
  if (aValueId < 0) return false;
  for (PXMLNode attribute = FirstAttribute(); attribute; attribute = attribute->fNextSibling)
    if (attribute->fNodeValueId == aValueId) {
      outAttr = attribute;
      return true;
    }
  return false;
}

bool TXMLNode::FindAttributeByValue(const String& aValue, PXMLNode& outAttr) const {
  return FindAttributeByValueId(fOwnerDocument->IndexOfString(aValue), outAttr);
}

bool TXMLNode::FindAttributeByValue(const String& aValue, String& outName) const {
  PXMLNode attribute;
  bool found = FindAttributeByValue(aValue, attribute);
  outName = found ? attribute->NodeName() : String();
  return found;
}

// Returns this element, not the attribute, so that calls can be chained.
PXMLNode TXMLNode::SetAttribute(const String& aName, const String& aValue) {
  AddAttribute(aName, aValue);
  return this;
}

// Start with a null pointer and call until it returns false; the pointer is then null again, and a
// further call would start over. The step reads the link of the current attribute, so that one
// must not be freed inside the loop.
bool TXMLNode::GetNextAttribute(PXMLNode& ioAttrEnum) const {
  ioAttrEnum = ioAttrEnum ? ioAttrEnum->fNextSibling : FirstAttribute();
  return ioAttrEnum != nullptr;
}

bool TXMLNode::GetPreviousAttribute(PXMLNode& ioAttrEnum) const {
  ioAttrEnum = ioAttrEnum ? ioAttrEnum->fPreviousSibling : LastAttribute();
  return ioAttrEnum != nullptr;
}

// --- children ---

bool TXMLNode::GetNextChild(PXMLNode& ioChildEnum) const {
  ioChildEnum = ioChildEnum ? ioChildEnum->fNextSibling : FirstChild();
  return ioChildEnum != nullptr;
}

bool TXMLNode::GetPreviousChild(PXMLNode& ioChildEnum) const {
  ioChildEnum = ioChildEnum ? ioChildEnum->fPreviousSibling : LastChild();
  return ioChildEnum != nullptr;
}

// Looks at direct children only and returns the first match; GetElementsByTagName is the one that
// can go deeper.
bool TXMLNode::FindChildById(int32_t aNameId, PXMLNode& outNode) const {
  outNode = nullptr;
  if (aNameId < 0) return false;
  for (PXMLNode child = FirstChild(); child; child = child->fNextSibling)
    if (child->fNodeNameId == aNameId) {
      outNode = child;
      return true;
    }
  return false;
}

bool TXMLNode::FindChild(const String& aName, PXMLNode& outNode) const {
  return FindChildById(fOwnerDocument->IndexOfString(aName), outNode);
}

// The result list is created at the first hit. Without a hit the caller gets the document's dummy
// list and false, so the output can be looped over without a null test.
bool TXMLNode::GetElementsByTagName(const String& aName, IXMLNodeList& outNodeList, bool aRecoursive) const {
  int32_t nameId = fOwnerDocument->IndexOfString(aName);
  IXMLNodeList found;
  // Children before their own descendants, in document order, without recursion.
  const TXMLNode* node = nameId < 0 ? nullptr : fFirstCChild[ctChild];
  while (node) {
    if (node->fNodeNameId == nameId) {
      if (!found) found = std::make_shared<TXMLResNodeList>();
      found->Add(const_cast<PXMLNode>(node));
    }
    // Without aRecoursive the walk never descends, so the climb below never leaves the direct
    // children either. A matching node is still searched for further matches inside it.
    if (aRecoursive && node->fFirstCChild[ctChild]) {
      node = node->fFirstCChild[ctChild];
      continue;
    }
    while (node && node != this && !node->fNextSibling) node = node->fParentNode;
    node = node && node != this ? node->fNextSibling : nullptr;
  }
  outNodeList = found ? found : fOwnerDocument->DummyNodeList();
  return found != nullptr;
}

// The new node is not part of the tree until Append links it as the last child. The other methods
// that create and then append follow the same two steps.
PXMLNode TXMLNode::AddChild(const String& aElementName) {
  PXMLNode node = fOwnerDocument->NewNode(ntElement, aElementName, String());
  Append(node, ctChild);
  return node;
}

PXMLNode TXMLNode::AddText(const String& aText) { return fOwnerDocument->AddTextNode(this, aText, ntText); }

PXMLNode TXMLNode::AddCDATASection(const String& aText) {
  PXMLNode node = fOwnerDocument->CreateCDATASection(aText);
  Append(node, ctChild);
  return node;
}

PXMLNode TXMLNode::AddComment(const String& aText) {
  PXMLNode node = fOwnerDocument->CreateComment(aText);
  Append(node, ctChild);
  return node;
}

PXMLNode TXMLNode::AddXMLDeclaration() {
  PXMLNode node = fOwnerDocument->CreateXMLDeclaration();
  Append(node, ctChild);
  return node;
}

PXMLNode TXMLNode::AddDocType(const String& aDocTypeRawText) {
  PXMLNode node = fOwnerDocument->CreateDocType(aDocTypeRawText);
  Append(node, ctChild);
  return node;
}

PXMLNode TXMLNode::AddProcessingInstruction(const String& aTarget, const String& aContent) {
  PXMLNode node = fOwnerDocument->CreateProcessingInstruction(aTarget, aContent);
  Append(node, ctChild);
  return node;
}

void TXMLNode::DeleteChildren(bool aDestroyList) {
  for (PXMLNode child = fFirstCChild[ctChild]; child;) {
    // The link must be read before FreeNode, because the child may not be touched afterwards.
    PXMLNode next = child->fNextSibling;
    fOwnerDocument->FreeNode(child);
    child = next;
  }
  // Both ends are cleared before the document is told, so that no list can reach the freed nodes
  // through this parent.
  fFirstCChild[ctChild] = fLastCChild[ctChild] = nullptr;
  fOwnerDocument->ListEmptied(this, ctChild, aDestroyList);
}

void TXMLNode::DeleteAttributes(bool aDestroyList) {
  for (PXMLNode attribute = fFirstCChild[ctAttribute]; attribute;) {
    PXMLNode next = attribute->fNextSibling;
    fOwnerDocument->FreeNode(attribute);
    attribute = next;
  }
  fFirstCChild[ctAttribute] = fLastCChild[ctAttribute] = nullptr;
  fOwnerDocument->ListEmptied(this, ctAttribute, aDestroyList);
}

// --- TXMLChildNodeList ---

TXMLChildNodeList::TXMLChildNodeList(PXMLNode aParent, TXMLChildType aChildType) : fParent(aParent), fChildType(aChildType) {
  Count();
}

// A negative fTempCount means unknown. The links are counted once and the number is then reused,
// so a change to the children has to adjust or reset it.
int32_t TXMLChildNodeList::Count() {
  if (fTempCount < 0) {
    fTempCount = 0;
    for (PXMLNode node = GetFirst(); node; node = node->NextSibling()) ++fTempCount;
  }
  return fTempCount;
}

// Walks from the nearest known place: the last node returned, the first or the last. Reading
// indexes in rising or falling order thus costs one step per call.
PXMLNode TXMLChildNodeList::Get(int32_t aIndex) {
  int32_t count = Count();
  if (aIndex < 0 || aIndex >= count) throw EListError(u"List index out of range.");
  PXMLNode node = nullptr;
  int32_t at = 0;
  int32_t last = fLastGetNodeIndex;
  if (last >= 0 && aIndex == last) return fLastGetNode;
  // With 100 nodes and last at 40, index 45 starts from 40 and takes 5 steps. Index 10 is nearer
  // the front and starts there, and index 90 starts from the end and goes back 9.
  if (last >= 0 && ((aIndex < last && last - aIndex <= aIndex) || (aIndex > last && aIndex - last <= count - aIndex))) {
    node = fLastGetNode;
    at = last;
  } else if (aIndex < count / 2) {
    node = GetFirst();
    at = 0;
  } else {
    node = GetLast();
    at = count - 1;
  }
  while (node && at < aIndex) { node = node->NextSibling(); ++at; }
  while (node && at > aIndex) { node = node->PreviousSibling(); --at; }
  if (!node) throw EListError(u"List index out of range.");
  // Remembered for the next call. The pair must be dropped or corrected when nodes are inserted or
  // removed, or the equality test above would return a stale node.
  fLastGetNode = node;
  fLastGetNodeIndex = aIndex;
  return node;
}

bool TXMLChildNodeList::GetNext(PXMLNode& ioNode) const {
  ioNode = ioNode ? ioNode->NextSibling() : GetFirst();
  return ioNode != nullptr;
}

bool TXMLChildNodeList::GetPrevious(PXMLNode& ioNode) const {
  ioNode = ioNode ? ioNode->PreviousSibling() : GetLast();
  return ioNode != nullptr;
}

// Scans from the start and neither uses nor moves the position remembered by Get.
int32_t TXMLChildNodeList::IndexOf(PXMLNode aNode) const {
  int32_t index = 0;
  for (PXMLNode node = GetFirst(); node; node = node->NextSibling(), ++index)
    if (node == aNode) return index;
  return -1;
}

bool TXMLChildNodeList::FindNode(const String& aName, PXMLNode& outNode) const {
  return fChildType == ctChild ? fParent->FindChild(aName, outNode) : fParent->FindAttribute(aName, outNode);
}

PXMLNode TXMLChildNodeList::FindNode(const String& aName) const {
  PXMLNode node;
  FindNode(aName, node);
  return node;
}

// --- TXMLResNodeList ---

int32_t TXMLResNodeList::Add(PXMLNode aNode) {
  fList.push_back(aNode);
  return Count() - 1;
}

PXMLNode TXMLResNodeList::Get(int32_t aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) throw EListError(u"Argument out of range");
  return fList[static_cast<size_t>(aIndex)];
}

// An index outside the list is ignored, which lets the deletions by name and by node pass on a -1
// from a failed search. Only the list entry goes; the node itself stays in its document.
void TXMLResNodeList::Delete(int32_t aIndex) {
  if (aIndex >= 0 && aIndex < Count()) fList.erase(fList.begin() + aIndex);
}

int32_t TXMLResNodeList::Delete(const String& aName) {
  int32_t index = IndexOf(aName);
  Delete(index);
  return index;
}

int32_t TXMLResNodeList::IndexOf(PXMLNode aNode) const {
  auto found = std::find(fList.begin(), fList.end(), aNode);
  return found == fList.end() ? -1 : static_cast<int32_t>(found - fList.begin());
}

int32_t TXMLResNodeList::IndexOf(const String& aName, PXMLNode& outNode) const {
  outNode = nullptr;
  if (fList.empty()) return -1;
  // The name is resolved in the first node's document, and its id is then compared with every
  // entry. That holds only while all nodes in the list come from the same document.
  int32_t nameId = fList.front()->OwnerDocument()->IndexOfString(aName);
  if (nameId < 0) return -1;
  for (size_t i = 0; i < fList.size(); ++i)
    if (fList[i]->NodeNameId() == nameId) {
      outNode = fList[i];
      return static_cast<int32_t>(i);
    }
  return -1;
}

int32_t TXMLResNodeList::IndexOf(const String& aName) const {
  PXMLNode node;
  return IndexOf(aName, node);
}

PXMLNode TXMLResNodeList::FindNode(const String& aName) const {
  PXMLNode node;
  IndexOf(aName, node);
  return node;
}

// An index equal to the count is allowed and appends.
void TXMLResNodeList::Insert(int32_t aIndex, PXMLNode aNode) {
  if (aIndex < 0 || aIndex > Count()) throw EListError(u"Argument out of range");
  fList.insert(fList.begin() + aIndex, aNode);
}

int32_t TXMLResNodeList::Remove(PXMLNode aNode) {
  int32_t index = IndexOf(aNode);
  Delete(index);
  return index;
}

void TXMLResNodeList::Exchange(int32_t aIndex1, int32_t aIndex2) {
  Get(aIndex1);  // range checks
  Get(aIndex2);
  std::swap(fList[static_cast<size_t>(aIndex1)], fList[static_cast<size_t>(aIndex2)]);
}

// The new index refers to the list after the node has been taken out. Moving 0 to 2 in A B C D
// first leaves B C D, then gives B C A D.
void TXMLResNodeList::Move(int32_t aCurIndex, int32_t aNewIndex) {
  PXMLNode node = Get(aCurIndex);
  fList.erase(fList.begin() + aCurIndex);
  Insert(aNewIndex, node);
}

// The remembered position is tried before a search, which saves a scan and handles duplicates. In
// A B A, the second A is recognised at position 2 and the walk ends; a search would find position
// 0 and loop forever.
bool TXMLResNodeList::GetNext(PXMLNode& ioNodeEnum) {
  int32_t at = !ioNodeEnum ? -1
               : (fIteratorCurrent >= 0 && fIteratorCurrent < Count() && fList[static_cast<size_t>(fIteratorCurrent)] == ioNodeEnum)
                   ? fIteratorCurrent
                   : IndexOf(ioNodeEnum);
  // A node that is not in the list ends the walk instead of restarting it at the front.
  if (ioNodeEnum && at < 0) at = Count();
  fIteratorCurrent = at + 1;
  ioNodeEnum = fIteratorCurrent < Count() ? fList[static_cast<size_t>(fIteratorCurrent)] : nullptr;
  return ioNodeEnum != nullptr;
}

// Mirror of GetNext. A node not in the list gives -1, so the position becomes -2 and the walk ends
// without a special case.
bool TXMLResNodeList::GetPrevious(PXMLNode& ioNodeEnum) {
  int32_t at = !ioNodeEnum ? Count()
               : (fIteratorCurrent >= 0 && fIteratorCurrent < Count() && fList[static_cast<size_t>(fIteratorCurrent)] == ioNodeEnum)
                   ? fIteratorCurrent
                   : IndexOf(ioNodeEnum);
  fIteratorCurrent = at - 1;
  ioNodeEnum = fIteratorCurrent >= 0 ? fList[static_cast<size_t>(fIteratorCurrent)] : nullptr;
  return ioNodeEnum != nullptr;
}

// --- TXMLAttributeIndex ---

void TXMLAttributeIndex::Cover(PXMLNode aElement) {
  Clear();
  fParentElement = aElement;
  for (PXMLNode attribute = aElement->FirstAttribute(); attribute; attribute = attribute->NextSibling()) Added(attribute);
}
