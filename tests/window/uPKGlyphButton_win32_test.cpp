#include "uPKGlyphButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "ui/Action.h"
#include "ui/ImageList.h"
#include "uPKLinkLabel.h"
#include "uPKNotebook.h"

namespace {
// The layout step, reached from a test.
class TLayoutButton : public TPKGlyphButton {
 public:
  using TPKGlyphButton::CalcLayout;
  using TPKGlyphButton::TPKGlyphButton;
};

// A glyph of aFrames square frames in one colour with full opacity (alpha defined).
std::unique_ptr<TBitmap> SolidGlyph(int aSize, COLORREF aColour, int aFrames = 1) {
  auto bitmap = std::make_unique<TBitmap>(aSize * aFrames, aSize);
  bitmap->SetAlphaFormat(afDefined);
  for (int y = 0; y < aSize; ++y) {
    auto* row = static_cast<uint8_t*>(bitmap->ScanLine(y));
    for (int x = 0; x < aSize * aFrames; ++x) {
      row[4 * x + 0] = GetBValue(aColour);
      row[4 * x + 1] = GetGValue(aColour);
      row[4 * x + 2] = GetRValue(aColour);
      row[4 * x + 3] = 255;
    }
  }
  return bitmap;
}

COLORREF FacePixel(TPicture& aFace, int aX, int aY) {
  auto* bitmap = dynamic_cast<TBitmap*>(aFace.Graphic());
  if (!bitmap) return CLR_INVALID;
  const uint8_t* p = static_cast<const uint8_t*>(bitmap->ScanLine(aY)) + 4 * aX;
  return RGB(p[2], p[1], p[0]);
}

bool Near(COLORREF aActual, COLORREF aExpected) {
  return std::abs(GetRValue(aActual) - GetRValue(aExpected)) <= 3 &&
         std::abs(GetGValue(aActual) - GetGValue(aExpected)) <= 3 &&
         std::abs(GetBValue(aActual) - GetBValue(aExpected)) <= 3;
}

bool FaceIsEmpty(TPKGlyphButton& aButton) {
  TGraphic* face = aButton.Picture().Graphic();
  return !face || face->Empty();
}

class GlyphButton : public FormFixture {
 protected:
  TLayoutButton* AddButton(const char16_t* aCaption, int aLeft = 8, int aTop = 8) {
    auto* button = new TLayoutButton(&Form());
    button->SetParent(&Form());
    button->SetBounds(aLeft, aTop, 75, 25);
    button->SetCaption(aCaption);
    return button;
  }

  // Lays the button's caption out in aBounds, measured in the button's font.
  struct TLayout {
    String Text;
    TRect TextRect, GlyphRect;
  };
  TLayout Layout(TLayoutButton& aButton, const TRect& aBounds) {
    fMeasure.Canvas().SetFont(aButton.Font());
    TLayout layout;
    aButton.CalcLayout(fMeasure.Canvas(), aBounds, layout.Text, layout.TextRect, layout.GlyphRect);
    return layout;
  }
  int WidthOf(const String& aText) { return TextWidthNoAccel(fMeasure.Canvas(), aText); }
  int LineHeight() { return fMeasure.Canvas().TextHeight(u"A"); }

