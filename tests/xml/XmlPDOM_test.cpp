/*
 * Tests an XML document tree from loading and building to searching and deleting. A document owns
 * its nodes and a table of their names, and the tests hold plain node pointers that are valid
 * while the document keeps those nodes. Most cases load a short text or create a root, change the
 * tree through its nodes, and compare child lists, attributes or text with the expected result.
 * Others check the exceptions for misuse, the reuse of node records and very deep trees.
 */
#include "XmlPDOM.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "XmlReaderErrors.h"

namespace {

std::string Utf8(const String& aText) { return StringToUtf8(aText); }

std::string Numbered(const char* aPrefix, int aNumber) {
  std::string text(aPrefix);
  text += std::to_string(aNumber);
  return text;
}

// The children of a node as "name" for elements and "'text'" for text nodes.
std::string Children(PXMLNode aNode) {
  std::string result;
  // Walks the sibling chain directly rather than through ChildNodes, so the result does not depend
  // on the list object.
  for (PXMLNode child = aNode->FirstChild(); child; child = child->NextSibling()) {
    if (!result.empty()) result += ",";
    if (child->NodeType() == ntText) {
      result += '\'';
      result += Utf8(child->NodeValue());
      result += '\'';
    } else {
      result += Utf8(child->NodeName());
    }
  }
  return result;
}

}  // namespace

TEST(XmlPDOM, LoadBuildsNodesInTheirLists) {
  TXMLDocument document;
  ASSERT_TRUE(document.LoadFromXML_UTF8("<?xml version=\"1.0\"?><!--c--><a x=\"1\"><b/>some text</a>"));
  PXMLNode root = document.DocumentElement();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->NodeName(), u"a");
  EXPECT_EQ(root->ParentNode(), document.Node());
  EXPECT_EQ(document.Node()->NodeType(), ntDocument);
  EXPECT_EQ(document.Node()->FirstChild()->NodeType(), ntXMLDeclaration);
  EXPECT_EQ(document.Node()->FirstChild()->NextSibling()->NodeType(), ntComment);
  EXPECT_EQ(root->FirstAttribute()->NodeName(), u"x");
  EXPECT_EQ(root->FirstAttribute()->NodeValue(), u"1");
  EXPECT_EQ(root->FirstAttribute()->ParentNode(), root);
  EXPECT_EQ(Children(root), "b,'some text'");
  EXPECT_EQ(root->LastChild()->PreviousSibling()->NodeName(), u"b");
  EXPECT_FALSE(document.ParseError());
  // The document node itself is not included in this count.
  EXPECT_EQ(document.AbsoluteNodeCount(), 7u);  // declaration, its version, comment, a, x, b, text
  EXPECT_EQ(document.Version(), u"1.0");
}

TEST(XmlPDOM, WhiteSpaceHandlingWhileLoading) {
  const std::string xml = "<r>\n  <a> t </a>\n  <b xml:space=\"preserve\"> t <c> u </c></b>\n  <d xml:space=\"default\"> v </d>\n</r>";
  struct Case { TXMLWhiteSpaceHandling handling; std::string r, a, b, c, d; };
  // The first mode drops text made of white space alone and keeps the rest unchanged; wsTrim trims
  // even below xml:space. wsAutoTag follows xml:space, which c inherits from b, and trims
  // elsewhere. wsPreserveAll keeps everything, with line breaks delivered as CR LF.
  const Case cases[] = {
      {wsPreserveInTextOnly, "a,b,d", "' t '", "' t ',c", "' u '", "' v '"},
      {wsTrim, "a,b,d", "'t'", "'t',c", "'u'", "'v'"},
      {wsAutoTag, "a,b,d", "'t'", "' t ',c", "' u '", "'v'"},
      {wsPreserveAll, "'\r\n  ',a,'\r\n  ',b,'\r\n  ',d,'\r\n'", "' t '", "' t ',c", "' u '", "' v '"},
  };
  for (const auto& c : cases) {
    TXMLDocument document;
    document.SetWhiteSpaceHandling(c.handling);
    ASSERT_TRUE(document.LoadFromXML_UTF8(xml));
    PXMLNode r = document.DocumentElement();
    EXPECT_EQ(Children(r), c.r) << c.handling;
    EXPECT_EQ(Children(r->SelectNode(u"a")), c.a) << c.handling;
    EXPECT_EQ(Children(r->SelectNode(u"b")), c.b) << c.handling;
    EXPECT_EQ(Children(r->SelectNode(u"b/c")), c.c) << c.handling;
    EXPECT_EQ(Children(r->SelectNode(u"d")), c.d) << c.handling;
    // In wsAutoTag the attribute turns into a property of the element and is not stored as an
    // attribute node.
    EXPECT_EQ(r->SelectNode(u"b")->HasAttribute(u"xml:space"), c.handling != wsAutoTag) << c.handling;
  }
}

