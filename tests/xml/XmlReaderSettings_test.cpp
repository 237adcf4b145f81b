/*
 * Exercises the reader's settings, above all the entity list that decides what a reference such as
 * &co; turns into. The list gets its entries by direct calls, from the internal subset of a
 * DOCTYPE while a reader runs, or from a DTD loaded without any document. Most reader tests go
 * through a helper that runs a whole document and folds a parse error into the returned text, so
 * one string comparison covers both outcomes. Entities outlive a document in their reader's
 * settings, so the order of calls on one reader matters.
 */
#include "XmlReaderSettings.h"

#include <gtest/gtest.h>

#include "XmlReadWrite.h"
#include "XmlReaderErrors.h"

namespace {

// The text of the document element, and the parse error's reason when there is one.
std::string TextOf(TXMLReader& aReader, const std::string& aXML) {
  // Restarts the reader on new text but keeps its settings, so entities declared by an earlier
  // document can still be known here.
  aReader.InitXML_UTF8(aXML);
  std::string text;
  PXMLReaderToken token;
  // Under the default error handling a failed parse ends this loop just as the end of the document
  // does, so ParseError has to be asked afterwards to tell the two apart.
  while (aReader.ReadNextToken(token))
    if (token->TokenType == rtText) text += StringToUtf8(token->TokenValue);
  if (aReader.ParseError()) text += "error: " + StringToUtf8(aReader.ParseError()->Reason());
  return text;
}

// Level 0 is 3 characters and each further level refers ten times to the one below, so level n
// stands for 3 * 10^n characters. Level 4 has 30000 and stays under the bound of 65536; level 5
// would have 300000, which is why the expected error names l5 and not l9.
std::string BillionLaughs() {
  std::string dtd = "<!DOCTYPE r [<!ENTITY l0 'lol'>";
  for (int i = 1; i < 10; ++i) {
    dtd += "<!ENTITY l" + std::to_string(i) + " '";
    for (int j = 0; j < 10; ++j) dtd += "&l" + std::to_string(i - 1) + ";";
    dtd += "'>";
  }
  return dtd + "]><r>&l9;</r>";
}

}  // namespace

TEST(XmlReaderSettings, DefaultsAndPredefinedEntities) {
  TXMLReaderSettings settings;
  EXPECT_EQ(settings.BreakReading(), brAfterDocumentElement);
  EXPECT_EQ(settings.LineBreak(), lbCRLF);
  EXPECT_TRUE(settings.StrictXML());
  EXPECT_TRUE(settings.RecognizeXMLDeclaration());
  EXPECT_TRUE(settings.ExpandEntities());
  EXPECT_EQ(settings.ErrorHandling(), ehRaiseAndEat);
  TXMLReaderEntityList& entities = settings.EntityList();
  ASSERT_EQ(entities.Count(), 5);
  const char16_t* names[] = {u"quot", u"amp", u"apos", u"lt", u"gt"};
  const char16_t* values[] = {u"\"", u"&", u"'", u"<", u">"};
  for (int i = 0; i < 5; ++i) {
    // The position in the list is checked too: IndexOf below relies on "lt" being entry 3.
    EXPECT_EQ(entities.Name(i), names[i]);
    EXPECT_EQ(entities.Value(i), values[i]);
  }
  String value;
  EXPECT_TRUE(entities.Find(u"amp", value));
  EXPECT_EQ(value, u"&");
  // Entity names are matched by case, so AMP is not amp.
  EXPECT_FALSE(entities.Find(u"AMP", value));
  EXPECT_EQ(entities.IndexOf(u"lt"), 3);
  EXPECT_EQ(entities.IndexOf(u"nbsp"), -1);
  EXPECT_EQ(XMLLineBreakText(lbCRLF), u"\r\n");
}

