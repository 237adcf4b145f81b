// Ravlo.mld as the build left it beside the plug-in, read back through the reader.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LangFileBytes.h"
#include "uCrashReportTexts.h"
#include "uPKWLangData.h"
#include "uPKWLanguageInfos.h"

namespace {

struct TSourceRow {
  int32_t id;
  std::string name;
  std::vector<std::string> texts;
};

// The source table as read by ReadSource. A row's texts stand in the same order as tags.
struct TSource {
  std::vector<std::string> tags;  // the default one still marked with *
  std::vector<TSourceRow> rows;
};

// getline yields no field after a closing tab, so an empty last text is added by hand: "3",
// "cThree", "Trzy" and a trailing tab give four fields, not three.
std::vector<std::string> Fields(const std::string& aLine) {
  std::vector<std::string> fields;
  std::stringstream in(aLine);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  if (!aLine.empty() && aLine.back() == '\t') fields.emplace_back();
  return fields;
}

// Parses the source on its own, without ReadLangTable, so a mistake there cannot hide in both
// sides of the comparison. The first line that is neither empty nor a comment is the header, and
// languages start at its third field. Carriage returns are not stripped, so the source needs plain
// line feeds.
TSource ReadSource() {
  std::ifstream in(RAVLO_MLD_SOURCE, std::ios::binary);
  EXPECT_TRUE(in) << RAVLO_MLD_SOURCE;
  TSource source;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields = Fields(line);
    if (source.tags.empty()) {
      source.tags.assign(fields.begin() + 2, fields.end());
    } else {
      source.rows.push_back({std::stoi(fields[0]), fields[1], {fields.begin() + 2, fields.end()}});
    }
  }
  return source;
}

// The picture DescribeTranslations would give of the table.
std::string Describe(const TSource& aSource) {
  std::string text;
  for (std::string tag : aSource.tags) {
    bool isDefault = tag.back() == '*';
    if (isDefault) tag.pop_back();
    const TPKWLanguageInfo* info = nullptr;
    for (const TPKWLanguageInfo& row : PKWLanguageInfos())
      if (row.Tag == tag && !info) info = &row;
    // This text cannot match the described file, so the comparison fails and names the tag.
    if (!info) return "unknown tag " + tag;
    text += '[';
    text += std::to_string(info->LCID);
    text += ' ';
    text += info->Symbol;
    text += ' ';
    text += tag;
    text += ' ';
    text += StringToUtf8(info->Name);
    text += isDefault ? " *]" : "]";
  }
  for (const TSourceRow& row : aSource.rows) {
    text += ' ';
    text += std::to_string(row.id);
    text += ' ';
    text += row.name;
    text += ':';
    for (size_t i = 0; i < row.texts.size(); ++i) {
      if (i) text += '|';
      text += row.texts[i];
    }
  }
  return text;
}

class RavloMld : public ::testing::Test {
 protected:
  // A failed assertion in SetUp keeps the test body from running, so no test works on a file that
  // was not read.
  void SetUp() override {
    ASSERT_TRUE(fData.ReadLangData(Utf8ToString(RAVLO_MLD_PATH))) << RAVLO_MLD_PATH;
    fSource = ReadSource();
  }
  // Asks for the default language, which is Polish only as long as the test of the language order
  // below holds.
  String Polish(int32_t aId) { return fData.Captions().GetCaption(fData.Languages().Default(), aId); }
  TPKWTranslations fData;
  TSource fSource;
};

}  // namespace

TEST_F(RavloMld, ReadsBackToExactlyTheSourceTable) {
  EXPECT_EQ(fData.Version(), 768);
  EXPECT_EQ(DescribeTranslations(fData), Describe(fSource));
}

