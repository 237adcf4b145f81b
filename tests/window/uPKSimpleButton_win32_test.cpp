#include "uPKSimpleButton.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ControlPicture.h"
#include "FormFixture.h"
#include "uKvColorFader.h"
#include "uPKFadedPalette.h"

namespace {

constexpr TColor kBackground = clFuchsia;  // the glyphs' bottom row: transparent
const TColor kBands[] = {0x0000C0, 0x00A000, 0xB00000, 0x00C0C0};

// A glyph of aFrames frames of aFrameWidth x 16, each frame filled with its band's colour
// above a bottom row of the transparent colour.
std::unique_ptr<TBitmap> BandedGlyph(int aFrames, int aFrameWidth) {
  auto glyph = std::make_unique<TBitmap>(aFrames * aFrameWidth, 16);
  TCanvas& canvas = glyph->Canvas();
  canvas.Brush().SetColor(kBackground);
  canvas.FillRect(Rect(0, 0, glyph->Width(), 16));
  for (int frame = 0; frame < aFrames; ++frame) {
    canvas.Brush().SetColor(kBands[frame]);
    canvas.FillRect(Rect(frame * aFrameWidth, 0, (frame + 1) * aFrameWidth, 15));
  }
  return glyph;
}

class SimpleButton : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    button = new TPKSimpleButton(&Form());
    button->SetParent(&Form());
    button->SetBounds(10, 10, 40, 30);
    button->SetOnClick([this](TObject*) { ++clicks; });
    ShowForm();
  }

  // The button's centre as its parent paints it.
  TColor Centre() { return TControlPicture(Form()).Pixel(button->Left() + 20, button->Top() + 15); }
  void Send(UINT aMsg, WPARAM aKeys, int aX, int aY) {
    SendMessageW(Form().Handle(), aMsg, aKeys, MAKELPARAM(button->Left() + aX, button->Top() + aY));
    Pump();
  }

  TPKSimpleButton* button = nullptr;
  int clicks = 0;
};

// The glyph's width over its height gives the frames (1 to 4); normal, hovered and
// disabled looks come from frames 2, 0 and 1 where there are enough of them.
TEST_F(SimpleButton, FramesOfTheGlyphGiveTheLooks) {
  struct Case {
    int frames, frameWidth, expectedFrames;
    TColor normal, hovered, disabled;
  };
  const Case cases[] = {
      {4, 16, 4, kBands[2], kBands[0], kBands[1]},  // 64 x 16
      {4, 24, 4, kBands[2], kBands[0], kBands[1]},  // 96 x 16: still four frames, 24 wide
      {3, 16, 3, kBands[2], kBands[0], kBands[1]},
      {2, 16, 2, 0, kBands[0], kBands[1]},  // no frame 2: a faded normal look
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.frames * test.frameWidth);
    button->SetGlyph(*BandedGlyph(test.frames, test.frameWidth));
    EXPECT_EQ(button->NumGlyphs(), test.expectedFrames);
    if (test.normal != 0) {
      EXPECT_EQ(Centre(), test.normal);
    }
    button->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(Centre(), test.hovered);
    button->Perform(CM_MOUSELEAVE, 0, 0);
    button->SetEnabled(false);
    EXPECT_EQ(Centre(), test.disabled);
    button->SetEnabled(true);
  }
  TBitmap narrow(8, 16);  // narrower than high: one frame
  button->SetGlyph(narrow);
  EXPECT_EQ(button->NumGlyphs(), 1);
  button->SetNumGlyphs(0);
  EXPECT_EQ(button->NumGlyphs(), 1);
}

// One frame: the normal look falls onto the faded palette of the face colour, the
// disabled one is the shape embossed in the highlight and shadow colours.
TEST_F(SimpleButton, OneFrameGlyphIsFadedAndEmbossed) {
  TBitmap glyph(16, 16);
  glyph.Canvas().Brush().SetColor(kBackground);
  glyph.Canvas().FillRect(Rect(0, 0, 16, 16));
  glyph.Canvas().Brush().SetColor(clRed);
  glyph.Canvas().FillRect(Rect(4, 4, 12, 12));
  button->SetGlyph(glyph);
  ASSERT_EQ(button->NumGlyphs(), 1);

  const TColor face = ColorToRGB(clBtnFace);
  const TFadedPalette palette = MakeFadedPalette(GetRValue(face), GetGValue(face), GetBValue(face));
  const TColor faded = Centre();
  EXPECT_NE(faded, clRed);
  EXPECT_TRUE(std::any_of(palette.begin(), palette.end(), [&](const TFadedPaletteEntry& aEntry) {
    return RGB(aEntry.Red, aEntry.Green, aEntry.Blue) == static_cast<COLORREF>(faded);
  }));

  button->SetEnabled(false);
  TControlPicture picture(Form());
  // The glyph lies centred: its square spans 16..23 across and 11..18 down.
  const int left = button->Left() + 12, top = button->Top() + 7;
  EXPECT_EQ(picture.Pixel(left + 4, top + 4), ColorToRGB(clBtnShadow));
  EXPECT_EQ(picture.Pixel(left + 11, top + 11), ColorToRGB(clBtnShadow));
  EXPECT_EQ(picture.Pixel(left + 12, top + 12), ColorToRGB(clBtnHighlight));  // one right and down
  EXPECT_EQ(picture.Pixel(left + 12, top + 4), ColorToRGB(clBtnFace));       // the shadow covers the rest
}

