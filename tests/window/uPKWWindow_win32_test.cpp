#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "BoundForm.h"
#include "BoundFormFixture.h"
#include "PKWHotKeyText.h"
#include "rtl/Color.h"
#include "ui/Button.h"

namespace {

class WindowPanel : public BoundFormFixture {
 protected:
  void SetUp() override {
    BoundFormFixture::SetUp();
    LoadLanguages(kBoundFormCaptions);
  }
  TBoundForm& ShowForm() {
    fForm = CreateComponent<TBoundForm>(Application, &Main());
    fForm->Show();
    Pump();
    fForm->Events.clear();
    return *fForm;
  }
  // Records hot keys as "hot <name>" in the form's events.
  void RecordHotKey(TControl* aControl) {
    auto* form = fForm;
    const std::u16string entry = u"hot " + aControl->Name();
    const TNotifyEvent handler = [form, entry](TObject*) { form->Events.push_back(entry); };
    if (auto* button = dynamic_cast<TPKWButton*>(aControl)) button->SetOnHotKey(handler);
    if (auto* group = dynamic_cast<TPKWGroupBox*>(aControl)) group->SetOnHotKey(handler);
    if (auto* label = dynamic_cast<TPKWLabel*>(aControl)) label->SetOnHotKey(handler);
    if (auto* edit = dynamic_cast<TPKWEdit*>(aControl)) edit->SetOnHotKey(handler);
    if (auto* heading = dynamic_cast<TPKWPKLabel*>(aControl)) heading->SetOnHotKey(handler);
    if (auto* link = dynamic_cast<TPKWLinkLabel*>(aControl)) link->SetOnHotKey(handler);
    if (auto* back = dynamic_cast<TPKWPKButton*>(aControl)) back->SetOnHotKey(handler);
  }
  std::vector<std::u16string> KeyTexts() const {
    std::vector<std::u16string> result;
    for (const auto& event : fForm->Events) {
      if (event.starts_with(u"key text ")) result.push_back(event.substr(9));
    }
    return result;
  }
  TBoundForm* fForm = nullptr;
};

TEST_F(WindowPanel, WithoutManagerTheFormFailsNamingPanelAndForm) {
  try {
    CreateComponent<TBoundForm>(Application, nullptr);
    FAIL() << "no exception";
  } catch (const EPKWError& e) {
    EXPECT_EQ(e.Message(), u"Property PKWMain in \"PKW\" component of the \"fBound\" window is not assigned!");
  }
  EXPECT_EQ(Application->ComponentCount(), 0);  // the failed form is gone
}

TEST_F(WindowPanel, LanguageHandlerRunsOnceWhenLoadingEnds) {
  TBoundForm* form = CreateComponent<TBoundForm>(Application, &Main());
  EXPECT_EQ(std::count(form->Events.begin(), form->Events.end(), u"language"), 1);
  // A language switch runs it again, before the controls take their new texts.
  form->Events.clear();
  SelectLanguage(kGerman);
  EXPECT_EQ(form->Events.front(), u"language");
  EXPECT_EQ(form->Button->Caption(), u"Weiter...");
}

TEST_F(WindowPanel, HotKeysReachEnabledVisibleControlsInComponentOrderThenTheForm) {
  TBoundForm& form = ShowForm();
  for (TControl* control : std::vector<TControl*>{form.Group, form.Heading, form.Link, form.Label, form.Edit,
                                                  form.Button, form.Other, form.Back}) {
    RecordHotKey(control);
  }
  form.Back->SetHotKey(VK_F5);
  form.Heading->SetHotKey(VK_F5);
  form.Button->SetHotKey(VK_F5);
  form.Group->SetHotKey(VK_F5);
  form.Label->SetHotKey(ShortCut(VK_F5, {ssCtrl}));
  form.Edit->SetFocus();
  form.Events.clear();
  Type(VK_F5);
  EXPECT_EQ(form.Events, (std::vector<std::u16string>{u"hot Group", u"hot Heading", u"hot Button", u"hot Back",
                                                      u"form key 116"}));

  // Disabled or hidden controls hear nothing; the modifiers must match.
  form.Group->SetEnabled(false);
  form.Heading->SetEnabled(false);
  form.Button->SetVisible(false);
  form.Back->SetVisible(false);
  form.Events.clear();
  Type(VK_F5);
  EXPECT_EQ(form.Events, (std::vector<std::u16string>{u"form key 116"}));
  form.Events.clear();
  Type(VK_F5, true);
  EXPECT_EQ(form.Events, (std::vector<std::u16string>{u"hot Label", u"form key 116"}));
}

TEST_F(WindowPanel, HotKeyWithoutHandlerFocusesAndClicksAButton) {
  TBoundForm& form = ShowForm();
  int clicks = 0;
  form.Button->SetOnClick([&](TObject*) { ++clicks; });
  form.Button->SetHotKey(ShortCut('N', {ssCtrl}));
  form.Group->SetHotKey(VK_F6);
  form.Label->SetHotKey(VK_F7);
  form.Other->SetFocus();
  Type('N', true);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(GetFocus(), form.Button->Handle());
  // A group box only takes the focus, a label gives it to its FocusControl.
  Type(VK_F6);
  EXPECT_EQ(GetFocus(), form.Group->Handle());
  Type(VK_F7);
  EXPECT_EQ(GetFocus(), form.Edit->Handle());
  EXPECT_EQ(clicks, 1);
  // The in-house button clicks as the push button does; the link label only takes the focus.
  int backClicks = 0;
  form.Back->SetOnClick([&](TObject*) { ++backClicks; });
  form.Back->SetHotKey(VK_F2);
  form.Link->SetHotKey(VK_F3);
  Type(VK_F2);
  EXPECT_EQ(backClicks, 1);
  EXPECT_EQ(GetFocus(), form.Back->Handle());
  Type(VK_F3);
  EXPECT_EQ(GetFocus(), form.Link->Handle());
  EXPECT_EQ(backClicks, 1);
}

TEST_F(WindowPanel, ActiveWhenFocusedActsOnlyWithTheFocusAndNeverOnALabel) {
  TBoundForm& form = ShowForm();
  RecordHotKey(form.Button);
  RecordHotKey(form.Label);
  form.Button->SetHotKey(VK_F8);
  form.Button->SetHotKeyStyle(hksActiveWhenFocused);
  form.Label->SetHotKey(VK_F8);
  form.Label->SetHotKeyStyle(hksActiveWhenFocused);
  form.Label->SetHotName(u"Label");
  form.Button->SetHotName(u"Button");
  form.Edit->SetFocus();
  form.Events.clear();
  Type(VK_F8);
  EXPECT_EQ(form.Events, (std::vector<std::u16string>{u"form key 119"}));
  form.Button->SetFocus();
  form.Events.clear();
  Type(VK_F8);
  EXPECT_EQ(form.Events, (std::vector<std::u16string>{u"hot Button", u"form key 119"}));
  // The key text: the focused button's entry, the label's never.
  form.PKW->RebuildKeyText();
  EXPECT_EQ(KeyTexts().back(), FormatHotKeyText(VK_F8, u"Button"));
}

TEST_F(WindowPanel, HotKeyReceiverTakesTheKeyWhenItMay) {
  TBoundForm& form = ShowForm();
  RecordHotKey(form.Button);
  RecordHotKey(form.Label);
  form.Label->SetHotKey(VK_F9);
  form.Label->SetHotKeyReceiver(form.Button);
  form.Edit->SetFocus();
  form.Events.clear();
  Type(VK_F9);
  EXPECT_EQ(form.Events, (std::vector<std::u16string>{u"hot Button", u"form key 120"}));
  // A receiver that cannot take the focus does nothing.
  form.Button->SetEnabled(false);
  form.Events.clear();
  Type(VK_F9);
  EXPECT_EQ(form.Events, (std::vector<std::u16string>{u"form key 120"}));
  // A receiver of another kind makes the key do nothing.
  auto* plain = new TButton(&form);
  plain->SetParent(form.PKW);
  int plainClicks = 0;
  plain->SetOnClick([&](TObject*) { ++plainClicks; });
  form.Label->SetHotKeyReceiver(plain);
  form.Events.clear();
  Type(VK_F9);
  EXPECT_EQ(form.Events, (std::vector<std::u16string>{u"form key 120"}));
  EXPECT_EQ(plainClicks, 0);
}

TEST_F(WindowPanel, KeyTextListsActiveControlsInTheHotKeyTextFormat) {
  TBoundForm& form = ShowForm();
  form.Edit->SetHotKey(ShortCut('E', {ssCtrl}));
  form.Button->SetHotKey(VK_F5);
  form.Other->SetHotKey(VK_F6);  // no hot name: no entry
  form.Events.clear();
  form.PKW->SetState(sEdit);
  EXPECT_EQ(KeyTexts(), (std::vector<std::u16string>{u"<Ctrl+E> Project name   <F5> Go on   "}));
  // A control that is disabled drops out; changing its state tells the panel at once.
  form.Events.clear();
  form.Edit->SetEnabled(false);
  EXPECT_EQ(KeyTexts(), (std::vector<std::u16string>{u"<F5> Go on   "}));
  // A language switch gives the hot names of the new language.
  form.Edit->SetEnabled(true);
  SelectLanguage(kGerman);
  form.Events.clear();
  form.PKW->RebuildKeyText();
  EXPECT_EQ(KeyTexts(), (std::vector<std::u16string>{u"<Ctrl+E> Projektname   <F5> Go on   "}));
}

TEST_F(WindowPanel, ControlChangedIsPostedWhenAControlWindowGoes) {
  TBoundForm& form = ShowForm();
  form.Button->SetHotKey(VK_F5);
  Pump();
  form.Events.clear();
  form.Button->RecreateWnd();
  MSG msg;
  EXPECT_TRUE(PeekMessageW(&msg, form.PKW->Handle(), PKW_CONTROLCHANGED, PKW_CONTROLCHANGED, PM_NOREMOVE));
  Pump();
  EXPECT_FALSE(KeyTexts().empty());
}

TEST_F(WindowPanel, FocusMovesTellThePanelThroughTheManager) {
  TBoundForm& form = ShowForm();
  TSenderRecord controlChanges;
  form.PKW->SetOnControlChange(controlChanges.Event());
  form.Button->SetHotKey(VK_F5);
  form.Button->SetHotKeyStyle(hksActiveWhenFocused);
  form.Edit->SetFocus();
  Pump();
  controlChanges.Senders.clear();
  form.Events.clear();
  form.Button->SetFocus();
  Pump();
  ASSERT_FALSE(controlChanges.Senders.empty());
  EXPECT_EQ(controlChanges.Senders.front(), form.PKW);
  // The key text follows the focus: the focused button's hot key is active now.
  EXPECT_EQ(KeyTexts().back(), u"<F5> Go on   ");
}

TEST_F(WindowPanel, AFormGoingAwayRebuildsNoKeyText) {
  TBoundForm& form = ShowForm();
  form.Button->SetHotKey(VK_F5);
  std::vector<String> texts;
  form.PKW->SetOnKeyTextChange([&](TObject*, const String& aText) { texts.push_back(aText); });
  delete &form;
  Pump();
  EXPECT_TRUE(texts.empty());
}

TEST_F(WindowPanel, StateChangesTellControlsAndThePanelsHandler) {
  TBoundForm& form = ShowForm();
  TSenderRecord panelChanges;
  form.PKW->SetOnStateChange(panelChanges.Event());
  std::vector<TPKWState> seen;
  form.Button->SetOnStateChange([&](TObject*, bool&) { seen.push_back(form.PKW->State()); });
  form.PKW->SetState(sBrowse);  // the current state: nothing happens
  EXPECT_TRUE(panelChanges.Senders.empty());
  EXPECT_TRUE(seen.empty());
  form.PKW->SetState(sInsert);
  EXPECT_EQ(panelChanges.Senders, std::vector<TObject*>{form.PKW});
  EXPECT_EQ(seen, std::vector<TPKWState>{sInsert});
}

TEST_F(WindowPanel, StateChangeFromInsideTheBroadcastIsRefusedAndTheMarkIsCleared) {
  TBoundForm& form = ShowForm();
  form.Button->SetOnStateChange([&](TObject*, bool&) { form.PKW->SetState(sReset); });
  try {
    form.PKW->SetState(sEdit);
    FAIL() << "no exception";
  } catch (const EPKWError& e) {
    EXPECT_EQ(e.Message(), u"State is already changing!");
  }
  EXPECT_EQ(form.PKW->State(), sEdit);
  // A control that raises: the panel can change state again afterwards.
  form.Button->SetOnStateChange([](TObject*, bool&) { throw std::runtime_error("control fails"); });
  EXPECT_THROW(form.PKW->SetState(sInsert), std::runtime_error);
  form.Button->SetOnStateChange(nullptr);
  form.PKW->SetState(sSelect);
  EXPECT_EQ(form.PKW->State(), sSelect);
  EXPECT_TRUE(form.Button->Enabled());
}

// The bound form with a second window panel.
class TTwoPanelForm : public TBoundForm {
 public:
  TTwoPanelForm(TComponent* aOwner, TPKWMain* aMain) : TBoundForm(aOwner, aMain) {
    Second = new TPKWWindow(this);
    Second->SetName(u"PKW2");
    Second->SetParent(this);
    Second->SetAlign(alBottom);
    Second->SetPKWMain(aMain);
  }
  TPKWWindow* Second = nullptr;
};

TEST_F(WindowPanel, SecondPanelInstallsNoSecondHook) {
  auto* twoPanels = CreateComponent<TTwoPanelForm>(Application, &Main());
  fForm = twoPanels;
  TBoundForm& form = *twoPanels;
  form.Show();
  Pump();
  TPKWWindow* second = twoPanels->Second;
  form.Edit->SetFocus();
  form.Events.clear();
  Type(VK_F11);
  EXPECT_EQ(form.Events, (std::vector<std::u16string>{u"form key 122"}));
  // The second panel saved no handler: destroying it clears the form's key handler.
  delete second;
  EXPECT_FALSE(form.OnKeyDown());
}

TEST_F(WindowPanel, AppearanceBevelsBorderAndToolQuery) {
  TBoundForm& form = ShowForm();
  TPKWWindow& panel = *form.PKW;
  panel.SetBevelOuter(bvRaised);
  panel.SetBevelInner(bvLowered);
  panel.SetBevelWidth(2);
  panel.SetBorderWidth(3);
  EXPECT_EQ(panel.DefBorderWidth(), 3);
  auto* filler = new TPKWGroupBox(&form);
  filler->SetParent(&panel);
  filler->SetAlign(alClient);
  EXPECT_EQ(filler->BoundsRect(), Rect(7, 7, panel.ClientWidth() - 7, panel.ClientHeight() - 7));
  delete filler;

  // Painted into a bitmap as WM_PRINTCLIENT asks: raised outer bevel (highlight at the top
  // left, shadow at the bottom right), lowered inner bevel, then the panel's colour.
  panel.SetColor(clRed);
  const int width = panel.ClientWidth(), height = panel.ClientHeight();
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // Green first, so that a frame drawn in any other mode than copying shows.
  const RECT all{0, 0, width, height};
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  FillRect(memory, &all, green);
  DeleteObject(green);
  SendMessageW(panel.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
  EXPECT_EQ(GetPixel(memory, 0, 0), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(GetPixel(memory, width - 1, height - 1), ColorToRGB(clBtnShadow));
  EXPECT_EQ(GetPixel(memory, 2, 2), ColorToRGB(clBtnShadow));
  EXPECT_EQ(GetPixel(memory, width - 3, height - 3), ColorToRGB(clBtnHighlight));
  if (!UseThemes()) {
    EXPECT_EQ(GetPixel(memory, width / 2, height / 2), ColorToRGB(clRed));
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);

  // A single border with the 3D look is a client edge.
  panel.SetBorderStyle(bsSingle);
  EXPECT_NE(GetWindowLongW(panel.Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(panel.Perform(CM_ISTOOLCONTROL, 0, 0), 1);
  panel.SetLocked(true);
  EXPECT_EQ(panel.Perform(CM_ISTOOLCONTROL, 0, 0), 0);
}

TEST_F(WindowPanel, ResizeRepaintsOnlyTheFrameStripWithoutFullRepaint) {
  TBoundForm& form = ShowForm();
  auto* panel = new TPKWWindow(&form);
  panel->SetParent(form.PKW);
  panel->SetBounds(10, 10, 100, 60);
  panel->SetBorderWidth(4);
  Pump();
  const auto invalidAfterResize = [&](int aWidth) {
    ValidateRect(panel->Handle(), nullptr);
    panel->SetBounds(10, 10, aWidth, 60);
    RECT rect{};
    GetUpdateRect(panel->Handle(), &rect, FALSE);
    return rect;
  };
  panel->SetFullRepaint(false);
  EXPECT_EQ(invalidAfterResize(140).left, 100 - 4 - 1);  // measured against the old width
  EXPECT_EQ(invalidAfterResize(100).left, 100 - 4 - 1);
  panel->SetFullRepaint(true);
  EXPECT_EQ(invalidAfterResize(140).left, 0);
}

}  // namespace

namespace {

// The bound form with bevels on its panel, for a person to look at (RAVLO_SHOTS).
void ShowBevelledForm(TPKWMain& aMain, const char* aShot) {
  auto* form = CreateComponent<TBoundForm>(Application, &aMain);
  form->PKW->SetBevelOuter(bvRaised);
  form->PKW->SetBevelInner(bvLowered);
  form->PKW->SetBevelWidth(2);
  form->PKW->SetBorderWidth(4);
  form->Edit->SetStates({sEdit});  // disabled in sBrowse: button face
  form->Show();
  BoundFormFixture::Pump();
  BoundFormFixture::SaveScreenshot(form->Handle(), aShot);
  HDC dc = GetDC(form->PKW->Handle());
  EXPECT_EQ(GetPixel(dc, 0, 0), ColorToRGB(clBtnHighlight));
  ReleaseDC(form->PKW->Handle(), dc);
}

TEST_F(WindowPanel, LooksOnTheThemedSystem) { ShowBevelledForm(Main(), "panel-themed"); }

}  // namespace

TEST(WithoutThemeLibrary, WindowPanelLooks) {
  TBoundFormEnvironment environment;
  environment.LoadLanguages(kBoundFormCaptions);
  EXPECT_FALSE(UseThemes());
  ShowBevelledForm(environment.Main(), "panel-unthemed");
}
