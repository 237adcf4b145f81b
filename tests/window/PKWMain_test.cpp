#include "PKWMain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "LangFileBytes.h"
#include "ui/DataModule.h"
#include "uKvApplicationInfo.h"

namespace {

// Writes what the manager fired, in order.
struct TEventLog : TObject {
  std::string Text;
  TPKWMain* Manager = nullptr;
  void UpdateLanguage(TObject* aSender) { Text += aSender == Manager ? "language " : "language(other) "; }
  void UpdateCaptions(TObject* aSender) { Text += aSender == Manager ? "captions " : "captions(other) "; }
  void Watch(TPKWMain& aManager) {
    Manager = &aManager;
    aManager.SetOnUpdateLanguage(TNotifyEvent::Of<&TEventLog::UpdateLanguage>(this));
    aManager.OnUpdateCaptions().Add(TNotifyEvent::Of<&TEventLog::UpdateCaptions>(this));
  }
};

// Polish, then English (the default), with captions 1 (both), 2 (Polish only) and the
// state caption 10; aExtraLanguage adds a third language of that id without words.
std::string TwoLanguageFile(int32_t aExtraLanguage = 0) {
  TLangFileBytes b;
  b.Header(768).Int(aExtraLanguage ? 3 : 2);
  b.Wide(u"Polski").Ansi("PLK").Ansi("pl_PL").Int(0x0415).Bool(false);
  b.Wide(u"English").Ansi("ENU").Ansi("en_US").Int(0x0409).Bool(true);
  if (aExtraLanguage) b.Wide(u"Extra").Ansi("XXX").Ansi("xx_XX").Int(aExtraLanguage).Bool(false);
  b.Int(3);
  auto words = [&](const char16_t* aPolish, const char16_t* aEnglish) {
    b.Wide(aPolish).Wide(aEnglish);
    if (aExtraLanguage) b.Wide(u"");
  };
  b.Int(1).Ansi("cOne");
  words(u"Jeden", u"One");
  b.Int(2).Ansi("");
  words(u"Dwa", u"");
  b.Int(10).Ansi("");
  words(u"Edycja", u"Editing");
  return b.Bytes();
}

class PKWMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fFolder = LangTestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fManager = std::make_unique<TPKWMain>(nullptr);
  }
  String File(const std::string& aName, const std::string& aBytes) {
    return ManagerPath(WriteLangTestFile(fFolder / aName, aBytes));
  }
  TPKWLanguage* Language(int32_t aId) { return fManager->Translations().Languages().LanguageById(aId); }

  std::filesystem::path fFolder;
  std::unique_ptr<TPKWMain> fManager;
};

}  // namespace

TEST_F(PKWMainTest, StartsWithoutLanguageFileOrLanguage) {
  EXPECT_EQ(fManager->LanguageFile(), u"");
  EXPECT_EQ(fManager->CurrentLanguage(), nullptr);
  EXPECT_FALSE(fManager->TranslationsLoaded());
  EXPECT_EQ(fManager->Charset(), 1);
  EXPECT_EQ(fManager->UserProfile().Group(), ugGuest);
  EXPECT_EQ(fManager->StateNamesLangData(), u"-1;-1;-1;-1;-1");
  EXPECT_EQ(fManager->StateNames(sReset), u"Please wait...");
  EXPECT_EQ(fManager->GetCaption(1), u"");
}

TEST_F(PKWMainTest, GetCaptionIsEmptyForUnknownIdsMissingWordsAndNoLanguage) {
  fManager->SetLanguageFile(File("a.mld", TwoLanguageFile()));
  ASSERT_TRUE(fManager->TranslationsLoaded());
  fManager->SetCurrentLanguage(Language(0x0415));
  EXPECT_EQ(fManager->GetCaption(1), u"Jeden");
  EXPECT_EQ(fManager->GetCaption(std::string("cOne")), u"Jeden");
  EXPECT_EQ(fManager->GetAnsiCaption(1), "Jeden");
  EXPECT_EQ(fManager->GetCaption(2), u"Dwa");
  EXPECT_EQ(fManager->GetCaption(-1), u"");
  EXPECT_EQ(fManager->GetCaption(99), u"");
  EXPECT_EQ(fManager->GetCaption(std::string("cNone")), u"");
  fManager->SetCurrentLanguage(Language(0x0409));
  EXPECT_EQ(fManager->GetCaption(2), u"");  // only in Polish: no fall-back
  fManager->SetCurrentLanguage(nullptr);
  EXPECT_EQ(fManager->GetCaption(1), u"");
  EXPECT_EQ(fManager->GetCaption(std::string("cOne")), u"");
}

