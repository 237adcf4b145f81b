/*
 * Exercises the in-memory model of languages, captions and words without any file. A translations
 * object holds a language list and a caption list; a caption keeps its words by language, and the
 * caption list answers lookups of an identifier or a name with a position. Many tests change one
 * part and check that the rest followed: deleting a language drops its words, while renaming,
 * deleting and sorting captions must keep those lookups right. The last two tests read the fixed
 * tables of languages and state names.
 */
#include "uPKWLangData.h"

#include <gtest/gtest.h>

#include "LangFileBytes.h"
#include "uPKWLanguageInfos.h"
#include "uPKWTypes.h"

namespace {

// The symbol doubles as tag and, converted, as name, which is why the descriptions below repeat it
// three times.
TPKWLanguage* AddLanguage(TPKWTranslations& aData, int32_t aId, const std::string& aSymbol, bool aDefault = false) {
  TPKWLanguageList& languages = aData.Languages();
  languages.AddLanguage(std::make_unique<TPKWLanguage>(languages, AsciiToString(aSymbol), aSymbol, aSymbol, aId, aDefault));
  return languages.Items(languages.Count() - 1);
}

TPKWCaption* AddCaption(TPKWTranslations& aData, int32_t aId, const std::string& aName,
                        std::initializer_list<std::pair<TPKWLanguage*, String>> aWords = {}) {
  auto caption = std::make_unique<TPKWCaption>(aData.Captions(), aName, aId);
  for (const auto& [language, word] : aWords) caption->AddWord(language, word);
  // The pointer is taken before the move, which leaves the unique_ptr empty. From then on the list
  // owns the caption.
  TPKWCaption* result = caption.get();
  aData.Captions().AddCaption(std::move(caption));
  return result;
}

}  // namespace

TEST(TPKWTranslations, StartsEmptyAtVersion256) {
  TPKWTranslations data;
  EXPECT_EQ(data.Version(), 256);
  EXPECT_EQ(DescribeTranslations(data), "");
  EXPECT_EQ(data.Languages().Default(), nullptr);
}

TEST(TPKWLanguageList, TheFirstLanguageIsTheDefaultUntilAnotherIsMadeSo) {
  TPKWTranslations data;
  TPKWLanguage* pl = AddLanguage(data, 0x0415, "PLK");
  TPKWLanguage* en = AddLanguage(data, 0x0409, "ENU");
  EXPECT_EQ(data.Languages().Default(), pl);
  data.Languages().SetDefault(en);
  EXPECT_EQ(data.Languages().Default(), en);
  EXPECT_FALSE(pl->Default());
  // A null language is ignored: the default stays with en.
  data.Languages().SetDefault(nullptr);
  EXPECT_EQ(data.Languages().Default(), en);
  // Taking the flag off the language directly leaves the list without a default; it does not fall
  // back to the first one.
  en->SetDefault(false);
  EXPECT_EQ(data.Languages().Default(), nullptr);
  // A new default language clears the others as it is made, before it joins the list.
  pl->SetDefault(true);
  TPKWLanguage* de = AddLanguage(data, 0x0407, "DEU", true);
  EXPECT_EQ(data.Languages().Default(), de);
  EXPECT_FALSE(pl->Default());
}

TEST(TPKWLanguageList, LooksUpByIdAndExactTag) {
  TPKWTranslations data;
  TPKWLanguage* first = AddLanguage(data, 7, "pl_PL");
  // Both languages have identifier 7, and a lookup by identifier answers the first in list order.
  TPKWLanguage* second = AddLanguage(data, 7, "en_US");
  EXPECT_EQ(data.Languages().LanguageById(7), first);
  EXPECT_EQ(data.Languages().LanguageById(8), nullptr);
  EXPECT_EQ(data.Languages().LanguageByTag("en_US"), second);
  EXPECT_EQ(data.Languages().LanguageByTag("en_us"), nullptr);
  EXPECT_EQ(data.Languages().IndexOf(second), 1);
  EXPECT_EQ(data.Languages().IndexOf(nullptr), -1);
}

