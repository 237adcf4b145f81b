/*
 * Drives one action through three clients at once: a control whose link writes down the values it
 * is handed, a plain control and a menu item. The tests change the action or its language manager,
 * then compare the log or the captions that the clients show. The fixture attaches the clients
 * before each test and then empties the log, so a test sees just its own calls. Managers get their
 * texts from a small language file written to disk first.
 */
#include "uPKWAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LangFileBytes.h"
#include "rtl/Exception.h"
#include "ui/Bitmap.h"
#include "ui/CustomControl.h"
#include "ui/ImageList.h"
#include "ui/Menus.h"

namespace {
// The link of a language-bound control: it writes down what the action tells it.
class TRecordingLink : public TControlActionLink, public IPKWActionLink {
 public:
  // The log is held by reference and belongs to the fixture, so it must outlive the link.
  TRecordingLink(TControl* aClient, std::vector<std::string>& aLog) : TControlActionLink(aClient), fLog(aLog) {}
  bool IsPKWMainLinked() override { return false; }
  bool IsCaptionIdLinked() override { return false; }
  bool IsCaptionSuffixLinked() override { return false; }
  bool IsHintIdLinked() override { return false; }
  bool IsHotNameLinked() override { return false; }
  bool IsHotNameIdLinked() override { return false; }
  // Writes down just whether a manager arrived, so the log cannot tell one manager from another.
  void SetPKWMain(TPKWMain* aValue) override { fLog.push_back(aValue ? "PKWMain" : "PKWMain nil"); }
  void SetCaptionId(int32_t aValue) override { fLog.push_back("CaptionId " + std::to_string(aValue)); }
  void SetCaptionSuffix(const String& aValue) override { fLog.push_back("CaptionSuffix " + StringToUtf8(aValue)); }
  void SetHintId(int32_t aValue) override { fLog.push_back("HintId " + std::to_string(aValue)); }
  void SetHotName(const String& aValue) override { fLog.push_back("HotName " + StringToUtf8(aValue)); }
  void SetHotNameId(int32_t aValue) override { fLog.push_back("HotNameId " + std::to_string(aValue)); }
  void ImageListChanged() override { fLog.push_back("ImageListChanged"); }

 private:
  std::vector<std::string>& fLog;
};

class TBoundControl : public TCustomControl {
 public:
  TBoundControl(TComponent* aOwner, std::vector<std::string>& aLog) : TCustomControl(aOwner), fLog(aLog) {}

 protected:
  // This factory override is how the recording link gets between control and action; the plain
  // control in the fixture keeps the stock link.
  std::unique_ptr<TControlActionLink> CreateActionLink() override {
    return std::make_unique<TRecordingLink>(this, fLog);
  }

 private:
  std::vector<std::string>& fLog;
};

// Polish (the default) with captions 1 and 2, English with caption 1 only.
std::string LanguageFile() {
  TLangFileBytes b;
  b.Header(768).Int(2);
  b.Wide(u"Polski").Ansi("PLK").Ansi("pl_PL").Int(0x0415).Bool(true);
  b.Wide(u"English").Ansi("ENU").Ansi("en_US").Int(0x0409).Bool(false);
  // Two captions follow, each with one text per language in the order the languages were written.
  // The empty English text of caption 2 counts as a missing word.
  b.Int(2);
  b.Int(1).Ansi("cOpen").Wide(u"Otwórz").Wide(u"Open");
  b.Int(2).Ansi("cOpenHint").Wide(u"Otwiera plik").Wide(u"");
  return b.Bytes();
}

class LanguageBoundAction : public ::testing::Test {
 protected:
  void SetUp() override {
    fOwner = std::make_unique<TComponent>(nullptr);
    fAction = new TPKWAction(fOwner.get());
    fBound = new TBoundControl(fOwner.get(), fLog);
    fPlain = new TCustomControl(fOwner.get());
    fMenuItem = new TMenuItem(fOwner.get());
    fBound->SetAction(fAction);
    fPlain->SetAction(fAction);
    fMenuItem->SetAction(fAction);
    fLog.clear();
  }
  // A manager that outlives the action, as it must.
  TPKWMain* Manager(bool aLoaded) {
    // The vector may grow and move its unique_ptr elements, but the managers themselves stay where
    // they are, so pointers handed out earlier remain valid.
    auto* manager = fManagers.emplace_back(std::make_unique<TPKWMain>(nullptr)).get();
    if (aLoaded) {
      const auto folder = LangTestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
      manager->SetLanguageFile(ManagerPath(WriteLangTestFile(folder / "action.mld", LanguageFile())));
      manager->SetCurrentLanguage(manager->Translations().Languages().LanguageById(0x0415));
    }
    return manager;
  }

