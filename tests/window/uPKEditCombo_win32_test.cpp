/*
 * Checks what surrounds the combo's text: where its popup opens, which window styles it has, how
 * its button behaves, and which keys the form gets to see. The fixture adds a default and a cancel
 * button to the form and counts the clicks on them and on the combo's own button. A key that slips
 * past the box shows up in those counters. Most tests open the list with Alt+Down and close it
 * again with Escape.
 */
#include "uPKEditCombo.h"

#include <gtest/gtest.h>

#include "ComboTesting.h"
#include "ui/ImageList.h"
#include "ui/Screen.h"

namespace {

class PKEditCombo : public TComboTest {
 protected:
  void SetUp() override {
    TComboTest::SetUp();
    okButton = Place<TButton>(200, 40, 75, 25);
    okButton->SetDefault(true);
    okButton->SetOnClick([this](TObject*) { ++okClicks; });
    cancelButton = Place<TButton>(200, 70, 75, 25);
    cancelButton->SetCancel(true);
    cancelButton->SetOnClick([this](TObject*) { ++cancelClicks; });
    combo->SetOnButtonClick([this](TObject*) { ++buttonClicks; });
    combo->SetItemIndex(0);
    // The focus is set last, since the keys that the tests press are meant for the combo.
    combo->SetFocus();
    Pump();
  }
  TButton *okButton = nullptr, *cancelButton = nullptr;
  int okClicks = 0, cancelClicks = 0, buttonClicks = 0;
};

// Below the box, or above it when the monitor ends first; aligned to the box's right edge
// unless that starts left of 0; kept inside the monitor's bounds.
TEST_F(PKEditCombo, PopupOpensBelowOrAboveInsideTheMonitor) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(MonitorFromWindow(Form().Handle(), MONITOR_DEFAULTTONEAREST), &info);
  const RECT monitor = info.rcMonitor;
  enum TExpectedLeft { kBoxLeft, kBoxRight, kMonitorRight };
  struct Case {
    int formLeft, formTop, listWidth;
    TPopupAlign align;
    bool above;
    TExpectedLeft left;
  };
  const int bottom = monitor.bottom;
  // The last list is 40 narrower than the monitor and fits neither edge of the box. On a monitor
  // from 0 to 1920 it is 1880 wide, so it is pushed left until it starts at 40. The second row
  // puts the form 60 above the monitor's lower edge, which leaves no room below the box.
  const Case cases[] = {
      {40, 40, 0, epaRight, false, kBoxLeft},
      {40, bottom - 60, 0, epaRight, true, kBoxLeft},
      {300, 40, 300, epaRight, false, kBoxRight},  // wider: ends at the box's right edge
      {0, 40, 300, epaRight, false, kBoxLeft},     // ... unless it would start left of 0
      {monitor.right - 200, 40, 300, epaLeft, false, kBoxRight},  // no room to the right
      {40, 40, 300, epaLeft, false, kBoxLeft},
      {100, 40, monitor.right - monitor.left - 40, epaRight, false, kMonitorRight},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.formLeft << "," << test.formTop << " " << test.listWidth);
    Form().SetBounds(test.formLeft, test.formTop, 360, 240);
    combo->SetDropListWidth(test.listWidth);
    combo->SetPopupAlign(test.align);
    PressAltDown();
    ASSERT_TRUE(Dropped());
    const RECT box = WindowRect(combo->Handle()), popup = WindowRect(List().Handle());
    // A list width of 0 stands for the width of the box.
    EXPECT_EQ(popup.right - popup.left, test.listWidth != 0 ? test.listWidth : box.right - box.left);
    if (test.above)
      EXPECT_EQ(popup.bottom, box.top);
    else
      EXPECT_EQ(popup.top, box.bottom);
    const int expectedLeft = test.left == kBoxLeft    ? box.left
                             : test.left == kBoxRight ? box.right - (popup.right - popup.left)
                                                      : monitor.right - (popup.right - popup.left);
    EXPECT_EQ(popup.left, expectedLeft);
    EXPECT_GE(popup.left, monitor.left);
    EXPECT_LE(popup.right, monitor.right);
    // Needed before the next row: Alt+Down on an open list would close it.
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(Dropped());
  }
}

