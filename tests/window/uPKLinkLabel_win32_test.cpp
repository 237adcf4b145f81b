#include "uPKLinkLabel.h"

#include <gtest/gtest.h>

#include <vector>

#include "FormFixture.h"
#include "ui/ShellOpen.h"

namespace {
std::vector<String> gOpened;
void RecordOpen(const String& aTarget) { gOpened.push_back(aTarget); }

class LinkLabel : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    gOpened.clear();
    fPrevious = SetShellOpenFunction(RecordOpen);
    fLabel = new TPKLinkLabel(&Form());
    fLabel->SetParent(&Form());
    fLabel->SetBounds(20, 20, 240, 40);
    fLabel->SetCaption(u"Visit us");
    fLabel->SetAlignment(taCenter);
    fLabel->SetLayout(tlCenter);
    fLabel->SetOnClick(fClicks.Event());
    ShowForm();
    UpdateWindow(fLabel->Handle());
  }
  void TearDown() override {
    SetShellOpenFunction(fPrevious);
    FormFixture::TearDown();
  }

  TPoint TextCentre() {
    const TRect& text = fLabel->TextBounds();
    return Point((text.Left + text.Right) / 2, (text.Top + text.Bottom) / 2);
  }
  void ClickText() { ClickAt(*fLabel, TextCentre().X, TextCentre().Y); }

  // Whether any pixel of the caption shows aColour now.
  bool TextShows(COLORREF aColour) {
    fLabel->Invalidate();
    UpdateWindow(fLabel->Handle());
    HDC dc = GetDC(fLabel->Handle());
    bool found = false;
    const TRect& text = fLabel->TextBounds();
    for (int y = text.Top; y < text.Bottom && !found; ++y)
      for (int x = text.Left; x < text.Right && !found; ++x) found = GetPixel(dc, x, y) == aColour;
    ReleaseDC(fLabel->Handle(), dc);
    return found;
  }

  TPKLinkLabel* fLabel = nullptr;
  TEventRecord fClicks;
  TShellOpenFunction fPrevious = nullptr;
};

TEST_F(LinkLabel, EachLinkTypeOpensItsKindOfAddress) {
  struct TCase {
    TPKLinkType Type;
    const char16_t* Link;
    const char16_t* Opened;
  };
  const TCase cases[] = {
      {ltHTML, u"https://www.ravlo.example/x", u"https://www.ravlo.example/x"},
      {ltHTML, u"http://www.ravlo.example", u"http://www.ravlo.example"},
      {ltHTML, u"www.ravlo.example", u"http:\\\\www.ravlo.example"},
      {ltEMAIL, u"info@ravlo.example", u"mailto:info@ravlo.example"},
      {ltEMAIL, u"mailto:info@ravlo.example", u"mailto:info@ravlo.example"},
      {ltFILE, u"C:\\Lists\\a.xlsx", u"file:\\\\C:\\Lists\\a.xlsx"},
      {ltFILE, u"file:///C:/Lists/a.xlsx", u"file:///C:/Lists/a.xlsx"},
      {ltOTHER, u"ardeno:open", u"ardeno:open"},
  };
  for (const TCase& test : cases) {
    gOpened.clear();
    fLabel->SetLinkType(test.Type);
    fLabel->SetLink(test.Link);
    ClickText();
    EXPECT_EQ(gOpened, std::vector<String>{test.Opened}) << StringToUtf8(test.Link);
  }
  EXPECT_TRUE(fClicks.Senders.empty());
  // A standard label is a plain clickable label.
  gOpened.clear();
  fLabel->SetLinkType(ltStandard);
  ClickText();
  EXPECT_TRUE(gOpened.empty());
  EXPECT_EQ(fClicks.Senders, std::vector<TObject*>{fLabel});
  fLabel->SetLinkType(static_cast<TPKLinkType>(7));
  try {
    fLabel->Click();
    FAIL() << "an unknown link type was opened";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), u"Unknown link type!");
  }
}

