/*
 * Reads a path expression into chains of steps and evaluates them over a tree that is reached
 * through the adapter. LoadFromString splits the text at "|" and "/" and has ReadStep and
 * ReadPredicate fill one selector per step. SelectNodes then chooses between two evaluators:
 * WalkDirect for a single alternative without "//", and SelectWithNumbering for everything else,
 * where nodes can be reached twice or out of order. Both use MatchingChildren for steps down to
 * children. The expression has to be loaded before nodes are selected, and string ids are looked
 * up at loading time.
 */
#include "XmlXPath.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "XmlUtils.h"
#include "rtl/Format.h"

namespace {

// Marks a depth without limit once a "//" step occurs. It is tested by equality, so it must not
// take part in the level arithmetic.
constexpr int32_t cUnbounded = std::numeric_limits<int32_t>::max();

[[noreturn]] void RaiseNotSupported(const String& aStep) {
  throw EXmlXPathInvalidString(Format(u"XPath is not supported.\r\nXPath: %s", {aStep}));
}
[[noreturn]] void RaisePredicateNotSupported(const String& aPredicate, const String& aStep) {
  throw EXmlXPathInvalidString(Format(u"XPath predicate \"%s\" is not supported.\r\nXPath: %s", {aPredicate, aStep}));
}
[[noreturn]] void RaisePredicateNotValid(const String& aValue, const String& aStep) {
  throw EXmlXPathInvalidString(Format(u"XPath predicate \"%s\" is not valid.\r\nXPath: %s", {aValue, aStep}));
}

// A whole number (decimal digits, optionally signed); a value beyond the 32-bit range is
// held at the range's edge, where it matches nothing.
bool ReadWholeNumber(const String& aText, int64_t& outValue) {
  size_t i = 0;
  bool negative = false;
  // The sign is consumed here, so a text that is empty or only a sign ends at the next test and is
  // refused.
  if (i < aText.size() && (aText[i] == u'+' || aText[i] == u'-')) negative = aText[i++] == u'-';
  if (i == aText.size()) return false;
  int64_t value = 0;
  for (; i < aText.size(); ++i) {
    if (aText[i] < u'0' || aText[i] > u'9') return false;
    // Clamping after each digit keeps the product small enough for 64 bits however long the text
    // is. It also lets callers narrow the result to 32 bits, as the negated edge fits too.
    value = std::min<int64_t>(value * 10 + (aText[i] - u'0'), std::numeric_limits<int32_t>::max());
  }
  outValue = negative ? -value : value;
  return true;
}

bool SameTextIgnoringCase(const String& aText, std::u16string_view aLower) { return LowerCaseXML(aText) == aLower; }

// Key of the work already done in SelectWithNumbering: the same step at the same node gives the
// same results, so the pair needs evaluating once.
struct TStepAtNode {
  const TXMLXPathSelector* Step;
  void* Node;
  bool operator==(const TStepAtNode& aOther) const { return Step == aOther.Step && Node == aOther.Node; }
};
struct TStepAtNodeHash {
  size_t operator()(const TStepAtNode& aKey) const {
    return std::hash<const void*>()(aKey.Node) ^ (std::hash<const void*>()(aKey.Step) << 1);
  }
};

}  // namespace

TXMLXPathSelector* TXMLXPathSelector::Last() {
  TXMLXPathSelector* step = this;
  while (step->fNext) step = step->fNext.get();
  return step;
}

// Returns the existing successor if there is one, so a second call does not cut off the rest of
// the chain.
TXMLXPathSelector* TXMLXPathSelector::CreateNext() {
  if (!fNext) fNext = std::make_unique<TXMLXPathSelector>(fLevel + 1);
  return fNext.get();
}

// --- reading ---

