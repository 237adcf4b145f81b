/*
 * Feeds hand-built language files to ReadLangData and checks what ends up in the object, then
 * checks what WriteLangData and WriteConsts put on disk. The files come from a byte builder, so
 * single counts, lengths and flags can be made wrong on purpose. Results are mostly compared as
 * one line of text from DescribeTranslations. A refused read has to leave the languages and
 * captions loaded earlier untouched. The global operator new is replaced here so that one test can
 * measure how much memory a read asks for.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "LangFileBytes.h"
#include "uPKWLangData.h"

// The largest single allocation while tracking is on: a hostile count must fail before
// anything is allocated for it.
namespace {
// Recording is on just around the call under test, so the buffers the test itself builds do not
// count.
bool gTrackAllocations = false;
size_t gLargestAllocation = 0;
}  // namespace

// The replacement pair hands out malloc's memory and gives it back to free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t aSize) {
  if (gTrackAllocations && aSize > gLargestAllocation) gLargestAllocation = aSize;
  // malloc may answer null for a size of zero, which would look like exhaustion, so at least one
  // byte is asked for.
  if (void* p = std::malloc(aSize ? aSize : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* aPointer) noexcept { std::free(aPointer); }
void operator delete(void* aPointer, size_t) noexcept { std::free(aPointer); }

namespace {

// Two languages of the newest version and three captions; the second caption has no
// English word.
std::string Version768File() {
  TLangFileBytes b;
  b.Header(768).Int(2);
  b.Wide(u"Polski").Ansi("PLK").Ansi("pl_PL").Int(0x0415).Bool(false);
  // The made-up tag xx_YY can only come from the file, so finding it again shows that the built-in
  // table did not supply it.
  b.Wide(u"English (United States)").Ansi("ENU").Ansi("xx_YY").Int(0x0409).Bool(true);
  b.Int(3);
  b.Int(22).Ansi("").Wide(u"Import z Ravlo").Wide(u"Import from Ravlo");
  b.Int(23).Ansi("cCancel").Wide(u"Anuluj").Wide(u"");
  b.Int(-4).Ansi("cLangMadSaveBtnCaption").Wide(u"Zapisz").Wide(u"Save");
  return b.Bytes();
}

class LangFileTest : public ::testing::Test {
 protected:
  void SetUp() override { fFolder = LangTestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()); }
  String File(const std::string& aName, const std::string& aBytes) { return WriteLangTestFile(fFolder / aName, aBytes); }
  std::filesystem::path fFolder;
};

}  // namespace

TEST_F(LangFileTest, Version768KeepsItsTagsAndSkipsEmptyWords) {
  TPKWTranslations data;
  ASSERT_TRUE(data.ReadLangData(File("a.mld", Version768File())));
  EXPECT_EQ(data.Version(), 768);
  // Each language reads as identifier, symbol, tag and name, with an asterisk for the default;
  // 0x0415 prints as 1045. Each caption reads as identifier, name and words in language order, and
  // a missing word leaves its place empty, as after Anuluj.
  EXPECT_EQ(DescribeTranslations(data),
            "[1045 PLK pl_PL Polski][1033 ENU xx_YY English (United States) *]"
            " 22 :Import z Ravlo|Import from Ravlo 23 cCancel:Anuluj| -4 cLangMadSaveBtnCaption:Zapisz|Save");
  const TPKWCaption& cancel = *data.Captions().Items(1);
  EXPECT_EQ(cancel.Count(), 1);  // no word for English at all, not an empty one
  EXPECT_EQ(cancel.Items(0)->Lang(), data.Languages().Items(0));
  EXPECT_EQ(data.Captions().IndexByName("cLangMadSaveBtnCaption"), 2);
  EXPECT_EQ(data.Captions().IndexById(-4), 2);
}

TEST_F(LangFileTest, OlderVersionsTakeTheTagFromTheBuiltInTable) {
  TLangFileBytes v512;
  v512.Header(512).Int(2);
  // Version 512 has no tag between symbol and identifier. The tag is looked up by identifier:
  // 0x0415 gives pl_PL, while 0x7777 is not in the table and its tag stays empty.
  v512.Wide(u"Polski").Ansi("PLK").Int(0x0415).Bool(true);
  v512.Wide(u"Klingon").Ansi("KLI").Int(0x7777).Bool(false);
  v512.Int(1).Int(5).Ansi("").Wide(u"Zażółć").Wide(u"jIH");

  TLangFileBytes v256;  // names and words in the ANSI code page (windows-1252 here)
  v256.Header(256).Int(1);
  v256.Ansi("Deutsch (\xD6sterreich)").Ansi("DEA").Int(0x0C07).Bool(false);
  // The literal is split because the e would otherwise be read as a further hex digit of \xDF.
  v256.Int(1).Int(7).Ansi("cGroesse").Ansi("Gr\xF6\xDF" "e");

  TPKWTranslations data;
  ASSERT_TRUE(data.ReadLangData(File("512.mld", v512.Bytes())));
  EXPECT_EQ(data.Version(), 512);
  EXPECT_EQ(DescribeTranslations(data), "[1045 PLK pl_PL Polski *][30583 KLI  Klingon] 5 :Zażółć|jIH");

  ASSERT_TRUE(data.ReadLangData(File("256.mld", v256.Bytes())));
  EXPECT_EQ(data.Version(), 256);
  // The one language is not flagged, yet it is the default because it comes first.
  EXPECT_EQ(DescribeTranslations(data), "[3079 DEA de_AT Deutsch (Österreich) *] 7 cGroesse:Größe");
}

TEST_F(LangFileTest, TheLastDefaultFlagWinsAndTheFirstLanguageIsTheDefaultWithoutOne) {
  struct Case {
    bool flags[3];
    int defaultIndex;
  };
  // With the flags false, true, true the language at index 1 is marked first and then loses the
  // mark to index 2.
  const Case cases[] = {{{false, true, true}, 2}, {{true, false, true}, 2}, {{true, true, false}, 1},
                        {{false, false, false}, 0}, {{true, false, false}, 0}};
  for (const Case& c : cases) {
    TLangFileBytes b;
    b.Header(768).Int(3);
    for (int i = 0; i < 3; ++i) b.Wide(u"L").Ansi("S").Ansi("T").Int(i + 1).Bool(c.flags[i]);
    b.Int(0);
    TPKWTranslations data;
    ASSERT_TRUE(data.ReadLangData(File("d.mld", b.Bytes())));
    const TPKWLanguageList& languages = data.Languages();
    EXPECT_EQ(languages.Default(), languages.Items(c.defaultIndex)) << c.flags[0] << c.flags[1] << c.flags[2];
    for (int i = 0; i < 3; ++i) EXPECT_EQ(languages.Items(i)->Default(), i == c.defaultIndex);
  }
}

TEST_F(LangFileTest, ABadFileKeepsTheLoadedDataAndAnswersFalse) {
  TPKWTranslations data;
  ASSERT_TRUE(data.ReadLangData(File("good.mld", Version768File())));
  const std::string before = DescribeTranslations(data);
  const TPKWLanguage* polish = data.Languages().Items(0);

  TLangFileBytes wrongMagic;
  // Apart from the last letter of the magic this is a well-formed file without languages or
  // captions, so the magic alone causes the refusal.
  wrongMagic.Ansi("PKMLG").Int(768).Int(0).Int(0);
  TLangFileBytes version600;
  version600.Header(600).Int(0).Int(0);
  TLangFileBytes duplicateId;
  // With no languages a caption consists of identifier and name alone, so the second entry clashes
  // on identifier 1 and nothing else.
  duplicateId.Header(768).Int(0).Int(2).Int(1).Ansi("a").Int(1).Ansi("b");
  TLangFileBytes duplicateName;
  duplicateName.Header(768).Int(0).Int(2).Int(1).Ansi("a").Int(2).Ansi("a");
  struct Case {
    const char* name;
    std::string bytes;
    int32_t version;  // what Version holds afterwards: the number read, if any
  };
  const Case cases[] = {
      {"magic PKMLG", wrongMagic.Bytes(), 768},
      {"version 600", version600.Bytes(), 600},
      {"duplicate id", duplicateId.Bytes(), 768},
      {"duplicate name", duplicateName.Bytes(), 768},
      {"empty file", "", 768},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(data.ReadLangData(File("bad.mld", c.bytes))) << c.name;
    EXPECT_EQ(DescribeTranslations(data), before) << c.name;
    EXPECT_EQ(data.Languages().Items(0), polish) << c.name;  // the very same objects
    // Version is overwritten even by a refused read: it answers 600 while the lists still hold
    // what good.mld brought.
    if (c.version == 600) {
      EXPECT_EQ(data.Version(), 600);
    }
  }
  EXPECT_FALSE(data.ReadLangData((fFolder / "missing.mld").u16string()));
  EXPECT_EQ(DescribeTranslations(data), before);
}

TEST_F(LangFileTest, EveryTruncationIsRejectedWithTheOldDataKept) {
  const std::string whole = Version768File();
  TPKWTranslations data;
  ASSERT_TRUE(data.ReadLangData(File("good.mld", whole)));
  const std::string before = DescribeTranslations(data);
  // The loop stops one byte short of the whole file. No cut may pass as a shorter valid file, not
  // even one right after a complete caption, since the count promises three.
  for (size_t length = 0; length < whole.size(); ++length) {
    ASSERT_FALSE(data.ReadLangData(File("cut.mld", whole.substr(0, length)))) << length;
    ASSERT_EQ(DescribeTranslations(data), before) << length;
  }
}

TEST_F(LangFileTest, CountsAreCheckedAgainstTheRestOfTheFileBeforeAnythingIsAllocated) {
  const int32_t huge = 0x7FFFFFFF;
  TLangFileBytes magicCount;  // the magic's own count
  magicCount.Int(huge).Ansi("PKMLF");
  TLangFileBytes languages;
  // The oversized count is followed by one believable entry, so nothing but the count itself gives
  // a reason to refuse before reserving room.
  languages.Header(768).Int(huge).Wide(u"x").Ansi("").Ansi("").Int(1).Bool(true);
  TLangFileBytes captions;
  captions.Header(768).Int(1).Wide(u"x").Ansi("").Ansi("").Int(1).Bool(true).Int(huge).Int(1).Ansi("").Wide(u"y");
  TLangFileBytes nameLength;
  nameLength.Header(768).Int(1).Int(huge).Ansi("").Ansi("").Int(1).Bool(true).Int(0);
  TLangFileBytes symbolLength;
  symbolLength.Header(768).Int(1).Wide(u"x").Int(huge).Ansi("").Int(1).Bool(true).Int(0);
  TLangFileBytes wordLength;
  wordLength.Header(768).Int(1).Wide(u"x").Ansi("").Ansi("").Int(1).Bool(true).Int(1).Int(1).Ansi("").Int(huge);
  TLangFileBytes ansiWordLength;
  ansiWordLength.Header(256).Int(1).Ansi("x").Ansi("").Int(1).Bool(true).Int(1).Int(1).Ansi("").Int(huge);
  const std::pair<const char*, std::string> cases[] = {
      {"magic", magicCount.Bytes()},          {"languages", languages.Bytes()},
      {"captions", captions.Bytes()},         {"language name", nameLength.Bytes()},
      {"symbol", symbolLength.Bytes()},       {"word", wordLength.Bytes()},
      {"8-bit word", ansiWordLength.Bytes()},
  };
  for (const auto& [name, bytes] : cases) {
    TPKWTranslations data;
    // The zero padding keeps the file from ending right at the bad number, and the file is written
    // before tracking starts.
    String file = File("huge.mld", bytes + std::string(64, '\0'));
    gLargestAllocation = 0;
    gTrackAllocations = true;
    bool read = data.ReadLangData(file);
    gTrackAllocations = false;
    EXPECT_FALSE(read) << name;
    EXPECT_LT(gLargestAllocation, 64u * 1024) << name;
    EXPECT_EQ(data.Captions().Count() + data.Languages().Count(), 0) << name;
  }
}

TEST_F(LangFileTest, NegativeAndZeroCountsReadAsEmpty) {
  TLangFileBytes b;
  b.Header(768).Int(1).Int(-5).Int(0).Int(-1).Int(0x0415).Bool(false);  // name, symbol, tag all empty
  // Caption 1 has the length -1 for its name and -7 for its word; caption 2 has 0 for its name and
  // then a real word.
  b.Int(2).Int(1).Int(-1).Int(-7).Int(2).Int(0).Wide(u"w");
  b.Int(-3);  // trailing bytes after the captions are not read
  TPKWTranslations data;
  ASSERT_TRUE(data.ReadLangData(File("n.mld", b.Bytes())));
  EXPECT_EQ(DescribeTranslations(data), "[1045    *] 1 : 2 :w");

  TLangFileBytes none;
  none.Header(512).Int(-1).Int(-1);
  ASSERT_TRUE(data.ReadLangData(File("none.mld", none.Bytes())));
  EXPECT_EQ(DescribeTranslations(data), "");
}

TEST_F(LangFileTest, WritingGivesTheNewestVersionWithAnEmptyTextForAMissingWord) {
  TPKWTranslations data;
  ASSERT_TRUE(data.ReadLangData(File("in.mld", Version768File())));
  const auto out = fFolder / "out.mld";
  ASSERT_TRUE(data.WriteLangData(out.u16string()));

  TLangFileBytes expected;
  expected.Header(768).Int(2);
  expected.Wide(u"Polski").Ansi("PLK").Ansi("pl_PL").Int(0x0415).Bool(false);
  expected.Wide(u"English (United States)").Ansi("ENU").Ansi("xx_YY").Int(0x0409).Bool(true);
  expected.Int(3);
  expected.Int(22).Ansi("").Wide(u"Import z Ravlo").Wide(u"Import from Ravlo");
  // The caption holds no English word, but the format has one text per language and no marker for
  // a gap, so the empty text keeps the following entries in step.
  expected.Int(23).Ansi("cCancel").Wide(u"Anuluj").Wide(u"");
  expected.Int(-4).Ansi("cLangMadSaveBtnCaption").Wide(u"Zapisz").Wide(u"Save");
  EXPECT_EQ(ReadLangTestFile(out), expected.Bytes());

  // An older version comes back in the newest, its tags from the table written out.
  TLangFileBytes v512;
  v512.Header(512).Int(1).Wide(u"Deutsch").Ansi("DEU").Int(0x0407).Bool(true).Int(0);
  ASSERT_TRUE(data.ReadLangData(File("512.mld", v512.Bytes())));
  ASSERT_TRUE(data.WriteLangData(out.u16string()));
  TLangFileBytes upgraded;
  upgraded.Header(768).Int(1).Wide(u"Deutsch").Ansi("DEU").Ansi("de_DE").Int(0x0407).Bool(true).Int(0);
  EXPECT_EQ(ReadLangTestFile(out), upgraded.Bytes());

  // The missing folder is not created; the call answers false.
  EXPECT_FALSE(data.WriteLangData((fFolder / "no-such-folder" / "x.mld").u16string()));
}

TEST_F(LangFileTest, WriteConstsListsTheNamedCaptionsAsAUnit) {
  TPKWTranslations data;
  ASSERT_TRUE(data.ReadLangData(File("in.mld", Version768File())));
  const auto out = fFolder / "RavloConsts.pas";
  ASSERT_TRUE(data.WriteConsts(out.u16string()));
  // Caption 22 has no name and gets no line. The others keep their order in the list, and lines
  // end in CR LF.
  EXPECT_EQ(ReadLangTestFile(out),
            "unit RavloConsts;\r\n"
            "// PKW CONST FILE\r\n"
            "// GENERATED AUTOMATICALLY! DO NOT MODIFY!\r\n"
            "interface\r\n"
            "const\r\n"
            "  cCancel = 23;\r\n"
            "  cLangMadSaveBtnCaption = -4;\r\n"
            "implementation\r\n"
            "end.\r\n");
  EXPECT_FALSE(data.WriteConsts((fFolder / "no-such-folder" / "x.pas").u16string()));
}
