// Path selection on the DOM: the adapter through which the path evaluator walks a
// document, and the node operations built on it.
#include "XmlPDOM.h"
#include "XmlUtils.h"
#include "XmlXPath.h"

namespace {

// The evaluator handles nodes as untyped pointers. The cast is valid only because each pointer
// given to it started out as a PXMLNode; one of another type must never be passed in.
PXMLNode AsNode(void* aNode) { return static_cast<PXMLNode>(aNode); }

class TXMLXPathDOMAdapter : public TXMLXPathAdapter {
 public:
  explicit TXMLXPathDOMAdapter(TXMLDocument* aOwnerDocument) : fOwnerDocument(aOwnerDocument) {}
  const IXMLNodeList& ResNodeList() const { return fResNodeList; }

  // Numbers nodes in document order: an element, then its attributes, then its children. For <r
  // a=""><b/><c/></r> that gives r 0, a 1, b 2 and c 3. Comments, declarations and processing
  // instructions below the start node get no number.
  void BuildIdTree(void* aStartWithNode, int32_t aLevelsDeep, bool aAttributes, TIdTree& aIdTree) override {
    aIdTree.clear();
    uint32_t next = 0;
    struct TPending { PXMLNode Node; int32_t Depth; };
    std::vector<TPending> pending{{AsNode(aStartWithNode), aLevelsDeep}};  // no recursion: depth costs no stack
    while (!pending.empty()) {
      TPending item = pending.back();
      pending.pop_back();
      aIdTree[item.Node] = next++;
      // A node at the depth limit is numbered, but its attributes and children are not. With
      // aLevelsDeep 0, the start node, its attributes and its direct children get numbers, and
      // nothing below them.
      if (item.Depth < 0) continue;
      if (aAttributes)
        for (PXMLNode attribute = item.Node->FirstAttribute(); attribute; attribute = attribute->NextSibling()) aIdTree[attribute] = next++;
      // Pushed from last to first, because the stack hands back the latest entry first. Walking
      // forwards would number siblings in reverse. INT32_MAX is never counted down, so it means no
      // depth limit.
      for (PXMLNode child = item.Node->LastChild(); child; child = child->PreviousSibling()) {
        TXMLNodeType type = child->NodeType();
        if (type == ntElement || type == ntText || type == ntEntityReference || type == ntCData)
          pending.push_back({child, item.Depth == INT32_MAX ? INT32_MAX : item.Depth - 1});
      }
    }
  }
  // Must run before AddNodeToResList, which uses the list without a test. Repeated calls return
  // the same list, and the raw pointer stays owned by fResNodeList.
  void* CreateResNodeList() override {
    if (!fResNodeList) fResNodeList = std::make_shared<TXMLResNodeList>();
    return fResNodeList.get();
  }
  void AddNodeToResList(void* aNode) override { fResNodeList->Add(AsNode(aNode)); }
  int32_t GetNodeNameId(void* aNode) override { return AsNode(aNode)->NodeNameId(); }
  int32_t GetNodeValueId(void* aNode) override { return AsNode(aNode)->NodeValueId(); }
  int32_t GetStringId(const String& aString) override { return fOwnerDocument->IndexOfString(aString); }
  TXMLNodeType GetNodeType(void* aNode) override { return AsNode(aNode)->NodeType(); }
  void GetNodeInfo(void* aNode, TXMLXPathNodeInfo& outNodeInfo) override {
    outNodeInfo = {AsNode(aNode)->NodeNameId(), AsNode(aNode)->NodeValueId(), AsNode(aNode)->NodeType()};
  }
  bool NodeHasAttributes(void* aNode) override { return AsNode(aNode)->HasAttributes(); }
  // The result of the search can be ignored, since FindAttributeById sets the pointer to null when
  // nothing matches.
  void* NodeFindAttribute(void* aNode, int32_t aAttrNameId) override {
    PXMLNode attribute;
    AsNode(aNode)->FindAttributeById(aAttrNameId, attribute);
    return attribute;
  }
  void GetNodeAttributes(void* aParentNode, std::vector<void*>& aList) override {
    aList.clear();
    for (PXMLNode attribute = AsNode(aParentNode)->FirstAttribute(); attribute; attribute = attribute->NextSibling())
      aList.push_back(attribute);
  }
  void* GetNodeParent(void* aNode) override { return AsNode(aNode)->ParentNode(); }
  void* GetNodeDOMDocument(void* aNode) override { return AsNode(aNode)->OwnerDocument()->Node(); }
  bool NodeHasChildNodes(void* aNode) override { return AsNode(aNode)->HasChildNodes(); }
  void GetNodeChildren(void* aParentNode, std::vector<void*>& aList) override {
    aList.clear();
    for (PXMLNode child = AsNode(aParentNode)->FirstChild(); child; child = child->NextSibling()) aList.push_back(child);
  }

