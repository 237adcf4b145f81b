// The data module: where it lives, the language file it asks for, and what each language
// change gives the run-time library and the crash reporter.
#include "udmArRvlMain.h"

#include <gtest/gtest.h>

#include <memory>

#include "CrashSettings.h"
#include "rtl/BoolStrs.h"
#include "uCrashReportTexts.h"
#include "uRavloModule.h"
#include "ui/Application.h"

namespace {
class dmArRvlMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RavloModuleStartup();
    fUse = std::make_unique<TArRvlMainUse>();
  }
  void TearDown() override {
    fUse.reset();
    RavloModuleShutdown();
    TrueBoolStrs.clear();
    FalseBoolStrs.clear();
  }
  static TPKWMain& Manager() { return dmArRvlMain->PKWM(); }
  static void Select(int32_t aLanguageId) {
    Manager().SetCurrentLanguage(Manager().Translations().Languages().LanguageById(aLanguageId));
  }
  std::unique_ptr<TArRvlMainUse> fUse;
};
}  // namespace

TEST_F(dmArRvlMainTest, TheApplicationOwnsItAndItsManagerLooksBesideTheModule) {
  ASSERT_NE(dmArRvlMain, nullptr);
  EXPECT_EQ(dmArRvlMain->Owner(), Application);
  EXPECT_EQ(dmArRvlMain->Name(), u"dmArRvlMain");
  EXPECT_EQ(Manager().Owner(), dmArRvlMain);
  EXPECT_EQ(Manager().Name(), u"PKWM");
  EXPECT_TRUE(dmArRvlMain->Config().MaterialIdMap().empty());
  // The test program has no language file beside it: the manager keeps no file name, has
  // no language, and the crash reporter already asks it (for empty texts).
  EXPECT_EQ(Manager().LanguageFile(), u"");
  EXPECT_EQ(Manager().CurrentLanguage(), nullptr);
  EXPECT_EQ(GetCrashReportText("cLangMadExceptMsg"), u"");
}

TEST_F(dmArRvlMainTest, ALanguageChangeSetsTheBooleanWordsAndTheCrashReportTexts) {
  Manager().SetLanguageFile(u"" RAVLO_MLD_PATH);
  Select(0x0415);
  EXPECT_EQ(TrueBoolStrs, std::vector<String>{u"Prawda"});
  EXPECT_EQ(FalseBoolStrs, std::vector<String>{u"Fałsz"});
  EXPECT_EQ(CrashModuleSettings().ExceptMsg(), u"Wystąpił błąd aplikacji.");
  EXPECT_EQ(CrashModuleSettings().SaveBtnCaption(), u"Zapisz");

  Select(0x0407);
  EXPECT_EQ(TrueBoolStrs, std::vector<String>{u"Wahr"});
  EXPECT_EQ(FalseBoolStrs, std::vector<String>{u"Falsch"});
  EXPECT_EQ(CrashModuleSettings().ExceptMsg(), u"Ein Anwendungsfehler ist aufgetreten.");

  // The module goes with its manager: the crash reporter's defaults answer again.
  fUse.reset();
  EXPECT_EQ(dmArRvlMain, nullptr);
  EXPECT_EQ(GetCrashReportText("cLangMadExceptMsg"), u"An application error occurred.");
}

TEST_F(dmArRvlMainTest, TheModuleLivesWhileAnyUseLasts) {
  TdmArRvlMain* first = dmArRvlMain;
  auto second = std::make_unique<TArRvlMainUse>();
  EXPECT_EQ(dmArRvlMain, first);
  fUse.reset();
  EXPECT_EQ(dmArRvlMain, first);
  EXPECT_EQ(Application->ComponentCount(), 1);
  second.reset();
  EXPECT_EQ(dmArRvlMain, nullptr);
  EXPECT_EQ(Application->ComponentCount(), 0);
}
