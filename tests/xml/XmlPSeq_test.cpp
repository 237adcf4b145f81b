/*
 * Drives TXMLSeqParser through small documents and checks how its calls move one position forward
 * through the XML. GoToPath and GoToNextChildElement stop before an element; a header or node call
 * then reads or skips it, and a header call can report whether content follows. A call that
 * answers false leaves ParseError empty when there was simply nothing more to find, and sets it
 * when the document is broken or too large. A new InitXML_UTF8 call on the same parser starts
 * afresh.
 */
#include "XmlPSeq.h"

#include <gtest/gtest.h>

#include "ForwardOnlyStream.h"
#include "XmlReaderErrors.h"
#include "XmlReaderLimits.h"

namespace {

// Row 2 is closed in its own tag and row 3 ends with a comment, so a walk meets a row without
// cells and a child that is no element. The line breaks and indentation put white space between
// the elements.
const char* cSheet =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<worksheet xmlns=\"main\"><sheetPr codeName=\"S\"/><dimension ref=\"A1:B2\"/>\r\n"
    "<sheetData>\r\n"
    "  <row r=\"1\" ht=\"15\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>1.5</v></c></row>\r\n"
    "  <row r=\"2\"/>\r\n"
    "  <row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t xml:space=\"preserve\">  spaced </t></is></c><!--x--></row>\r\n"
    "</sheetData><mergeCells/></worksheet>";

}  // namespace

TEST(XmlSeqParser, GoToPathAbsoluteAndRelative) {
  TXMLSeqParser parser;
  parser.InitXML_UTF8(cSheet);
  EXPECT_TRUE(parser.GoToPath(u"/worksheet"));
  EXPECT_TRUE(parser.GoToPath(u"/worksheet"));  // already there: nothing is read
  // The relative path starts from worksheet and stops at the first row with its header still
  // unread, so the next call answers r=1.
  EXPECT_TRUE(parser.GoToPath(u"sheetData/row"));
  PXMLNode row;
  bool open;
  ASSERT_TRUE(parser.ReadNextChildElementHeader(row, open));
  EXPECT_EQ(row->GetAttribute(u"r"), u"1");
  EXPECT_TRUE(open);
  EXPECT_TRUE(parser.GoToPath(u".."));  // behind the end of the first row
  // The position is now inside sheetData, so the .. leaves it and passes over rows 2 and 3 to
  // reach the sibling behind it.
  EXPECT_TRUE(parser.GoToPath(u"../mergeCells"));
  EXPECT_FALSE(parser.GoToPath(u"/nothing"));
  EXPECT_FALSE(parser.ParseError());
}

TEST(XmlSeqParser, HeadersAndNodesOneElementAtATime) {
  TXMLSeqParser parser;
  parser.InitXML_UTF8("<a><b x='1'/><c>t</c></a>");
  ASSERT_TRUE(parser.GoToPath(u"/a"));
  PXMLNode node;
  bool open;
  ASSERT_TRUE(parser.ReadNextChildElementHeader(node, open));
  EXPECT_EQ(node->NodeName(), u"a");  // the element just reached
  EXPECT_TRUE(open);
  ASSERT_TRUE(parser.ReadNextChildElementHeader(node, open));
  EXPECT_EQ(node->NodeName(), u"b");
  EXPECT_EQ(node->GetAttribute(u"x"), u"1");
  EXPECT_FALSE(node->HasChildNodes());
  EXPECT_FALSE(open);
  ASSERT_TRUE(parser.ReadNextChildNode(node));
  EXPECT_EQ(node->NodeName(), u"c");
  EXPECT_EQ(node->FirstChild()->NodeValue(), u"t");
  EXPECT_FALSE(parser.ReadNextChildNode(node));  // the end of a
  EXPECT_EQ(node, nullptr);
  EXPECT_FALSE(parser.ParseError());
}