void TXMLXPathList::LoadFromString(const String& aString) {
  // The old alternatives go before the new text is checked, so a load that throws does not bring
  // them back.
  fList.clear();
  if (aString.empty()) throw EXmlXPathInvalidString(u"XPath cannot be empty.");
  std::vector<String> alternatives, steps;
  // Quotes are respected in both splits, so "a[@n='x|y/z']" stays one alternative with one step.
  SplitString(aString, u'|', alternatives, true);
  for (const String& alternative : alternatives) {
    auto path = std::make_unique<TXMLXPath>();
    SplitString(alternative, u'/', steps, true);
    TXMLXPathSelector* step = nullptr;
    // "//b" splits into "", "" and "b": the first empty step becomes the root, the second the
    // search through all levels, and the third the element b. An empty alternative has no steps
    // and leaves fFirst null, which the evaluators test for.
    for (const String& text : steps) {
      if (!step) {
        path->fFirst = std::make_unique<TXMLXPathSelector>(0);
        step = path->fFirst.get();
      } else {
        step = step->CreateNext();
      }
      ReadStep(*step, TrimXML(text), step == path->fFirst.get());
    }
    fList.push_back(std::move(path));
  }
}

void TXMLXPathList::ReadStep(TXMLXPathSelector& aStep, const String& aText, bool aFirstStep) {
  if (!aText.empty() && aText[0] == u'@') {
    aStep.fNodeType = xntAttribute;
    String name = aText.substr(1);
    if (name != u"*") {
      aStep.fCheckAttributeName = true;
      // The id is resolved now and is -1 if the tree does not hold the name. A name that enters
      // the tree later is not noticed until the path is loaded again.
      aStep.fAttributeNameId = fAdapter->GetStringId(name);
    }
  } else if (SameTextIgnoringCase(aText, u"node()")) {
    aStep.fNodeType = xntNode;
  } else if (SameTextIgnoringCase(aText, u"text()")) {
    aStep.fNodeType = xntText;
  } else if (aText.empty()) {
    aStep.fNodeType = aFirstStep ? xntRootElement : xntAllLevelsElement;
  } else if (aText == u"..") {
    aStep.fNodeType = xntParentElement;
  } else if (aText == u".") {
    aStep.fNodeType = xntCurrentElement;
  } else {
    aStep.fNodeType = xntElement;
    String name = aText;
    // Everything from the first "[" to the closing "]" is one predicate. "a[1][2]" therefore hands
    // "1][2" to ReadPredicate, which refuses it.
    size_t open = aText.find(u'[');
    if (open != String::npos) {
      if (aText.back() != u']') RaiseNotSupported(aText);
      name = TrimXML(aText.substr(0, open));
      ReadPredicate(aStep, TrimXML(aText.substr(open + 1, aText.size() - open - 2)), aText);
    }
    if (name != u"*") {
      aStep.fCheckElementName = true;
      aStep.fElementNameId = fAdapter->GetStringId(name);
    }
  }
}

void TXMLXPathList::ReadPredicate(TXMLXPathSelector& aStep, const String& aPredicate, const String& aStepText) {
  if (aPredicate.empty()) return;
  int64_t number;
  if (ReadWholeNumber(aPredicate, number)) {
    aStep.fCheckIndexFromStart = true;
    // Positions are written from one and stored from zero: "[2]" becomes 1. "[0]" and negative
    // numbers are held at -1, which MatchingChildren turns into an empty result.
    aStep.fIndexInParent = static_cast<int32_t>(std::max<int64_t>(number - 1, -1));  // -1 matches nothing
    return;
  }
  if (aPredicate.rfind(u"last()", 0) == 0) {
    // The offset keeps its sign: "last()-1" stores -1. A blank between sign and digits, as in
    // "last() - 1", is refused because ReadWholeNumber takes digits only after the sign.
    String rest = TrimXML(aPredicate.substr(6));
    aStep.fCheckIndexFromEnd = true;
    if (rest.empty()) return;
    if (!ReadWholeNumber(rest, number)) RaisePredicateNotSupported(rest, aStepText);
    aStep.fIndexInParent = static_cast<int32_t>(number);
    return;
  }
  if (aPredicate[0] != u'@') RaisePredicateNotSupported(aPredicate, aStepText);
  size_t equals = aPredicate.find(u'=');
  aStep.fCheckAttributeName = true;
  // The count leaves out both the "@" and the "=": in "@name='x'" the "=" is at 5, so 4 characters
  // from position 1 give "name".
  aStep.fAttributeNameId = fAdapter->GetStringId(aPredicate.substr(1, equals == String::npos ? String::npos : equals - 1));
  if (equals == String::npos) return;
  String value = TrimXML(aPredicate.substr(equals + 1));
  if (!value.empty() && (value[0] == u'\'' || value[0] == u'"')) {
    // An opening quote needs the same quote at the end. The size test refuses a lone quote
    // character, which would otherwise count as its own closing quote. A value without quotes is
    // accepted as it stands.
    if (value.size() < 2 || value.back() != value[0]) RaisePredicateNotValid(value, aStepText);
    value = value.substr(1, value.size() - 2);
  }
  if (value.empty()) return;
  aStep.fCheckAttributeValue = true;
  aStep.fAttributeValueId = fAdapter->GetStringId(value);
}

