/*
 * Tests the lookups between language codes, LCIDs and language names, the conversions between byte
 * strings and UTF-16, and the way character set and code page follow each other within an object.
 * The lookups and conversions are mostly static and take the code page as an argument, while an
 * object supplies its own. A failed conversion to UTF-16 reports through the log of the global
 * application object, so the test for it starts that object up and shuts it down.
 */
#include "uKvCodePage.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "uKvApplicationInfo.h"

TEST(KvLanguageCodes, LookupsTakeTheFirstMatchingRowAndCompareCodesExactly) {
  EXPECT_EQ(TKvCodePage::LangCodeToLCID(u"en"), 0x0409u);
  EXPECT_EQ(TKvCodePage::LCIDToLangCode(0x0409), u"en");
  // Case counts, and so does the separator further down. An unknown code gives 0, an unknown LCID
  // an empty text.
  EXPECT_EQ(TKvCodePage::LangCodeToLCID(u"EN"), 0u);
  EXPECT_EQ(TKvCodePage::LangCodeToLCID(u"en-gb"), 0x0809u);
  EXPECT_EQ(TKvCodePage::LangCodeToLCID(u"en_gb"), 0u);
  // Several LCIDs share one code, so the way back is not exact: 0x2409 gives "en", but "en" gives
  // 0x0409.
  EXPECT_EQ(TKvCodePage::LCIDToLangCode(0x2409), u"en");
  EXPECT_EQ(TKvCodePage::GetLangNameByLCID(0x2409), u"English (Caribbean)");
  EXPECT_EQ(TKvCodePage::GetLangNameByLangCode(u"en"), u"English");
  EXPECT_EQ(TKvCodePage::GetLangNameByLangCode(u"no"), u"Norwegian (Bokmal)");
  EXPECT_EQ(TKvCodePage::GetLangNameByLCID(0x0814), u"Norwegian (Nynorsk)");
  EXPECT_EQ(TKvCodePage::GetLangNameByLCID(0x3801), u"Arabic (U.A.E.)");
  EXPECT_EQ(TKvCodePage::GetLangNameByLangCode(u"zh_cn"), u"Chinese (PRC)");
  EXPECT_EQ(TKvCodePage::LangCodeToLCID(u"pl"), 0x0415u);
  EXPECT_EQ(TKvCodePage::LCIDToLangCode(0x0C1A), u"sr");
  EXPECT_EQ(TKvCodePage::LCIDToLangCode(0x1234), u"");
  EXPECT_EQ(TKvCodePage::GetLangNameByLangCode(u"xx"), u"");
  EXPECT_EQ(TKvCodePage::LangCodeToLCID(u""), 0u);
}

TEST(KvLanguageCodes, TableHoldsItsRowsInOrder) {
  EXPECT_STREQ(KvLanguageCodes[0].theSymbol, "af");
  EXPECT_EQ(KvLanguageCodes[0].theLCID, 0x0436u);
  EXPECT_STREQ(KvLanguageCodes[123].theSymbol, "zu");
  EXPECT_EQ(KvLanguageCodes[123].theLCID, 0x0435u);
  std::set<uint32_t> lcids;
  for (const auto& row : KvLanguageCodes) {
    EXPECT_NE(row.theName[0], '\0') << row.theSymbol;
    lcids.insert(row.theLCID);
  }
  // The 124 rows, index 0 to 123, hold one LCID twice, which leaves 123 different ones.
  EXPECT_EQ(lcids.size(), 123u);  // only English (United States) repeats an LCID
}