TEST(TPKWLanguageList, DeletingALanguageRemovesItsWordFromEveryCaption) {
  TPKWTranslations data;
  TPKWLanguage* pl = AddLanguage(data, 1, "PL");
  TPKWLanguage* en = AddLanguage(data, 2, "EN");
  AddCaption(data, 1, "", {{pl, u"Tak"}, {en, u"Yes"}});
  AddCaption(data, 2, "", {{en, u"No"}});
  // Index 1 is EN. Caption 2 loses its one word but stays in the list.
  data.Languages().DeleteLanguage(1);
  EXPECT_EQ(DescribeTranslations(data), "[1 PL PL PL *] 1 :Tak 2 :");
  EXPECT_EQ(data.Captions().Items(1)->Count(), 0);
  EXPECT_THROW(data.Languages().DeleteLanguage(5), EListError);
}

TEST(TPKWCaption, HoldsOneWordPerLanguage) {
  TPKWTranslations data;
  TPKWLanguage* pl = AddLanguage(data, 0x0415, "PL");
  TPKWLanguage* en = AddLanguage(data, 0x0409, "EN");
  AddLanguage(data, 0x0407, "DE");
  TPKWCaption* caption = AddCaption(data, 1, "c", {{pl, u"Raz"}});
  // A second word for the same language replaces the first, so the count stays at 1.
  caption->AddWord(pl, u"Jeden");
  EXPECT_EQ(caption->Count(), 1);
  EXPECT_EQ(caption->ItemByLang(pl), u"Jeden");
  // ItemByLang answers empty text for a missing word; WordByLang answers null, which tells a
  // missing word from an empty one.
  EXPECT_EQ(caption->ItemByLang(en), u"");
  EXPECT_EQ(caption->WordByLang(en), nullptr);

  caption->SetItemByLangId(0x0409, u"One");    // adds the word of the list's language
  caption->SetItemByLangId(0x0415, u"Jedno");  // replaces
  caption->SetItemByLangId(0x0999, u"?");      // no such language: nothing
  EXPECT_EQ(caption->Count(), 2);
  EXPECT_EQ(caption->ItemByLangId(0x0409), u"One");
  EXPECT_EQ(caption->ItemByLangId(0x0415), u"Jedno");
  EXPECT_EQ(caption->ItemByLangId(0x0407), u"");
  caption->SetItemByLang(en, u"Uno");
  EXPECT_EQ(caption->WordByLang(en)->Word(), u"Uno");
  // Word 0 is the Polish one, added first. What remains is printed in language order: an empty
  // place for PL, Uno for EN and an empty place for DE.
  caption->DeleteWord(0);
  EXPECT_EQ(DescribeTranslations(data), "[1045 PL PL PL *][1033 EN EN EN][1031 DE DE DE] 1 c:|Uno|");
}

TEST(TPKWCaptionList, ADuplicateIsRefusedBeforeAnythingChanges) {
  TPKWTranslations data;
  AddCaption(data, 1, "a");
  AddCaption(data, 2, "");
  AddCaption(data, 3, "");  // empty names are never mapped, so they never clash
  const std::string before = DescribeTranslations(data);
  struct Case {
    int32_t id;
    const char* name;
  };
  // One case pairs a used name with a new identifier, one a used identifier with a new name, and
  // one reuses both. The lookups of 4 and d would find a half-made entry if one map were filled
  // before the other was checked.
  for (const Case& c : {Case{4, "a"}, Case{2, "d"}, Case{1, "a"}}) {
    // The caption is handed over as a temporary, so a refused one is gone after the statement.
    EXPECT_THROW(data.Captions().AddCaption(std::make_unique<TPKWCaption>(data.Captions(), c.name, c.id)), EListError)
        << c.id << c.name;
    EXPECT_EQ(DescribeTranslations(data), before);
    EXPECT_EQ(data.Captions().IndexById(4), -1);
    EXPECT_EQ(data.Captions().IndexByName("d"), -1);
    EXPECT_EQ(data.Captions().IndexByName("a"), 0);
    EXPECT_EQ(data.Captions().IndexById(2), 1);
  }
  EXPECT_EQ(data.Captions().AddCaption(std::make_unique<TPKWCaption>(data.Captions(), "d", 4)), 3);
  EXPECT_EQ(data.Captions().IndexByName("d"), 3);
}