// --- evaluation ---

bool TXMLXPathList::Matches(const TXMLXPathSelector& aStep, void* aNode) {
  TXMLXPathNodeInfo info;
  fAdapter->GetNodeInfo(aNode, info);
  switch (aStep.fNodeType) {
    case xntNode:
      return info.NodeType == ntElement || info.NodeType == ntAttribute || info.NodeType == ntText || info.NodeType == ntCData;
    case xntText:
      return info.NodeType == ntText || info.NodeType == ntCData;
    case xntAllLevelsElement:
      return info.NodeType == ntElement;
    case xntAttribute:
      return info.NodeType == ntAttribute && (!aStep.fCheckAttributeName || info.NodeNameId == aStep.fAttributeNameId);
    case xntElement: {
      if (info.NodeType != ntElement || (aStep.fCheckElementName && info.NodeNameId != aStep.fElementNameId)) return false;
      if (!aStep.fCheckAttributeName) return true;
      // An id of -1 means that the tree holds no such string, so the node is not asked for the
      // attribute and the step fails.
      void* attribute = aStep.fAttributeNameId < 0 ? nullptr : fAdapter->NodeFindAttribute(aNode, aStep.fAttributeNameId);
      return attribute && (!aStep.fCheckAttributeValue || fAdapter->GetNodeValueId(attribute) == aStep.fAttributeValueId);
    }
    default:
      return false;
  }
}

// Collects the children that pass the step's type, name and attribute tests, then applies a
// position if there is one. The position counts matching children, not all children: "sheet[2]" is
// the second sheet even if other elements stand between.
void TXMLXPathList::MatchingChildren(const TXMLXPathSelector& aStep, void* aNode, std::vector<void*>& outNodes) {
  outNodes.clear();
  if (!fAdapter->NodeHasChildNodes(aNode)) return;
  std::vector<void*> children;
  fAdapter->GetNodeChildren(aNode, children);
  for (void* child : children)
    if (Matches(aStep, child)) outNodes.push_back(child);
  if (!aStep.fCheckIndexFromStart && !aStep.fCheckIndexFromEnd) return;
  int64_t count = static_cast<int64_t>(outNodes.size());
  // With 5 matches, "last()" keeps index 4 and "last()-1" keeps 5 - 1 - 1 = 3. The 64-bit sum
  // cannot overflow even with an offset held at the 32-bit edge.
  int64_t keep = aStep.fCheckIndexFromStart ? aStep.fIndexInParent : count - 1 + aStep.fIndexInParent;
  if (keep < 0 || keep >= count) {
    outNodes.clear();
  } else {
    // The pointer is copied out first because assign must not be given a reference to an element
    // of the vector it is replacing.
    void* kept = outNodes[static_cast<size_t>(keep)];
    outNodes.assign(1, kept);
  }
}

