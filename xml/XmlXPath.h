#pragma once
// The small path language with which parsed parts are searched ("workbook/sheets/sheet",
// "sheet[2]", "sheet[@name='Data']", "//b", "a|b"). The evaluator walks any tree through
// an abstract adapter; names are turned into the tree's string ids once, when the path is
// read, so that matching compares integers.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "XmlNodeType.h"
#include "rtl/Exception.h"
#include "rtl/RtlString.h"

class EXmlXPathInvalidString : public Exception { using Exception::Exception; };

enum TXMLXPathNodeType : uint8_t {
  xntNode,
  xntElement,
  xntAttribute,
  xntText,
  xntParentElement,
  xntRootElement,
  xntCurrentElement,
  xntAllLevelsElement,
};

struct TXMLXPathNodeInfo {
  int32_t NodeNameId;
  int32_t NodeValueId;
  TXMLNodeType NodeType;
};

// The tree as the evaluator sees it; nodes are opaque pointers.
class TXMLXPathAdapter {
 public:
  using TIdTree = std::unordered_map<void*, uint32_t>;
  virtual ~TXMLXPathAdapter() = default;
  // Numbers nodes in document order into aIdTree (cleared first), aLevelsDeep levels below aStartWithNode.
  virtual void BuildIdTree(void* aStartWithNode, int32_t aLevelsDeep, bool aAttributes, TIdTree& aIdTree) = 0;
  virtual void* CreateResNodeList() = 0;
  virtual void AddNodeToResList(void* aNode) = 0;
  virtual int32_t GetNodeNameId(void* aNode) = 0;
  virtual int32_t GetNodeValueId(void* aNode) = 0;
  virtual int32_t GetStringId(const String& aString) = 0;  // -1 for a string the tree does not hold
  virtual TXMLNodeType GetNodeType(void* aNode) = 0;
  virtual void GetNodeInfo(void* aNode, TXMLXPathNodeInfo& outNodeInfo) = 0;
  virtual bool NodeHasAttributes(void* aNode) = 0;
  virtual void* NodeFindAttribute(void* aNode, int32_t aAttrNameId) = 0;
  virtual void GetNodeAttributes(void* aParentNode, std::vector<void*>& aList) = 0;
  virtual void* GetNodeParent(void* aNode) = 0;
  virtual void* GetNodeDOMDocument(void* aNode) = 0;
  virtual bool NodeHasChildNodes(void* aNode) = 0;
  virtual void GetNodeChildren(void* aParentNode, std::vector<void*>& aList) = 0;
};

// One step of a path.
class TXMLXPathSelector {
 public:
  explicit TXMLXPathSelector(int32_t aLevel) : fLevel(aLevel) {}

  int32_t Level() const { return fLevel; }
  TXMLXPathNodeType NodeType() const { return fNodeType; }
  bool CheckElementName() const { return fCheckElementName; }
  int32_t ElementNameId() const { return fElementNameId; }
  bool CheckAttributeName() const { return fCheckAttributeName; }
  int32_t AttributeNameId() const { return fAttributeNameId; }
  bool CheckAttributeValue() const { return fCheckAttributeValue; }
  int32_t AttributeValueId() const { return fAttributeValueId; }
  bool CheckIndexFromStart() const { return fCheckIndexFromStart; }
  bool CheckIndexFromEnd() const { return fCheckIndexFromEnd; }
  int32_t IndexInParent() const { return fIndexInParent; }
  TXMLXPathSelector* Next() const { return fNext.get(); }
  TXMLXPathSelector* Last();
  TXMLXPathSelector* CreateNext();

 private:
  friend class TXMLXPathList;
  int32_t fLevel;
  TXMLXPathNodeType fNodeType = xntElement;
  bool fCheckElementName = false;
  int32_t fElementNameId = -1;
  bool fCheckAttributeName = false;
  int32_t fAttributeNameId = -1;
  bool fCheckAttributeValue = false;
  int32_t fAttributeValueId = -1;
  bool fCheckIndexFromStart = false;
  bool fCheckIndexFromEnd = false;
  int32_t fIndexInParent = 0;  // from the start: zero-based; from the end: 0 or an offset
  std::unique_ptr<TXMLXPathSelector> fNext;
};

// One alternative of a path expression.
class TXMLXPath {
 public:
  TXMLXPathSelector* First() const { return fFirst.get(); }
  TXMLXPathSelector* Last() const { return fFirst ? fFirst->Last() : nullptr; }

 private:
  friend class TXMLXPathList;
  std::unique_ptr<TXMLXPathSelector> fFirst;
};

// A whole path expression: alternatives separated by "|".
class TXMLXPathList {
 public:
  explicit TXMLXPathList(std::unique_ptr<TXMLXPathAdapter> aAdapter) : fAdapter(std::move(aAdapter)) {}
  void LoadFromString(const String& aString);
  // Evaluates from aParentNode; True with the adapter's result list in outList when nodes were
  // found. A positive aMaxNodeCount asks for at least that many first nodes, 0 or less for all.
  bool SelectNodes(void* aParentNode, void*& outList, int32_t aMaxNodeCount);
  int32_t Count() const { return static_cast<int32_t>(fList.size()); }
  const TXMLXPath& Get(int32_t aIndex) const { return *fList[static_cast<size_t>(aIndex)]; }

 private:
  void ReadStep(TXMLXPathSelector& aStep, const String& aText, bool aFirstStep);
  void ReadPredicate(TXMLXPathSelector& aStep, const String& aPredicate, const String& aStepText);
  bool Matches(const TXMLXPathSelector& aStep, void* aNode);
  void MatchingChildren(const TXMLXPathSelector& aStep, void* aNode, std::vector<void*>& outNodes);
  void WalkDirect(const TXMLXPathSelector& aStep, void* aNode, std::vector<void*>& ioResults);
  bool SelectWithNumbering(void* aParentNode, std::vector<void*>& outResults);

  std::unique_ptr<TXMLXPathAdapter> fAdapter;
  std::vector<std::unique_ptr<TXMLXPath>> fList;
};