  TBitmap fMeasure{8, 8};
};

TEST(StripAccelChars, DropsMarkersAndKeepsDoubledAmpersands) {
  const std::pair<String, String> cases[] = {
      {u"&Next", u"Next"}, {u"Save && close", u"Save & close"}, {u"End&", u"End "}, {u"&&&x", u"&x"},
      {u"&&", u"&"},       {u"", u""},                          {u"a&b&c", u"abc"}, {u"&", u" "}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(StripAccelChars(text), shown) << StringToUtf8(text);
}

TEST_F(GlyphButton, AcceleratorMarkersAreMeasuredWithoutTheMarker) {
  TLayoutButton* marked = AddButton(u"&Next");
  TLayoutButton* plain = AddButton(u"Next");
  EXPECT_EQ(WidthOf(u"&Next"), fMeasure.Canvas().TextWidth(u"Next"));
  const TLayout a = Layout(*marked, Rect(0, 0, 75, 25));
  const TLayout b = Layout(*plain, Rect(0, 0, 75, 25));
  EXPECT_EQ(a.Text, u"&Next");
  EXPECT_EQ(a.TextRect, b.TextRect);
  EXPECT_EQ(a.TextRect.Width(), fMeasure.Canvas().TextWidth(u"Next"));
  // Centred both ways in the bounds.
  EXPECT_EQ(a.TextRect.Left, (75 - a.TextRect.Width()) / 2);
  EXPECT_EQ(a.TextRect.Top, (25 - LineHeight()) / 2);
}

TEST_F(GlyphButton, ACaptionTooLongForOneLineEndsInAnEllipsisAndFits) {
  TLayoutButton* button = AddButton(u"  A caption that is far too long for one line  ");
  const TLayout layout = Layout(*button, Rect(0, 0, 75, 25));
  EXPECT_TRUE(layout.Text.ends_with(u"\u2026"));
  EXPECT_EQ(layout.Text.substr(0, 4), u"A ca");
  EXPECT_LE(WidthOf(layout.Text), 75);
  EXPECT_LE(layout.TextRect.Width(), 75);
  EXPECT_EQ(layout.Text.find(u'\n'), String::npos);
}

TEST_F(GlyphButton, WrappedLinesThatDoNotFitAreDroppedAndTheLastEndsInAnEllipsis) {
  TLayoutButton* button = AddButton(u"alpha beta gamma delta epsilon zeta");
  button->SetWordWrap(true);
  const int width = std::max({WidthOf(u"alpha beta"), WidthOf(u"gamma delta"), WidthOf(u"epsilon zeta")}) + 2;
  ASSERT_GT(WidthOf(u"alpha beta gamma"), width);
  ASSERT_GT(WidthOf(u"gamma delta epsilon"), width);
  const TLayout two = Layout(*button, Rect(0, 0, width, 2 * LineHeight()));
  const size_t lineBreak = two.Text.find(u"\r\n");
  ASSERT_NE(lineBreak, String::npos);
  EXPECT_EQ(two.Text.substr(0, lineBreak), u"alpha beta");
  EXPECT_EQ(two.Text.find(u"\r\n", lineBreak + 2), String::npos);
  EXPECT_TRUE(two.Text.ends_with(u"\u2026"));
  EXPECT_EQ(two.TextRect.Height(), 2 * LineHeight());
  EXPECT_LE(two.TextRect.Width(), width);
  // With room for every line nothing is cut.
  const TLayout all = Layout(*button, Rect(0, 0, width, 10 * LineHeight()));
  EXPECT_EQ(all.Text, u"alpha beta\r\ngamma delta\r\nepsilon zeta");
}

TEST_F(GlyphButton, CaptionsOfAnyLengthAreMeasuredAndDrawn) {
  String words;
  while (words.size() < 100000) words += u"word ";
  const String oneWord(5000, u'x');
  for (const String& caption : {words, oneWord}) {
    for (bool wrap : {false, true}) {
      TLayoutButton* button = AddButton(caption.c_str());
      button->SetWordWrap(wrap);
      const TLayout layout = Layout(*button, Rect(0, 0, 75, 3 * LineHeight()));
      EXPECT_TRUE(layout.Text.ends_with(u"\u2026")) << wrap;
      EXPECT_LE(layout.TextRect.Width(), 75);
      EXPECT_LE(layout.TextRect.Height(), 3 * LineHeight());
      button->NeedPicture();
      EXPECT_FALSE(FaceIsEmpty(*button));
    }
  }
}

TEST_F(GlyphButton, TheGlyphSitsAboveTheTextBesideItOrStretched) {
  TLayoutButton* button = AddButton(u"Go");
  button->Glyph().Assign(*SolidGlyph(16, RGB(255, 0, 0)));
  const int text = WidthOf(u"Go"), line = LineHeight();
  TLayout top = Layout(*button, Rect(0, 0, 100, 60));
  const int block = std::max(text, 16);
  EXPECT_EQ(top.GlyphRect, Bounds((100 - block) / 2 + (block - 16) / 2, (60 - (16 + 2 + line)) / 2, 16, 16));
  EXPECT_EQ(top.TextRect.Top, top.GlyphRect.Bottom + 2);
  button->SetLayout(blGlyphLeft);
  TLayout left = Layout(*button, Rect(10, 0, 110, 60));
  EXPECT_EQ(left.GlyphRect.Left, 10 + (100 - (16 + 2 + text)) / 2);
  EXPECT_EQ(left.TextRect.Left, left.GlyphRect.Right + 2);
  button->SetLayout(blGlyphRight);
  button->SetHorizontalAlignment(hjRight);
  TLayout right = Layout(*button, Rect(0, 0, 100, 60));
  EXPECT_EQ(right.GlyphRect.Right, 100);
  EXPECT_EQ(right.TextRect.Right + 2, right.GlyphRect.Left);
  button->SetStretchGlyph(true);
  TLayout stretched = Layout(*button, Rect(0, 0, 100, 40));
  EXPECT_EQ(stretched.GlyphRect.Width(), 40);
  EXPECT_EQ(stretched.GlyphRect.Height(), 40);
  // Without a caption the spacing counts for nothing.
  button->SetCaption(u"");
  button->SetStretchGlyph(false);
  button->SetHorizontalAlignment(hjCenter);
  TLayout alone = Layout(*button, Rect(0, 0, 100, 40));
  EXPECT_EQ(alone.GlyphRect, Bounds(42, 12, 16, 16));
  EXPECT_TRUE(alone.Text.empty());
}

TEST_F(GlyphButton, TheGlyphIsFadedUnlessHoveredOrFocusedAndGreyWhenDisabled) {
  FinalizePKUxTheme();  // the plain face, whose fill is the button's colour
  TLayoutButton* button = AddButton(u"");
  button->SetBounds(8, 8, 60, 40);
  button->SetColor(RGB(255, 255, 255));
  button->Glyph().Assign(*SolidGlyph(16, RGB(255, 0, 0)));
  // Neither hovered nor focused.
  button->NeedPicture();
  EXPECT_PRED2(Near, FacePixel(button->Picture(), 30, 20), RGB(255, 102, 102));  // 60 % over white
  button->SetHovered(true);
  button->NeedPicture();
  EXPECT_PRED2(Near, FacePixel(button->Picture(), 30, 20), RGB(255, 0, 0));
  button->SetHovered(false);
  button->SetEnabled(false);
  button->NeedPicture();
  EXPECT_PRED2(Near, FacePixel(button->Picture(), 30, 20), RGB(201, 201, 201));  // grey at 30 %
  // Frames of their own replace the computed looks.
  button->SetEnabled(true);
  button->Glyph().Assign(*SolidGlyph(16, RGB(0, 0, 255), 3));
  EXPECT_EQ(button->NumGlyphs(), 3);
  button->NeedPicture();
  EXPECT_PRED2(Near, FacePixel(button->Picture(), 30, 20), RGB(0, 0, 255));
}

// The faces of the button as the form's default button and as a plain one.
std::pair<std::vector<uint8_t>, std::vector<uint8_t>> DefaultAndPlainFaces(TPKGlyphButton& aButton) {
  auto bytes = [&] {
    aButton.NeedPicture();
    auto* face = dynamic_cast<TBitmap*>(aButton.Picture().Graphic());
    std::vector<uint8_t> pixels;
    for (int y = 0; face && y < face->Height(); ++y) {
      auto* row = static_cast<const uint8_t*>(face->ScanLine(y));
      pixels.insert(pixels.end(), row, row + 4 * face->Width());
    }
    return pixels;
  };
  aButton.SetDefault(true);
  auto active = bytes();
  aButton.SetDefault(false);
  return {active, bytes()};
}

TEST_F(GlyphButton, TheDefaultButtonIsMarkedByTheThemeOnly) {
  TLayoutButton* button = AddButton(u"OK");
  ShowForm();
  ASSERT_NE(GetFocus(), button->Handle());
  auto [themedDefault, themedPlain] = DefaultAndPlainFaces(*button);
  EXPECT_FALSE(themedDefault.empty());
  EXPECT_NE(themedDefault, themedPlain);
  FinalizePKUxTheme();
  button->ClearAllPictures();
  auto [plainDefault, plainPlain] = DefaultAndPlainFaces(*button);
  EXPECT_FALSE(plainDefault.empty());
  EXPECT_EQ(plainDefault, plainPlain);
}

// Everything that changes the look renders the faces anew.
TEST_F(GlyphButton, EveryChangeOfTheLookClearsTheFaces) {
  TLayoutButton* button = AddButton(u"Look");
  ShowForm();
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"Flat", [&] { button->SetFlat(true); }},
      {"Margin", [&] { button->SetMargin(3); }},
      {"Spacing", [&] { button->SetSpacing(6); }},
      {"Layout", [&] { button->SetLayout(blGlyphLeft); }},
      {"VerticalAlignment", [&] { button->SetVerticalAlignment(vjTop); }},
      {"HorizontalAlignment", [&] { button->SetHorizontalAlignment(hjLeft); }},
      {"StretchGlyph", [&] { button->SetStretchGlyph(true); }},
      {"WordWrap", [&] { button->SetWordWrap(true); }},
      {"TransparentGlyph", [&] { button->SetTransparentGlyph(false); }},
      {"ButtonType", [&] { button->SetButtonType(btToolButton); }},
      {"Caption", [&] { button->SetCaption(u"Other"); }},
      {"Font", [&] { button->Font().SetSize(14); }},
      {"Color", [&] { button->SetColor(RGB(10, 200, 10)); }},
      {"Glyph", [&] { button->Glyph().Assign(*SolidGlyph(16, RGB(0, 128, 0), 2)); }},
      {"NumGlyphs", [&] { button->SetNumGlyphs(1); }},
      {"Size", [&] { button->SetBounds(8, 8, 90, 30); }},
  };
  for (const auto& [name, change] : changes) {
    button->NeedPicture();
    ASSERT_FALSE(FaceIsEmpty(*button)) << name;
    change();
    EXPECT_TRUE(FaceIsEmpty(*button)) << name;
  }
  // The same value again keeps the faces.
  button->NeedPicture();
  button->SetFlat(true);
  button->SetMargin(3);
  EXPECT_FALSE(FaceIsEmpty(*button));
}