TEST(TPKWCaption, RenumberingAndRenamingMoveTheMapEntriesOrRefuse) {
  TPKWTranslations data;
  TPKWCaption* a = AddCaption(data, 1, "a");
  TPKWCaption* b = AddCaption(data, 2, "b");
  // Identifier 2 and name b belong to the other caption; a refusal leaves the old identifier and
  // name in force.
  EXPECT_THROW(a->SetId(2), EPKWError);
  EXPECT_THROW(a->SetName("b"), EPKWError);
  EXPECT_EQ(a->Id(), 1);
  EXPECT_EQ(a->Name(), "a");
  try {
    b->SetId(1);
  } catch (const EPKWError& e) {
    EXPECT_EQ(e.Message(), u"Caption identifier already exists!");
  }
  try {
    b->SetName("a");
  } catch (const EPKWError& e) {
    EXPECT_EQ(e.Message(), u"Caption name already exists!");
  }

  a->SetId(1);  // its own values: nothing happens
  a->SetName("a");
  a->SetId(10);
  a->SetName("z");
  EXPECT_EQ(data.Captions().IndexById(1), -1);
  EXPECT_EQ(data.Captions().IndexById(10), 0);
  EXPECT_EQ(data.Captions().IndexByName("a"), -1);
  EXPECT_EQ(data.Captions().IndexByName("z"), 0);
  b->SetName("");
  EXPECT_EQ(data.Captions().IndexByName("b"), -1);
  b->SetName("a");
  EXPECT_EQ(data.Captions().IndexByName("a"), 1);

  // A caption that has not joined its list leaves the maps alone.
  auto loose = std::make_unique<TPKWCaption>(data.Captions(), "loose", 30);
  // Even before it joins, a caption is checked against the identifiers in its list, where 10 is
  // taken by now.
  EXPECT_THROW(loose->SetId(10), EPKWError);
  loose->SetId(31);
  loose->SetName("free");
  EXPECT_EQ(data.Captions().IndexById(31), -1);
  EXPECT_EQ(data.Captions().IndexByName("free"), -1);
  EXPECT_EQ(data.Captions().AddCaption(std::move(loose)), 2);
  // Joining files the caption under the values it has by then, 31 rather than the 30 it was made
  // with.
  EXPECT_EQ(data.Captions().IndexById(31), 2);
}

TEST(TPKWCaptionList, DeletingRenumbersTheMaps) {
  TPKWTranslations data;
  AddCaption(data, 5, "five");
  AddCaption(data, 6, "six");
  AddCaption(data, 7, "");
  // Removing position 0 moves the rest up by one, so the maps must be corrected too: 6 goes from
  // position 1 to 0, and 7 from 2 to 1.
  data.Captions().DeleteCaption(0);
  EXPECT_EQ(data.Captions().IndexById(5), -1);
  EXPECT_EQ(data.Captions().IndexByName("five"), -1);
  EXPECT_EQ(data.Captions().IndexById(6), 0);
  EXPECT_EQ(data.Captions().IndexByName("six"), 0);
  EXPECT_EQ(data.Captions().IndexById(7), 1);
}

TEST(TPKWCaptionList, GenNextIdFollowsTheLargestIdFromZero) {
  struct Case {
    std::vector<int32_t> ids;
    int32_t next;
  };
  // The largest identifier is counted from zero, so -5 and -2 make no difference and the next one
  // is 1; with 3, 10 and 7 it is 11.
  const Case cases[] = {{{3, 10, 7}, 11}, {{}, 1}, {{-5, -2}, 1}, {{0}, 1}, {{-1, 4}, 5}};
  for (const Case& c : cases) {
    TPKWTranslations data;
    for (int32_t id : c.ids) AddCaption(data, id, "");
    EXPECT_EQ(data.Captions().GenNextId(), c.next) << c.ids.size();
  }
}