TEST_F(SimpleButton, ClicksOnlyWhenReleasedOverIt) {
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 5, 5);
  Send(WM_MOUSEMOVE, MK_LBUTTON, 100, 100);
  Send(WM_LBUTTONUP, 0, 100, 100);
  EXPECT_EQ(clicks, 0);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 5, 5);
  Send(WM_MOUSEMOVE, MK_LBUTTON, 100, 100);
  Send(WM_MOUSEMOVE, MK_LBUTTON, 6, 6);
  Send(WM_LBUTTONUP, 0, 6, 6);
  EXPECT_EQ(clicks, 1);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 39, 29);  // the last pixel still counts
  Send(WM_LBUTTONUP, 0, 39, 29);
  EXPECT_EQ(clicks, 2);
}

// Without the theme library the button paints its frame and face itself.
class WithoutThemeLibrarySimpleButton : public SimpleButton {};

TEST_F(WithoutThemeLibrarySimpleButton, FaceBrightensWhenHoveredAndDarkensWhenPressed) {
  ASSERT_FALSE(UseThemes());
  button->SetButtonType(btToolbar);
  button->SetColor(clSilver);
  for (const bool flat : {false, true}) {
    SCOPED_TRACE(flat);
    button->SetFlat(flat);
    EXPECT_EQ(Centre(), clSilver);
    button->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(Centre(), TKvColorFader::MulColor(clSilver, 1.05, 1.05, 1.05));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 20, 15);
    EXPECT_EQ(Centre(), TKvColorFader::MulColor(clSilver, 0.95, 0.95, 0.95));
    Send(WM_LBUTTONUP, 0, 20, 15);
    button->Perform(CM_MOUSELEAVE, 0, 0);
  }
}

TEST_F(WithoutThemeLibrarySimpleButton, FlatButtonShowsNoEdgeUntilHovered) {
  button->SetButtonType(btToolbar);
  button->SetColor(clSilver);
  button->SetFlat(true);
  const TPoint corner{button->Left(), button->Top()};
  EXPECT_EQ(TControlPicture(Form()).Pixel(corner.X, corner.Y), clSilver);
  button->Perform(CM_MOUSEENTER, 0, 0);
  EXPECT_EQ(TControlPicture(Form()).Pixel(corner.X, corner.Y), ColorToRGB(clBtnHighlight));  // raised
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 20, 15);
  EXPECT_EQ(TControlPicture(Form()).Pixel(corner.X, corner.Y), ColorToRGB(clBtnShadow));  // sunken
  Send(WM_LBUTTONUP, 0, 20, 15);
  button->SetFlat(false);
  button->Perform(CM_MOUSELEAVE, 0, 0);
  EXPECT_NE(TControlPicture(Form()).Pixel(corner.X, corner.Y), clSilver);  // a push-button frame
}

// The drop-down arrow, 7 pixels wide, lies centred: its top row spans 16..22 at 13.
TEST_F(WithoutThemeLibrarySimpleButton, ArrowIsBlackAndEmbossedGreyWhenDisabled) {
  button->SetButtonType(btDropDown);
  const int left = button->Left() + 16, top = button->Top() + 11;
  {
    TControlPicture picture(Form());
    EXPECT_EQ(picture.Pixel(left + 3, top + 2), clBlack);
    EXPECT_EQ(picture.Pixel(left, top + 2), clBlack);
    EXPECT_EQ(picture.Pixel(left + 3, top + 5), clBlack);  // the tip
    EXPECT_NE(picture.Pixel(left, top + 3), clBlack);
    EXPECT_NE(picture.Pixel(left + 3, top + 6), clBlack);
  }
  button->SetEnabled(false);
  TControlPicture picture(Form());
  EXPECT_EQ(picture.Pixel(left + 3, top + 2), ColorToRGB(clBtnShadow));
  EXPECT_EQ(picture.Pixel(left + 3, top + 5), ColorToRGB(clBtnShadow));
  EXPECT_EQ(picture.Pixel(left + 4, top + 6), ColorToRGB(clBtnHighlight));  // below the tip
}

}  // namespace
