/*
 * Checks node selection by path on small parsed documents, from single steps and predicates to
 * alternatives, whole-tree searches and malformed paths. A helper turns a selection into a short
 * string of "n" attributes, names or values, so both the choice and the order of nodes are
 * compared at once. Paths start at the node they are called on, unless a leading slash sends them
 * to the document's root. The single-node methods differ in what they do on a miss: return null,
 * return a dummy node or create the path.
 */
#include "XmlXPath.h"

#include <gtest/gtest.h>

#include "XmlPDOM.h"

namespace {

// Two sheets share the name Data and the fourth has no name, so tests on a value, on mere presence
// and on position each give a different set. "n" repeats the position.
const char* cWorkbook =
    "<workbook xmlns:r='rel'><sheets>"
    "<sheet name='Data' r:id='rId1' n='1'/><sheet name='Other' r:id='rId2' n='2'/><sheet name='Data' r:id='rId3' n='3'/>"
    "<sheet r:id='rId4' n='4'/></sheets><definedNames/></workbook>";

// The selected nodes as their "n" attribute, element name or (attributes) name=value.
std::string Select(PXMLNode aFrom, const String& aPath) {
  // Starts out null and is filled by the call. A list is expected even when nothing matches, as
  // the loop dereferences it without a check.
  IXMLNodeList list;
  bool found = aFrom->SelectNodes(aPath, list);
  std::string result;
  for (PXMLNode node : *list) {
    if (!result.empty()) result += " ";
    // The order of the tests matters: an element with an "n" attribute shows that number and not
    // its name, so names appear just for elements without one.
    if (node->NodeType() == ntAttribute) result += StringToUtf8(node->NodeName() + u"=" + node->NodeValue());
    else if (node->HasAttribute(u"n")) result += StringToUtf8(node->GetAttribute(u"n"));
    else if (node->NodeType() == ntText) result += "'" + StringToUtf8(node->NodeValue()) + "'";
    else result += StringToUtf8(node->NodeName());
  }
  // Ties the return value to the list: true must mean at least one node, for all paths that pass
  // through here.
  EXPECT_EQ(found, !result.empty()) << StringToUtf8(aPath);
  return result;
}

}  // namespace

TEST(XmlXPath, StepsAndPredicates) {
  TXMLDocument document;
  ASSERT_TRUE(document.LoadFromXML_UTF8(cWorkbook));
  PXMLNode root = document.Node();
  struct Case { const char16_t* path; std::string nodes; };
  // Positions count from 1. With four sheets last()-1 is 3, while last()-4 is 0 and selects
  // nothing. Numbers out of range, even ones too long for an integer, give an empty result and no
  // error. The value in a predicate may stand without quotes, and an empty value acts like no
  // value: [@name=''] finds the sheets that have a name at all.
  const Case cases[] = {
      {u"workbook/sheets/sheet", "1 2 3 4"},
      {u"workbook/sheets/sheet[2]", "2"},
      {u"workbook/sheets/sheet[ 2 ]", "2"},
      {u"workbook/sheets/sheet[+1]", "1"},
      {u"workbook/sheets/sheet[last()]", "4"},
      {u"workbook/sheets/sheet[last()-1]", "3"},
      {u"workbook/sheets/sheet[last() -3]", "1"},
      {u"workbook/sheets/sheet[last()-4]", ""},
      {u"workbook/sheets/sheet[0]", ""},
      {u"workbook/sheets/sheet[5]", ""},
      {u"workbook/sheets/sheet[-3]", ""},
      {u"workbook/sheets/sheet[99999999999999999999999]", ""},
      {u"workbook/sheets/sheet[last()-99999999999999999999999]", ""},
      {u"workbook/sheets/sheet[last()+2]", ""},
      {u"workbook/sheets/sheet[@name='Data']", "1 3"},
      {u"workbook/sheets/sheet[@name=\"Other\"]", "2"},
      {u"workbook/sheets/sheet[@name=Data]", "1 3"},
      {u"workbook/sheets/sheet[@name]", "1 2 3"},
      {u"workbook/sheets/sheet[@name='']", "1 2 3"},
      {u"workbook/sheets/sheet[@name='Nope']", ""},
      {u"workbook/sheets/sheet[@r:id='rId4']", "4"},
      {u"workbook/sheets/*", "1 2 3 4"},
      {u"workbook/*", "sheets definedNames"},
      {u"workbook/sheets/sheet/@name", "name=Data name=Other name=Data"},
      {u"workbook/sheets/sheet[3]/@*", "name=Data r:id=rId3 n=3"},
      {u"workbook/sheets/sheet[1]/@n/x", "n=1"},  // nothing continues below an attribute
      {u"workbook/nothing/sheet", ""},
      {u"Workbook", ""},  // names match as written
      {u"workbook/sheets/sheet[2]/..", "sheets"},
      {u"workbook/./sheets/sheet[1]", "1"},
      {u"/workbook/definedNames", "definedNames"},
  };
  // The start is the document node above the root element, so "workbook" has to be the first step.
  for (const auto& c : cases) EXPECT_EQ(Select(root, c.path), c.nodes) << StringToUtf8(c.path);
}