TEST_F(GlyphButton, ItsModalResultClosesAModalForm) {
  TLayoutButton* ok = AddButton(u"OK");
  ok->SetModalResult(mrOk);
  TEventRecord clicks;
  ok->SetOnClick(clicks.Event());
  PostMessageW(ok->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  PostMessageW(ok->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(Form().ShowModal(), mrOk);
  EXPECT_EQ(clicks.Senders, (std::vector<TObject*>{ok}));
  EXPECT_FALSE(IsWindowVisible(Form().Handle()));
}

TEST_F(GlyphButton, TheActionGivesItsGroupAndTheGlyphFromItsImages) {
  auto* images = new TImageList(&Form());
  images->Add(*SolidGlyph(16, RGB(255, 0, 0)));
  images->Add(*SolidGlyph(16, RGB(0, 255, 0)));
  auto* actions = new TActionList(&Form());
  actions->SetImages(images);
  auto* action = new TAction(&Form());
  action->SetActionList(actions);
  action->SetCaption(u"Act");
  action->SetImageIndex(0);
  action->SetGroupIndex(3);
  TLayoutButton* button = AddButton(u"");
  button->SetAllowAllUp(true);
  button->SetAction(action);
  EXPECT_EQ(button->Caption(), u"Act");
  EXPECT_EQ(button->GroupIndex(), 3);
  EXPECT_EQ(button->Glyph().Width(), 16);
  auto* link = dynamic_cast<TPKGlyphButtonActionLink*>(button->ActionLink());
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->IsGlyphFromImage(0));
  EXPECT_FALSE(link->IsGlyphFromImage(1));
  EXPECT_FALSE(button->IsGlyphStored());
  action->SetImageIndex(1);
  EXPECT_TRUE(link->IsGlyphFromImage(1));
  action->SetChecked(true);
  EXPECT_TRUE(button->Down());
  action->SetImageIndex(5);  // past the list: no glyph
  EXPECT_EQ(button->Glyph().Graphic() == nullptr || button->Glyph().Graphic()->Empty(), true);
}
}  // namespace