TEST(XmlPDOM, WhiteSpaceRulesForTextAddedByAProgram) {
  TXMLDocument document(u"r");
  PXMLNode r = document.DocumentElement();
  // Text of white space alone creates no node in this mode, so callers must be ready for a null
  // result.
  EXPECT_EQ(r->AddText(u"  "), nullptr);  // wsPreserveInTextOnly
  EXPECT_EQ(r->AddText(u" x ")->NodeValue(), u" x ");
  document.SetWhiteSpaceHandling(wsTrim);
  EXPECT_EQ(r->AddText(u" y ")->NodeValue(), u"y");
  EXPECT_EQ(r->AddText(u"   "), nullptr);
  document.SetWhiteSpaceHandling(wsAutoTag);
  PXMLNode a = r->AddChild(u"a"), b = r->AddChild(u"b"), c = r->AddChild(u"c");
  EXPECT_EQ(a->AddText(u"x\r\ny")->NodeValue(), u"x\r\ny");
  EXPECT_FALSE(a->PreservesWhiteSpace());  // CR LF counts as one
  // Two spaces in a row would not survive normal white space handling, so adding such text marks
  // the element as preserving. The leading space in the text for c has the same effect.
  EXPECT_EQ(b->AddText(u"x  y")->NodeValue(), u"x  y");
  EXPECT_TRUE(b->PreservesWhiteSpace());
  c->AddText(u" z");
  EXPECT_TRUE(c->PreservesWhiteSpace());
  // The mode is still wsAutoTag, so this sets the preserving state and returns null instead of a
  // node. Name and value are accepted in any letter case.
  EXPECT_EQ(r->AddAttribute(u"XML:Space", u"Preserve"), nullptr);
  EXPECT_TRUE(r->PreservesWhiteSpace());
  EXPECT_FALSE(r->HasAttributes());
}

TEST(XmlPDOM, RepeatedAttributeIsStoredOnceWithTheLaterValue) {
  TXMLDocument document;
  ASSERT_TRUE(document.LoadFromXML_UTF8("<a x='1' y='2' x='3'/>"));
  PXMLNode a = document.DocumentElement();
  EXPECT_EQ(a->AttributeNodes().Count(), 2);
  EXPECT_EQ(a->GetAttribute(u"x"), u"3");
  // The repeated x keeps its first place in the list and takes the value 3.
  EXPECT_EQ(a->FirstAttribute()->NodeName(), u"x");
}

TEST(XmlPDOM, AFailedLoadLeavesNoChildrenAndKeepsTheError) {
  TXMLDocument document;
  std::string xml = "<a><b>text</b>";
  TMemoryStream stream;
  stream.WriteBuffer(xml.data(), static_cast<int32_t>(xml.size()));
  // Writing leaves the position at the end, so without this step the load would find no data.
  stream.SetPosition(0);
  EXPECT_FALSE(document.LoadFromStream(stream));
  ASSERT_TRUE(document.ParseError());
  EXPECT_EQ(document.ParseError()->Reason(), u"There are unclosed elements in the document end.");
  // The elements a and b were read before the error at the end of the input; none of them remains
  // in the tree.
  EXPECT_FALSE(document.Node()->HasChildNodes());
  EXPECT_EQ(document.DocumentElement(), nullptr);
  EXPECT_TRUE(document.LoadFromXML(u"<ok/>"));
  EXPECT_FALSE(document.ParseError());

  // Until now a failed load returned false. With ehRaise the same kind of failure leaves the call
  // as an exception.
  document.ReaderSettings().SetErrorHandling(ehRaise);
  EXPECT_THROW(document.LoadFromXML(u"<a></b>"), EXMLReaderInvalidStructure);
  EXPECT_TRUE(document.URL().empty());
}