TEST(XmlSeqParser, WalksAWorksheetRowByRowAndCellByCell) {
  TXMLSeqParser parser;
  // With this setting the xml:space attribute governs the white space: the text of A3 keeps its
  // blanks, and the attribute itself does not show up on the node, as checked in the cell loop.
  parser.SetWhiteSpaceHandling(wsAutoTag);
  TForwardOnlyStream source(cSheet, 5);
  parser.InitStream(source);
  ASSERT_TRUE(parser.GoToPath(u"/worksheet"));
  bool open;
  ASSERT_TRUE(parser.SkipNextChildElementHeader(open));
  ASSERT_TRUE(open);
  String name;
  std::vector<std::string> seen;
  // The call names the child without reading its header, so each pass has to consume it, either
  // whole or by header and then content.
  while (parser.GoToNextChildElement(name)) {
    seen.push_back(StringToUtf8(name));
    if (name != u"sheetData") {
      ASSERT_TRUE(parser.SkipNextChildNode());
      continue;
    }
    ASSERT_TRUE(parser.SkipNextChildElementHeader(open));
    String rowName;
    while (parser.GoToNextChildElement(rowName)) {
      PXMLNode row;
      bool rowOpen;
      ASSERT_TRUE(parser.ReadNextChildElementHeader(row, rowOpen));
      std::string line = "row " + StringToUtf8(row->GetAttribute(u"r")) + ":";
      PXMLNode cell;
      // The open flag is tested first because row 2 has no content: a read at that point would
      // take the next sibling, row 3, as if it were a cell.
      while (rowOpen && parser.ReadNextChildNode(cell)) {
        if (cell->NodeType() != ntElement) continue;
        line += " " + StringToUtf8(cell->GetAttribute(u"r")) + "=" + StringToUtf8(cell->Text());
        EXPECT_FALSE(cell->SelectNode(u"is/t") && cell->SelectNode(u"is/t")->HasAttribute(u"xml:space"));
      }
      seen.push_back(line);
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"sheetPr", "dimension", "sheetData", "row 1: A1=0 B1=1.5", "row 2:",
                                            "row 3: A3=  spaced ", "mergeCells"}));
  EXPECT_FALSE(parser.ParseError());
}

TEST(XmlSeqParser, SkippingAChildWithItsContent) {
  TXMLSeqParser parser;
  parser.InitXML_UTF8("<r><a><deep><x/></deep></a><b/><c k='v'>t</c></r>");
  ASSERT_TRUE(parser.GoToPath(u"/r"));
  String name;
  // No header call for r is needed here: straight after GoToPath the search enters the element
  // reached and answers its first child.
  ASSERT_TRUE(parser.GoToNextChildElement(name));
  EXPECT_EQ(name, u"a");
  ASSERT_TRUE(parser.SkipNextChildNode());
  ASSERT_TRUE(parser.GoToNextChildElement(name));
  EXPECT_EQ(name, u"b");
  ASSERT_TRUE(parser.SkipNextChildNode());
  PXMLNode node;
  // Reads the start tag of c and moves behind its end as well, dropping the text t, so the search
  // that follows finds the end of r and clears the name.
  ASSERT_TRUE(parser.ReadNextChildElementHeaderClose(node));
  EXPECT_EQ(node->NodeName(), u"c");
  EXPECT_EQ(node->GetAttribute(u"k"), u"v");
  EXPECT_FALSE(parser.GoToNextChildElement(name));
  EXPECT_EQ(name, u"");
}