TEST(TPKWCaptionList, GetCaptionIsEmptyForWhatIsMissing) {
  TPKWTranslations data;
  TPKWLanguage* pl = AddLanguage(data, 1, "PL");
  TPKWLanguage* en = AddLanguage(data, 2, "EN");
  AddCaption(data, 22, "cTitle", {{pl, u"Tytuł"}});
  const TPKWCaptionList& captions = data.Captions();
  EXPECT_EQ(captions.GetCaption(pl, 22), u"Tytuł");
  EXPECT_EQ(captions.GetCaption(pl, std::string("cTitle")), u"Tytuł");
  EXPECT_EQ(captions.GetCaption(en, 22), u"");                       // no word in that language
  EXPECT_EQ(captions.GetCaption(nullptr, 22), u"");                  // no language
  EXPECT_EQ(captions.GetCaption(pl, 23), u"");                       // unknown id
  EXPECT_EQ(captions.GetCaption(pl, -1), u"");
  EXPECT_EQ(captions.GetCaption(pl, std::string("ctitle")), u"");    // names are case-sensitive
  EXPECT_EQ(captions.GetCaption(pl, std::string("")), u"");
}

TEST(TPKWCaptionList, FindByLangIdComparesTheWordsOfThatLanguage) {
  TPKWTranslations data;
  TPKWLanguage* pl = AddLanguage(data, 0x0415, "PL");
  TPKWLanguage* en = AddLanguage(data, 0x0409, "EN");
  TPKWCaption* first = AddCaption(data, 1, "", {{pl, u"Zażółć"}, {en, u"Yes"}});
  TPKWCaption* second = AddCaption(data, 2, "", {{pl, u"ZAŻÓŁĆ"}});
  const TPKWCaptionList& captions = data.Captions();
  EXPECT_EQ(captions.FindByLangId(0x0415, u"ZAŻÓŁĆ", true), second);
  // Without regard to case both captions match, Polish letters included, and the first in the list
  // is returned.
  EXPECT_EQ(captions.FindByLangId(0x0415, u"zażółć", false), first);
  EXPECT_EQ(captions.FindByLangId(0x0415, u"zażółć", true), nullptr);
  EXPECT_EQ(captions.FindByLangId(0x0409, u"yes", false), first);
  EXPECT_EQ(captions.FindByLangId(0x0409, u"", true), second);  // no word compares as empty text
  EXPECT_EQ(captions.FindByLangId(0x0407, u"Yes", false), nullptr);
}

TEST(TPKWCaptionList, SortsByIdNameOrWordAndRebuildsTheMaps) {
  TPKWTranslations data;
  TPKWLanguage* en = AddLanguage(data, 1, "EN");
  AddCaption(data, 30, "beta", {{en, u"cherry"}});
  AddCaption(data, 10, "Alpha", {{en, u"Banana"}});
  AddCaption(data, 20, "gamma");
  AddCaption(data, 40, "", {{en, u"apple"}});
  auto ids = [&] {
    std::string text;
    for (int32_t i = 0; i < data.Captions().Count(); ++i) text += std::to_string(data.Captions().Items(i)->Id()) + " ";
    return text;
  };
  TPKWCaptionList& captions = data.Captions();
  captions.SortById(true);
  EXPECT_EQ(ids(), "10 20 30 40 ");
  // Identifier 30 was added at position 0 and is now at 2; the name map has to agree.
  EXPECT_EQ(captions.IndexById(30), 2);
  EXPECT_EQ(captions.IndexByName("beta"), 2);
  captions.SortById(false);
  EXPECT_EQ(ids(), "40 30 20 10 ");
  EXPECT_EQ(captions.IndexByName("Alpha"), 3);
  captions.SortByName(true);  // without regard to case
  // The empty name of 40 comes first, then Alpha, beta and gamma.
  EXPECT_EQ(ids(), "40 10 30 20 ");
  captions.SortByLang(en, true);  // a missing word compares as empty text
  // Caption 20 has no word and leads, then come apple, Banana and cherry. A comparison by
  // character code would put Banana before apple.
  EXPECT_EQ(ids(), "20 40 10 30 ");
  captions.SortByLang(en, false);
  EXPECT_EQ(ids(), "30 10 40 20 ");
  EXPECT_EQ(captions.IndexById(20), 3);
  EXPECT_EQ(captions.IndexByName("gamma"), 3);
}