TEST_F(PKWMainTest, AnUpdateFiresOnUpdateLanguageThenOnUpdateCaptions) {
  TEventLog log;
  log.Watch(*fManager);
  fManager->SetCurrentLanguage(nullptr);
  EXPECT_EQ(log.Text, "language captions ");
  log.Text.clear();
  fManager->SetCharset(1);  // unchanged: no update
  EXPECT_EQ(log.Text, "");
  fManager->SetCharset(238);
  fManager->SetStateIndices(sEdit, 10);
  EXPECT_EQ(log.Text, "language captions language captions ");
  EXPECT_EQ(fManager->Charset(), 238);
}

TEST_F(PKWMainTest, TheUsersLocaleIsChosenWithoutAnUpdateAndTheDefaultWithOne) {
  const int32_t user = PKWUserDefaultLCID();
  auto file = [&](bool aWithUser) {
    TLangFileBytes b;
    b.Header(768).Int(aWithUser ? 3 : 2);
    b.Wide(u"A").Ansi("AAA").Ansi("a_A").Int(user + 1).Bool(false);
    b.Wide(u"B").Ansi("BBB").Ansi("b_B").Int(user + 2).Bool(true);
    if (aWithUser) b.Wide(u"User").Ansi("USR").Ansi("u_U").Int(user).Bool(false);
    b.Int(0);
    return b.Bytes();
  };
  TEventLog log;
  log.Watch(*fManager);

  // The file lacks the user's locale: its default language, with an update.
  fManager->SetLanguageFile(File("two.mld", file(false)));
  EXPECT_EQ(fManager->CurrentLanguage(), Language(user + 2));
  EXPECT_EQ(log.Text, "language captions ");

  // No language current, and the file has the user's locale: chosen, without an update.
  fManager->SetCurrentLanguage(nullptr);
  log.Text.clear();
  fManager->SetLanguageFile(File("three.mld", file(true)));
  ASSERT_NE(Language(user), nullptr);
  EXPECT_EQ(fManager->CurrentLanguage(), Language(user));
  EXPECT_EQ(log.Text, "");
}

TEST_F(PKWMainTest, AReloadKeepsTheLanguageByItsIdentifier) {
  fManager->SetLanguageFile(File("a.mld", TwoLanguageFile()));
  fManager->SetCurrentLanguage(Language(0x0415));
  const TPKWLanguage* before = fManager->CurrentLanguage();
  TEventLog log;
  log.Watch(*fManager);
  fManager->SetLanguageFile(File("b.mld", TwoLanguageFile(0x0407)));
  EXPECT_EQ(fManager->CurrentLanguage(), Language(0x0415));
  EXPECT_NE(fManager->CurrentLanguage(), before);  // a new object: the file's
  EXPECT_EQ(fManager->GetCaption(1), u"Jeden");
  EXPECT_EQ(log.Text, "language captions ");

  // A file without that language: its default.
  TLangFileBytes german;
  german.Header(768).Int(1).Wide(u"Deutsch").Ansi("DEU").Ansi("de_DE").Int(0x0407).Bool(false);
  german.Int(1).Int(1).Ansi("").Wide(u"Eins");
  fManager->SetLanguageFile(File("c.mld", german.Bytes()));
  EXPECT_EQ(fManager->CurrentLanguage(), Language(0x0407));
  EXPECT_EQ(fManager->GetCaption(1), u"Eins");
}

TEST_F(PKWMainTest, AFileThatCannotBeReadKeepsTheDataAndTheNameAndSelectsAgain) {
  const String good = File("good.mld", TwoLanguageFile());
  fManager->SetLanguageFile(good);
  fManager->SetCurrentLanguage(Language(0x0415));
  TEventLog log;
  log.Watch(*fManager);
  fManager->SetLanguageFile(File("bad.mld", "PKMLF"));
  EXPECT_EQ(fManager->LanguageFile(), good);
  EXPECT_EQ(fManager->CurrentLanguage(), Language(0x0415));
  EXPECT_EQ(fManager->GetCaption(1), u"Jeden");
  EXPECT_EQ(log.Text, "language captions ");
}