TEST(XmlPDOM, CreatedDocumentAndItsDeclaration) {
  IXMLDocument document;
  CreateXMLDocument(document, u"root", true);
  PXMLNode declaration = document->Node()->FirstChild();
  ASSERT_EQ(declaration->NodeType(), ntXMLDeclaration);
  EXPECT_EQ(declaration->NodeName(), u"xml");
  EXPECT_EQ(declaration->NodeValue(), u"version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"");
  EXPECT_EQ(document->DocumentElement()->NodeName(), u"root");
  EXPECT_EQ(document->Encoding(), u"utf-8");
  EXPECT_EQ(document->CodePage(), 65001u);
  document->SetCodePage(1250);
  // Setting the code page also rewrites the encoding name in the declaration.
  EXPECT_EQ(document->Encoding(), u"windows-1250");
  EXPECT_EQ(document->CodePage(), 1250u);
  // The text is parsed into the declaration's attributes and replaces the old set: encoding
  // disappears, and the value reads back with double quotes.
  declaration->SetNodeValue(u"version='1.1' standalone=\"no\"");
  EXPECT_EQ(declaration->NodeValue(), u"version=\"1.1\" standalone=\"no\"");
  EXPECT_EQ(document->StandAlone(), u"no");

  TXMLDocument plain(u"r");
  plain.SetVersion(u"1.0");  // a declaration goes in front of the root
  EXPECT_EQ(plain.Node()->FirstChild()->NodeType(), ntXMLDeclaration);
  EXPECT_EQ(plain.Node()->FirstChild()->NextSibling(), plain.DocumentElement());
  EXPECT_EQ(plain.Node()->ChildNodes().Count(), 2);
  TXMLDocument empty;
  // Without a declaration the code page falls back to UTF-8, while the encoding name stays empty.
  EXPECT_EQ(empty.CodePage(), 65001u);
  EXPECT_EQ(empty.Encoding(), u"");
}

TEST(XmlPDOM, NodeIdsPagesAndReuse) {
  TXMLDocument document(u"r");
  EXPECT_EQ(document.GetNodeId(document.Node()), 0u);
  PXMLNode root = document.DocumentElement();
  std::vector<PXMLNode> nodes;
  // Keeps the raw pointers while thousands of nodes are added; storage that moved its records when
  // growing would leave root and these pointers dangling.
  for (int i = 0; i < 3000; ++i) nodes.push_back(root->AddChild(AsciiToString(Numbered("n", i))));
  EXPECT_EQ(root->NodeName(), u"r");  // pages never move
  EXPECT_EQ(nodes[5]->NodeName(), u"n5");
  for (PXMLNode node : {document.Node(), root, nodes[1500], nodes.back()}) EXPECT_EQ(document.GetNodeById(document.GetNodeId(node)), node);
  EXPECT_EQ(document.AbsoluteNodeCount(), 3001u);
  // Only 3002 records exist, counting the document node and root, so this id lies well past the
  // end.
  EXPECT_THROW(document.GetNodeById(1024 * 10), EListError);
  TXMLDocument other;
  try {
    document.GetNodeId(other.Node());
    FAIL();
  } catch (const EXMLDOMException& e) {
    EXPECT_EQ(e.Message(), u"Node not found.");
  }

  root->DeleteChildren(true);
  EXPECT_EQ(document.AbsoluteNodeCount(), 1u);
  PXMLNode reused = root->AddChild(u"again");
  // The pointers in nodes refer to deleted nodes by now. They are compared as addresses and must
  // not be followed.
  EXPECT_NE(std::find(nodes.begin(), nodes.end(), reused), nodes.end());  // a freed record serves again
  document.Clear();
  EXPECT_EQ(document.GetNodeId(document.Node()), 0u);
  EXPECT_EQ(document.AbsoluteNodeCount(), 0u);
  // Clearing the document empties its name table too, so ids of names obtained earlier no longer
  // apply.
  EXPECT_EQ(document.IndexOfString(u"again"), -1);
}

TEST(XmlPDOM, LoadTargetMustBeTheDocumentOrAnElement) {
  TXMLDocument document(u"r");
  PXMLNode comment = document.DocumentElement()->AddComment(u"c");
  try {
    comment->LoadFromXML(u"<a/>");
    FAIL();
  } catch (const EXMLDOMException& e) {
    EXPECT_EQ(e.Message(), u"Node must be a DOMDocument or an element.");
  }
  PXMLNode element = document.DocumentElement()->AddChild(u"inner");
  ASSERT_TRUE(element->LoadFromXML(u"<x a='1'><y/></x>"));
  // The loaded root x becomes a child of the target element instead of replacing it.
  EXPECT_EQ(Children(element), "x");
  EXPECT_EQ(element->FirstChild()->GetAttribute(u"a"), u"1");
  EXPECT_EQ(Children(document.DocumentElement()), "inner");  // the comment stays
}

TEST(XmlPDOM, AttributeLookups) {
  TXMLDocument document;
  ASSERT_TRUE(document.LoadFromXML_UTF8("<a Id='7' name='x' other='x'/>"));
  PXMLNode a = document.DocumentElement();
  EXPECT_EQ(a->GetAttribute(u"nowhere"), u"");
  EXPECT_EQ(a->GetAttributeDef(u"nowhere", u"def"), u"def");
  EXPECT_EQ(a->GetAttribute(u"id"), u"");  // names are case-sensitive
  EXPECT_EQ(a->GetAttribute(u"Id"), u"7");
  String value;
  EXPECT_TRUE(a->FindAttribute(u"name", value));
  EXPECT_EQ(value, u"x");
  PXMLNode attribute;
  // The id is the index of the name in the document's string table, and -1 is what IndexOfString
  // gives for an unknown name.
  EXPECT_FALSE(a->FindAttributeById(-1, attribute));
  EXPECT_TRUE(a->FindAttributeById(document.IndexOfString(u"Id"), attribute));
  EXPECT_EQ(attribute->Text(), u"");  // an attribute has no text; its value is its NodeValue
  EXPECT_EQ(attribute->NodeValue(), u"7");
  String name;
  // Both name and other have this value; the first in attribute order is reported.
  EXPECT_TRUE(a->FindAttributeByValue(u"x", name));
  EXPECT_EQ(name, u"name");
  EXPECT_FALSE(a->FindAttributeByValue(u"y", name));
  EXPECT_EQ(a->SetAttribute(u"new", u"1"), a);
  // A null pointer means before the first attribute for GetNextAttribute, and after the last one
  // for GetPreviousAttribute below.
  PXMLNode walk = nullptr;
  std::string order;
  while (a->GetNextAttribute(walk)) order += Utf8(walk->NodeName()) + " ";
  EXPECT_EQ(order, "Id name other new ");
  walk = nullptr;
  ASSERT_TRUE(a->GetPreviousAttribute(walk));
  EXPECT_EQ(walk->NodeName(), u"new");
}

TEST(XmlPDOM, ManyAttributesAreFoundThroughTheIndex) {
  std::string xml = "<a";
  for (int i = 0; i < 300; ++i) xml += " k" + std::to_string(i) + "='v" + std::to_string(i) + "'";
  xml += "/>";
  TXMLDocument document;
  ASSERT_TRUE(document.LoadFromXML_UTF8(xml));
  PXMLNode a = document.DocumentElement();
  EXPECT_EQ(a->GetAttribute(u"k299"), u"v299");  // this scan makes the index
  for (int i : {0, 150, 299}) EXPECT_EQ(Utf8(a->GetAttribute(AsciiToString(Numbered("k", i)))), Numbered("v", i));
  // Once the index exists, additions, changed values and the deletion of all attributes must reach
  // it as well, or lookups would return old results.
  a->AddAttribute(u"late", u"yes");
  EXPECT_EQ(a->GetAttribute(u"late"), u"yes");
  a->AddAttribute(u"k5", u"changed");
  EXPECT_EQ(a->GetAttribute(u"k5"), u"changed");
  a->DeleteAttributes(true);
  EXPECT_EQ(a->GetAttribute(u"k5"), u"");
  EXPECT_FALSE(a->HasAttributes());
}

TEST(XmlPDOM, ChildListsCountAndWalkOneStepEach) {
  TXMLDocument document(u"r");
  PXMLNode r = document.DocumentElement();
  PXMLNode none = nullptr;
  EXPECT_FALSE(r->GetNextChild(none));
  EXPECT_EQ(none, nullptr);
  for (int i = 0; i < 10; ++i) r->AddChild(AsciiToString(Numbered("c", i)));
  TXMLChildNodeList& list = r->ChildNodes();
  EXPECT_EQ(list.Count(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Utf8(list.Get(i)->NodeName()), Numbered("c", i));
  // Reading the positions upwards, then downwards, then jumping to the last checks that the result
  // does not depend on the position asked for before.
  for (int i = 9; i >= 0; --i) EXPECT_EQ(Utf8(list.Get(i)->NodeName()), Numbered("c", i));
  EXPECT_EQ(list.Get(9)->NodeName(), u"c9");
  try {
    list.Get(10);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"List index out of range.");
  }
  EXPECT_THROW(list.Get(-1), EListError);
  r->AddChild(u"c10");
  // The list was obtained before this child was added, so it has to follow changes made through
  // the node.
  EXPECT_EQ(list.Count(), 11);
  EXPECT_EQ(list.Get(10)->NodeName(), u"c10");
  EXPECT_EQ(&r->ChildNodes(), &list);  // one list per node
  EXPECT_EQ(list.IndexOf(list.Get(3)), 3);
  EXPECT_EQ(list.FindNode(u"c4"), list.Get(4));
  int seen = 0;
  for (PXMLNode child : list) seen += child->NodeType() == ntElement;
  EXPECT_EQ(seen, 11);
  r->DeleteChildren(false);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.GetFirst(), nullptr);
  PXMLNode found;
  EXPECT_FALSE(r->FindChild(u"c1", found));
}