TEST(TPKWTranslations, FindNumeralTriesTheNumberThenItsTailsThenTheBareName) {
  struct Case {
    std::vector<std::string> names;  // ids 1, 2, ... in this order
    int32_t number;
    int32_t id;
  };
  // For 21 the names tried are Name21, NameX21, NameX1 and Name, in that order, and the first one
  // found decides. For 125 they include NameX5 but not Name5: a tail is looked for with the X in
  // front.
  const Case cases[] = {
      {{"Name", "NameX1", "NameX21", "Name21"}, 21, 4},
      {{"Name", "NameX1", "NameX21"}, 21, 3},
      {{"Name", "NameX1"}, 21, 2},
      {{"Name"}, 21, 1},
      {{"Other"}, 21, -1},
      {{"Name", "NameX2"}, 21, 1},  // the leading digit alone is never tried
      {{"Name5", "NameX5"}, 125, 2},
      {{"NameX-3"}, -3, 1},
  };
  for (const Case& c : cases) {
    TPKWTranslations data;
    for (size_t i = 0; i < c.names.size(); ++i) AddCaption(data, static_cast<int32_t>(i + 1), c.names[i]);
    EXPECT_EQ(data.FindNumeral("Name", c.number), c.id) << c.names.back() << " " << c.number;
  }
  TPKWTranslations negative;
  AddCaption(negative, -8, "Name");
  // A found identifier comes back as it is, even a negative one, so a caller cannot take every
  // negative answer for a miss.
  EXPECT_EQ(negative.FindNumeral("Name", 3), -8);
}

TEST(TPKWTranslations, ClearDataEmptiesBothLists) {
  TPKWTranslations data;
  TPKWLanguage* pl = AddLanguage(data, 1, "PL");
  AddCaption(data, 1, "one", {{pl, u"jeden"}});
  data.ClearData();
  EXPECT_EQ(DescribeTranslations(data), "");
  // The maps must be emptied with the list, or a lookup would answer a position that no longer
  // exists.
  EXPECT_EQ(data.Captions().IndexByName("one"), -1);
  EXPECT_EQ(data.Captions().IndexById(1), -1);
}

TEST(PKWLanguageInfos, TheBuiltInTableAnswersTheFirstRowOfAnLcid) {
  EXPECT_EQ(PKWLanguageInfos().size(), 79u);
  const TPKWLanguageInfo* polish = FindLanguageInfo(0x0415);
  ASSERT_NE(polish, nullptr);
  EXPECT_STREQ(polish->Symbol, "PLK");
  EXPECT_STREQ(polish->Tag, "pl_PL");
  EXPECT_EQ(String(polish->Name), u"Polski");
  EXPECT_EQ(String(FindLanguageInfo(0x0807)->Name), u"Deutsch (Schweiz)");
  EXPECT_STREQ(FindLanguageInfo(0x0C0A)->Symbol, "ESN");
  EXPECT_EQ(FindLanguageInfo(0x0000), nullptr);
  for (const TPKWLanguageInfo& info : PKWLanguageInfos()) {
    EXPECT_EQ(std::string(info.Symbol).size(), 3u) << info.Tag;
    // Comparing addresses, not contents, shows that the search ends at this very row.
    EXPECT_EQ(FindLanguageInfo(info.LCID), &info) << info.Tag;  // no LCID appears twice
  }
}

TEST(PKWDefaultStateName, NamesEveryState) {
  EXPECT_EQ(String(PKWDefaultStateName(sEdit)), u"Edit");
  EXPECT_EQ(String(PKWDefaultStateName(sInsert)), u"Insert");
  EXPECT_EQ(String(PKWDefaultStateName(sBrowse)), u"Browse");
  EXPECT_EQ(String(PKWDefaultStateName(sSelect)), u"Select");
  // The reset state answers with a waiting message instead of its own name, unlike the four above.
  EXPECT_EQ(String(PKWDefaultStateName(sReset)), u"Please wait...");
}
