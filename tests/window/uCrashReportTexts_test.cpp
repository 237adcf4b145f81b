/*
 * Checks how crash dialog texts are found by key and copied into the crash reporter's settings and
 * assistants. A small language file is built from the default table and written to disk, then
 * loaded by a TPKWMain that is bound as the source of texts. The tests choose a language, apply
 * the texts and read the settings back. The binding outlives a single test, so the fixture unbinds
 * before and after each one.
 */
#include "uCrashReportTexts.h"

#include <gtest/gtest.h>

#include "LangFileBytes.h"
#include "PKWMain.h"
#include "rtl/CharCase.h"

namespace {

// Polish and English; the English words are upper-cased defaults, and the file lacks
// cLangMadSaveBtnCaption.
std::string CrashTextsFile() {
  TLangFileBytes b;
  b.Header(768).Int(2);
  b.Wide(u"Polski").Ansi("PLK").Ansi("pl_PL").Int(0x0415).Bool(true);
  b.Wide(u"English").Ansi("ENU").Ansi("en_US").Int(0x0409).Bool(false);
  // The count is written ahead of the records, so this loop must skip the same key as the loop
  // below, or count and records disagree.
  int32_t count = 0;
  for (const TCrashReportText& text : CrashReportDefaults())
    if (std::string(text.Key) != "cLangMadSaveBtnCaption") ++count;
  b.Int(count);
  int32_t id = 1000;
  for (const TCrashReportText& text : CrashReportDefaults()) {
    if (std::string(text.Key) == "cLangMadSaveBtnCaption") continue;
    // Both languages differ from the table, as in "pl:Authenticating..." and "AUTHENTICATING...",
    // so a test can tell a text of the file from a default.
    b.Int(id++).Ansi(text.Key).Wide(u"pl:" + String(text.Default)).Wide(UpperCase(text.Default));
  }
  return b.Bytes();
}

// An assistant as the crash reporter designs it: keys as its texts.
TCrashAssistant ContactAssistant() {
  // Mixes kinds whose keys are replaced (label, check box, button), kinds that keep their text
  // (edit, image) and one button whose text is no key.
  return {u"cLangMadSendAssistant",
          {{u"cLangMadContactForm",
            {{ckLabel, u"cLangMadYourName"},
             {ckEdit, u"cLangMadYourEmail"},
             {ckCheckBox, u"cLangMadRememberMe"},
             {ckImage, u"cLangMadEditImage"},
             {ckButton, u"cLangMadContinue"},
             {ckButton, u"Custom text"}}}}};
}

// Flattens an assistant to "title / form: [item] [item]", so that one comparison covers the texts
// and their order.
std::string Describe(const TCrashAssistant& aAssistant) {
  std::string text = StringToUtf8(aAssistant.Title);
  for (const TCrashAssistantForm& form : aAssistant.Forms) {
    text += " / " + StringToUtf8(form.Title) + ":";
    for (const TCrashAssistantItem& item : form.Items) text += " [" + StringToUtf8(item.Caption) + "]";
  }
  return text;
}

class CrashReportTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BindCrashReportTexts(nullptr);
    fFolder = LangTestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fFile = ManagerPath(WriteLangTestFile(fFolder / "crash.mld", CrashTextsFile()));
  }
  void TearDown() override { BindCrashReportTexts(nullptr); }
  std::filesystem::path fFolder;
  String fFile;
};

}  // namespace

TEST_F(CrashReportTextsTest, BeforeBindingTheEnglishDefaultsAreApplied) {
  // A stale value goes in first: finding "Save" afterwards shows that applying overwrites what is
  // there.
  CrashModuleSettings().SetSaveBtnCaption(u"old");
  ApplyCrashReportTexts();
  const TCrashModuleSettings& settings = CrashModuleSettings();
  EXPECT_EQ(settings.TitleBar(), u"%appname%");
  EXPECT_EQ(settings.ExceptMsg(), u"An application error occurred.");
  EXPECT_EQ(settings.BitFaultMsg(), u"It seems that the file \"%modname%\" is damaged!");
  EXPECT_EQ(settings.SaveBtnCaption(), u"Save");
  EXPECT_EQ(settings.OkBtnCaption(), u"&OK");
  EXPECT_EQ(settings.SendFailureMsg(),
            u"We are sorry but sending the bug report has failed. Please check your Internet connection.");
  EXPECT_EQ(GetCrashReportText("cLangMadAuthMsg"), u"Authenticating...");
  // A text that is no key is answered as it stands, never with an error.
  EXPECT_EQ(GetCrashReportText("cLangMadNoSuchKey"), u"cLangMadNoSuchKey");
}

