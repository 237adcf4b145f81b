#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "BoundForm.h"
#include "BoundFormFixture.h"
#include "ui/Action.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/ImageList.h"
#include "ui/Label.h"

namespace {

class BoundControls : public BoundFormFixture {
 protected:
  void SetUp() override {
    BoundFormFixture::SetUp();
    LoadLanguages(kBoundFormCaptions);
  }
  TBoundForm& MakeForm() {
    fForm = CreateComponent<TBoundForm>(Application, &Main());
    return *fForm;
  }
  TBoundForm& ShowForm() {
    MakeForm().Show();
    Pump();
    fForm->Events.clear();
    return *fForm;
  }
  TBoundForm* fForm = nullptr;
};

TEST_F(BoundControls, LoadedFormShowsTheCurrentLanguageWithSuffixes) {
  TBoundForm& form = ShowForm();
  EXPECT_EQ(WindowText(form.Button->Handle()), u"Next...");
  EXPECT_EQ(WindowText(form.Group->Handle()), u"Project");
  EXPECT_EQ(form.Label->Caption(), u"Name:");
  EXPECT_EQ(form.Edit->Hint(), u"The project's name");
  EXPECT_EQ(form.Edit->TextHint(), u"New project");
  EXPECT_EQ(form.Edit->HotName(), u"Project name");
  EXPECT_EQ(form.Button->HotName(), u"Go on");
  EXPECT_EQ(WindowText(form.Back->Handle()), u"Back <");
  EXPECT_EQ(form.Heading->Caption(), u"Materials:");
  EXPECT_EQ(WindowText(form.Link->Handle()), u"Home page");
  // The file lacks this identifier: the design text stays.
  EXPECT_EQ(WindowText(form.Other->Handle()), u"Design other");
}

TEST_F(BoundControls, LanguageSwitchRetextsEveryControl) {
  TBoundForm& form = ShowForm();
  SelectLanguage(kGerman);
  EXPECT_EQ(WindowText(form.Button->Handle()), u"Weiter...");
  EXPECT_EQ(WindowText(form.Group->Handle()), u"Projekt");
  EXPECT_EQ(form.Label->Caption(), u"Name:");
  EXPECT_EQ(form.Edit->Hint(), u"Der Name des Projekts");
  EXPECT_EQ(form.Edit->TextHint(), u"Neues Projekt");
  EXPECT_EQ(form.Edit->HotName(), u"Projektname");
  // No German word: the English one stays, as does the design text without identifier.
  EXPECT_EQ(form.Button->HotName(), u"Go on");
  EXPECT_EQ(WindowText(form.Back->Handle()), u"Zur\u00FCck <");
  EXPECT_EQ(form.Heading->Caption(), u"Materialien:");
  EXPECT_EQ(WindowText(form.Link->Handle()), u"Startseite");
  EXPECT_EQ(WindowText(form.Other->Handle()), u"Design other");
  // The panel told the form to write its own texts.
  EXPECT_EQ(form.Events.front(), u"language");
}

TEST_F(BoundControls, CaptionIdentifierAndSuffixSetters) {
  TBoundForm& form = ShowForm();
  // An identifier without text leaves the caption; one with text takes it plus the suffix.
  form.Other->SetCaptionSuffix(u" >");
  EXPECT_EQ(WindowText(form.Other->Handle()), u"Design other");
  form.Other->SetCaptionId(kGroupCaption);
  EXPECT_EQ(WindowText(form.Other->Handle()), u"Project >");
  form.Other->SetCaptionSuffix(u"!");
  EXPECT_EQ(WindowText(form.Other->Handle()), u"Project!");
  // -1 has no text: the caption stays as it is.
  form.Other->SetCaptionId(-1);
  form.Other->SetCaptionSuffix(u"?");
  EXPECT_EQ(WindowText(form.Other->Handle()), u"Project!");
}

TEST_F(BoundControls, WithoutManagerTheDesignTextsStay) {
  TBoundForm& form = ShowForm();
  auto* lone = new TPKWButton(&form);
  lone->SetParent(form.PKW);
  lone->SetCaption(u"Lone");
  lone->SetCaptionId(kButtonCaption);  // neither own manager nor panel
  EXPECT_EQ(lone->Caption(), u"Lone");
  lone->Perform(PKW_UPDATELANGUAGE, 0, 0);
  EXPECT_EQ(lone->Caption(), u"Lone");
  lone->SetPKWMain(&Main());  // its own manager
  lone->Perform(PKW_UPDATELANGUAGE, 0, 0);
  EXPECT_EQ(lone->Caption(), u"Next");
}

TEST_F(BoundControls, StateChangesEnableByStates) {
  TBoundForm& form = ShowForm();
  form.Button->SetStates({sEdit});
  EXPECT_FALSE(IsWindowEnabled(form.Button->Handle()));  // the panel is in sBrowse
  form.PKW->SetState(sEdit);
  EXPECT_TRUE(IsWindowEnabled(form.Button->Handle()));
  form.Edit->SetStates({sEdit, sInsert});
  form.PKW->SetState(sBrowse);
  EXPECT_FALSE(IsWindowEnabled(form.Button->Handle()));
  EXPECT_FALSE(form.Edit->Enabled());
  EXPECT_TRUE(form.Group->Enabled());
  // An OnStateChange handler may overrule the state.
  form.Button->SetOnStateChange([](TObject*, bool& aEnable) { aEnable = true; });
  form.PKW->SetState(sSelect);
  EXPECT_TRUE(IsWindowEnabled(form.Button->Handle()));
  // IgnoreState leaves Enabled alone.
  form.Edit->SetIgnoreState(true);
  form.PKW->SetState(sEdit);
  EXPECT_FALSE(form.Edit->Enabled());
}

TEST_F(BoundControls, EditColourFollowsItsEnabledState) {
  TBoundForm& form = ShowForm();
  form.Edit->SetStates({sEdit});
  EXPECT_EQ(form.Edit->Color(), clBtnFace);
  form.PKW->SetState(sEdit);
  EXPECT_EQ(form.Edit->Color(), clWindow);
}

TEST_F(BoundControls, UserRightsHideAndDisable) {
  TBoundForm& form = ShowForm();
  Main().UserProfile().SetGroup(ugGuest);
  TPKWUserGroups allButGuest = PKWAllUserGroups;
  allButGuest.Exclude(ugGuest);
  form.Button->UserRights().SetEnabledRight(allButGuest);
  EXPECT_FALSE(IsWindowEnabled(form.Button->Handle()));
  form.PKW->SetState(sEdit);
  EXPECT_FALSE(IsWindowEnabled(form.Button->Handle()));  // in every state
  form.Group->UserRights().SetVisibleRight(allButGuest);
  EXPECT_FALSE(IsWindowVisible(form.Group->Handle()));
  // With IgnoreState the rights still decide the visibility.
  form.Label->SetIgnoreState(true);
  form.Label->Perform(PKW_UPDATERIGHTS, 0, 0);
  EXPECT_TRUE(form.Label->Visible());
  form.Label->UserRights().SetVisibleRight(allButGuest);
  EXPECT_FALSE(form.Label->Visible());
  Main().UserProfile().SetGroup(ugUser);
  form.Label->Perform(PKW_UPDATERIGHTS, 0, 0);
  EXPECT_TRUE(form.Label->Visible());
}

TEST_F(BoundControls, EveryMemberAndThePanelAnswerTheQuery) {
  TBoundForm& form = ShowForm();
  std::vector<TControl*> members{form.PKW,  form.Group, form.Heading, form.Link,
                                 form.Label, form.Edit,  form.Button,  form.Back};
  for (TControl* control : members) {
    EXPECT_EQ(control->Perform(PKW_QUERYCONTROL, 0, 0), 1288) << StringToUtf8(control->Name());
    EXPECT_TRUE(IsPKWControl(control)) << StringToUtf8(control->Name());
  }
  auto* plain = new TButton(&form);
  auto* plainLabel = new TLabel(&form);
  EXPECT_FALSE(IsPKWControl(plain));
  EXPECT_FALSE(IsPKWControl(plainLabel));
  EXPECT_FALSE(IsPKWControl(nullptr));
  EXPECT_FALSE(IsPKWControl(&Main()));
}

TEST_F(BoundControls, EditorMessagesSetAndReadTheTextData) {
  TBoundForm& form = ShowForm();
  const std::u16string caption = u"Edited";
  EXPECT_EQ(form.Other->Perform(PKW_SETCAPTION, reinterpret_cast<WPARAM>(caption.c_str()), kMissingCaption), 0);
  EXPECT_EQ(WindowText(form.Other->Handle()), u"Edited");
  auto* data = reinterpret_cast<TPKWTextData*>(form.Other->Perform(PKW_GETCAPTIONDATA, 0, 0));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Id, kMissingCaption);
  EXPECT_EQ(data->DefText, u"Edited");
  // A new identifier with a text takes it.
  form.Other->Perform(PKW_SETCAPTION, reinterpret_cast<WPARAM>(caption.c_str()), kGroupCaption);
  EXPECT_EQ(WindowText(form.Other->Handle()), u"Project");

