/*
 * Runs TXMLReader over short documents and compares tokens, paths, encodings and errors with fixed
 * expectations. The Tokens helpers read a document to its end and flatten it into one string, so
 * order, names, values and the final error are compared at once. ReadNextToken answers false both
 * at the end and at a fault, and ParseError tells the two apart. Strict reading stops at the first
 * fault, while lenient reading turns many of them into text or drops them.
 */
#include "XmlReadWrite.h"

#include <gtest/gtest.h>

#include <set>

#include "ForwardOnlyStream.h"
#include "XmlReaderErrors.h"

namespace {

const char* TypeName(TXMLReaderTokenType aType) {
  static const char* names[] = {"DocumentStart", "OpenXMLDeclaration", "XMLDeclarationAttribute", "FinishXMLDeclarationClose",
                                "OpenElement", "Attribute", "FinishOpenElement", "FinishOpenElementClose", "CloseElement",
                                "Text", "EntityReference", "CData", "Comment", "ProcessingInstruction", "DocType"};
  // The token type is the index, so the names have to stand in the order of the enumerators; one
  // inserted there without a name here would shift those behind it.
  return names[aType];
}

// Every token as "Type name=value" (name and value only when not empty), joined by " | ".
std::string Tokens(TXMLReader& aReader) {
  std::string result;
  PXMLReaderToken token;
  while (aReader.ReadNextToken(token)) {
    if (!result.empty()) result += " | ";
    result += TypeName(token->TokenType);
    if (!token->TokenName.empty()) result += " " + StringToUtf8(token->TokenName);
    if (!token->TokenValue.empty()) result += "=" + StringToUtf8(token->TokenValue);
  }
  // The error comes after the tokens read before it, so a test sees how far the reader got: for
  // the unknown reference nope the string holds OpenElement r, FinishOpenElement r and then the
  // error, with no Text.
  if (aReader.ParseError()) result += " | error: " + StringToUtf8(aReader.ParseError()->Reason());
  return result;
}

// Settings go in before the document starts. The bytes pass with their size instead of up to a
// zero byte, since the UTF-16 documents below hold zero bytes, and the null encoding leaves the
// choice to the mark or the declaration.
std::string Tokens(const std::string& aXML, bool aStrict = true, TXMLBreakReading aBreak = brNone) {
  TXMLReader reader;
  reader.ReaderSettings().SetStrictXML(aStrict);
  reader.ReaderSettings().SetBreakReading(aBreak);
  reader.InitBuffer(aXML.data(), static_cast<int32_t>(aXML.size()), nullptr);
  return Tokens(reader);
}

}  // namespace