TEST(XmlPDOM, FindChildAndText) {
  TXMLDocument document;
  ASSERT_TRUE(document.LoadFromXML_UTF8("<r>a<!--c--><b>b<![CDATA[c]]>&amp;</b><?pi x?></r>"));
  PXMLNode r = document.DocumentElement();
  // The text is gathered through child elements and includes CDATA and the expanded entity, while
  // the comment and the processing instruction add nothing.
  EXPECT_EQ(r->Text(), u"abc&");
  PXMLNode b;
  ASSERT_TRUE(r->FindChild(u"b", b));
  EXPECT_EQ(b->Text(), u"bc&");
  PXMLNode text;
  EXPECT_TRUE(r->FindChild(u"", text));  // nodes without a name have the empty name
  EXPECT_EQ(text->NodeType(), ntText);
  EXPECT_FALSE(r->FindChild(u"x", b));
  // A failed search sets the output to null and does not leave the node found earlier.
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(document.Node()->Text(), u"abc&");

  try {
    // The second child is the comment. Text can be set on an element, where it replaces all
    // children, or on a text node, where it changes the value.
    r->FirstChild()->NextSibling()->SetText(u"x");
    FAIL();
  } catch (const EXMLDOMException& e) {
    EXPECT_EQ(e.Message(), u"You can't set the text property of this node. Use NodeValue instead.");
  }
  r->SetText(u"only");
  EXPECT_EQ(Children(r), "'only'");
  r->FirstChild()->SetText(u"changed");
  EXPECT_EQ(r->Text(), u"changed");
}