  const std::u16string hint = u"Typed hint";
  form.Edit->Perform(PKW_SETTEXTHINT, reinterpret_cast<WPARAM>(hint.c_str()), -1);
  auto* textHint = reinterpret_cast<TPKWTextData*>(form.Edit->Perform(PKW_GETTEXTHINTDATA, 0, 0));
  ASSERT_NE(textHint, nullptr);
  EXPECT_EQ(textHint->Id, -1);
  EXPECT_EQ(textHint->DefText, u"Typed hint");
  // The edit has no caption data.
  EXPECT_EQ(form.Edit->Perform(PKW_GETCAPTIONDATA, 0, 0), 0);
  EXPECT_EQ(form.Button->Perform(PKW_GETWINDOW, 0, 0), reinterpret_cast<LRESULT>(form.PKW));
  EXPECT_EQ(form.Label->Perform(PKW_GETMAIN, 0, 0), reinterpret_cast<LRESULT>(&Main()));
}

TEST_F(BoundControls, AddressMessagesFromOutsideAreAnsweredZeroUntouched) {
  TBoundForm& form = ShowForm();
  HWND button = form.Other->Handle();
  String text = u"keep";
  const std::u16string caption = u"From outside";
  // Sent from another thread: answered 0, neither the caption nor the text changes.
  std::atomic<LRESULT> sentCaption{-1}, sentKeyText{-1};
  std::thread sender([&] {
    sentCaption = SendMessageW(button, PKW_SETCAPTION, reinterpret_cast<WPARAM>(caption.c_str()), kGroupCaption);
    sentKeyText = SendMessageW(button, PKW_GETHOTKEYTEXT, 0, reinterpret_cast<LPARAM>(&text));
  });
  while (sentKeyText == -1) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    Application->ProcessMessages();
  }
  sender.join();
  EXPECT_EQ(sentCaption, 0);
  EXPECT_EQ(sentKeyText, 0);
  // Posted: the same.
  PostMessageW(form.Edit->Handle(), PKW_SETHINT, reinterpret_cast<WPARAM>(caption.c_str()), kEditTextHint);
  PostMessageW(form.Edit->Handle(), PKW_SETTEXTHINT, reinterpret_cast<WPARAM>(caption.c_str()), kEditHint);
  PostMessageW(form.Button->Handle(), PKW_SETHOTNAME, reinterpret_cast<WPARAM>(caption.c_str()), -1);
  Pump();
  EXPECT_EQ(WindowText(button), u"Design other");
  EXPECT_EQ(form.Other->GetCaptionId(), kMissingCaption);
  EXPECT_EQ(text, u"keep");
  EXPECT_EQ(form.Edit->Hint(), u"The project's name");
  EXPECT_EQ(form.Edit->TextHint(), u"New project");
  EXPECT_EQ(form.Button->HotName(), u"Go on");
  // Messages without an address still work through the window.
  EXPECT_EQ(SendMessageW(button, PKW_QUERYCONTROL, 0, 0), 1288);
}

}  // namespace

