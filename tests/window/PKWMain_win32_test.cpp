// The language manager among real forms and controls: what a language change reaches,
// the hooks of the application and screen objects, and its message boxes.
#include "PKWMain.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CustomControl.h"
#include "Form.h"
#include "FormFixture.h"
#include "GraphicControl.h"
#include "LangFileBytes.h"
#include "PKWTestControls.h"
#include "Screen.h"
#include "UiTesting.h"

namespace {

std::string gLog;

// Polish (the default) and English: caption 1, caption 2 in Polish only, and caption 3
// with a format directive.
std::string LanguageFile() {
  TLangFileBytes b;
  b.Header(768).Int(2);
  b.Wide(u"Polski").Ansi("PLK").Ansi("pl_PL").Int(0x0415).Bool(true);
  b.Wide(u"English").Ansi("ENU").Ansi("en_US").Int(0x0409).Bool(false);
  b.Int(3);
  b.Int(1).Ansi("").Wide(u"Jeden").Wide(u"One");
  b.Int(2).Ansi("").Wide(u"Dwa").Wide(u"");
  b.Int(3).Ansi("").Wide(u"Plików: %d").Wide(u"Files: %d");
  return b.Bytes();
}

// A language-bound control: on PKW_UPDATELANGUAGE it notes its name and takes caption 1
// of the manager as its text.
template <class TBase>
TPKWTestControl<TBase>* BoundControl(TComponent* aOwner, TWinControl* aParent, const String& aName,
                                     TPKWMain& aManager) {
  auto* control = new TPKWTestControl<TBase>(aOwner, aName);
  control->SetParent(aParent);
  control->SetBounds(10, 10 + 30 * aParent->ControlCount(), 150, 24);
  control->SetCaption(u"design");
  control->OnPKWMessage = [&aManager](TControl& aControl, UINT aMsg) {
    if (aMsg != PKW_UPDATELANGUAGE) return;
    gLog += StringToUtf8(aControl.Name()) + " ";
    aControl.SetCaption(aManager.GetCaption(1));
  };
  return control;
}

// Two bound controls (windowed and graphic), components that are none (a plain component,
// a plain control), and a container component whose own bound control the manager does
// not visit. Every name begins with aPrefix.
class TLanguageForm : public TForm {
 public:
  TLanguageForm(TComponent* aOwner, const String& aPrefix, TPKWMain& aManager) : TForm(aOwner) {
    SetName(aPrefix + u"Form");
    SetClientSize(300, 200);
    Box = BoundControl<TCustomControl>(this, this, aPrefix + u"Box", aManager);
    Mark = BoundControl<TGraphicControl>(this, this, aPrefix + u"Mark", aManager);
    (new TComponent(this))->SetName(aPrefix + u"Bevel");
    auto* plain = new TCustomControl(this);
    plain->SetName(aPrefix + u"Plain");
    plain->SetParent(this);
    auto* frame = new TComponent(this);
    frame->SetName(aPrefix + u"Frame");
    Inner = BoundControl<TCustomControl>(frame, this, aPrefix + u"Inner", aManager);
  }
  TPKWTestControl<TCustomControl>* Box;
  TPKWTestControl<TGraphicControl>* Mark;
  TPKWTestControl<TCustomControl>* Inner;
};

class PKWMainWindows : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    gLog.clear();
    const auto folder = LangTestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fFile = WriteLangTestFile(folder / "lang.mld", LanguageFile());
  }
  static TPKWLanguage* Language(TPKWMain& aManager, int32_t aId) {
    return aManager.Translations().Languages().LanguageById(aId);
  }
  String fFile;
};

}  // namespace