TEST_F(RavloMld, HoldsPolishAsTheDefaultThenEnglishAndGerman) {
  const TPKWLanguageList& languages = fData.Languages();
  // Stops here on another count, since the loop below reads three items by index.
  ASSERT_EQ(languages.Count(), 3);
  const struct {
    int32_t id;
    const char* symbol;
    const char* tag;
    const char16_t* name;
  } expected[] = {{0x0415, "PLK", "pl_PL", u"Polski"},
                  {0x0409, "ENU", "en_US", u"English (United States)"},
                  {0x0407, "DEU", "de_DE", u"Deutsch (Deutschland)"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(languages.Items(i)->Id(), expected[i].id);
    EXPECT_EQ(languages.Items(i)->Symbol(), expected[i].symbol);
    EXPECT_EQ(languages.Items(i)->Tag(), expected[i].tag);
    EXPECT_EQ(languages.Items(i)->Name(), expected[i].name);
  }
  // Compares pointers: the default must be the very object at index 0, not merely an equal
  // language.
  EXPECT_EQ(languages.Default(), languages.Items(0));
}

TEST_F(RavloMld, EveryCaptionThePlugInUsesHasATextInEveryLanguage) {
  // The identifiers are listed by hand, 6 + 13 + 2 + 15 = 36 of them. One that the plug-in newly
  // uses must be added here to be checked.
  std::vector<int32_t> used;
  for (int32_t id = 1; id <= 6; ++id) used.push_back(id);
  for (int32_t id = 22; id <= 34; ++id) used.push_back(id);
  used.push_back(425);
  used.push_back(426);
  for (int32_t id = 522; id <= 536; ++id) used.push_back(id);
  const TPKWLanguageList& languages = fData.Languages();
  for (int32_t id : used) {
    // A missing caption has a negative index. Stopping on it reports the identifier once instead
    // of once for each language.
    ASSERT_GE(fData.Captions().IndexById(id), 0) << id;
    for (int32_t l = 0; l < languages.Count(); ++l)
      EXPECT_FALSE(fData.Captions().GetCaption(languages.Items(l), id).empty()) << id << " " << languages.Items(l)->Tag();
  }
  // This goes over all captions, also those not listed above. An empty text is not stored, so a
  // count below the number of languages means that a translation is missing.
  for (int32_t i = 0; i < fData.Captions().Count(); ++i) {
    const TPKWCaption& caption = *fData.Captions().Items(i);
    EXPECT_EQ(caption.Count(), languages.Count()) << caption.Id();
  }
}

TEST_F(RavloMld, PolishTextsAreTheDesignTextsWithoutTheControlsSuffix) {
  const std::map<int32_t, String> design = {
      {1, u"Wtyczka dla programu Ardeno"},
      {2, u"Autor"},
      {5, u"OK"},
      {23, u"Anuluj"},
      {24, u"Grupy materiałowe"},
      {25, u"Grupy formatek"},
      {26, u"Import formatek z programu Ravlo"},
      {27, u"Wybierz grupy formatek, które chcesz zaimportować."},
      {28, u"Symbol"},
      {29, u"Nazwa"},
      {30, u"Grubość"},
      {31, u"Kolor"},
      {32, u"Ilość"},
      {33, u"Import rozkroju z Ravlo"},
      {522, u"Materiał"},
      {525, u"Okleina"},
  };
  for (const auto& [id, text] : design) EXPECT_EQ(Polish(id), text) << id;
  // Labels that add ":" themselves must not get a second one from the file.
  const TPKWLanguageList& languages = fData.Languages();
  // back() needs a text that is not empty; the test before this one checks that for all six
  // identifiers.
  for (int32_t id : {2, 3, 24, 25, 534, 535})
    for (int32_t l = 0; l < languages.Count(); ++l)
      EXPECT_NE(fData.Captions().GetCaption(languages.Items(l), id).back(), u':') << id;
}

TEST_F(RavloMld, HoldsEveryCrashReportKeyWithTheDefaultAsItsEnglishText) {
  const TPKWLanguage* english = fData.Languages().LanguageByTag("en_US");
  // The English language is passed on to GetCaption for every key, so a missing one ends the test
  // here.
  ASSERT_NE(english, nullptr);
  for (const TCrashReportText& text : CrashReportDefaults()) {
    // Crash report texts are found by name, not by number, so renaming a key in the source table
    // or in the defaults alone breaks the match.
    ASSERT_GE(fData.Captions().IndexByName(text.Key), 0) << text.Key;
    EXPECT_EQ(fData.Captions().GetCaption(english, std::string(text.Key)), text.Default) << text.Key;
  }
}