TEST(XmlReaderSettings, AssignCopiesSwitchesAndEntitiesWithoutSharing) {
  TXMLReaderSettings source, copy;
  // All six switches are moved off their defaults, so one that AssignTo left out would show up as
  // a default in the copy.
  source.SetStrictXML(false);
  source.SetLineBreak(lbLF);
  source.SetExpandEntities(false);
  source.SetErrorHandling(ehRaise);
  source.SetBreakReading(brNone);
  source.SetRecognizeXMLDeclaration(false);
  source.EntityList().AddOrReplace(u"co", u"panel");
  source.AssignTo(copy);
  EXPECT_FALSE(copy.StrictXML());
  EXPECT_EQ(copy.LineBreak(), lbLF);
  EXPECT_FALSE(copy.ExpandEntities());
  EXPECT_EQ(copy.ErrorHandling(), ehRaise);
  EXPECT_EQ(copy.BreakReading(), brNone);
  EXPECT_FALSE(copy.RecognizeXMLDeclaration());
  String value;
  ASSERT_TRUE(copy.EntityList().Find(u"co", value));
  // Replacing the value in the copy after the assignment tells a copied list from a shared one:
  // the source must still say "panel".
  copy.EntityList().AddOrReplace(u"co", u"board");
  ASSERT_TRUE(source.EntityList().Find(u"co", value));
  EXPECT_EQ(value, u"panel");
  // Clear goes back to the five predefined entities, not to an empty list; the source keeps its
  // own five plus "co".
  copy.EntityList().Clear();
  EXPECT_EQ(copy.EntityList().Count(), 5);
  EXPECT_EQ(source.EntityList().Count(), 6);
}

TEST(XmlReaderSettings, InternalSubsetEntitiesStayWithTheirSettingsOnly) {
  TXMLReader reader;
  // The value of "two" is built from literal and referenced parts: "a", then &co; as "panel", then
  // &#66; as "B". "co" has to be declared first, because an unknown name inside a value is an
  // error in strict mode.
  EXPECT_EQ(TextOf(reader, "<!DOCTYPE r [<!ENTITY co \"panel\"><!ENTITY two 'a&co;&#66;'>]><r>&co;|&two;</r>"), "panel|apanelB");
  EXPECT_EQ(TextOf(reader, "<r>&co;</r>"), "panel");  // the same settings, reused on purpose
  TXMLReader other;
  EXPECT_EQ(TextOf(other, "<r>&co;</r>"), "error: \"&co;\" is not a valid entity.");
  EXPECT_EQ(TextOf(reader, "<!DOCTYPE r []><r>&co;</r>"), "error: \"&co;\" is not a valid entity.");  // a new subset clears
}

TEST(XmlReaderSettings, DeclarationsThatAddNothingOrFail) {
  TXMLReader reader;
  // A parameter entity does not enter the list of general entities, so &pe; stays unknown.
  EXPECT_EQ(TextOf(reader, "<!DOCTYPE r [<!ENTITY % pe 'x'>]><r>&pe;</r>"), "error: \"&pe;\" is not a valid entity.");
  // The external identifier is not followed: a quoted value is expected right after the name, so
  // the declaration itself fails.
  EXPECT_EQ(TextOf(reader, "<!DOCTYPE r [<!ENTITY ext SYSTEM \"file:///etc/passwd\">]><r>&ext;</r>"),
            "error: \"ext\" entity value must be enclosed in quotes.");
  EXPECT_EQ(TextOf(reader, "<!DOCTYPE r [<!ENTITY 1x 'v'>]><r/>"), "error: The character \"1\" cannot occur in element header.");
  EXPECT_EQ(TextOf(reader, "<!DOCTYPE r [<!ENTITY x 'a\x01'>]><r/>"), "error: The character \"0001\" cannot occur in attribute.");
  // The document never uses x, yet the parse fails: references inside a value are resolved when
  // the entity is declared.
  EXPECT_EQ(TextOf(reader, "<!DOCTYPE r [<!ENTITY x 'a&y;'>]><r/>"), "error: \"&y;\" is not a valid entity.");
  EXPECT_EQ(TextOf(reader, "<!DOCTYPE r [ \x02 ]><r/>"), "error: The character \"0x0002\" cannot occur in text.");
  // Quoted text does not end the subset; the DOCTYPE keeps the subset as written.
  reader.InitXML_UTF8("<!DOCTYPE r [<!ENTITY x 'a]b'>]><r>&x;</r>");
  PXMLReaderToken token;
  // One read is enough, as the DOCTYPE comes first and arrives as a single token without its
  // "<!DOCTYPE " and final ">".
  ASSERT_TRUE(reader.ReadNextToken(token));
  EXPECT_EQ(token->TokenType, rtDocType);
  EXPECT_EQ(token->TokenValue, u"r [<!ENTITY x 'a]b'>]");
}

