// The about box in-process, on the plug-in's language file: the texts it shows in each
// language, the version line (also when the file lacks the version caption), and what its
// controls are set to do.
#include "ufAbout.h"

#include <gtest/gtest.h>

#include <memory>

#include "UiTesting.h"
#include "uKvApplicationInfo.h"
#include "uRavloModule.h"
#include "udmArRvlMain.h"
#include "ui/Application.h"
#include "ui/ShellOpen.h"

namespace {
class AboutForm : public ::testing::Test {
 protected:
  void SetUp() override {
    RavloModuleStartup();
    fUse = std::make_unique<TArRvlMainUse>();
    Manager().SetLanguageFile(u"" RAVLO_MLD_PATH);
    Select(0x0409);
    fForm.reset(CreateComponent<TfAbout>(Application));
  }
  void TearDown() override {
    fForm.reset();
    fUse.reset();
    RavloModuleShutdown();
  }
  static TPKWMain& Manager() { return dmArRvlMain->PKWM(); }
  static void Select(int32_t aLanguageId) {
    Manager().SetCurrentLanguage(Manager().Translations().Languages().LanguageById(aLanguageId));
  }

  // Whether the whole name shows in its label, in the label's font.
  bool NameFits() const {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, fForm->lName->Font().Handle());
    const String& text = fForm->lName->Caption();
    SIZE size{};
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return size.cx <= fForm->lName->Width() && size.cy <= fForm->lName->Height();
  }

  std::unique_ptr<TArRvlMainUse> fUse;
  std::unique_ptr<TfAbout> fForm;
};
}  // namespace

TEST_F(AboutForm, ShowsItsTextsInTheCurrentLanguageAndFollowsAChange) {
  fForm->Show();
  // The test program's own version resource says 1.2.3.4.
  EXPECT_EQ(fForm->Caption(), u"About...");
  EXPECT_EQ(fForm->lName->Caption(), u"Cutting list import from Ravlo");
  EXPECT_TRUE(NameFits());
  EXPECT_EQ(fForm->PKLabel1->Caption(), u"Plug-in for Ardeno");
  EXPECT_EQ(fForm->lVersion->Caption(), u"Version 1.2.3.4");
  EXPECT_EQ(fForm->lAuthorCaption->Caption(), u"Author:");
  EXPECT_EQ(fForm->lRightsCaption->Caption(), u"Rights holder:");
  EXPECT_EQ(fForm->bOK->Caption(), u"OK");
  PauseForScreenshot("about box in English");

  Select(0x0407);
  EXPECT_EQ(fForm->Caption(), u"\u00DCber...");
  EXPECT_EQ(fForm->lName->Caption(), u"Zuschnittlisten-Import aus Ravlo");
  EXPECT_TRUE(NameFits());  // a smaller font rather than a clipped name
  EXPECT_EQ(fForm->lVersion->Caption(), u"Version 1.2.3.4");
  EXPECT_EQ(fForm->lRightsCaption->Caption(), u"Rechteinhaber:");
  PauseForScreenshot("about box in German");

  Select(0x0415);
  EXPECT_EQ(fForm->Caption(), u"O wtyczce...");
  EXPECT_EQ(fForm->lVersion->Caption(), u"Wersja 1.2.3.4");
  EXPECT_EQ(fForm->lName->Font().Size(), 19);  // the short name keeps the full size
  EXPECT_EQ(fForm->lRightsCaption->Caption(), u"W\u0142a\u015Bciciel praw:");
  PauseForScreenshot("about box in Polish");
  // The author, the rights holder and the address are the same in every language.
  EXPECT_EQ(fForm->lAuthor->Caption(), fForm->lRights->Caption());
  EXPECT_FALSE(fForm->lAuthor->Caption().empty());
  fForm->Hide();
}

TEST_F(AboutForm, WithoutTheVersionCaptionTheLineIsABlankAndTheVersion) {
  Manager().SetCurrentLanguage(nullptr);  // no language: no text for any caption
  fForm.reset();
  fForm.reset(CreateComponent<TfAbout>(Application));
  fForm->Show();
  EXPECT_EQ(fForm->lVersion->Caption(), u" 1.2.3.4");
  EXPECT_EQ(fForm->Caption(), u"...");
  // Design texts stay where the file has nothing.
  EXPECT_EQ(fForm->lName->Caption(), u"Import rozkroju z Ravlo");
  EXPECT_EQ(fForm->lAuthorCaption->Caption(), u"Autor:");
  fForm->Hide();
}

namespace {
String gOpened;
void RecordOpened(const String& aTarget) { gOpened = aTarget; }
}  // namespace

TEST_F(AboutForm, AClickOnTheLinkOpensTheAddressItShowsWithTheShell) {
  fForm->Show();
  gOpened.clear();
  const TShellOpenFunction previous = SetShellOpenFunction(&RecordOpened);
  UpdateWindow(fForm->lWebPage->Handle());  // the caption's place is known once painted
  const TRect& text = fForm->lWebPage->TextBounds();
  const LPARAM centre = MAKELPARAM((text.Left + text.Right) / 2, (text.Top + text.Bottom) / 2);
  SendMessageW(fForm->lWebPage->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
  SendMessageW(fForm->lWebPage->Handle(), WM_LBUTTONUP, 0, centre);
  PumpMessages();
  SetShellOpenFunction(previous);
  EXPECT_EQ(gOpened, fForm->lWebPage->Caption());
  EXPECT_EQ(gOpened.rfind(u"https://", 0), 0u);
  fForm->Hide();
}

TEST_F(AboutForm, IsTheDesignedDialogWithItsLogo) {
  EXPECT_EQ(fForm->ClientWidth(), 473);
  EXPECT_EQ(fForm->ClientHeight(), 170);
  ASSERT_NE(fForm->iLogo->Picture().Graphic(), nullptr);
  EXPECT_EQ(fForm->iLogo->Picture().Graphic()->Width(), 80);
  EXPECT_EQ(fForm->iLogo->Picture().Graphic()->Height(), 57);
  EXPECT_TRUE(fForm->bOK->Default());
  EXPECT_TRUE(fForm->bOK->Cancel());
}