TEST_F(CrashReportTextsTest, TheTableHasTwentySixSettersInTheSettingsOrder) {
  std::string keys;
  // Entries without a setter are passed over. The cut drops the eight letters of "cLangMad", so
  // "cLangMadTitleBar" gives "TitleBar".
  for (const TCrashReportText& text : CrashReportDefaults())
    if (text.Setter) keys += std::string(text.Key).substr(8) + " ";
  EXPECT_EQ(keys,
            "TitleBar ExceptMsg FrozenMsg BitFaultMsg SendBtnCaption SaveBtnCaption PrintBtnCaption ShowBtnCaption "
            "ContinueBtnCaption RestartBtnCaption CloseBtnCaption OkBtnCaption DetailsBtnCaption PleaseWaitTitle "
            "PleaseWaitText MailSubject MailBody SendBoxTitle PrepareAttachMsg MxLookupMsg ConnectMsg SendMailMsg "
            "FieldsMsg SendAttachMsg SendFinalizeMsg SendFailureMsg ");
  // Each setter writes its own text: give each its key and read some back by name.
  for (const TCrashReportText& text : CrashReportDefaults())
    if (text.Setter) (CrashModuleSettings().*text.Setter)(Utf8ToString(text.Key));
  // With the keys as values, a setter tied to the wrong field shows up as a foreign key here.
  const TCrashModuleSettings& s = CrashModuleSettings();
  EXPECT_EQ(s.TitleBar(), u"cLangMadTitleBar");
  EXPECT_EQ(s.FieldsMsg(), u"cLangMadFieldsMsg");
  EXPECT_EQ(s.SendFinalizeMsg(), u"cLangMadSendFinalizeMsg");
  EXPECT_EQ(s.MxLookupMsg(), u"cLangMadMxLookupMsg");
}

TEST_F(CrashReportTextsTest, ABoundManagerGivesItsCaptionsAndFollowsALanguageSwitch) {
  auto manager = std::make_unique<TPKWMain>(nullptr);
  BindCrashReportTexts(manager.get());
  manager->SetLanguageFile(fFile);
  manager->SetCurrentLanguage(manager->Translations().Languages().LanguageById(0x0415));
  ApplyCrashReportTexts();
  EXPECT_EQ(CrashModuleSettings().ExceptMsg(), u"pl:An application error occurred.");
  EXPECT_EQ(CrashModuleSettings().SaveBtnCaption(), u"");  // the file lacks it

  manager->SetCurrentLanguage(manager->Translations().Languages().LanguageById(0x0409));
  ApplyCrashReportTexts();
  // The upper case proves that the text comes from the file's English part; the default has the
  // same words in mixed case.
  EXPECT_EQ(CrashModuleSettings().ExceptMsg(), u"AN APPLICATION ERROR OCCURRED.");
  // With a manager bound an unknown key gives an empty text; without one the key itself comes
  // back.
  EXPECT_EQ(GetCrashReportText("cLangMadNoSuchKey"), u"");

  // The manager goes: the defaults answer again.
  manager.reset();
  // Nothing unbinds explicitly before this call: the manager's destruction alone must end the
  // binding, or the lookup would reach a freed object.
  ApplyCrashReportTexts();
  EXPECT_EQ(CrashModuleSettings().ExceptMsg(), u"An application error occurred.");
  EXPECT_EQ(CrashModuleSettings().SaveBtnCaption(), u"Save");
}

TEST_F(CrashReportTextsTest, BindingAnotherManagerDropsTheFirst) {
  auto first = std::make_unique<TPKWMain>(nullptr);
  auto second = std::make_unique<TPKWMain>(nullptr);
  first->SetLanguageFile(fFile);
  BindCrashReportTexts(first.get());
  BindCrashReportTexts(second.get());
  EXPECT_EQ(GetCrashReportText("cLangMadExceptMsg"), u"");  // the second has no file
  first.reset();  // no longer bound: freeing it changes nothing
  EXPECT_EQ(GetCrashReportText("cLangMadExceptMsg"), u"");
  second->SetLanguageFile(fFile);
  second->SetCurrentLanguage(second->Translations().Languages().LanguageById(0x0415));
  // Shows that freeing the first manager left the second one bound.
  EXPECT_EQ(GetCrashReportText("cLangMadExceptMsg"), u"pl:An application error occurred.");
}

TEST_F(CrashReportTextsTest, AssistantsGetTheTextsOfTheirKeysExceptEditsAndImages) {
  // Before any binding the hook may be missing: the design shows as it is.
  SetCrashAssistantHook(nullptr);
  EXPECT_EQ(Describe(CreateCrashAssistant(ContactAssistant())), Describe(ContactAssistant()));

  BindCrashReportTexts(nullptr);  // installs the hook, defaults only
  // Without a manager "Custom text" is looked up, not found and handed back as it stands.
  EXPECT_EQ(Describe(CreateCrashAssistant(ContactAssistant())),
            "Send bug report / Contact details: [Your name:] [cLangMadYourEmail] [Remember me] [cLangMadEditImage] "
            "[Next >>] [Custom text]");

  auto manager = std::make_unique<TPKWMain>(nullptr);
  manager->SetLanguageFile(fFile);
  manager->SetCurrentLanguage(manager->Translations().Languages().LanguageById(0x0415));
  BindCrashReportTexts(manager.get());
  // The same button now comes out empty, because a bound manager answers an unknown key with
  // nothing.
  EXPECT_EQ(Describe(CreateCrashAssistant(ContactAssistant())),
            "pl:Send bug report / pl:Contact details: [pl:Your name:] [cLangMadYourEmail] [pl:Remember me] "
            "[cLangMadEditImage] [pl:Next >>] []");
}
