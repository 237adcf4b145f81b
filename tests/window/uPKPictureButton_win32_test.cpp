/*
 * Exercises a picture button through simulated mouse and keyboard input and checks its clicks, its
 * group behaviour and the picture it shows in each state. The fixture's buttons report clicks into
 * one shared record and ask one shared handler for their faces. That handler notes the six state
 * flags of each request, so a test can force a repaint and read which state the button believed it
 * was in, or that it asked for nothing because the face was already there. The final test removes
 * the handler and reads pixels from the window to check where a given picture is placed.
 */
#include "uPKPictureButton.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "FormFixture.h"
#include "ui/Bitmap.h"
#include "ui/Button.h"
#include "ui/Edit.h"

namespace {
// down, pressed, hover, focus, active, enabled
using TFlags = std::array<bool, 6>;

class PictureButton : public FormFixture {
 protected:
  // All buttons made here share fClicks, so its senders tell which button clicked and in what
  // order.
  TPKPictureButton* AddButton(int aLeft, const char16_t* aCaption) {
    auto* button = new TPKPictureButton(&Form());
    button->SetParent(&Form());
    button->SetBounds(aLeft, 8, 60, 40);
    button->SetCaption(aCaption);
    button->SetOnClick(fClicks.Event());
    button->SetOnNeedPicture(TOnNeedPicture::Of<&PictureButton::FillPicture>(this));
    return button;
  }

  // Paints each face in a colour of its own and remembers the flags it was asked for.
  void FillPicture(TObject*, TPicture* aPicture, bool aDown, bool aPressed, bool aHovered, bool aFocused, bool aActive,
                   bool aEnabled) {
    fAsked.push_back({aDown, aPressed, aHovered, aFocused, aActive, aEnabled});
    TBitmap face(60, 40);
    // Down, hovered and focused each drive one colour channel, 0 or 200. Pressed, active and
    // enabled leave the colour alone and can be told apart only through fAsked.
    face.Canvas().Brush().SetColor(RGB(aDown * 200, aHovered * 200, aFocused * 200));
    face.Canvas().FillRect(Rect(0, 0, 60, 40));
    aPicture->Assign(face);
  }

  // The flags of the face that painting the button asked for; none when it had it already.
  std::optional<TFlags> Painted(TPKPictureButton& aButton) {
    fAsked.clear();
    aButton.Invalidate();
    // UpdateWindow paints before it returns, so a request made by this paint is in fAsked on the
    // next line.
    UpdateWindow(aButton.Handle());
    if (fAsked.empty()) return std::nullopt;
    return fAsked.back();
  }