namespace {
// Glyph buttons in each state and a link label on a notebook page, themed and plain, as
// a person sees them (saved when RAVLO_SHOTS names a folder).
class ButtonGallery : public FormFixture {
 protected:
  void Build() {
    auto* notebook = new TPKNotebook(&Form());
    notebook->SetParent(&Form());
    notebook->SetAlign(alClient);
    auto* page = new TPKNotebookPage(&Form());
    page->SetNotebook(notebook);
    notebook->SetActivePage(page);
    const char16_t* captions[] = {u"&Next", u"Plain", u"Disabled", u"Default", u"Focused", u"Down",
                                  u"A caption far too long for the button"};
    for (int i = 0; i < 7; ++i) {
      auto* button = new TPKGlyphButton(&Form());
      button->SetParent(page);
      button->SetBounds(16 + (i % 4) * 110, 16 + (i / 4) * 70, 100, 56);
      button->SetCaption(captions[i]);
      button->SetTabStop(true);
      if (i != 1) button->Glyph().Assign(*SolidGlyph(16, RGB(200, 40, 40)));
      fButtons.push_back(button);
    }
    fButtons[2]->SetEnabled(false);
    fButtons[3]->SetDefault(true);
    fButtons[5]->SetAllowAllUp(true);
    fButtons[5]->SetGroupIndex(1);
    fButtons[5]->SetDown(true);
    fLink = new TPKLinkLabel(&Form());
    fLink->SetParent(page);
    fLink->SetBounds(16, 170, 200, 24);
    fLink->SetCaption(u"www.ravlo.example");
    fLink->SetLinkType(ltHTML);
    ShowForm();
    fButtons[4]->SetFocus();
    fButtons[0]->SetHovered(true);
    Pump();
  }

  void ExpectWhatAPersonSees() {
    for (TPKGlyphButton* button : fButtons) {
      wchar_t text[256] = {};
      GetWindowTextW(button->Handle(), text, 256);
      EXPECT_EQ(FromWide(text), button->Caption());
      EXPECT_TRUE(IsShown(*button));
    }
    EXPECT_EQ(GetFocus(), fButtons[4]->Handle());
    EXPECT_FALSE(IsWindowEnabled(fButtons[2]->Handle()));
    EXPECT_TRUE(fButtons[5]->Down());
    EXPECT_FALSE(fButtons[3]->Active());  // another button has the focus
    EXPECT_TRUE(fButtons[0]->Hovered());
    EXPECT_TRUE(IsShown(*fLink));
  }

  std::vector<TPKGlyphButton*> fButtons;
  TPKLinkLabel* fLink = nullptr;
};

TEST_F(ButtonGallery, Themed) {
  ASSERT_TRUE(UseThemes());
  Build();
  ExpectWhatAPersonSees();
  SaveScreenshot("buttons-themed");
}

TEST_F(ButtonGallery, Plain) {
  FinalizePKUxTheme();
  Build();
  ExpectWhatAPersonSees();
  SaveScreenshot("buttons-plain");
}
}  // namespace