// Follows the chain depth first, one call per step, so the recursion is as deep as the path is
// long and does not grow with the tree. Nodes are appended in the order in which they are reached.
void TXMLXPathList::WalkDirect(const TXMLXPathSelector& aStep, void* aNode, std::vector<void*>& ioResults) {
  auto next = [&](void* aTarget) {
    if (aStep.fNext) WalkDirect(*aStep.fNext, aTarget, ioResults);
    else ioResults.push_back(aTarget);
  };
  switch (aStep.fNodeType) {
    case xntParentElement:
      // The document has no parent, so a ".." there ends this branch without a result.
      if (fAdapter->GetNodeType(aNode) != ntDocument)
        if (void* parent = fAdapter->GetNodeParent(aNode)) next(parent);
      return;
    case xntRootElement:
      next(fAdapter->GetNodeDOMDocument(aNode));
      return;
    case xntCurrentElement:
      next(aNode);
      return;
    default:
      break;
  }
  if (aStep.fNodeType == xntNode || aStep.fNodeType == xntAttribute) {
    // Attributes are results at once: no step continues below an attribute.
    if (aStep.fNodeType == xntAttribute && aStep.fCheckAttributeName) {
      if (void* attribute = aStep.fAttributeNameId < 0 ? nullptr : fAdapter->NodeFindAttribute(aNode, aStep.fAttributeNameId))
        ioResults.push_back(attribute);
    } else if (fAdapter->NodeHasAttributes(aNode)) {
      std::vector<void*> attributes;
      fAdapter->GetNodeAttributes(aNode, attributes);
      ioResults.insert(ioResults.end(), attributes.begin(), attributes.end());
    }
    if (aStep.fNodeType == xntAttribute) return;
  }
  std::vector<void*> matches;
  MatchingChildren(aStep, aNode, matches);
  for (void* match : matches) next(match);
}

