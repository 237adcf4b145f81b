/*
 * Feeds small tables, written out as text, to ReadLangTable and checks either the translations it
 * fills in or the message of the ELangTable it throws. DescribeTranslations turns a filled table
 * into one string, so languages, default mark, identifiers, names and texts are compared together.
 * Every case starts with an empty TPKWTranslations.
 */
#include "LangTable.h"

#include <gtest/gtest.h>

#include "LangFileBytes.h"

TEST(ReadLangTable, ReadsLanguagesFromTheBuiltInTableAndOneCaptionPerRow) {
  TPKWTranslations data;
  // The text mixes both line endings and its last row has none. That row ends in a tab, which
  // still counts as a fourth, empty field.
  ReadLangTable(
      "# comment\r\n"
      "\r\n"
      "id\tname\tpl_PL\tde_DE*\r\n"
      "1\t\tJeden\tEins\r\n"
      "# another comment\n"
      "-2\tcTwo\t\tZwei\n"
      "3\tcThree\tTrzy\t",
      data);
  EXPECT_EQ(DescribeTranslations(data),
            "[1045 PLK pl_PL Polski][1031 DEU de_DE Deutsch (Deutschland) *] 1 :Jeden|Eins -2 cTwo:|Zwei 3 cThree:Trzy|");
  // Row -2 has no Polish text, so only its German one is stored.
  EXPECT_EQ(data.Captions().Items(1)->Count(), 1);  // an empty text is no word at all
  EXPECT_EQ(data.Captions().IndexByName("cThree"), 2);
}

TEST(ReadLangTable, WithoutAMarkTheFirstLanguageIsTheDefault) {
  TPKWTranslations data;
  ReadLangTable("id\tname\ten_US\tpl_PL\n", data);
  EXPECT_EQ(DescribeTranslations(data), "[1033 ENU en_US English (United States) *][1045 PLK pl_PL Polski]");
}

TEST(ReadLangTable, AMalformedTableIsRefusedWithItsLineNumber) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "0: the table has no header"},
      {"# only a comment\n", "1: the table has no header"},
      {"id\tname\n", "1: the header must be \"id\", \"name\" and at least one locale tag"},
      {"key\tname\tpl_PL\n", "1: the header must be \"id\", \"name\" and at least one locale tag"},
      {"id\tname\tpl_PL\txx_XX\n", "1: the built-in language table has no tag \"xx_XX\""},
      {"id\tname\tpl_PL\tpl_PL*\n", "1: the language \"pl_PL\" is named twice"},
      {"id\tname\tpl_PL*\ten_US*\n", "1: more than one language is marked as the default"},
      {"id\tname\tpl_PL\ten_US\n\n1\t\tJeden\n", "3: a caption needs 4 fields, this one has 3"},
      {"id\tname\tpl_PL\n1\t\tJeden\tOne\n", "2: a caption needs 3 fields, this one has 4"},
      {"id\tname\tpl_PL\n1a\t\tJeden\n", "2: the identifier \"1a\" is not an integer"},
      {"id\tname\tpl_PL\n\t\tJeden\n", "2: the identifier \"\" is not an integer"},
      {"id\tname\tpl_PL\n1\tc One\tJeden\n", "2: a caption name may hold only printable ASCII letters"},
      {"id\tname\tpl_PL\n1\tcJeden\u0105\tJeden\n", "2: a caption name may hold only printable ASCII letters"},
      {"id\tname\tpl_PL\n1\ta\tJeden\n2\tb\tDwa\n1\tc\tTrzy\n", "4: the identifier 1 is used twice"},
      {"id\tname\tpl_PL\n1\ta\tJeden\n2\ta\tDwa\n", "3: the name a is used twice"},
  };
  for (const auto& c : cases) {
    TPKWTranslations data;
    try {
      ReadLangTable(c.text, data);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ELangTable& e) {
      EXPECT_EQ(StringToUtf8(e.Message()), c.message) << c.text;
    }
  }
}