TEST(XmlPDOM, DeepTreesCostNoStack) {
  TXMLDocument document(u"r");
  PXMLNode node = document.DocumentElement();
  for (int i = 0; i < 200000; ++i) {
    node = node->AddChild(u"d");
    if (i % 1000 == 0) node->AddText(u"x");
  }
  // A text is added at i = 0, 1000 and so on up to 199000, which makes 200 single letters.
  EXPECT_EQ(document.DocumentElement()->Text().size(), 200u);
  IXMLNodeList list;
  EXPECT_TRUE(document.DocumentElement()->GetElementsByTagName(u"d", list, true));
  // The elements are nested 200000 levels deep, so a search, text collection or deletion that
  // called itself per level would risk exhausting the stack.
  EXPECT_EQ(list->Count(), 200000);
  EXPECT_TRUE(document.DocumentElement()->SelectNodes(u"//d[1]", list));
  document.DocumentElement()->DeleteChildren(true);
  EXPECT_EQ(document.AbsoluteNodeCount(), 1u);
}

TEST(XmlPDOM, ElementsByTagNameInDocumentOrder) {
  TXMLDocument document;
  ASSERT_TRUE(document.LoadFromXML_UTF8("<r><b id='1'><b id='2'/></b><c><b id='3'/></c><b id='4'/></r>"));
  IXMLNodeList list;
  ASSERT_TRUE(document.DocumentElement()->GetElementsByTagName(u"b", list, true));
  std::string ids;
  for (PXMLNode node : *list) ids += Utf8(node->GetAttribute(u"id"));
  // Document order puts a parent before its descendants: the nested 2 follows 1 and comes before
  // 3, which lies in a later branch.
  EXPECT_EQ(ids, "1234");
  ASSERT_TRUE(document.DocumentElement()->GetElementsByTagName(u"b", list, false));
  // Without the deep search just the direct children 1 and 4 are found.
  EXPECT_EQ(list->Count(), 2);
  EXPECT_FALSE(document.DocumentElement()->GetElementsByTagName(u"zz", list, true));
  // A search without a match hands out the document's shared empty list, so the caller can ask for
  // its count without a null check.
  EXPECT_EQ(list, document.DummyNodeList());
  EXPECT_EQ(list->Count(), 0);
}