TEST(XmlXPath, PathsOfThePackageParts) {
  TXMLDocument document;
  ASSERT_TRUE(document.LoadFromXML_UTF8(
      "<Relationships><Relationship n='1'/><Other/><Relationship n='2'/></Relationships>"));
  EXPECT_EQ(Select(document.Node(), u"Relationships/Relationship"), "1 2");
  ASSERT_TRUE(document.LoadFromXML_UTF8("<styleSheet><fonts/><cellXfs count='2'><xf/><xf/></cellXfs></styleSheet>"));
  EXPECT_EQ(document.Node()->SelectNode(u"styleSheet/cellXfs")->GetAttribute(u"count"), u"2");
  ASSERT_TRUE(document.LoadFromXML_UTF8(
      "<a:theme xmlns:a='x'><a:themeElements><a:clrScheme name='Office'/></a:themeElements></a:theme>"));
  EXPECT_EQ(document.Node()->SelectNode(u"a:theme/a:themeElements/a:clrScheme")->GetAttribute(u"name"), u"Office");
  EXPECT_EQ(document.Node()->SelectNode(u"theme/themeElements/clrScheme"), nullptr);  // the prefix is part of the name
  ASSERT_TRUE(document.LoadFromXML_UTF8("<c><is><r><t>a</t></r><r><t>b</t></r></is><v>7</v></c>"));
  // Fetched after the last load, since loading replaces the tree. Paths from here begin with the
  // children of "c", not with "c" itself.
  PXMLNode cell = document.DocumentElement();
  EXPECT_EQ(Select(cell, u"is/r/t"), "t t");
  EXPECT_EQ(cell->SelectNode(u"v")->Text(), u"7");
  EXPECT_EQ(Select(cell, u"is/r/t/text()"), "'a' 'b'");
  // node() yields the children of "r", which are elements here, whereas text() one level deeper
  // yields the text nodes.
  EXPECT_EQ(Select(cell, u"is/r/node()"), "t t");
}

TEST(XmlXPath, AllLevelsAndAlternativesComeOnceInDocumentOrder) {
  TXMLDocument document;
  ASSERT_TRUE(document.LoadFromXML_UTF8("<b n='1'><a n='2'><b n='3'/></a><c n='4'><b n='5'><b n='6'/></b></c><a n='7'/></b>"));
  // This is the element with n=5: it has b 6 below it, c 4 as its parent and b 1 as its
  // grandparent.
  PXMLNode deep = document.Node()->SelectNode(u"b/c/b");
  ASSERT_TRUE(deep);
  // A leading "//" searches the whole document, not the part below the start node, which would
  // give just 6.
  EXPECT_EQ(Select(deep, u"//b"), "1 3 5 6");
  EXPECT_EQ(Select(deep, u"/b"), "1");
  EXPECT_EQ(Select(deep, u"/a"), "");
  // The alternatives are merged in document order: b/a finds 2 and 7, b/c finds 4, and 4 goes
  // between them.
  EXPECT_EQ(Select(document.Node(), u"b/a|b/c"), "2 4 7");
  EXPECT_EQ(Select(document.Node(), u"b/c|b/a|b/c"), "2 4 7");
  EXPECT_EQ(Select(document.Node(), u"b//b"), "3 5 6");
  // Element 6 is reached from both 1 and 5 but listed once. 1 is missing because it has no b above
  // it.
  EXPECT_EQ(Select(document.Node(), u"//b//b"), "3 5 6");
  // The position counts within one parent, and all four are the first b of theirs.
  EXPECT_EQ(Select(document.Node(), u"//b[1]"), "1 3 5 6");
  EXPECT_EQ(Select(document.Node(), u"b/c/"), "4 5 6");  // a trailing "/" reaches every level
  // An attribute sorts right behind its own element, so 2 comes before n=2 and 7 before n=7.
  EXPECT_EQ(Select(document.Node(), u"//@n|b/a"), "n=1 2 n=2 n=3 n=4 n=5 n=6 7 n=7");
  EXPECT_EQ(Select(deep, u"..|../../a"), "2 4 7");
  // An empty alternative adds nothing and raises nothing, unlike a path that is empty as a whole.
  EXPECT_EQ(Select(document.Node(), u"b/zz|"), "");
  IXMLNodeList list;
  ASSERT_TRUE(document.Node()->SelectNodes(u"//b", list, 2));
  // The limit lets the search stop early but is not exact: more nodes may come back, and the first
  // two must still be the first in document order.
  EXPECT_GE(list->Count(), 2);
  EXPECT_EQ(list->Get(0)->GetAttribute(u"n"), u"1");
  EXPECT_EQ(list->Get(1)->GetAttribute(u"n"), u"3");
}