TEST_F(PKWMainTest, AnEmptyLanguageFileClearsEverythingWithOneUpdate) {
  fManager->SetLanguageFile(File("a.mld", TwoLanguageFile()));
  TEventLog log;
  log.Watch(*fManager);
  fManager->SetLanguageFile(u"");
  EXPECT_EQ(fManager->LanguageFile(), u"");
  EXPECT_FALSE(fManager->TranslationsLoaded());
  EXPECT_EQ(fManager->Translations().Languages().Count(), 0);
  EXPECT_EQ(fManager->CurrentLanguage(), nullptr);
  EXPECT_EQ(log.Text, "language captions ");
}

TEST_F(PKWMainTest, StateNamesComeFromTheFileOrTheDefaults) {
  fManager->SetLanguageFile(File("a.mld", TwoLanguageFile()));
  fManager->SetCurrentLanguage(Language(0x0415));
  fManager->SetRawStateIndices({10, 2, -1, 99, 1});
  EXPECT_EQ(fManager->StateNames(sEdit), u"Edycja");
  EXPECT_EQ(fManager->StateNames(sInsert), u"Dwa");
  EXPECT_EQ(fManager->StateNames(sBrowse), u"Browse");
  EXPECT_EQ(fManager->StateNames(sSelect), u"Select");
  EXPECT_EQ(fManager->StateNames(sReset), u"Jeden");
  fManager->SetCurrentLanguage(Language(0x0409));
  EXPECT_EQ(fManager->StateNames(sInsert), u"Insert");  // no English word
  EXPECT_EQ(fManager->StateNamesLangData(), u"10;2;-1;99;1");
}

TEST_F(PKWMainTest, StateNamesLangDataTakesExactlyFiveIntegers) {
  struct Case {
    const char16_t* text;
    const char16_t* result;  // nullptr: refused, nothing changes
  };
  const Case cases[] = {
      {u"1;2;3;4;5", u"1;2;3;4;5"},
      {u"-1;0;+7;2147483647;-2147483648", u"-1;0;7;2147483647;-2147483648"},
      {u"1;2;3;4;5;", u"1;2;3;4;5"},
      {u"", nullptr},
      {u"1;2;3;4", nullptr},
      {u"1;2;3;4;", nullptr},
      {u"1;2;3;4;5;6", nullptr},
      {u"1;2;3;4;5;;", nullptr},
      {u"1;2;x;4;5", nullptr},
      {u"1;2; 3;4;5", nullptr},
      {u"1;2;;4;5", nullptr},
      {u"1;2;3;4;2147483648", nullptr},
  };
  for (const Case& c : cases) {
    TPKWMain manager(nullptr);
    TEventLog log;
    log.Watch(manager);
    manager.SetStateNamesLangData(c.text);
    EXPECT_EQ(manager.StateNamesLangData(), c.result ? c.result : u"-1;-1;-1;-1;-1") << StringToUtf8(c.text);
    EXPECT_EQ(log.Text, c.result ? "language captions " : "") << StringToUtf8(c.text);
  }
}

TEST_F(PKWMainTest, DecodeFileNameExpandsVariablesAndAnchorsRelativeNames) {
  const String module = KvApplicationInfo ? KvApplicationInfo->ModuleName() : KvModuleFileName();
  const String folder = module.substr(0, module.find_last_of(u"\\/:") + 1);
  ASSERT_FALSE(folder.empty());
#ifdef _WIN32
  _putenv_s("RAVLO_LANG_DIR", "C:\\Lang");
  _putenv_s("RAVLO_LANG_SELF", "$(RAVLO_LANG_SELF)x");
#else
  setenv("RAVLO_LANG_DIR", "C:\\Lang", 1);
  setenv("RAVLO_LANG_SELF", "$(RAVLO_LANG_SELF)x", 1);
#endif
  struct Case {
    const char16_t* name;
    String decoded;
  };
  const Case cases[] = {
      {u"Ravlo.mld", folder + u"Ravlo.mld"},
      {u"sub\\Ravlo.mld", folder + u"sub\\Ravlo.mld"},
      {u"C:\\Program Files\\Ravlo.mld", u"C:\\Program Files\\Ravlo.mld"},
      {u"z:Ravlo.mld", u"z:Ravlo.mld"},
      {u"\\\\server\\share\\Ravlo.mld", u"\\\\server\\share\\Ravlo.mld"},
      {u"\\Ravlo.mld", u"\\Ravlo.mld"},
      {u"/etc/Ravlo.mld", folder + u"/etc/Ravlo.mld"},  // a slash is no delimiter
      {u"$(RAVLO_LANG_DIR)\\Ravlo.mld", u"C:\\Lang\\Ravlo.mld"},
      {u"$(RAVLO_LANG_NONE)Ravlo.mld", folder + u"Ravlo.mld"},
      {u"$(RAVLO_LANG_NONE)$(RAVLO_LANG_DIR)\\x$(RAVLO_LANG_NONE).mld", u"C:\\Lang\\x.mld"},
      {u"Lang$(RAVLO_LANG_DIR.mld", folder + u"Lang$(RAVLO_LANG_DIR.mld"},
      {u"$(RAVLO_LANG_DIR)\\a$(b.mld", u"C:\\Lang\\a$(b.mld"},
      // A variable that names itself ends after a bounded number of expansions.
      {u"$(RAVLO_LANG_SELF).mld", folder + u"$(RAVLO_LANG_SELF)" + String(64, u'x') + u".mld"},
  };
  for (const Case& c : cases) EXPECT_EQ(TPKWMain::DecodeFileName(c.name), c.decoded) << StringToUtf8(c.name);
}