TEST_F(PKWMainWindows, ALanguageChangeReachesTheBoundControlsOfFormsTheApplicationOwns) {
  TPKWMain manager(nullptr);
  manager.SetOnUpdateLanguage([](TObject*) { gLog += "OnUpdateLanguage "; });
  manager.OnUpdateCaptions().Add([](TObject*) { gLog += "OnUpdateCaptions "; });
  std::unique_ptr<TLanguageForm> owned(CreateComponent<TLanguageForm>(Application, u"owned", manager));
  std::unique_ptr<TLanguageForm> ownerless(CreateComponent<TLanguageForm>(nullptr, u"ownerless", manager));
  owned->Show();
  ownerless->Show();
  PumpMessages();

  manager.SetLanguageFile(fFile);
  gLog.clear();
  TDebugOutputCapture debugger;
  manager.SetCurrentLanguage(Language(manager, 0x0415));
  // The controls first, then the manager's own events; never the ownerless form's.
  EXPECT_EQ(gLog, "ownedBox ownedMark OnUpdateLanguage OnUpdateCaptions ");
  EXPECT_EQ(WindowText(owned->Box->Handle()), u"Jeden");
  EXPECT_EQ(owned->Mark->Caption(), u"Jeden");
  EXPECT_EQ(WindowText(owned->Inner->Handle()), u"design");  // owned by the frame: not visited
  EXPECT_EQ(WindowText(ownerless->Box->Handle()), u"design");
  EXPECT_EQ(ownerless->Mark->Caption(), u"design");
  // Every other component of the owned form names itself to the debugger, once per update.
  EXPECT_EQ(debugger.Lines(), (std::vector<std::string>{"ownedBevel", "ownedPlain", "ownedFrame"}));

  manager.SetCurrentLanguage(Language(manager, 0x0409));
  EXPECT_EQ(WindowText(owned->Box->Handle()), u"One");
  EXPECT_EQ(owned->Mark->Caption(), u"One");

  // A form the application no longer owns hears nothing more.
  owned.reset();
  gLog.clear();
  manager.SetCurrentLanguage(Language(manager, 0x0415));
  EXPECT_EQ(gLog, "OnUpdateLanguage OnUpdateCaptions ");
}

TEST_F(PKWMainWindows, IsPKWControlAsksTheControlItself) {
  TComponent component(nullptr);
  std::unique_ptr<TForm> form(CreateComponent<TForm>(nullptr));
  auto* plain = new TCustomControl(form.get());
  auto* bound = new TPKWTestControl<TGraphicControl>(form.get(), u"bound");
  EXPECT_FALSE(IsPKWControl(nullptr));
  EXPECT_FALSE(IsPKWControl(&component));
  EXPECT_FALSE(IsPKWControl(plain));
  EXPECT_FALSE(IsPKWControl(form.get()));
  EXPECT_TRUE(IsPKWControl(bound));
}

namespace {
// Notes what it hears, with the sender: the screen, the application or a component's name.
struct THandlers : TObject {
  explicit THandlers(std::string aName) : Name(std::move(aName)) {}
  std::string Name;
  static std::string Who(TObject* aSender) {
    if (aSender == Screen) return "Screen";
    if (auto* component = dynamic_cast<TComponent*>(aSender)) return StringToUtf8(component->Name());
    return "?";
  }
  void ActiveControl(TObject* aSender) { gLog += Name + ".control(" + Who(aSender) + ") "; }
  void ActiveForm(TObject* aSender) { gLog += Name + ".form(" + Who(aSender) + ") "; }
  void Exception(TObject* aSender, const std::exception& aException) {
    gLog += Name + ".exception(" + Who(aSender) + ": " + aException.what() + ") ";
  }
  void Watch(TPKWMain& aManager) {
    aManager.SetOnActiveControlChange(TNotifyEvent::Of<&THandlers::ActiveControl>(this));
    aManager.SetOnActiveFormChange(TNotifyEvent::Of<&THandlers::ActiveForm>(this));
    aManager.SetOnException(TExceptionEvent::Of<&THandlers::Exception>(this));
  }
  void Install() {
    Application->SetOnException(TExceptionEvent::Of<&THandlers::Exception>(this));
    Screen->SetOnActiveControlChange(TNotifyEvent::Of<&THandlers::ActiveControl>(this));
    Screen->SetOnActiveFormChange(TNotifyEvent::Of<&THandlers::ActiveForm>(this));
  }
  bool Installed() {
    return Application->OnException().SameMethod(TExceptionEvent::Of<&THandlers::Exception>(this)) &&
           Screen->OnActiveControlChange().SameMethod(TNotifyEvent::Of<&THandlers::ActiveControl>(this)) &&
           Screen->OnActiveFormChange().SameMethod(TNotifyEvent::Of<&THandlers::ActiveForm>(this));
  }
};

// Two controls that take the focus, and one whose click fails.
class TFocusForm : public TForm {
 public:
  explicit TFocusForm(TComponent* aOwner) : TForm(aOwner) {
    SetName(u"fFocus");
    SetClientSize(300, 150);
    First = Child(u"First", 10);
    Second = Child(u"Second", 40);
    Fail = Child(u"Fail", 80);
    Fail->SetOnClick([](TObject*) { throw Exception(std::string_view("boom")); });
  }
  TCustomControl* First;
  TCustomControl* Second;
  TCustomControl* Fail;