 private:
  TXMLDocument* fOwnerDocument;
  IXMLNodeList fResNodeList;
};

}  // namespace

// The caller gets either the collected list or, with false, the document's dummy list.
bool TXMLNode::SelectNodes(const String& aXPath, IXMLNodeList& outNodeList, int32_t aMaxNodeCount) {
  auto adapter = std::make_unique<TXMLXPathDOMAdapter>(fOwnerDocument);
  // Taken before the move, since the adapter pointer is empty afterwards. The reference stays good
  // as long as path, which now owns the adapter.
  TXMLXPathDOMAdapter& results = *adapter;
  TXMLXPathList path(std::move(adapter));
  path.LoadFromString(aXPath);
  void* list = nullptr;
  if (path.SelectNodes(this, list, aMaxNodeCount)) {
    // Copying the shared pointer keeps the list alive after path and its adapter are destroyed.
    outNodeList = results.ResNodeList();
    return true;
  }
  outNodeList = fOwnerDocument->DummyNodeList();
  return false;
}

IXMLNodeList TXMLNode::SelectNodes(const String& aXPath, int32_t aMaxNodeCount) {
  IXMLNodeList list;
  SelectNodes(aXPath, list, aMaxNodeCount);
  return list;
}

// Plain names skip the path evaluator: "item" goes to FindChild and "@id" to FindAttribute with
// "id". Anything with a dot, slash or bracket, such as "a/b" or "item[2]", is evaluated with a
// limit of one node.
bool TXMLNode::SelectNode(const String& aXPath, PXMLNode& outNode) {
  outNode = nullptr;
  if (aXPath.empty()) throw EXMLDOMException(u"XPath cannot be empty.");
  bool attribute = aXPath[0] == u'@';
  String name = attribute ? aXPath.substr(1) : aXPath;
  if (name.find_first_of(u"./[") == String::npos) {  // a single name, taken literally
    return attribute ? FindAttribute(name, outNode) : FindChild(name, outNode);
  }
  IXMLNodeList list;
  if (SelectNodes(aXPath, list, 1)) outNode = list->GetFirst();
  return outNode != nullptr;
}

PXMLNode TXMLNode::SelectNode(const String& aXPath) {
  PXMLNode node;
  SelectNode(aXPath, node);
  return node;
}

// Gives the document's dummy node instead of null when nothing matches, so compare with that node
// to detect a miss.
PXMLNode TXMLNode::SelectNodeDummy(const String& aXPath) {
  PXMLNode node;
  return SelectNode(aXPath, node) ? node : fOwnerDocument->DummyNode();
}

// Follows the path and creates what is missing. With "a/b/@id" where only a exists, it adds
// element b, gives it an empty id attribute and returns that attribute.
PXMLNode TXMLNode::SelectNodeCreate(const String& aNodePath) {
  if (aNodePath.empty()) throw EXMLDOMException(u"Path cannot be empty.");
  std::vector<String> pieces;
  SplitString(aNodePath, u'/', pieces, false);
  // All pieces are checked before the first node is created, so a path with an empty piece throws
  // and leaves the tree unchanged.
  for (const String& piece : pieces)
    if (piece.empty()) throw EXMLDOMException(u"Node name cannot be empty.");
  PXMLNode node = this;
  for (const String& piece : pieces) {
    PXMLNode found = node->SelectNode(piece);
    if (!found) found = piece[0] == u'@' ? node->AddAttribute(piece.substr(1), String()) : node->AddChild(piece);
    if (!found) return nullptr;  // an "xml:space" attribute became the white-space flag
    node = found;
  }
  return node;
}