TEST(TKvCodePage, ConvertsBetweenCodePagesAndUtf16) {
  struct Case {
    uint32_t codePage;
    String text;
    std::string bytes;
  };
  // Some byte literals are split because a hex escape takes in every hex digit that follows;
  // "\xDFe" would be read as one number.
  const Case cases[] = {
      {1252, u"Gr\u00FC\u00DFe \u20AC", "Gr\xFC\xDF" "e \x80"},
      {1250, u"\u0141\u00F3d\u017A", "\xA3\xF3" "d\x9F"},
      {1251, u"\u0416\u0438\u0442", "\xC6\xE8\xF2"},
      {65001, u"\u00E9\u20AC", "\xC3\xA9\xE2\x82\xAC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TKvCodePage::WideStringToCodePage(c.text, c.codePage), c.bytes) << c.codePage;
    EXPECT_EQ(TKvCodePage::CodePageToUnicode(c.codePage, c.bytes), c.text) << c.codePage;
    EXPECT_EQ(TKvCodePage::ToWideString(c.bytes, c.codePage), c.text) << c.codePage;
    EXPECT_EQ(TKvCodePage::ToAnsiString(c.text, c.codePage), c.bytes) << c.codePage;
  }
  // Converts bytes to bytes, from 1251 to UTF-8: 0xC6 stands for U+0416, which becomes D0 96.
  EXPECT_EQ(TKvCodePage::ToAnsiString(std::string("\xC6\xE8\xF2"), 1251, 65001), "\xD0\x96\xD0\xB8\xD1\x82");
  EXPECT_EQ(TKvCodePage::ToWideString(String(u"as is")), u"as is");
}

TEST(TKvCodePage, ConversionsStopAtTheFirstZero) {
  // The explicit length keeps the zero inside the string. Built from the literal alone, the string
  // would end at "ab" and the test would prove nothing.
  EXPECT_EQ(TKvCodePage::CodePageToUnicode(1252, std::string("ab\0cd", 5)), u"ab");
  EXPECT_EQ(TKvCodePage::WideStringToCodePage(String(u"ab\0cd", 5), 1252), "ab");
  EXPECT_EQ(TKvCodePage::CodePageToUnicode(1252, std::string()), u"");
  EXPECT_EQ(TKvCodePage::WideStringToCodePage(String(), 1252), "");
}

TEST(TKvCodePage, LongTextsConvertLikeShortOnes) {
  // 3000 characters need more than the per-thread scratch buffer.
  const String piece = u"\u0416\u00E9x";
  String text;
  std::string bytes;
  for (int i = 0; i < 1000; ++i) {
    text += piece;
    // Built from short conversions of 5 bytes each, so the long text is compared with results that
    // never needed a large buffer.
    bytes += TKvCodePage::WideStringToCodePage(piece, 65001);
  }
  EXPECT_EQ(TKvCodePage::WideStringToCodePage(text, 65001), bytes);
  EXPECT_EQ(TKvCodePage::CodePageToUnicode(65001, bytes), text);
  const std::string latin(3000, '\xE9');
  EXPECT_EQ(TKvCodePage::CodePageToUnicode(1252, latin), String(3000, u'\u00E9'));
}

TEST(TKvCodePage, CharsetAndCodePageFollowEachOther) {
  TKvCodePage codePage;
  // A new object starts with character set 1 and code page 0, the same pair that CharsetToCodePage
  // gives at the end.
  EXPECT_EQ(codePage.Charset(), 1);
  EXPECT_EQ(codePage.CodePage(), 0u);
  codePage.SetCharset(238);  // Central European
  EXPECT_EQ(codePage.CodePage(), 1250u);
  codePage.SetCodePage(1251);
  EXPECT_EQ(codePage.Charset(), 204);
  // Depends on the 204 set just before: the object keeps its last character set while the code
  // page still changes.
  codePage.SetCodePage(10000);  // no character set of its own: the set stays
  EXPECT_EQ(codePage.Charset(), 204);
  EXPECT_EQ(codePage.CodePage(), 10000u);
  EXPECT_EQ(TKvCodePage::CharsetToCodePage(161), 1253u);
  EXPECT_EQ(TKvCodePage::CharsetToCodePage(1), 0u);
}

TEST(TKvCodePage, InstanceConversionsUseItsCodePage) {
  TKvCodePage codePage;
  codePage.SetCodePage(1251);
  // The byte 0xC6 means this letter in 1251 but another one in 1252, so the result shows that the
  // object's own code page was used.
  EXPECT_EQ(codePage.WideStringToString(u"\u0416"), "\xC6");
  EXPECT_EQ(codePage.StringToWideString("\xC6"), u"\u0416");
}

TEST(TKvCodePage, UpperCase) {
  EXPECT_EQ(TKvCodePage::UpperCase(std::string("abc-Xyz")), "ABC-XYZ");
  EXPECT_EQ(TKvCodePage::UpperCase(String(u"abc-Xyz")), u"ABC-XYZ");
}

namespace {
// Keeps only a reference to the list, so the list has to outlive the output.
class TCollectingOutput : public TKvLogOutput {
 public:
  explicit TCollectingOutput(std::vector<String>& aMessages) : TKvLogOutput(false), fMessages(aMessages) {}
  void Print(const String& aMessage, TKvLogLevel) override { fMessages.push_back(aMessage); }

 private:
  std::vector<String>& fMessages;
};
}  // namespace

TEST(TKvCodePage, AFailedConversionToUtf16IsEmptyAndLoggedAsAnError) {
  KvInitializeApplicationInfo();
  std::vector<String> messages;
  // The log takes ownership of the output, while the messages stay with the test and can still be
  // read after the shut-down.
  KvApplicationInfo->Log().AddOutput(std::make_unique<TCollectingOutput>(messages));
  EXPECT_EQ(TKvCodePage::CodePageToUnicode(54321, "abc"), u"");  // no such code page
  // A conversion that succeeds logs nothing, so exactly one message is expected below.
  EXPECT_EQ(TKvCodePage::CodePageToUnicode(1252, "abc"), u"abc");
  KvFinalizeApplicationInfo();
  ASSERT_EQ(messages.size(), 1u);
  const std::string message = StringToUtf8(messages[0]);
  // Only the form of the error number is checked, eight upper-case hex digits, and not its value.
  EXPECT_TRUE(std::regex_match(message,
                               std::regex("TKvCodePage\\.CodePageToUnicode - Failed to convert with error 0x[0-9A-F]{8}")))
      << message;
}