TEST(XmlSeqParser, ATruncatedRowAnswersFalseWithTheError) {
  TXMLSeqParser parser;
  parser.InitXML_UTF8("<worksheet><sheetData><row r='1'><c r='A1'><v>1</v></c><c r='B1'><v>2");
  ASSERT_TRUE(parser.GoToPath(u"/worksheet/sheetData/row"));
  PXMLNode node;
  bool open;
  ASSERT_TRUE(parser.ReadNextChildElementHeader(node, open));
  // A1 is complete and still comes through; B1 breaks off inside its v, so only the next read
  // fails.
  ASSERT_TRUE(parser.ReadNextChildNode(node));
  EXPECT_EQ(node->GetAttribute(u"r"), u"A1");
  EXPECT_FALSE(parser.ReadNextChildNode(node));
  ASSERT_TRUE(parser.ParseError());
  EXPECT_EQ(parser.ParseError()->Reason(), u"There are unclosed elements in the document end.");
  EXPECT_FALSE(parser.GoToPath(u"/worksheet/other"));

  parser.InitXML_UTF8("<a><b></a>");
  EXPECT_FALSE(parser.GoToPath(u"/a/c"));
  ASSERT_TRUE(parser.ParseError());
  EXPECT_EQ(parser.ParseError()->ErrorCode(), 3);
  parser.ReaderSettings().SetErrorHandling(ehRaise);
  parser.InitXML_UTF8("<a><b></a>");
  EXPECT_THROW(parser.GoToPath(u"/a/c"), EXMLReaderInvalidStructure);
}

TEST(XmlSeqParser, SmallElementsReadWholeAfterOneWideElementGrewTheSmallDocument) {
  // The first row's start tag fills the small document's string table with thousands of
  // names; every partial clear after it must still leave nothing of them behind.
  std::string xml = "<s><row r='0'";
  for (int i = 0; i < 5000; ++i) xml += " x" + std::to_string(i) + "='" + std::to_string(i) + "'";
  xml += "><c r='X'><v>7</v></c></row>";
  for (int r = 1; r <= 2000; ++r) xml += "<row r='" + std::to_string(r) + "'><c r='A'><v>" + std::to_string(r) + "</v></c></row>";
  xml += "</s>";
  TXMLSeqParser parser;
  parser.InitXML_UTF8(xml);
  ASSERT_TRUE(parser.GoToPath(u"/s"));
  String name;
  int rows = 0;
  long long sum = 0;
  while (parser.GoToNextChildElement(name)) {
    PXMLNode node;
    bool open;
    ASSERT_TRUE(parser.ReadNextChildElementHeader(node, open));
    // Row 0 has r and x0 to x4999, 5001 attributes; the later rows have r alone, so a name left
    // over from row 0 would show in the count or in x4999.
    EXPECT_EQ(node->AttributeNodes().Count(), rows == 0 ? 5001 : 1);
    EXPECT_EQ(node->GetAttribute(u"x4999"), rows == 0 ? u"4999" : u"");
    ++rows;
    while (parser.ReadNextChildNode(node)) sum += std::stoll(StringToUtf8(node->Text()));
  }
  EXPECT_EQ(rows, 2001);
  // Row 0 adds 7 and rows 1 to 2000 add 2001000, so the sum is 2001007; a lost or repeated cell
  // would change it.
  EXPECT_EQ(sum, 7 + 2000LL * 2001 / 2);
}

TEST(XmlSeqParser, EveryNodePassedOverIsToldButNoTextAndNoEnd) {
  // What each walk passes over: comments, processing instructions, CDATA, the elements and
  // attributes inside a skipped element. Texts, ends and what a read answers are not told.
  const struct {
    const char* Xml;
    int Told;
  } cases[] = {
      {"<a> <b/> </a>", 0},
      {"<a><!--1--><?p 2?> text <![CDATA[3]]><b/></a>", 3},
      {"<a><s x='1' y='2'><t>text<u/></t><!--c--></s><b/></a>", 3},  // s's own start tag is read, not passed over
      {"<a><s><s><s/></s></s><b/></a>", 2},
  };
  // In the last case the outer s is the child found and skipped, so only the two s inside it count
  // and the result is 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Xml);
    TXMLSeqParser parser;
    int told = 0;
    parser.SetOnPassOver([&told] { ++told; });
    parser.InitXML_UTF8(c.Xml);
    ASSERT_TRUE(parser.GoToPath(u"/a"));
    PXMLNode node;
    bool open;
    ASSERT_TRUE(parser.SkipNextChildElementHeader(open));  // a itself
    String name;
    while (parser.GoToNextChildElement(name) && name != u"b") ASSERT_TRUE(parser.SkipNextChildNode());
    ASSERT_EQ(name, u"b");
    ASSERT_TRUE(parser.ReadNextChildElementHeader(node, open));
    EXPECT_EQ(told, c.Told);
  }
  // The handler's exception ends the walk.
  TXMLSeqParser parser;
  parser.SetOnPassOver([] { throw Exception(u"enough"); });
  parser.InitXML_UTF8("<a><!--1--><b/></a>");
  // GoToPath stops before the comment, so the handler first throws in the search for b.
  ASSERT_TRUE(parser.GoToPath(u"/a"));
  String name;
  EXPECT_THROW(parser.GoToNextChildElement(name), Exception);
}