TEST(XmlReaderSettings, LenientDeclarationsKeepRawReferences) {
  TXMLReader reader;
  reader.ReaderSettings().SetStrictXML(false);
  // With strict mode off the unknown &y; stays in the value as plain characters, and expanding &x;
  // does not look at it again.
  EXPECT_EQ(TextOf(reader, "<!DOCTYPE r [<!ENTITY x 'a&y;b'>]><r>&x;</r>"), "a&y;b");
}

TEST(XmlReaderSettings, EntityExpansionIsBounded) {
  TXMLReader reader;
  EXPECT_EQ(TextOf(reader, BillionLaughs()), "error: The value of the entity \"l5\" is longer than 65536 characters.");
  // Many references to a value that stays below the per-value bound meet the per-document bound.
  std::string doc = "<!DOCTYPE r [<!ENTITY big '" + std::string(60000, 'x') + "'>]><r>";
  // 60000 characters pass the per-value bound of 65536. 17 references make 1020000 characters, and
  // the 18th brings the sum to 1080000, above 1048576.
  for (int i = 0; i < 20; ++i) doc += "&big;";
  doc += "</r>";
  EXPECT_EQ(TextOf(reader, doc), "error: The entity references of the document expand to more than 1048576 characters.");
  // The predefined entities cost nothing however often they are used.
  std::string many = "<r>";
  // Two references a pass, each giving one ASCII character, make 600000 bytes of UTF-8 text.
  for (int i = 0; i < 300000; ++i) many += "&amp;&#65;";
  many += "</r>";
  EXPECT_EQ(TextOf(reader, many).size(), 600000u);
}

TEST(XmlReaderSettings, LoadingADtdOnItsOwn) {
  TXMLReaderSettings settings;
  // A DTD loaded alone is given as bare declarations, without a DOCTYPE around them. The keyword
  // may be in lower case, and the ELEMENT declaration is passed over without failing the load.
  EXPECT_TRUE(settings.LoadDTDFromString(u"<!ENTITY a 'x'> <!entity b \"y\"> <!ELEMENT r ANY>"));
  String value;
  EXPECT_TRUE(settings.EntityList().Find(u"a", value));
  EXPECT_TRUE(settings.EntityList().Find(u"b", value));
  EXPECT_EQ(value, u"y");
  EXPECT_TRUE(settings.LoadDTDFromString_UTF8("<!ENTITY c 'z'>"));
  EXPECT_FALSE(settings.EntityList().Find(u"a", value));  // every load starts from the predefined five
  EXPECT_TRUE(settings.EntityList().Find(u"c", value));

  EXPECT_FALSE(settings.LoadDTDFromString(u"<!ENTITY bad unquoted>"));  // raised and eaten
  settings.SetErrorHandling(ehRaise);
  // The same text as above now throws, since ehRaise lets the exception out instead of turning it
  // into a false result.
  EXPECT_THROW(settings.LoadDTDFromString(u"<!ENTITY bad unquoted>"), EXMLReaderInvalidCharacter);
  // The byte 0xE9 followed by a quote is not valid UTF-8, so the value comes out right when the
  // encoding passed with the buffer is the one used.
  std::vector<uint8_t> bytes = {'<', '!', 'E', 'N', 'T', 'I', 'T', 'Y', ' ', 'd', ' ', '\'', 0xE9, '\'', '>'};
  EXPECT_TRUE(settings.LoadFromBuffer(bytes, &TEncoding::ANSI()));
  EXPECT_TRUE(settings.EntityList().Find(u"d", value));
  EXPECT_EQ(value, u"\u00E9");
}