namespace {

TEST_F(BoundControls, LanguageBoundActionHandsItsValuesThroughTheLinks) {
  TBoundForm& form = ShowForm();
  auto* action = new TPKWAction(&form);
  action->SetPKWMain(&Main());
  action->SetCaptionId(kGroupCaption);
  action->SetCaptionSuffix(u":");
  action->SetHintId(kEditHint);
  action->SetHotName(u"Act");
  // Linked at run time (not while loading), the control takes all of the action's values.
  form.Other->SetAction(action);
  EXPECT_EQ(form.Other->GetCaptionId(), kGroupCaption);
  EXPECT_EQ(WindowText(form.Other->Handle()), u"Project:");
  EXPECT_EQ(form.Other->Hint(), u"The project's name");
  EXPECT_EQ(form.Other->HotName(), u"Act");
  EXPECT_EQ(form.Other->PKWMain(), &Main());

  auto* link = dynamic_cast<IPKWActionLink*>(form.Other->ActionLink());
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->IsPKWMainLinked());
  EXPECT_TRUE(link->IsCaptionIdLinked());
  EXPECT_TRUE(link->IsCaptionSuffixLinked());
  EXPECT_TRUE(link->IsHintIdLinked());
  EXPECT_TRUE(link->IsHotNameLinked());
  EXPECT_TRUE(link->IsHotNameIdLinked());  // -1 on both sides
  // A value of its own is no longer the action's; the link's setter gives it back.
  form.Other->SetCaptionId(kButtonCaption);
  EXPECT_FALSE(link->IsCaptionIdLinked());
  EXPECT_EQ(WindowText(form.Other->Handle()), u"Next:");
  link->SetCaptionId(kGroupCaption);
  EXPECT_EQ(WindowText(form.Other->Handle()), u"Project:");
  EXPECT_TRUE(link->IsCaptionIdLinked());