 private:
  TCustomControl* Child(const String& aName, int aTop) {
    auto* control = new TCustomControl(this);
    control->SetName(aName);
    control->SetParent(this);
    control->SetBounds(10, aTop, 120, 24);
    control->SetTabStop(true);
    return control;
  }
};

// A form of the application, shown, with the focus on its first control.
std::unique_ptr<TFocusForm> ShownFocusForm() {
  std::unique_ptr<TFocusForm> form(CreateComponent<TFocusForm>(Application));
  form->Show();
  form->First->SetFocus();
  PumpMessages();
  return form;
}

// A manager of that name whose events aHandlers hear.
std::unique_ptr<TPKWMain> WatchedManager(const String& aName, THandlers& aHandlers) {
  auto manager = std::make_unique<TPKWMain>(nullptr);
  manager->SetName(aName);
  aHandlers.Watch(*manager);
  return manager;
}
}  // namespace

TEST_F(PKWMainWindows, TheHooksCallThePreviousHandlersFirstAndPutThemBackWhenTheManagerGoes) {
  THandlers host("host"), mine("mine");
  host.Install();
  auto form = ShownFocusForm();
  auto manager = WatchedManager(u"PKWM", mine);
  EXPECT_FALSE(host.Installed());

  gLog.clear();
  form->Second->SetFocus();
  EXPECT_EQ(gLog, "host.control(Screen) mine.control(PKWM) ");
  gLog.clear();
  ClickControl(*form->Fail);
  EXPECT_EQ(gLog, "host.exception(Fail: boom) mine.exception(Fail: boom) ");

  std::unique_ptr<TForm> other(CreateComponent<TForm>(Application));
  gLog.clear();
  other->Show();
  PumpMessages();
  EXPECT_EQ(gLog.rfind("host.form(Screen) mine.form(PKWM) ", 0), 0u) << gLog;
  other.reset();
  PumpMessages();

  manager.reset();
  EXPECT_TRUE(host.Installed());
  form->First->SetFocus();
  gLog.clear();
  form->Second->SetFocus();
  ClickControl(*form->Fail);
  EXPECT_EQ(gLog, "host.control(Screen) host.exception(Fail: boom) ");
}

TEST_F(PKWMainWindows, ASecondManagerChainsToTheFirstAndGivesItBackItsPlace) {
  auto form = ShownFocusForm();
  THandlers host("host"), one("one"), two("two");
  host.Install();
  auto first = WatchedManager(u"PKWM1", one);
  auto second = WatchedManager(u"PKWM2", two);

  gLog.clear();
  form->Second->SetFocus();
  EXPECT_EQ(gLog, "host.control(Screen) one.control(PKWM1) two.control(PKWM2) ");

  second.reset();
  gLog.clear();
  form->First->SetFocus();
  EXPECT_EQ(gLog, "host.control(Screen) one.control(PKWM1) ");

  first.reset();
  EXPECT_TRUE(host.Installed());
}

