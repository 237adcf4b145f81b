/*
 * Pins down the free functions that the XML code builds on: character classes, line breaks,
 * splitting and resolving of paths, qualified names and encoding look-ups. Most tests run a small
 * table of inputs against expected results and print the failing input. The path functions fit
 * together, as the empty pieces that splitting yields carry meaning when a path is resolved. The
 * encoding tests follow the chain from name to code page to encoding object, where standard
 * encodings are shared objects that can be compared by address.
 */
#include "XmlUtils.h"

#include <gtest/gtest.h>

TEST(XmlUtils, CharacterClasses) {
  for (char16_t c : {9, 10, 13, 32}) EXPECT_TRUE(IsXMLWhiteSpace(c)) << int(c);
  EXPECT_FALSE(IsXMLWhiteSpace(0xA0));
  // The check sees single UTF-16 units, so both halves of a surrogate pair have to pass, although
  // a surrogate may not start a name.
  for (char16_t c : {9, 10, 13, 0x20, 0xD800, 0xDFFF, 0xFFFD}) EXPECT_TRUE(IsXMLChar(c)) << int(c);
  for (char16_t c : {0, 8, 11, 0x1F, 0xFFFE, 0xFFFF}) EXPECT_FALSE(IsXMLChar(c)) << int(c);
  for (char16_t c : {u':', u'A', u'_', u'z', char16_t(0xC0), char16_t(0x37F), char16_t(0x3001), char16_t(0xFDF0)})
    EXPECT_TRUE(IsXMLNameStartChar(c)) << int(c);
  // "-", ".", digits, 0xB7 and 0x300 can continue a name but not start one. 0xD7 and 0x37E can do
  // neither; they are gaps next to ranges that are allowed.
  for (char16_t c : {u'-', u'.', u'0', char16_t(0xB7), char16_t(0xD7), char16_t(0x300), char16_t(0x37E), char16_t(0xD800)})
    EXPECT_FALSE(IsXMLNameStartChar(c)) << int(c);
  for (char16_t c : {u'-', u'.', u'9', char16_t(0xB7), char16_t(0x300), char16_t(0x2040), u'a'})
    EXPECT_TRUE(IsXMLNameChar(c)) << int(c);
  for (char16_t c : {u' ', u'/', u'>', char16_t(0xD7), char16_t(0x37E)}) EXPECT_FALSE(IsXMLNameChar(c)) << int(c);
  EXPECT_TRUE(IsDecimalDigit(u'7'));
  EXPECT_FALSE(IsDecimalDigit(u'a'));
  EXPECT_TRUE(IsHexDigit(u'f') && IsHexDigit(u'F') && IsHexDigit(u'0'));
  EXPECT_FALSE(IsHexDigit(u'g'));
  EXPECT_TRUE(IsSignChar(u'+') && IsSignChar(u'-'));
  EXPECT_FALSE(IsSignChar(u'*'));
}

TEST(XmlUtils, ConvertLineBreaks) {
  EXPECT_EQ(ConvertLineBreaks(u"a\r\nb\rc\n", u"\n"), u"a\nb\nc\n");
  // "\r\n" is one break, but "\n\r" is two, so this input gains an empty line.
  EXPECT_EQ(ConvertLineBreaks(u"a\n\rb", u"\r\n"), u"a\r\n\r\nb");
  EXPECT_EQ(ConvertLineBreaks(u"", u"\n"), u"");
}

TEST(XmlUtils, SplitString) {
  using List = std::vector<String>;
  struct Case { String text; bool quotes; List pieces; };
  // A separator at either end yields an empty piece, while an empty text yields no piece at all.
  // With quotes respected, a separator between them does not split, and the quote characters stay
  // in the piece.
  const Case cases[] = {
      {u"a/b", false, {u"a", u"b"}},
      {u"/a", false, {u"", u"a"}},
      {u"a/", false, {u"a", u""}},
      {u"", false, {}},
      {u"a/'b/c'/d", true, {u"a", u"'b/c'", u"d"}},
      {u"a/'b/c'/d", false, {u"a", u"'b", u"c'", u"d"}},
      {u"x/\"y/z\"", true, {u"x", u"\"y/z\""}},
  };
  for (const auto& c : cases) {
    // The old entry must be gone afterwards: the function replaces the list and does not append to
    // it.
    List out{u"old"};
    SplitString(c.text, u'/', out, c.quotes);
    EXPECT_EQ(out, c.pieces);
  }
}

TEST(XmlUtils, ResolveRelativePath) {
  using List = std::vector<String>;
  struct Case { List path; List result; };
  const List base{u"x", u"y"};
  // An empty first step followed by others, as "/z" splits into, makes the path absolute and drops
  // the base. ".." removes the last step so far: x, y with "..", "z" gives x, z. Going up past the
  // root is ignored, so three ".." over two base steps leave just q. "." and other empty steps
  // vanish.
  const Case cases[] = {
      {{u"..", u"z"}, {u"x", u"z"}},
      {{u"", u"z"}, {u"z"}},
      {{}, {u"x", u"y"}},
      {{u""}, {u"x", u"y"}},  // a lone trailing empty step
      {{u".", u"a", u"", u"b", u""}, {u"x", u"y", u"a", u"b"}},
      {{u"..", u"..", u"..", u"q"}, {u"q"}},
  };
  for (const auto& c : cases) {
    // The result overwrites the argument, so the constant table entry needs a copy.
    List path = c.path;
    ResolveRelativePath(base, path);
    EXPECT_EQ(path, c.result);
  }
}