TEST_F(PKEditCombo, PopupIsAToolWindowThatTakesNeitherActivationNorFocus) {
  PressAltDown();
  ASSERT_TRUE(Dropped());
  const HWND popup = List().Handle();
  // The mask includes WS_CHILD and WS_DLGFRAME to show that they are absent: the popup is a
  // top-level window with a thin border and no title bar.
  EXPECT_EQ(GetWindowLongW(popup, GWL_STYLE) & (WS_POPUP | WS_CHILD | WS_DLGFRAME | WS_BORDER),
            static_cast<LONG>(WS_POPUP | WS_BORDER));
  EXPECT_NE(GetWindowLongW(popup, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
  // Asks as Windows does before a click. MA_NOACTIVATE keeps the form active and still lets the
  // click through to the list.
  EXPECT_EQ(SendMessageW(popup, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(Form().Handle()),
                         MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  EXPECT_EQ(GetFocus(), combo->Handle());
  EXPECT_EQ(GetActiveWindow(), Form().Handle());
}

TEST_F(PKEditCombo, ReadOnlyBoxIgnoresItsButtonUnlessAlwaysEnabled) {
  struct Case {
    bool readOnly, alwaysEnable;
    int buttonClicks;
    bool opens;
  };
  // In the last row the button's event fires although the box is read-only, but the list stays
  // closed: being enabled does not make the value editable.
  const Case cases[] = {{false, false, 1, true}, {true, false, 0, false}, {true, true, 1, false}};
  for (const Case& test : cases) {
    // Alt+Down has to obey the same rules as a click, down to the button's event.
    for (const bool byKey : {false, true}) {
      SCOPED_TRACE(testing::Message() << test.readOnly << test.alwaysEnable << byKey);
      combo->SetReadOnly(test.readOnly);
      combo->SetAlwaysEnable(test.alwaysEnable);
      buttonClicks = 0;
      if (byKey)
        PressAltDown();
      else
        ClickControl(*combo->Button());
      EXPECT_EQ(buttonClicks, test.buttonClicks);
      EXPECT_EQ(Dropped(), test.opens);
      if (Dropped()) PressKey(VK_ESCAPE);
    }
  }
}

// Return is the box's own, open or closed; Escape closes an open list and only a closed
// box passes it on to the form's cancel button.
TEST_F(PKEditCombo, ReturnStaysInTheBoxAndEscapeReachesTheCancelButtonWhenClosed) {
  // On a closed box Return has nothing to take, and still the default button must not be clicked.
  PressKey(VK_RETURN);
  PressAltDown();
  PressKey(VK_RETURN);
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(okClicks, 0);
  PressAltDown();
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(cancelClicks, 0);
  // The list is closed by now, so this second Escape is the one that reaches the cancel button.
  PressKey(VK_ESCAPE);
  EXPECT_EQ(cancelClicks, 1);
}

TEST_F(PKEditCombo, DropDownButtonIsAsWideAsAScrollBarAtTheRightEdge) {
  TWinControl& container = *combo->Button()->Parent();
  const int width = combo->GetSystemMetrics(SM_CXVSCROLL);
  EXPECT_EQ(combo->Button()->Width(), width);
  EXPECT_EQ(combo->Button()->ButtonType(), btDropDown);
  struct Case {
    TBorderStyle border;
    bool ctl3D;
    TRect themed, plain;
  };
  const int w = combo->Width(), h = combo->Height();
  // The rectangles are left, top, width and height of the button's container. For a box of 100 by
  // 21 and a scroll bar 17 wide, the first row gives left 80, top -1 and height 19 with themes,
  // and left 79, top 0 and height 17 without.
  const Case cases[] = {
      {bsSingle, true, Bounds(w - width - 3, -1, width, h - 2), Bounds(w - width - 4, 0, width, h - 4)},
      {bsSingle, false, Bounds(w - width - 1, 1, width, h - 2), Bounds(w - width - 1, 1, width, h - 2)},
      {bsNone, true, Bounds(w - width, 0, width, h), Bounds(w - width, 0, width, h)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.border << test.ctl3D);
    combo->SetBorderStyle(test.border);
    combo->SetCtl3D(test.ctl3D);
    EXPECT_EQ(container.BoundsRect(), UseThemes() ? test.themed : test.plain);
    EXPECT_TRUE(container.Visible());
    EXPECT_EQ(combo->Button()->Left(), 0);
    EXPECT_EQ(combo->Button()->Height(), container.Height());
  }
}

// An image of the button's list lies centred on the button until the list is freed.
TEST_F(PKEditCombo, ButtonShowsItsImageUntilTheImageListGoes) {
  auto* images = new TImageList(&Form());
  images->SetSize(8, 8);
  TBitmap red(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) static_cast<uint32_t*>(red.ScanLine(y))[x] = 0xFFFF0000;  // opaque red
  // Makes the alpha byte count; the pixels above carry 0xFF there, so the image is drawn opaque.
  red.SetAlphaFormat(afDefined);
  images->Add(red);
  TEditButton& button = *combo->Button();
  button.SetImages(images);
  button.SetImageIndex(0);
  TWinControl& container = *button.Parent();
  // The centre of the button in its container's coordinates; an image of 8 by 8 centred there has
  // to cover it.
  const int x = button.Left() + button.Width() / 2, y = button.Top() + button.Height() / 2;
  EXPECT_EQ(TControlPicture(container).Pixel(x, y), clRed);
  button.SetImageIndex(1);  // past the list: no image
  EXPECT_NE(TControlPicture(container).Pixel(x, y), clRed);
  // Back to a valid index and red again, so that the loss of the image below can come only from
  // the freed list.
  button.SetImageIndex(0);
  delete images;
  // The button has to drop its pointer when the list is destroyed, or the next painting would use
  // freed memory.
  EXPECT_EQ(button.Images(), nullptr);
  EXPECT_NE(TControlPicture(container).Pixel(x, y), clRed);
}

}  // namespace