TEST(XmlSeqParser, OneReadBuildsABoundedTreeOrEndsInTheStructureError) {
  // An element of exactly as many nodes as a read may build, then one of one node more.
  auto elementOf = [](int32_t aNodes) {
    // The c itself counts as one node, so the loop starts at 1 and adds aNodes - 1 children.
    std::string xml = "<c>";
    for (int32_t i = 1; i < aNodes; ++i) xml += "<x/>";
    return xml + "</c>";
  };
  TXMLSeqParser parser;
  parser.InitXML_UTF8("<row>" + elementOf(cXmlMaxReadNodes) + elementOf(cXmlMaxReadNodes + 1) + "<c/></row>");
  ASSERT_TRUE(parser.GoToPath(u"/row"));
  bool open;
  ASSERT_TRUE(parser.SkipNextChildElementHeader(open));
  PXMLNode node;
  ASSERT_TRUE(parser.ReadNextChildNode(node));
  EXPECT_EQ(node->ChildNodes().Count(), cXmlMaxReadNodes - 1);
  EXPECT_FALSE(parser.ParseError());
  EXPECT_FALSE(parser.ReadNextChildNode(node));
  ASSERT_TRUE(parser.ParseError());
  EXPECT_EQ(parser.ParseError()->ErrorCode(), EXMLReaderInvalidStructure::kErrorCode);
  EXPECT_EQ(parser.ParseError()->Reason(),
            u"An element read as a whole holds more than 1048576 nodes or 16777216 characters.");
  EXPECT_FALSE(parser.ReadNextChildNode(node));  // nothing more is read

  // A start tag and a tree of few nodes that span too much text.
  const std::string text(cXmlMaxValueLength - 16, 't');
  const struct {
    std::string Xml;
    bool Header;
  } cases[] = {{"<r><a x='" + text + "' y='" + text + "' z='" + text + "'/></r>", true},
               {"<r><c><v>" + text + "</v><v>" + text + "</v><v>" + text + "</v></c></r>", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Header);
    parser.InitXML_UTF8(c.Xml);
    ASSERT_TRUE(parser.GoToPath(u"/r"));
    ASSERT_TRUE(parser.SkipNextChildElementHeader(open));
    // The attributes all belong to the start tag, so reading the header is enough to hit the
    // bound; the texts only add up when the node is read whole.
    EXPECT_FALSE(c.Header ? parser.ReadNextChildElementHeader(node, open) : parser.ReadNextChildNode(node));
    ASSERT_TRUE(parser.ParseError());
    EXPECT_EQ(parser.ParseError()->ErrorCode(), EXMLReaderInvalidStructure::kErrorCode);
  }
  parser.ReaderSettings().SetErrorHandling(ehRaise);
  parser.InitXML_UTF8(cases[0].Xml);
  ASSERT_TRUE(parser.GoToPath(u"/r"));
  ASSERT_TRUE(parser.SkipNextChildElementHeader(open));
  EXPECT_THROW(parser.ReadNextChildElementHeader(node, open), EXMLReaderInvalidStructure);
}