TEST(XmlUtils, TrimLowerAndQualifiedNames) {
  // Control characters are trimmed along with white space, while the blank between a and b stays.
  EXPECT_EQ(TrimXML(u"\t \x01 a b\r\n"), u"a b");
  EXPECT_EQ(TrimXML(u" \n"), u"");
  // Letters outside A to Z keep their case, as does "[", the character right after "Z".
  EXPECT_EQ(LowerCaseXML(u"AbZ\u00C4["), u"abz\u00C4[");

  String prefix, local;
  // The split is at the first colon; later colons belong to the local name.
  SplitQualifiedName(u"x:a:b", prefix, local);
  EXPECT_EQ(prefix, u"x");
  EXPECT_EQ(local, u"a:b");
  // Without a colon the prefix is emptied, so the "x" of the call before does not linger.
  SplitQualifiedName(u"plain", prefix, local);
  EXPECT_EQ(prefix, u"");
  EXPECT_EQ(local, u"plain");

  EXPECT_TRUE(HasPrefix(u"r:id", u"r", local));
  EXPECT_EQ(local, u"id");
  EXPECT_TRUE(HasPrefix(u"r:", u"r", local));
  EXPECT_EQ(local, u"");
  EXPECT_FALSE(HasPrefix(u"R:id", u"r", local));
  EXPECT_EQ(local, u"");
  // Starting with the same letters is not enough; the colon must follow directly.
  EXPECT_FALSE(HasPrefix(u"rx:id", u"r", local));

  EXPECT_EQ(MakeQualifiedName(u"a", u"b"), u"a:b");
  EXPECT_EQ(MakeQualifiedName(u"", u"b"), u"b");
  EXPECT_EQ(MakeQualifiedName(u"a", u""), u"a");
  EXPECT_EQ(MakeQualifiedName(u"", u""), u"");
}

TEST(XmlUtils, EncodingNamesInAnyCase) {
  EXPECT_EQ(CodePageFromName(u"ISO-8859-2"), 28592u);
  EXPECT_EQ(CodePageFromName(u"Iso-8859-2"), 28592u);
  // An unknown name gives code page 0, even for a common alias.
  EXPECT_EQ(CodePageFromName(u"latin2"), 0u);
  EXPECT_EQ(CodePageName(932), u"shift-jis");
  EXPECT_EQ(CodePageName(12345), u"");

  TEncodingPtr encoding;
  ASSERT_TRUE(EncodingFromName(u"ISO-8859-2", encoding));
  EXPECT_EQ(encoding->CodePage(), 28592u);
  EXPECT_FALSE(TEncoding::IsStandardEncoding(encoding.get()));
  // A failed look-up resets the pointer, which still held the ISO-8859-2 encoding here.
  EXPECT_FALSE(EncodingFromName(u"latin2", encoding));
  EXPECT_EQ(encoding, nullptr);
  ASSERT_TRUE(EncodingFromName(u"UTF-8", encoding));
  EXPECT_EQ(encoding.get(), &TEncoding::UTF8());
}

TEST(XmlUtils, EveryTableEncodingDecodesAsciiText) {
  const uint32_t codePages[] = {65001, 1200,  1201,  1250,  1251,  1252,  1253,  1254,  1255,  1256,  1257,
                                1258,  28591, 28592, 28593, 28594, 28595, 28596, 28597, 28598, 28599, 28603,
                                28605, 20866, 21866, 437,   850,   852,   866,   874,   932,   20127, 65000};
  for (uint32_t cp : codePages) {
    String name = CodePageName(cp);
    ASSERT_FALSE(name.empty()) << cp;
    // Name and number must lead back to each other, so two code pages cannot share a name.
    EXPECT_EQ(CodePageFromName(name), cp);
    TEncodingPtr encoding = EncodingFromCodePage(cp);
    ASSERT_NE(encoding, nullptr);
    EXPECT_EQ(encoding->CodePage(), cp);
    // Only the round trip is compared, not the bytes, because 1200 and 1201 use two bytes for each
    // of these characters.
    std::string bytes = encoding->Encode(u"<a b='1'/>");
    EXPECT_EQ(encoding->GetString(bytes), u"<a b='1'/>") << cp;
  }
}

TEST(XmlUtils, SharedEncodingObjects) {
  // Code page 0 stands for the ANSI encoding. Equal addresses prove that no second object was
  // made.
  EXPECT_EQ(EncodingFromCodePage(0).get(), &TEncoding::ANSI());
  EXPECT_EQ(EncodingFromCodePage(1200).get(), &TEncoding::Unicode());
  EXPECT_EQ(EncodingFromCodePage(1201).get(), &TEncoding::BigEndianUnicode());
  EXPECT_EQ(EncodingFromCodePage(65000).get(), &TEncoding::UTF7());
  EXPECT_EQ(EncodingFromCodePage(65001).get(), &TEncoding::UTF8());
  TEncodingPtr own = EncodingFromCodePage(1250);
  EXPECT_FALSE(TEncoding::IsStandardEncoding(own.get()));
}