  TEventRecord fClicks;
  std::vector<TFlags> fAsked;
};

TEST_F(PictureButton, AGroupKeepsOneButtonDownUnlessAllMayBeUp) {
  ShowForm();
  std::vector<TPKPictureButton*> group;
  for (int i = 0; i < 3; ++i) {
    group.push_back(AddButton(8 + 70 * i, u"Option"));
    // The first button goes down as it joins the group; those joining later stay up.
    group.back()->SetGroupIndex(1);
  }
  auto downs = [&] { return std::vector<bool>{group[0]->Down(), group[1]->Down(), group[2]->Down()}; };
  EXPECT_EQ(downs(), (std::vector<bool>{true, false, false}));  // a group may not be all up
  ClickCentre(*group[1]);
  EXPECT_EQ(downs(), (std::vector<bool>{false, true, false}));
  // Clicking the button that is down leaves it down, but still counts as a click.
  ClickCentre(*group[1]);
  EXPECT_EQ(downs(), (std::vector<bool>{false, true, false}));
  group[2]->SetDown(true);
  EXPECT_EQ(downs(), (std::vector<bool>{false, false, true}));
  // Refused for the same reason as the second click: it would leave the whole group up.
  group[2]->SetDown(false);
  EXPECT_EQ(downs(), (std::vector<bool>{false, false, true}));
  // The keyboard keeps the rule too.
  group[2]->SetFocus();
  Type(VK_SPACE);
  EXPECT_EQ(downs(), (std::vector<bool>{false, false, true}));
  for (TPKPictureButton* button : group) button->SetAllowAllUp(true);
  ClickCentre(*group[2]);
  EXPECT_EQ(downs(), (std::vector<bool>{false, false, false}));
  ClickCentre(*group[0]);
  EXPECT_EQ(downs(), (std::vector<bool>{true, false, false}));
  // AllowUp is set on one button alone and holds it down even though the group may now be all up.
  group[0]->SetAllowUp(false);
  ClickCentre(*group[0]);
  EXPECT_EQ(downs(), (std::vector<bool>{true, false, false}));
  // Four buttons' worth of mouse clicks and Space presses appear here in order, including those
  // that changed nothing; the two SetDown calls add no entry.
  EXPECT_EQ(fClicks.Senders, (std::vector<TObject*>{group[1], group[1], group[2], group[2], group[0], group[0]}));
}

TEST_F(PictureButton, AClickNeedsThePressAndTheReleaseInside) {
  ShowForm();
  TPKPictureButton* button = AddButton(8, u"Push");
  ClickCentre(*button);
  EXPECT_FALSE(button->Down());  // an ungrouped button never stays down
  EXPECT_EQ(fClicks.Senders.size(), 1u);

  Press(*button, 30, 20);
  // The button is 60 wide, so x = 200 is outside it and the release there does not click.
  Move(*button, 200, 20);
  Release(*button, 200, 20);
  Pump();
  EXPECT_EQ(fClicks.Senders.size(), 1u);

  Press(*button, 30, 20);
  Move(*button, 200, 20);
  // Coming back inside before the release makes the press count again.
  Move(*button, 10, 10);
  Release(*button, 10, 10);
  Pump();
  EXPECT_EQ(fClicks.Senders.size(), 2u);

  // A press with Ctrl held (or with another button down) starts nothing.
  Press(*button, 30, 20, MK_LBUTTON | MK_CONTROL);
  Release(*button, 30, 20);
  Press(*button, 30, 20, MK_LBUTTON | MK_RBUTTON);
  Release(*button, 30, 20);
  Pump();
  EXPECT_EQ(fClicks.Senders.size(), 2u);
  // The refused presses must not leave the mouse captured.
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(PictureButton, SpaceReturnAndTheAcceleratorClick) {
  ShowForm();
  TPKPictureButton* button = AddButton(8, u"&Go");
  button->SetTabStop(true);
  button->SetFocus();
  Pump();
  SetKeys(false, false);
  KeyDown(VK_SPACE);
  // Reading the optional directly relies on this paint asking for a face, so the pressed state
  // must not have been filled earlier in the test.
  EXPECT_TRUE((*Painted(*button))[1]);  // pressed while Space is held
  EXPECT_TRUE(fClicks.Senders.empty());
  KeyUp(VK_SPACE);
  EXPECT_EQ(fClicks.Senders.size(), 1u);
  // Another key while Space is held cancels the press.
  KeyDown(VK_SPACE);
  KeyDown('X');
  KeyUp(VK_SPACE);
  EXPECT_EQ(fClicks.Senders.size(), 1u);
  Type(VK_RETURN);
  EXPECT_EQ(fClicks.Senders.size(), 2u);
  // The accelerator of "&Go" matches a lower-case g, and the result 1 marks the key as handled.
  // The x gives 0 and no click, so the count rises from 2 to 3.
  EXPECT_EQ(SendMessageW(button->Handle(), CM_DIALOGCHAR, 'g', 0), 1);
  EXPECT_EQ(SendMessageW(button->Handle(), CM_DIALOGCHAR, 'x', 0), 0);
  EXPECT_EQ(fClicks.Senders.size(), 3u);
}

TEST_F(PictureButton, TheDefaultButtonTakesReturnUnlessAnotherButtonHasTheFocus) {
  TPKPictureButton* ok = AddButton(8, u"OK");
  ok->SetDefault(true);
  TPKPictureButton* other = AddButton(80, u"Other");
  other->SetTabStop(true);
  TPKPictureButton* cancel = AddButton(150, u"Cancel");
  cancel->SetCancel(true);
  auto* edit = new TEdit(&Form());
  edit->SetParent(&Form());
  edit->SetBounds(8, 60, 100, 22);
  // A button of another class, to show that the default button also gives way to one that is not a
  // picture button.
  auto* push = new TButton(&Form());
  push->SetParent(&Form());
  push->SetBounds(120, 60, 75, 25);
  push->SetCaption(u"Push");
  push->SetOnClick(fClicks.Event());
  ShowForm();

  edit->SetFocus();
  Pump();
  // With the focus in an edit field, the default button is the active one and receives Return.
  EXPECT_TRUE(ok->Active());
  Type(VK_RETURN);
  EXPECT_EQ(fClicks.Senders, (std::vector<TObject*>{ok}));
  Type(VK_ESCAPE);
  EXPECT_EQ(fClicks.Senders, (std::vector<TObject*>{ok, cancel}));
  // Return with a shift key held is no dialog key for the buttons.
  Type(VK_RETURN, true);
  EXPECT_EQ(fClicks.Senders.size(), 2u);

  fClicks.Senders.clear();
  other->SetFocus();
  Pump();
  EXPECT_FALSE(ok->Active());
  EXPECT_TRUE(other->Active());
  Type(VK_RETURN);
  EXPECT_EQ(fClicks.Senders, (std::vector<TObject*>{other}));

  fClicks.Senders.clear();
  push->SetFocus();
  Pump();
  EXPECT_FALSE(ok->Active());
  Type(VK_RETURN);
  // Exactly one sender: the focused button takes Return and the default button does not click as
  // well.
  EXPECT_EQ(fClicks.Senders, (std::vector<TObject*>{push}));

  edit->SetFocus();
  Pump();
  EXPECT_TRUE(ok->Active());
  ok->SetDefault(false);
  // Checked without pumping messages, so the active state must drop within SetDefault itself.
  EXPECT_FALSE(ok->Active());
}

TEST_F(PictureButton, EachStateHasItsOwnPictureFilledOnce) {
  TPKPictureButton* button = AddButton(8, u"State");
  ShowForm();
  // down, pressed, hover, focus, active, enabled
  ASSERT_FALSE(fAsked.empty());
  EXPECT_EQ(fAsked.back(), (TFlags{false, false, false, false, false, true}));
  // Compares addresses: Picture() must be the very entry that belongs to the current flags, not a
  // copy that looks the same.
  EXPECT_EQ(&button->Picture(), &button->Pictures(false, false, false, false, false, true));
  Move(*button, 5, 5);
  EXPECT_EQ(Painted(*button), (TFlags{false, false, true, false, false, true}));
  EXPECT_TRUE(button->Hovered());
  button->SetTabStop(true);
  Press(*button, 5, 5);  // takes the focus, and a focused button acts as the default one
  EXPECT_EQ(Painted(*button), (TFlags{true, true, true, true, true, true}));
  Move(*button, 100, 5);
  // Dragged out, the button loses down and hovered but keeps pressed, since the mouse button is
  // still held. The release then clears pressed, and the focus stays.
  EXPECT_EQ(Painted(*button), (TFlags{false, true, false, true, true, true}));
  Release(*button, 100, 5);
  EXPECT_EQ(Painted(*button), (TFlags{false, false, false, true, true, true}));
  EXPECT_TRUE(fClicks.Senders.empty());
  button->SetEnabled(false);
  EXPECT_FALSE(Painted(*button).value()[5]);
  button->SetEnabled(true);

  // A face once filled is kept, until the pictures are cleared.
  Painted(*button);
  EXPECT_EQ(Painted(*button), std::nullopt);
  button->ClearAllPictures();
  EXPECT_NE(Painted(*button), std::nullopt);
  // Pictures given for the states are shown without asking.
  button->ClearAllPictures();
  // 33 x 22 differs from the 60 x 40 faces of FillPicture, so the width shows which picture is in
  // use.
  TBitmap face(33, 22);
  TPicture given;
  given.Assign(face);
  // Six flags give 64 states, one bit each from 32 for down to 1 for enabled. Index 9, for
  // example, is 8 + 1: hovered and enabled.
  for (int index = 0; index < 64; ++index)
    button->SetPictures(index & 32, index & 16, index & 8, index & 4, index & 2, index & 1, given);
  // Changes the state once more; as every entry is filled, the new state needs no request either.
  button->SetHovered(true);
  EXPECT_EQ(Painted(*button), std::nullopt);
  EXPECT_EQ(button->Picture().Width(), 33);
}

TEST_F(PictureButton, APictureIsPlacedAsStretchCentreAndProportionalSay) {
  TPKPictureButton* button = AddButton(8, u"Picture");
  // Without the handler, the one picture given below is the only one the button can show.
  button->SetOnNeedPicture(nullptr);
  button->SetBounds(8, 8, 100, 50);
  button->SetColor(RGB(0, 0, 255));
  TBitmap picture(20, 10);
  picture.Canvas().Brush().SetColor(RGB(255, 0, 0));
  picture.Canvas().FillRect(Rect(0, 0, 20, 10));
  TPicture holder;
  holder.Assign(picture);
  // Filled only for the enabled state with all other flags off, which is the state the button has
  // throughout this test.
  button->SetPictures(false, false, false, false, false, true, holder);
  ShowForm();
  // Repaints first, so that the pixel reflects the property just set, and then reads it from the
  // window itself.
  auto colourAt = [&](int aX, int aY) {
    button->Invalidate();
    UpdateWindow(button->Handle());
    HDC dc = GetDC(button->Handle());
    COLORREF colour = GetPixel(dc, aX, aY);
    ReleaseDC(button->Handle(), dc);
    return colour;
  };
  // Uncentred, the picture covers 0..19 across and 0..9 down.
  EXPECT_EQ(colourAt(5, 5), RGB(255, 0, 0));
  EXPECT_EQ(colourAt(50, 25), RGB(0, 0, 255));  // beside the picture: the button's colour
  button->SetCenter(true);
  // Centred, it starts at (100 - 20) / 2 = 40 and (50 - 10) / 2 = 20, so it covers 40..59 by
  // 20..29: the middle is red and the corner no longer is.
  EXPECT_EQ(colourAt(50, 25), RGB(255, 0, 0));
  EXPECT_NE(colourAt(5, 5), RGB(255, 0, 0));
  button->SetCenter(false);
  button->SetStretch(true);
  button->SetProportional(true);
  // Both directions scale by 5 (100 / 20 and 50 / 10), so the picture reaches every edge and both
  // points near the right side are red.
  EXPECT_EQ(colourAt(95, 5), RGB(255, 0, 0));   // 100 x 50 keeps the proportions of 20 x 10
  EXPECT_EQ(colourAt(95, 45), RGB(255, 0, 0));
}
}  // namespace
