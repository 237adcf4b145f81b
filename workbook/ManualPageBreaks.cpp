/*
 * Collects the break ids from an element's children, reading both attributes through the
 * locale-free text conversions.
 */
#include "ManualPageBreaks.h"

#include "InvariantText.h"
#include "XmlPDOM.h"

std::vector<int32_t> ManualPageBreaks(const TXMLNode& aNode) {
  std::vector<int32_t> ids;
  for (PXMLNode pageBreak = nullptr; aNode.GetNextChild(pageBreak);) {
    if (pageBreak->NodeType() != ntElement || !AttributeBoolean(pageBreak->GetAttribute(u"man"), false)) continue;
    // The default -1 makes an id that is no number fail the next test.
    const int32_t id = InvariantStrToInt(pageBreak->GetAttribute(u"id"), -1);
    if (id >= 0) ids.push_back(id);
  }
  return ids;
}