TEST(XmlXPath, SingleNodeSelectors) {
  TXMLDocument document;
  ASSERT_TRUE(document.LoadFromXML_UTF8("<r id='9'><a n='1'/><a n='2'/></r>"));
  PXMLNode r = document.DocumentElement();
  EXPECT_EQ(r->SelectNode(u"*"), nullptr);  // a single name is looked up literally
  // SelectNodes reads the same "*" as a wildcard.
  EXPECT_EQ(r->SelectNodes(u"*")->Count(), 2);
  EXPECT_EQ(r->SelectNode(u"@id")->NodeValue(), u"9");
  EXPECT_EQ(r->SelectNode(u"a")->GetAttribute(u"n"), u"1");
  EXPECT_EQ(r->SelectNode(u"a[2]")->GetAttribute(u"n"), u"2");
  // On a miss the caller gets the document's dummy node, whose attributes and text read as empty,
  // so no null check is needed.
  PXMLNode dummy = r->SelectNodeDummy(u"missing/path");
  EXPECT_EQ(dummy, document.DummyNode());
  EXPECT_EQ(dummy->GetAttribute(u"x"), u"");
  EXPECT_EQ(dummy->Text(), u"");
  EXPECT_EQ(r->SelectNodeDummy(u"a"), r->FirstChild());

  TXMLDocument empty(u"e");
  // Missing steps are created on the way, the last one as an attribute because of its "@".
  PXMLNode created = empty.DocumentElement()->SelectNodeCreate(u"a/b/@c");
  ASSERT_TRUE(created);
  EXPECT_EQ(created->NodeType(), ntAttribute);
  EXPECT_EQ(created->ParentNode()->NodeName(), u"b");
  EXPECT_EQ(created->ParentNode()->ParentNode()->NodeName(), u"a");
  EXPECT_EQ(empty.DocumentElement()->SelectNodeCreate(u"a/b/@c"), created);
  // The count would be higher if the second call had built the path again instead of finding it.
  EXPECT_EQ(empty.AbsoluteNodeCount(), 4u);
}

TEST(XmlXPath, MalformedPathsRaise) {
  TXMLDocument document(u"r");
  PXMLNode r = document.DocumentElement();
  struct Case { const char16_t* path; const char16_t* message; };
  // The message ends with the whole path on a line of its own. For a bad predicate it quotes the
  // part that could not be read, which after last() is just the rest, "*2".
  const Case cases[] = {
      {u"", u"XPath cannot be empty."},
      {u"a[1", u"XPath is not supported.\r\nXPath: a[1"},
      {u"a[1]x", u"XPath is not supported.\r\nXPath: a[1]x"},
      {u"a[foo]", u"XPath predicate \"foo\" is not supported.\r\nXPath: a[foo]"},
      {u"a[last()*2]", u"XPath predicate \"*2\" is not supported.\r\nXPath: a[last()*2]"},
      {u"a[@x='y]", u"XPath predicate \"'y\" is not valid.\r\nXPath: a[@x='y]"},
      {u"a[@x=\"y']", u"XPath predicate \"\"y'\" is not valid.\r\nXPath: a[@x=\"y']"},
  };
  for (const auto& c : cases) {
    try {
      IXMLNodeList list;
      r->SelectNodes(c.path, list);
      // Reports the missing exception without leaving the test, so the remaining paths are still
      // tried.
      ADD_FAILURE() << StringToUtf8(c.path);
    } catch (const EXmlXPathInvalidString& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_THROW(r->SelectNode(u""), EXMLDOMException);
  EXPECT_THROW(r->SelectNodeDummy(u""), EXMLDOMException);
  try {
    r->SelectNodeCreate(u"");
    FAIL();
  } catch (const EXMLDOMException& e) {
    EXPECT_EQ(e.Message(), u"Path cannot be empty.");
  }
  // Creating needs a name for each step. The slashes that mean the root or all levels to
  // SelectNodes leave an empty name here.
  for (const char16_t* path : {u"/a", u"a//b", u"a/"}) {
    try {
      r->SelectNodeCreate(path);
      ADD_FAILURE() << StringToUtf8(path);
    } catch (const EXMLDOMException& e) {
      EXPECT_EQ(e.Message(), u"Node name cannot be empty.");
    }
  }
  // "a//b" and "a/" begin with a usable step, yet no "a" was left behind: a path that fails
  // changes nothing.
  EXPECT_FALSE(r->HasChildNodes());
}