TEST_F(LinkLabel, OnlyTheCaptionIsTheLink) {
  fLabel->SetLinkType(ltHTML);
  fLabel->SetLink(u"www.ravlo.example");
  const TRect& text = fLabel->TextBounds();
  ASSERT_GT(text.Left, 5);
  ClickAt(*fLabel, 2, 2);
  EXPECT_TRUE(gOpened.empty());
  // The hand shows over the caption, the arrow beside it.
  auto cursorAt = [&](int aX, int aY) {
    TPoint screen = fLabel->ClientToScreen(Point(aX, aY));
    SetCursorPos(screen.X, screen.Y);
    SendMessageW(fLabel->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(fLabel->Handle()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  };
  EXPECT_EQ(cursorAt(TextCentre().X, TextCentre().Y), LoadCursorW(nullptr, IDC_HAND));
  EXPECT_EQ(cursorAt(2, 2), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(LinkLabel, ThePressedColourShowsOnlyWhileThePointerIsOverTheCaption) {
  fLabel->SetLinkType(ltHTML);
  fLabel->SetLink(u"www.ravlo.example");
  fLabel->SetPressedColor(RGB(255, 0, 0));
  EXPECT_TRUE(TextShows(RGB(0, 0, 255)));
  EXPECT_FALSE(TextShows(RGB(255, 0, 0)));
  Press(*fLabel, TextCentre().X, TextCentre().Y);
  EXPECT_TRUE(TextShows(RGB(255, 0, 0)));
  Move(*fLabel, 2, 2);
  EXPECT_FALSE(TextShows(RGB(255, 0, 0)));
  Move(*fLabel, TextCentre().X, TextCentre().Y);
  EXPECT_TRUE(TextShows(RGB(255, 0, 0)));
  Move(*fLabel, 2, 2);
  Release(*fLabel, 2, 2);
  Pump();
  EXPECT_TRUE(gOpened.empty());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(TextShows(RGB(255, 0, 0)));
}

TEST_F(LinkLabel, SpaceAndReturnOpenTheLinkWhenFocused) {
  fLabel->SetLinkType(ltEMAIL);
  fLabel->SetLink(u"info@ravlo.example");
  fLabel->SetTabStop(true);
  fLabel->SetFocus();
  Pump();
  KeyDown(VK_SPACE);
  EXPECT_TRUE(gOpened.empty());
  EXPECT_TRUE(TextShows(255));
  KeyUp(VK_SPACE);
  EXPECT_EQ(gOpened, std::vector<String>{u"mailto:info@ravlo.example"});
  KeyDown(VK_SPACE);
  KeyDown('X');  // another key cancels the press
  KeyUp(VK_SPACE);
  EXPECT_EQ(gOpened.size(), 1u);
  Type(VK_RETURN);
  EXPECT_EQ(gOpened.size(), 2u);
}

TEST_F(LinkLabel, AnAutoSizedRightJustifiedLabelGrowsToTheLeft) {
  fLabel->SetAlignment(taRightJustify);
  fLabel->SetAutoSize(true);
  const int right = fLabel->Left() + fLabel->Width();
  const int width = fLabel->Width();
  fLabel->SetCaption(u"Visit us on the maker's web pages");
  EXPECT_GT(fLabel->Width(), width);
  EXPECT_EQ(fLabel->Left() + fLabel->Width(), right);
  EXPECT_EQ(fLabel->Height(), fLabel->Canvas().TextHeight(u"Visit") + 2 * fLabel->Margin());
  fLabel->SetAlignment(taLeftJustify);
  const int left = fLabel->Left();
  fLabel->SetCaption(u"Visit");
  EXPECT_EQ(fLabel->Left(), left);
  EXPECT_LT(fLabel->Width(), width + 1);
}

TEST_F(LinkLabel, ThePlainLabelLetsAThemedParentShowThrough) {
  EXPECT_TRUE(UseThemes());
  EXPECT_TRUE((new TPKLabel(&Form()))->Transparent());
  FinalizePKUxTheme();
  EXPECT_FALSE((new TPKLabel(&Form()))->Transparent());
}
}  // namespace