TEST_F(PKWMainWindows, AManagerThatGoesBeforeALaterOneLeavesTheChainWhole) {
  auto form = ShownFocusForm();
  THandlers host("host"), one("one"), two("two"), three("three");
  host.Install();
  auto first = WatchedManager(u"PKWM1", one);
  auto second = WatchedManager(u"PKWM2", two);
  auto third = WatchedManager(u"PKWM3", three);

  second.reset();  // from the middle
  gLog.clear();
  form->Second->SetFocus();
  ClickControl(*form->Fail);
  EXPECT_EQ(gLog, "host.control(Screen) one.control(PKWM1) three.control(PKWM3) host.exception(Fail: boom) "
                  "one.exception(Fail: boom) three.exception(Fail: boom) ");

  first.reset();  // from the bottom
  gLog.clear();
  form->First->SetFocus();
  EXPECT_EQ(gLog, "host.control(Screen) three.control(PKWM3) ");

  third.reset();
  EXPECT_TRUE(host.Installed());
  gLog.clear();
  form->Second->SetFocus();
  EXPECT_EQ(gLog, "host.control(Screen) ");
}

TEST_F(PKWMainWindows, WithoutHandlersAnExceptionGoesToTheDebuggerAsWithoutTheHook) {
  auto form = ShownFocusForm();
  TPKWMain manager(nullptr);
  TDebugOutputCapture debugger;
  ClickControl(*form->Fail);
  EXPECT_EQ(debugger.Lines(), std::vector<std::string>{"Exception: boom"});
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
}

namespace {
// Closes every message box of this thread as it appears with aButton, noting its title
// and text once.
class TMessageBoxAnswer {
 public:
  explicit TMessageBoxAnswer(int aButton) : fButton(aButton) {
    fInstance = this;
    fHook = SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId());
  }
  ~TMessageBoxAnswer() {
    UnhookWindowsHookEx(fHook);
    fInstance = nullptr;
  }
  std::vector<std::string> Seen;  // "title|text"

 private:
  static LRESULT CALLBACK Hook(int aCode, WPARAM aWParam, LPARAM aLParam) {
    auto* window = reinterpret_cast<HWND>(aWParam);
    if (fInstance && aCode == HCBT_DESTROYWND) fInstance->fAnswered.erase(window);
    if (fInstance && aCode == HCBT_ACTIVATE && IsMessageBox(window) && fInstance->fAnswered.insert(window).second) {
      wchar_t text[256] = {};
      GetDlgItemTextW(window, 0xFFFF, text, 256);  // the box's message
      fInstance->Seen.push_back(StringToUtf8(WindowText(window)) + "|" + StringToUtf8(FromWide(text)));
      PostMessageW(window, WM_COMMAND, static_cast<WPARAM>(fInstance->fButton), 0);
    }
    return CallNextHookEx(nullptr, aCode, aWParam, aLParam);
  }
  static bool IsMessageBox(HWND aWindow) {
    wchar_t name[16] = {};
    GetClassNameW(aWindow, name, 16);
    return std::wstring(name) == L"#32770";
  }
  static inline TMessageBoxAnswer* fInstance = nullptr;
  int fButton;
  HHOOK fHook;
  std::set<HWND> fAnswered;  // boxes that are still there
};
}  // namespace

TEST_F(PKWMainWindows, MessageBoxesShowTheCaptionsOfTheirIdentifiers) {
  TPKWMain manager(nullptr);
  manager.SetLanguageFile(fFile);
  manager.SetCurrentLanguage(Language(manager, 0x0415));
  {
    TMessageBoxAnswer answer(IDNO);
    EXPECT_EQ(manager.MessageBox(1, 2, MB_YESNO), IDNO);
    // Unknown identifiers: an empty text and title, shown all the same.
    EXPECT_EQ(manager.MessageBox(-1, 99, MB_YESNO), IDNO);
    EXPECT_EQ(manager.FormatMessageBox(3, {TVarRec(12)}, 1, MB_YESNO), IDNO);
    EXPECT_EQ(answer.Seen, (std::vector<std::string>{"Dwa|Jeden", "|", "Jeden|Plików: 12"}));
  }
  manager.SetCurrentLanguage(Language(manager, 0x0409));
  TMessageBoxAnswer answer(IDOK);
  EXPECT_EQ(manager.MessageBox(2, 1, MB_OK), IDOK);
  EXPECT_EQ(answer.Seen, std::vector<std::string>{"One|"});
}