  // The edit has no caption: its link's caption methods answer False and do nothing.
  form.Edit->SetAction(action);
  auto* editLink = dynamic_cast<IPKWActionLink*>(form.Edit->ActionLink());
  ASSERT_NE(editLink, nullptr);
  EXPECT_FALSE(editLink->IsCaptionIdLinked());
  EXPECT_FALSE(editLink->IsCaptionSuffixLinked());
  const String textBefore = form.Edit->Text();
  editLink->SetCaptionId(kButtonCaption);
  editLink->SetCaptionSuffix(u"!");
  EXPECT_EQ(form.Edit->Text(), textBefore);

  // A plain action links nothing of the language.
  auto* plain = new TAction(&form);
  form.Button->SetAction(plain);
  auto* plainLink = dynamic_cast<IPKWActionLink*>(form.Button->ActionLink());
  ASSERT_NE(plainLink, nullptr);
  EXPECT_FALSE(plainLink->IsPKWMainLinked());
  EXPECT_FALSE(plainLink->IsHintIdLinked());
}

TEST_F(BoundControls, InHouseButtonTakesTheActionImageIntoAnEmptyGlyph) {
  TBoundForm& form = ShowForm();
  auto* images = new TCustomImageList(&form);
  images->SetSize(16, 16);
  TBitmap red(16, 16, pf32bit);
  red.Canvas().Brush().SetColor(clRed);
  red.Canvas().FillRect(Rect(0, 0, 16, 16));
  images->Add(red);
  auto* actions = new TActionList(&form);
  actions->SetImages(images);
  auto* action = new TPKWAction(&form);
  action->SetActionList(actions);
  form.Back->SetAction(action);
  auto* link = dynamic_cast<IPKWActionLink*>(form.Back->ActionLink());
  ASSERT_NE(link, nullptr);

  // No image index: nothing.
  form.Back->Glyph().Assign(nullptr);
  link->ImageListChanged();
  EXPECT_EQ(form.Back->Glyph().Graphic(), nullptr);
  // An index within the list and an empty glyph: the image, 16 x 16 with alpha.
  action->SetImageIndex(0);
  form.Back->Glyph().Assign(nullptr);
  link->ImageListChanged();
  ASSERT_NE(form.Back->Glyph().Graphic(), nullptr);
  TBitmap& glyph = form.Back->Glyph().Bitmap();
  EXPECT_EQ(glyph.Width(), 16);
  EXPECT_EQ(glyph.AlphaFormat(), afDefined);
  EXPECT_EQ(glyph.Canvas().Pixels(8, 8) & 0xFFFFFF, static_cast<TColor>(clRed));
  // A glyph already there stays.
  TBitmap blue(8, 8, pf32bit);
  form.Back->Glyph().Assign(blue);
  link->ImageListChanged();
  EXPECT_EQ(form.Back->Glyph().Width(), 8);
  // An index past the list: nothing.
  action->SetImageIndex(1);
  form.Back->Glyph().Assign(nullptr);
  link->ImageListChanged();
  EXPECT_EQ(form.Back->Glyph().Graphic(), nullptr);
  // The way the action tells it: the image list changes (a second image), the empty
  // glyph takes image 1.
  images->Add(red);
  ASSERT_NE(form.Back->Glyph().Graphic(), nullptr);
  EXPECT_EQ(form.Back->Glyph().Width(), 16);
}

}  // namespace