bool TXMLXPathList::SelectWithNumbering(void* aParentNode, std::vector<void*>& outResults) {
  // The levels that the expression can reach decide what is numbered.
  int32_t contextLevel = 0;
  // Counts the parents between the context node and the document: a root element is at level 1,
  // its children at level 2.
  for (void* node = aParentNode; fAdapter->GetNodeType(node) != ntDocument; ++contextLevel) {
    node = fAdapter->GetNodeParent(node);
    if (!node) break;
  }
  int32_t lowest = contextLevel, highest = contextLevel;
  bool attributes = false;
  // Replays the steps on level numbers alone. After a "//" the level no longer rises, so a
  // following ".." may place lowest nearer the root than needed; that numbers more nodes but loses
  // none.
  for (const auto& path : fList) {
    int32_t level = contextLevel;
    for (const TXMLXPathSelector* step = path->First(); step; step = step->Next()) {
      attributes = attributes || step->fNodeType == xntNode || step->fNodeType == xntAttribute;
      if (step->fNodeType == xntParentElement) {
        lowest = std::min(lowest, --level);
      } else if (step->fNodeType == xntRootElement) {
        level = lowest = 0;
      } else if (step->fNodeType == xntAllLevelsElement) {
        highest = cUnbounded;
      } else if (step->fNodeType != xntCurrentElement && step->Next() && highest != cUnbounded) {
        highest = std::max(highest, ++level);
      }
    }
  }
  // More ".." steps than there are levels would give a negative number, so the range stops at the
  // document.
  lowest = std::max(lowest, 0);
  void* root = aParentNode;
  if (lowest == 0) {
    root = fAdapter->GetNodeDOMDocument(aParentNode);
  } else {
    // Climbs one parent per level. From a context at level 3 with "../a|b", lowest is 2 and one
    // climb reaches the starting node.
    for (int32_t level = contextLevel; level > lowest && root; --level) root = fAdapter->GetNodeParent(root);
  }
  TXMLXPathAdapter::TIdTree ids;
  fAdapter->BuildIdTree(root, highest == cUnbounded ? cUnbounded : std::max(highest - lowest, 0), attributes, ids);

  std::vector<std::pair<uint32_t, void*>> found;
  auto result = [&](void* aNode) {
    auto id = ids.find(aNode);
    // A node without a number is dropped silently. A new kind of step must therefore be covered by
    // the level scan above, or its results disappear.
    if (id != ids.end()) found.emplace_back(id->second, aNode);
  };
  std::unordered_set<TStepAtNode, TStepAtNodeHash> evaluated;
  std::vector<TStepAtNode> work;  // an explicit stack: no recursion in proportion to the tree's depth
  // Reused for attributes and children across iterations, so the adapter has to replace the
  // contents, not append to them.
  std::vector<void*> nodes;
  for (const auto& path : fList) {
    if (!path->First()) continue;
    // The alternatives own separate selectors, so keys of an earlier path could not match here;
    // clearing just keeps the set small.
    evaluated.clear();
    work.push_back({path->First(), aParentNode});
    while (!work.empty()) {
      // A copy is needed: the entry is popped at once, and the pushes below may reallocate the
      // stack.
      TStepAtNode item = work.back();
      work.pop_back();
      if (!evaluated.insert(item).second) continue;
      const TXMLXPathSelector& step = *item.Step;
      auto next = [&](void* aTarget) {
        if (step.fNext) work.push_back({step.fNext.get(), aTarget});
        else result(aTarget);
      };
      if ((step.fNodeType == xntNode || step.fNodeType == xntAttribute) && fAdapter->NodeHasAttributes(item.Node)) {
        fAdapter->GetNodeAttributes(item.Node, nodes);
        for (void* attribute : nodes)
          if (Matches(step, attribute)) result(attribute);
      }
      switch (step.fNodeType) {
        case xntAttribute:
          break;
        case xntParentElement:
          if (fAdapter->GetNodeType(item.Node) != ntDocument)
            if (void* parent = fAdapter->GetNodeParent(item.Node)) next(parent);
          break;
        case xntRootElement:
          next(fAdapter->GetNodeDOMDocument(item.Node));
          break;
        case xntCurrentElement:
          next(item.Node);
          break;
        // Passes the node itself to the following step and queues the same step for its element
        // children. For "//b" each element is thus asked for its own b children, and in "//b[1]"
        // the position counts anew under each parent.
        case xntAllLevelsElement:
          next(item.Node);
          if (fAdapter->NodeHasChildNodes(item.Node)) {
            fAdapter->GetNodeChildren(item.Node, nodes);
            for (void* child : nodes)
              if (fAdapter->GetNodeType(child) == ntElement) work.push_back({&step, child});
          }
          break;
        default:
          MatchingChildren(step, item.Node, nodes);
          for (void* match : nodes) next(match);
          break;
      }
    }
  }
  // The stack delivers nodes in no useful order, so the numbers restore document order. Sorting
  // also puts repeated hits of one node side by side, as unique needs.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  outResults.clear();
  for (const auto& entry : found) outResults.push_back(entry.second);
  return !outResults.empty();
}

bool TXMLXPathList::SelectNodes(void* aParentNode, void*& outList, int32_t aMaxNodeCount) {
  outList = nullptr;
  std::vector<void*> results;
  // One path without "//" needs no id tree, which saves numbering nodes that may never be
  // selected.
  bool direct = fList.size() == 1;
  for (const TXMLXPathSelector* step = direct ? fList[0]->First() : nullptr; step; step = step->Next())
    if (step->fNodeType == xntAllLevelsElement) direct = false;
  if (direct) {
    // aMaxNodeCount is not applied on this route, so the list may hold more nodes than asked for.
    if (fList[0]->First()) WalkDirect(*fList[0]->First(), aParentNode, results);
  } else {
    SelectWithNumbering(aParentNode, results);
    // Cutting comes after sorting, so the nodes kept are the first in document order.
    if (aMaxNodeCount > 0 && results.size() > static_cast<size_t>(aMaxNodeCount)) results.resize(static_cast<size_t>(aMaxNodeCount));
  }
  if (results.empty()) return false;
  // The list is created only when there is something to put in it, and before the first
  // AddNodeToResList; without results outList stays null.
  outList = fAdapter->CreateResNodeList();
  for (void* node : results) fAdapter->AddNodeToResList(node);
  return true;
}