TEST_F(PKWMainTest, FindNumeralLooksUpTheNumeralForms) {
  TLangFileBytes b;
  b.Header(768).Int(1).Wide(u"Polski").Ansi("PLK").Ansi("pl_PL").Int(0x0415).Bool(true);
  b.Int(3).Int(5).Ansi("cFile").Wide(u"plików").Int(6).Ansi("cFileX1").Wide(u"plik").Int(7).Ansi("cFileX2").Wide(u"pliki");
  fManager->SetLanguageFile(File("n.mld", b.Bytes()));
  fManager->SetCurrentLanguage(Language(0x0415));
  EXPECT_EQ(fManager->FindNumeralId("cFile", 1), 6);
  EXPECT_EQ(fManager->FindNumeral("cFile", 22), u"pliki");
  EXPECT_EQ(fManager->FindNumeral("cFile", 5), u"plików");
  EXPECT_EQ(fManager->FindNumeralId("cNone", 5), -1);
  EXPECT_EQ(fManager->FindNumeral("cNone", 5), u"");
}

namespace {
// A data module built in code whose manager is "loading" while the module is built.
class TTestModule : public TDataModule {
 public:
  TTestModule(const String& aFile, bool aAskForFile) : TDataModule(nullptr), theFile(aFile) {
    PKWM = new TPKWMain(this);
    PKWM->SetLanguageFile(aFile);  // only stored while loading
    StoredWhileLoading = PKWM->LanguageFile() == aFile && !PKWM->TranslationsLoaded();
    if (aAskForFile) PKWM->SetOnLangFileNeeded(TNotifyEvent::Of<&TTestModule::LangFileNeeded>(this));
  }
  void LangFileNeeded(TObject* aSender) {
    Asked = aSender == PKWM;
    PKWM->SetLanguageFile(theFile);
  }
  TPKWMain* PKWM;
  bool StoredWhileLoading = false;
  bool Asked = false;

 private:
  String theFile;
};
}  // namespace

TEST_F(PKWMainTest, LoadingAppliesTheStoredFileUnlessOnLangFileNeededSetsOne) {
  const String file = File("a.mld", TwoLanguageFile());
  for (bool ask : {false, true}) {
    std::unique_ptr<TTestModule> module(CreateComponent<TTestModule>(file, ask));
    EXPECT_TRUE(module->StoredWhileLoading);
    EXPECT_EQ(module->Asked, ask);
    EXPECT_TRUE(module->PKWM->TranslationsLoaded());
    EXPECT_EQ(module->PKWM->CurrentLanguage(), module->PKWM->Translations().Languages().Default());
  }
}

#ifndef _WIN32
// Outside Windows the debugger output is the standard error stream.
TEST_F(PKWMainTest, UpdateChildrenLanguageNamesWhatIsNoBoundControl) {
  TComponent form(nullptr);
  for (const char16_t* name : {u"lvGroups", u"bvHeader", u"dtpDueDate"}) (new TComponent(&form))->SetName(name);
  ::testing::internal::CaptureStderr();
  fManager->UpdateChildrenLanguage(&form);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "lvGroupsbvHeaderdtpDueDate");
}
#endif

TEST_F(PKWMainTest, UserProfileIsAssignedIntoTheOwnedOne) {
  TPKWUserProfile& owned = fManager->UserProfile();
  TPKWUserProfile other;
  other.SetGroup(ugAdministrators);
  other.SetName(u"Root");
  fManager->SetUserProfile(other);
  EXPECT_EQ(&fManager->UserProfile(), &owned);
  EXPECT_EQ(owned.Group(), ugAdministrators);
  EXPECT_EQ(owned.Name(), u"Root");
  EXPECT_FALSE(owned.OnProfileChange);
}