TEST(XmlReader, TokensOfEachKind) {
  struct Case { std::string xml, tokens; };
  // A CDATA section ends at the first ]]> it holds, so four closing brackets before the > leave
  // two in the value. An xml instruction is a declaration only at the very start; behind the root
  // element it is an ordinary ProcessingInstruction. Blanks between the parts of a tag vanish,
  // blanks in text stay.
  const Case cases[] = {
      {"<a x='1'/>", "OpenElement a | Attribute x=1 | FinishOpenElementClose a"},
      {"<?xml version=\"1.0\"?><a>t</a>",
       "OpenXMLDeclaration xml | XMLDeclarationAttribute version=1.0 | FinishXMLDeclarationClose xml | OpenElement a | "
       "FinishOpenElement a | Text=t | CloseElement a"},
      {"<a> x <!--c--> </a>", "OpenElement a | FinishOpenElement a | Text= x  | Comment=c | Text=  | CloseElement a"},
      {"<a><![CDATA[<&]]]]></a>", "OpenElement a | FinishOpenElement a | CData=<&]] | CloseElement a"},
      {"<?pi some data?><a/>", "ProcessingInstruction pi=some data | OpenElement a | FinishOpenElementClose a"},
      {"<?pi?><a/>", "ProcessingInstruction pi | OpenElement a | FinishOpenElementClose a"},
      {"<!DOCTYPE a SYSTEM \"x\"><a/>", "DocType=a SYSTEM \"x\" | OpenElement a | FinishOpenElementClose a"},
      {"<a b = \"1\"\tc='2' ></a >", "OpenElement a | Attribute b=1 | Attribute c=2 | FinishOpenElement a | CloseElement a"},
      {"<a>x</a><?xml version='1.0'?>", "OpenElement a | FinishOpenElement a | Text=x | CloseElement a | ProcessingInstruction xml=version='1.0'"},
      {"<r>a > b ]> c</r>", "OpenElement r | FinishOpenElement r | Text=a > b ]> c | CloseElement r"},
      {"<x:a xmlns:x='u'/>", "OpenElement x:a | Attribute xmlns:x=u | FinishOpenElementClose x:a"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tokens(c.xml), c.tokens) << c.xml;
}

TEST(XmlReader, ReferencesExpandOrComeAsTokens) {
  // Expanded references join the text around them in one Text token. The last one lies above
  // U+FFFF and comes out as a single character of four UTF-8 bytes.
  EXPECT_EQ(Tokens("<r>a&amp;b&#x41;&#66;&#x1F600;</r>"),
            "OpenElement r | FinishOpenElement r | Text=a&bAB\xF0\x9F\x98\x80 | CloseElement r");
  EXPECT_EQ(Tokens("<r v='&lt;&quot;&apos;&gt;'/>"), "OpenElement r | Attribute v=<\"'> | FinishOpenElementClose r");

  TXMLReader reader;
  // Without expansion each reference splits the text and becomes a token of its own: the name is
  // what stands between & and the semicolon, the value the character it means.
  reader.ReaderSettings().SetExpandEntities(false);
  reader.InitXML_UTF8("<r>a&amp;b&#x41;&#66;</r>");
  EXPECT_EQ(Tokens(reader),
            "OpenElement r | FinishOpenElement r | Text=a | EntityReference amp=& | Text=b | EntityReference #x41=A | "
            "EntityReference #66=B | CloseElement r");
}

TEST(XmlReader, InvalidReferences) {
  struct Case { std::string xml, strictError, lenientText; };
  // The strict message quotes the reference as far as it was read: it stops after &# when an
  // upper-case X follows, at the blank after amp, and after eight digits of a long number. So ten
  // digits ending in 65 are refused although they would mean A. Lenient reading keeps the source
  // text, except that the code 1 yields its character.
  const Case cases[] = {
      {"<r>&#X41;</r>", "\"&#\" is not a valid entity.", "&#X41;"},  // only a lower-case x
      {"<r>&nope;</r>", "\"&nope;\" is not a valid entity.", "&nope;"},
      {"<r>&amp </r>", "\"&amp\" is not a valid entity.", "&amp "},
      {"<r>&#xD800;</r>", "\"&#xD800;\" is not a valid entity.", "&#xD800;"},       // a surrogate
      {"<r>&#x110000;</r>", "\"&#x110000;\" is not a valid entity.", "&#x110000;"},  // past U+10FFFF
      {"<r>&#1;</r>", "\"&#1;\" is not a valid entity.", "\x01"},                    // lenient: any code point
      {"<r>&#0000000065;</r>", "\"&#00000000\" is not a valid entity.", "&#0000000065;"},  // bounded digits
      {"<r>&#99999999999999999999;</r>", "\"&#99999999\" is not a valid entity.", "&#99999999999999999999;"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tokens(c.xml), "OpenElement r | FinishOpenElement r | error: " + c.strictError) << c.xml;
    EXPECT_EQ(Tokens(c.xml, false), "OpenElement r | FinishOpenElement r | Text=" + c.lenientText + " | CloseElement r") << c.xml;
  }
}

TEST(XmlReader, NodePath) {
  TXMLReader reader;
  reader.InitXML_UTF8("<a><b x='1'><c/></b></a>");
  PXMLReaderToken token;
  std::vector<std::string> paths;
  while (reader.ReadNextToken(token)) paths.push_back(StringToUtf8(reader.NodePathAsString()));
  // An element joins the path with its OpenElement token and is already gone at the token that
  // closes it. So c shows only once, since its FinishOpenElementClose answers a/b, and the last
  // token answers an empty path.
  EXPECT_EQ(paths, (std::vector<std::string>{"a", "a", "a/b", "a/b", "a/b", "a/b/c", "a/b", "a", ""}));

  reader.InitXML_UTF8("<a><b>");
  reader.ReadNextToken(token);
  reader.ReadNextToken(token);
  reader.ReadNextToken(token);
  EXPECT_EQ(reader.NodePathCount(), 2);
  EXPECT_EQ(reader.GetNodePath(1), u"b");
  EXPECT_TRUE(reader.NodePathMatch(u"a/b"));
  EXPECT_FALSE(reader.NodePathMatch(u"/a/b"));
  EXPECT_TRUE(reader.NodePathMatch(std::vector<String>{u"a", u"b"}));
  // At a/b the reader is below a, but not below a/b itself. To be a parent of a longer path all
  // its names must agree, so a/x/c fails at the second one.
  EXPECT_TRUE(reader.RefIsChildOfNodePath(u"a"));
  EXPECT_FALSE(reader.RefIsChildOfNodePath(u"a/b"));
  EXPECT_TRUE(reader.RefIsParentOfNodePath(u"a/b/c"));
  EXPECT_FALSE(reader.RefIsParentOfNodePath(u"a/x/c"));
  std::vector<String> path;
  reader.NodePathAssignTo(path);
  EXPECT_EQ(path, (std::vector<String>{u"a", u"b"}));
}

TEST(XmlReader, LineBreaksFollowTheSettings) {
  struct Case { TXMLLineBreak lineBreak; std::string text; };
  // The document holds a CR LF pair, a lone CR and a lone LF. Each counts as one break and is
  // written in the chosen form, so the pair does not turn into two; lbDoNotProcess leaves all
  // three as they stand. Attribute values follow the same rule as text.
  const Case cases[] = {{lbCRLF, "1\r\n2\r\n3\r\n4"}, {lbLF, "1\n2\n3\n4"}, {lbCR, "1\r2\r3\r4"}, {lbDoNotProcess, "1\r\n2\r3\n4"}};
  for (const auto& c : cases) {
    TXMLReader reader;
    reader.ReaderSettings().SetLineBreak(c.lineBreak);
    reader.InitXML_UTF8("<r v='1\r\n2\r3\n4'>1\r\n2\r3\n4</r>");
    EXPECT_EQ(Tokens(reader), "OpenElement r | Attribute v=" + c.text + " | FinishOpenElement r | Text=" + c.text + " | CloseElement r");
  }
}

TEST(XmlReader, StrictErrorsWithTheirTextsAndPositions) {
  struct Case { std::string xml, reason; int code; int64_t line, linePos; };
  const Case cases[] = {
      {"<a></b>", "Trying to close wrong element. Close=\"b\", open element=\"a\".", 3, 1, 7},
      {"<a>", "There are unclosed elements in the document end.", 3, 1, 3},
      {"</a>", "Too many elements closed.", 3, 1, 4},
      {"<a>]]></a>", "The character \"]]>\" cannot occur in text.", 5, 1, 6},
      {"<a>\x01</a>", "The character \"0x0001\" cannot occur in text.", 5, 1, 4},
      {"<a x='<'/>", "The character \"003C\" cannot occur in attribute.", 5, 1, 7},
      {"<a x=1/>", "\"x\" attribute value must be enclosed in quotes.", 5, 1, 6},
      {"<a x/>", "Equal sign must follow the attribute \"x\".", 5, 1, 5},
      {"<a 1='2'/>", "An attribute cannot start with the character \"1\".", 5, 1, 4},
      {"<a <", "The character \"<\" cannot occur in element header.", 5, 1, 4},
      {"<a /x>", "The character \"/\" cannot occur in element header.", 5, 1, 5},
      {"<a!>", "\"a!\" is not a valid element name.", 5, 1, 3},
      {"<1>", "The character \"<\" cannot occur in text.", 5, 1, 2},
      {"<!x>", "The character \"<\" cannot occur in text.", 5, 1, 2},
      {"<a></ a>", "The string \"</ \" cannot occur in text.", 5, 1, 6},
      {"<a></a x>", "The string \"</ax\" cannot occur in text.", 5, 1, 8},
      {"<?1?>", "The string \"<?1\" cannot occur in text.", 5, 1, 3},
      {"<a>\n\n  <b></c>", "Trying to close wrong element. Close=\"c\", open element=\"b\".", 3, 3, 9},
  };
  for (const auto& c : cases) {
    TXMLReader reader;
    reader.InitXML_UTF8(c.xml);
    PXMLReaderToken token;
    while (reader.ReadNextToken(token)) {}
    ASSERT_TRUE(reader.ParseError()) << c.xml;
    EXPECT_EQ(StringToUtf8(reader.ParseError()->Reason()), c.reason) << c.xml;
    EXPECT_EQ(reader.ParseError()->ErrorCode(), c.code) << c.xml;
    EXPECT_EQ(reader.ParseError()->Line(), c.line) << c.xml;
    EXPECT_EQ(reader.ParseError()->LinePos(), c.linePos) << c.xml;
    EXPECT_FALSE(reader.ReadNextToken(token));  // the error stays until the next document
  }
}

TEST(XmlReader, ErrorHandlingRaisesTheReaderExceptions) {
  TXMLReader reader;
  reader.ReaderSettings().SetErrorHandling(ehRaise);
  reader.InitXML_UTF8("<a></b>");
  PXMLReaderToken token;
  EXPECT_THROW({ while (reader.ReadNextToken(token)) {} }, EXMLReaderInvalidStructure);
  reader.InitXML_UTF8("<a>\x02</a>");
  try {
    while (reader.ReadNextToken(token)) {}
    FAIL();
  } catch (const EXMLReaderInvalidCharacter& e) {
    EXPECT_EQ(e.ErrorCode(), 5);
    EXPECT_EQ(e.Line(), 1);
    EXPECT_NE(e.Message().find(u"Source stub:\r\n<a>\x02</a>"), String::npos);
  }
}

TEST(XmlReader, LenientReadings) {
  struct Case { std::string xml, tokens; };
  // The unclosed b receives its own CloseElement before that of a, and an end tag with nothing
  // open is dropped. An unquoted value is taken as it is, a missing one comes out empty, and a <
  // that starts no tag becomes text.
  const Case cases[] = {
      {"<a><b></a>", "OpenElement a | FinishOpenElement a | OpenElement b | FinishOpenElement b | CloseElement b | CloseElement a"},
      {"<r>]]></r>", "OpenElement r | FinishOpenElement r | Text=]]> | CloseElement r"},
      {"</x><a/>", "OpenElement a | FinishOpenElementClose a"},
      {"<a x=1 y>", "OpenElement a | Attribute x=1 | Attribute y | FinishOpenElement a"},
      {"<r>< b</r>", "OpenElement r | FinishOpenElement r | Text=< b | CloseElement r"},
      {"<r><!x</r>", "OpenElement r | FinishOpenElement r | Text=<!x | CloseElement r"},
      {"<a /x>", "OpenElement a | Attribute x | FinishOpenElement a"},
      {"<r>\x01</r>", "OpenElement r | FinishOpenElement r | Text=\x01 | CloseElement r"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tokens(c.xml, false), c.tokens) << c.xml;
}

TEST(XmlReader, UnterminatedConstructsAreErrors) {
  struct Case { std::string xml, reason, lenientValue; };
  const Case cases[] = {
      {"<!-- never closed -", "The document ends inside a comment.", "Comment= never closed -"},
      {"<a><![CDATA[abc]]", "The document ends inside a CDATA section.", "CData=abc]]"},
      {"<!DOCTYPE a [<!ENTITY e 'v'>", "The document ends inside the document type declaration.", "DocType=a [<!ENTITY e 'v'>"},
      {"<?pi data?", "The document ends inside a processing instruction.", "ProcessingInstruction pi=data?"},
  };
  for (const auto& c : cases) {
    std::string strict = Tokens(c.xml);
    // Searches instead of comparing whole strings, because tokens read before the error come
    // first. The lenient search below checks that the value runs to the end of the document, such
    // as data? with its lone question mark.
    EXPECT_NE(strict.find("error: " + c.reason), std::string::npos) << c.xml << ": " << strict;
    EXPECT_NE(Tokens(c.xml, false).find(c.lenientValue), std::string::npos) << c.xml;
  }
}

TEST(XmlReader, BreakReadingAfterTheDocumentElement) {
  // Reading ends with the close of a, so neither tail nor b is tokenized; with brNone the text
  // behind the root still comes.
  EXPECT_EQ(Tokens("<a/> tail <b/>", true, brAfterDocumentElement), "OpenElement a | FinishOpenElementClose a");
  EXPECT_EQ(Tokens("<a/> tail", true, brNone), "OpenElement a | FinishOpenElementClose a | Text= tail");

  TXMLReader reader;  // the sequential parser reads one more element after a reset
  reader.InitXML_UTF8("<a/><b/>");
  PXMLReaderToken token;
  while (reader.ReadNextToken(token)) {}
  // The loop stopped behind a with b still unread; the reset lets the reader take b as a further
  // document element.
  reader.ResetDocumentElement();
  ASSERT_TRUE(reader.ReadNextToken(token));
  EXPECT_EQ(token->TokenName, u"b");
}

TEST(XmlReader, EncodingFromMarkDeclarationOrForce) {
  // windows-1250 named by the declaration: 0x9A is U+0161; every declaration token comes once.
  std::string doc = "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\"?><a>\x9A</a>";
  EXPECT_EQ(Tokens(doc),
            "OpenXMLDeclaration xml | XMLDeclarationAttribute version=1.0 | XMLDeclarationAttribute encoding=windows-1250 | "
            "XMLDeclarationAttribute standalone=yes | FinishXMLDeclarationClose xml | OpenElement a | FinishOpenElement a | "
            "Text=\xC5\xA1 | CloseElement a");
  // A mark wins over the declaration: the byte stays invalid UTF-8.
  EXPECT_NE(Tokens("\xEF\xBB\xBF" + doc).find("XMLDeclarationAttribute encoding=windows-1250 | "), std::string::npos);
  // 0x9A alone is no UTF-8 sequence, so it decodes to U+FFFD, the bytes EF BF BD; seeing it proves
  // that the declared windows-1250 was not used.
  EXPECT_NE(Tokens("\xEF\xBB\xBF" + doc).find("Text=\xEF\xBF\xBD | CloseElement a"), std::string::npos);
  // A forced encoding wins over both.
  TXMLReader reader;
  auto cyrillic = TEncoding::Create(1251);
  reader.InitBuffer(doc.data(), static_cast<int32_t>(doc.size()), &TEncoding::UTF8());
  EXPECT_NE(Tokens(reader).find("Text=\xEF\xBF\xBD"), std::string::npos);
  reader.InitBuffer(doc.data(), static_cast<int32_t>(doc.size()), cyrillic.get());
  EXPECT_NE(Tokens(reader).find("Text=\xD1\x99"), std::string::npos);  // U+0459
  // Unknown names are ignored; without a declaration UTF-8 reads.
  EXPECT_NE(Tokens("<?xml version='1.0' encoding='latin2'?><a>\xC5\xA1</a>").find("Text=\xC5\xA1"), std::string::npos);
  EXPECT_NE(Tokens("<a>\xC5\xA1</a>").find("Text=\xC5\xA1"), std::string::npos);
  // UTF-16 with marks.
  String wide = u"<a>\u0161</a>";
  std::string le = "\xFF\xFE" + TEncoding::Unicode().Encode(wide), be = "\xFE\xFF" + TEncoding::BigEndianUnicode().Encode(wide);
  EXPECT_NE(Tokens(le).find("Text=\xC5\xA1"), std::string::npos);
  EXPECT_NE(Tokens(be).find("Text=\xC5\xA1"), std::string::npos);
}

TEST(XmlReader, DeclarationEncodingOnAForwardOnlyStreamDecodesAgain) {
  std::string doc = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><a>" + std::string(50000, 'x') + "\x9A</a>";
  TForwardOnlyStream source(doc, 4096);
  TXMLReader reader(source, nullptr);
  std::string tokens = Tokens(reader);
  EXPECT_NE(tokens.find("x\xC5\xA1 | CloseElement a"), std::string::npos);
  EXPECT_EQ(tokens.find("error"), std::string::npos);
  // The switch to the declared encoding may not move the source back; the bytes already taken have
  // to be decoded again from what the reader holds.
  EXPECT_EQ(source.SeeksMoved, 0);
}

TEST(XmlReader, BoundsEndHostileDocuments) {
  std::string deep;
  for (int i = 0; i < 2000; ++i) deep += "<a>";
  EXPECT_NE(Tokens(deep).find("error: The elements are nested deeper than 1024 levels."), std::string::npos);
  std::string longName = "<" + std::string(5000, 'n') + "/>";
  EXPECT_NE(Tokens(longName).find("error: A name is longer than 4096 characters."), std::string::npos);
  EXPECT_NE(Tokens(longName, false).find("error: A name is longer than 4096 characters."), std::string::npos);
  std::string longText = "<a>" + std::string(8 * 1024 * 1024 + 10, 't') + "</a>";
  EXPECT_NE(Tokens(longText).find("error: A text or value is longer than 8388608 characters."), std::string::npos);
  // Every byte stays held while the declaration may still name the encoding: it is bounded,
  // whether it runs long in white space or in attributes; what follows it is not.
  const std::string tooLong = "error: The XML declaration is longer than 65536 characters.";
  std::string spaced = "<?xml version='1.0'" + std::string(70000, ' ') + "encoding='utf-8'?><a/>";
  EXPECT_NE(Tokens(spaced).find(tooLong), std::string::npos);
  std::string beforeEquals = "<?xml version" + std::string(70000, '\n') + "='1.0'?><a/>";
  EXPECT_NE(Tokens(beforeEquals).find(tooLong), std::string::npos);
  std::string attributes = "<?xml version='1.0'";
  // Each attribute is short, but together they come to 98890 characters, so the sum is what counts
  // against the 65536.
  for (int i = 0; i < 10000; ++i) attributes += " a" + std::to_string(i) + "='x'";
  EXPECT_NE(Tokens(attributes + "?><a/>").find(tooLong), std::string::npos);
  EXPECT_EQ(Tokens("<?xml version='1.0'?><!--" + std::string(70000, 'c') + "--><a/>").find("error"), std::string::npos);
}

TEST(XmlReader, AttributeTokensGoToTheClientList) {
  TXMLReader reader;
  TXMLReaderTokenList attributes;
  reader.SetAttributeTokens(&attributes);
  reader.InitXML_UTF8("<a x='1' y='2'><b z='3'/></a>");
  PXMLReaderToken token;
  // Four reads take the OpenElement of a, both attributes and the FinishOpenElement; the list
  // still holds the attributes then and is emptied only by the next OpenElement.
  for (int i = 0; i < 4; ++i) reader.ReadNextToken(token);
  EXPECT_EQ(attributes.Count(), 2);
  EXPECT_EQ(attributes.GetToken(1)->TokenValue, u"2");
  EXPECT_EQ(attributes.IndexOf(token), -1);  // the ">" token
  reader.ReadNextToken(token);  // <b
  EXPECT_EQ(attributes.Count(), 0);
  reader.ReadNextToken(token);
  EXPECT_EQ(attributes.IndexOf(token), 0);
  EXPECT_THROW(attributes.GetToken(5), EListError);
}

TEST(XmlReader, SteadyStateTokensReuseTheirRecords) {
  std::string xml = "<r>";
  for (int i = 0; i < 100; ++i) xml += "<c r=\"A1\"><v>12</v></c>";
  xml += "</r>";
  TXMLReader reader;
  reader.InitXML_UTF8(xml);
  PXMLReaderToken token;
  // The set collects records, not tokens: the document yields 803 tokens (8 for each of the 100
  // cells, 3 for r) from at most 4 records. A later read overwrites a record, so a caller has to
  // use or copy a token before reading on.
  std::set<PXMLReaderToken> records;
  while (reader.ReadNextToken(token)) records.insert(token);
  EXPECT_LE(records.size(), 4u);  // depth 3 plus the one being built
}
