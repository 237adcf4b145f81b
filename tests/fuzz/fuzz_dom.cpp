// Loads the input into a DOM, selects the paths the XLSX reader uses and a few more, reads
// the text, and walks the same input with the sequential parser.
#include <cstddef>
#include <cstdint>

#include "XmlPDOM.h"
#include "XmlPSeq.h"

namespace {

const char16_t* const cPaths[] = {
    u"Relationships/Relationship", u"workbook/sheets/sheet", u"styleSheet/cellXfs", u"a:theme/a:themeElements/a:clrScheme",
    u"is/r/t", u"v", u"//*", u"//@*", u"*[last()-1]|*[1]/..", u"*/*[@name='Data']", u"//c[2]/v/text()", u"node()/node()",
};

void Explore(TXMLDocument& aDocument) {
  PXMLNode root = aDocument.DocumentElement();
  // Input that yields no document element leaves nothing to select from.
  if (!root) return;
  for (const char16_t* path : cPaths) {
    IXMLNodeList list;
    aDocument.Node()->SelectNodes(path, list);
    root->SelectNodes(path, list, 1);
    // The result is used without a test, so SelectNodeDummy has to answer with a node even when
    // the path matches nothing.
    root->SelectNodeDummy(path)->GetAttribute(u"r");
  }
  (void)aDocument.Node()->Text();
  IXMLNodeList list;
  root->GetElementsByTagName(u"c", list, true);
  TXMLChildNodeList& children = root->ChildNodes();
  // Count is read once and the index runs down to 0; an empty list starts at -1 and is skipped.
  for (int32_t i = children.Count() - 1; i >= 0; --i) (void)children.Get(i)->NodeValue();
}

void Walk(const uint8_t* aData, size_t aSize) {
  TXMLSeqParser parser;
  parser.SetWhiteSpaceHandling(wsAutoTag);
  parser.InitBuffer(aData, static_cast<int32_t>(aSize));
  String name;
  bool open;
  PXMLNode node;
  // The children can be walked only if the root element exists and is open, not self-closing.
  if (!parser.GoToNextChildElement(name) || !parser.SkipNextChildElementHeader(open) || !open) return;
  // Rotates through three ways of consuming a child, so that each also runs after the others; the
  // step limit bounds the time spent on one input.
  for (int step = 0; step < 100000 && parser.GoToNextChildElement(name); ++step) {
    switch (step % 3) {
      case 0:
        // Reads on into the children only when the element is open.
        if (parser.ReadNextChildElementHeader(node, open) && open)
          for (int cell = 0; cell < 100000 && parser.ReadNextChildNode(node); ++cell) (void)node->Text();
        break;
      case 1:
        parser.SkipNextChildNode();
        break;
      default:
        if (parser.ReadNextChildNode(node)) (void)node->SelectNode(u"v");
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  // A fresh document for each white space mode, so nothing carries over from the first load.
  for (TXMLWhiteSpaceHandling handling : {wsPreserveInTextOnly, wsAutoTag}) {
    TXMLDocument document;
    document.SetWhiteSpaceHandling(handling);
    document.LoadFromBuffer(aData, static_cast<int32_t>(aSize));
    Explore(document);
  }
  Walk(aData, aSize);
  return 0;
}