  // Members are destroyed in reverse order of declaration: the owner with the action and its
  // clients goes first, then the log the links refer to, and the managers last. Reordering these
  // lines would break that.
  std::vector<std::unique_ptr<TPKWMain>> fManagers;
  std::vector<std::string> fLog;
  std::unique_ptr<TComponent> fOwner;
  TPKWAction* fAction = nullptr;
  TBoundControl* fBound = nullptr;
  TCustomControl* fPlain = nullptr;
  TMenuItem* fMenuItem = nullptr;
};

TEST_F(LanguageBoundAction, StartsWithoutManagerOrIdentifiers) {
  TPKWAction action(nullptr);
  EXPECT_EQ(action.PKWMain(), nullptr);
  EXPECT_EQ(action.CaptionId(), -1);
  EXPECT_EQ(action.HintId(), -1);
  EXPECT_EQ(action.HotNameId(), -1);
  EXPECT_TRUE(action.HotName().empty());
  EXPECT_TRUE(action.CaptionSuffix().empty());
}

TEST_F(LanguageBoundAction, HandsItsIdentifiersOnlyToTheLinksThatTakeThem) {
  fAction->SetCaption(u"Keep");
  auto manager = Manager(false);
  fAction->SetPKWMain(manager);
  fAction->SetCaptionId(7);
  fAction->SetCaptionSuffix(u":");
  fAction->SetCaptionMenuSuffix(u"...");  // the links are not told
  fAction->SetHintId(8);
  fAction->SetHotName(u"Open");
  fAction->SetHotNameId(9);
  // The same values again tell nobody.
  fAction->SetCaptionId(7);
  fAction->SetHotName(u"Open");
  fAction->SetPKWMain(nullptr);
  // Ten calls leave seven entries, since the menu suffix and the two repeated values are missing.
  EXPECT_EQ(fLog, (std::vector<std::string>{"PKWMain", "CaptionId 7", "CaptionSuffix :", "HintId 8", "HotName Open",
                                            "HotNameId 9", "PKWMain nil"}));
  EXPECT_EQ(fAction->CaptionId(), 7);
  EXPECT_EQ(fAction->CaptionSuffix(), u":");
  EXPECT_EQ(fAction->HotNameId(), 9);
  // Nothing was loaded: the caption is left alone.
  EXPECT_EQ(fAction->Caption(), u"Keep");
  EXPECT_EQ(fPlain->Caption(), u"Keep:");  // with the suffix the action was given
}

TEST_F(LanguageBoundAction, EachClientShowsTheCaptionWithItsSuffix) {
  // Suffixes and identifiers are set before the manager, so connecting the manager must by itself
  // fetch the texts.
  fAction->SetCaptionSuffix(u":");
  fAction->SetCaptionMenuSuffix(u"...");
  auto manager = Manager(true);
  fAction->SetCaptionId(1);
  fAction->SetHintId(2);
  fAction->SetPKWMain(manager);
  EXPECT_EQ(fAction->Caption(), u"Otwórz");
  EXPECT_EQ(fAction->Hint(), u"Otwiera plik");
  EXPECT_EQ(fPlain->Caption(), u"Otwórz:");
  EXPECT_EQ(fMenuItem->Caption(), u"Otwórz...");
  // The recording link does no more than log a suffix, yet the caption arrives complete, because
  // caption changes go through the inherited TControlActionLink.
  EXPECT_EQ(fBound->Caption(), u"Otwórz:");
}

TEST_F(LanguageBoundAction, FollowsTheLanguageAndTakesEvenAnEmptyText) {
  auto manager = Manager(true);
  fAction->SetCaptionSuffix(u":");
  fAction->SetPKWMain(manager);
  fAction->SetCaptionId(1);
  fAction->SetHintId(2);
  // Switching the language in the manager is enough; nothing is called on the action.
  manager->SetCurrentLanguage(manager->Translations().Languages().LanguageById(0x0409));
  EXPECT_EQ(fAction->Caption(), u"Open");
  EXPECT_EQ(fAction->Hint(), u"");  // no English word: empty, unlike a control
  fAction->SetCaptionId(55);       // an identifier the file lacks
  EXPECT_EQ(fAction->Caption(), u"");
  EXPECT_EQ(fPlain->Caption(), u":");
}

TEST_F(LanguageBoundAction, AnotherManagerTakesOverTheSubscription) {
  auto first = Manager(true);
  auto second = Manager(true);
  fAction->SetCaptionId(1);
  fAction->SetPKWMain(first);
  fAction->SetPKWMain(second);
  // Both managers start in Polish. Switching the first must leave the Polish caption in place,
  // which shows that the action dropped its subscription to it; the second then brings English.
  first->SetCurrentLanguage(first->Translations().Languages().LanguageById(0x0409));
  EXPECT_EQ(fAction->Caption(), u"Otwórz");
  second->SetCurrentLanguage(second->Translations().Languages().LanguageById(0x0409));
  EXPECT_EQ(fAction->Caption(), u"Open");
  // Cleared, the action hears no manager.
  fAction->SetPKWMain(nullptr);
  second->SetCurrentLanguage(second->Translations().Languages().LanguageById(0x0415));
  // Had the action still listened, the switch back to Polish would have shown Otwórz. It keeps the
  // last text it received.
  EXPECT_EQ(fAction->Caption(), u"Open");
}

TEST_F(LanguageBoundAction, TellsItsLinksWhenTheActionListChangesItsImages) {
  auto* images = new TImageList(fOwner.get());
  auto* actions = new TActionList(fOwner.get());
  actions->SetImages(images);
  fAction->SetActionList(actions);
  fLog.clear();
  fAction->SetCaptionMenuSuffix(u"...");  // an ordinary change
  EXPECT_TRUE(fLog.empty());
  TBitmap image(16, 16);
  // Adding a picture alters the image list, and the news travels through the action list and the
  // action to the link, without any call on the action itself.
  images->Add(image);
  EXPECT_EQ(fLog, std::vector<std::string>{"ImageListChanged"});
}
}  // namespace