TEST(XmlPDOM, DeclaredEntitiesStayWithTheDocument) {
  TXMLDocument document;
  ASSERT_TRUE(document.LoadFromXML_UTF8("<!DOCTYPE r [<!ENTITY co 'panel'>]><r>&co;</r>"));
  EXPECT_EQ(document.DocumentElement()->Text(), u"panel");
  EXPECT_EQ(document.Node()->FirstChild()->NodeType(), ntDocType);
  // This input has no DOCTYPE. The entity is still known because the document object keeps
  // declarations from one load to the next.
  ASSERT_TRUE(document.LoadFromXML_UTF8("<r>&co;</r>"));
  EXPECT_EQ(document.DocumentElement()->Text(), u"panel");
  EXPECT_EQ(document.CreateEntityReference(u"co")->NodeValue(), u"panel");
  TXMLDocument other;
  EXPECT_FALSE(other.LoadFromXML_UTF8("<r>&co;</r>"));
  try {
    other.CreateEntityReference(u"co");
    FAIL();
  } catch (const EXMLDOMException& e) {
    EXPECT_EQ(e.Message(), u"The entity name \"co\" was not found.");
  }
}

TEST(XmlPDOM, EntityReferencesKeptAsNodes) {
  TXMLDocument document;
  // This must be set before loading, since it decides whether the reader merges the entity into
  // the text or reports it as a node of its own.
  document.ReaderSettings().SetExpandEntities(false);
  ASSERT_TRUE(document.LoadFromXML_UTF8("<r>a&amp;b</r>"));
  PXMLNode reference = document.DocumentElement()->FirstChild()->NextSibling();
  EXPECT_EQ(reference->NodeType(), ntEntityReference);
  EXPECT_EQ(reference->NodeName(), u"amp");
  EXPECT_EQ(document.DocumentElement()->Text(), u"a&b");
}

TEST(XmlPDOM, DocumentElementMovesAndRefusesForeignNodes) {
  TXMLDocument document(u"old");
  PXMLNode moved = document.DocumentElement()->AddChild(u"new");
  document.SetDocumentElement(moved);
  EXPECT_EQ(document.DocumentElement(), moved);
  // The new root was a child of the old one. It is taken out first, and the old root then leaves
  // the document, so one child remains.
  EXPECT_EQ(document.Node()->ChildNodes().Count(), 1);
  TXMLDocument other(u"x");
  try {
    document.SetDocumentElement(other.DocumentElement());
    FAIL();
  } catch (const EXMLDOMException& e) {
    EXPECT_EQ(e.Message(), u"You can't insert a node from a different XML document.");
  }
}

TEST(XmlPDOM, ResultListOperations) {
  TXMLDocument document;
  ASSERT_TRUE(document.LoadFromXML_UTF8("<r><a/><b/><c/></r>"));
  IXMLNodeList list = document.DocumentElement()->SelectNodes(u"*");
  ASSERT_EQ(list->Count(), 3);
  PXMLNode a = list->Get(0), b = list->Get(1), c = list->Get(2);
  EXPECT_EQ(list->IndexOf(u"b"), 1);
  EXPECT_EQ(list->FindNode(u"zz"), nullptr);
  // Starting from null gives the first node. At the end the pointer is null again, which makes
  // GetPrevious begin with the last node, hence abc followed by cba.
  PXMLNode walk = nullptr;
  std::string order;
  while (list->GetNext(walk)) order += Utf8(walk->NodeName());
  while (list->GetPrevious(walk)) order += Utf8(walk->NodeName());
  EXPECT_EQ(order, "abccba");
  // The order a, b, c becomes c, b, a through the exchange, and then b, c, a when the first entry
  // moves to position 1.
  list->Exchange(0, 2);
  list->Move(0, 1);
  EXPECT_EQ(list->GetFirst(), b);
  EXPECT_EQ(list->Get(1), c);
  list->Delete(7);  // ignored
  // Remove returns the position the node had. The list is then b, a, so deleting by name also
  // answers 1.
  EXPECT_EQ(list->Remove(c), 1);
  EXPECT_EQ(list->Delete(u"a"), 1);
  EXPECT_EQ(list->Count(), 1);
  EXPECT_THROW(list->Get(1), EListError);
  // The node a left just the result list and not the document, so its pointer is still usable
  // here.
  list->Insert(0, a);
  EXPECT_EQ(list->GetFirst(), a);
}
