#include "uPKEdit.h"

#include <gtest/gtest.h>

#include <vector>

#include "ControlPicture.h"
#include "FormFixture.h"
#include "UiTesting.h"
#include "ui/Button.h"

namespace {

// An edit between two buttons, the first the form's default button and the last its
// cancel button, with a button that is no tab stop in between.
class PKEdit : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    before = Place<TButton>(200, 10, 75, 25);
    before->SetDefault(true);
    before->SetOnClick([this](TObject*) { ++defaultClicks; });
    edit = Place<TCustomPKEdit>(10, 10, 150, 21);
    edit->SetText(u"abc");
    skipped = Place<TButton>(200, 40, 75, 25);
    skipped->SetTabStop(false);
    after = Place<TButton>(200, 70, 75, 25);
    after->SetCancel(true);
    after->SetOnClick([this](TObject*) { ++cancelClicks; });
    ShowForm();
    edit->SetFocus();
    Pump();
  }

  HWND Window() { return edit->Handle(); }

 public:
  bool NativeReadOnly() { return (GetWindowLongW(Window(), GWL_STYLE) & ES_READONLY) != 0; }

  TButton *before = nullptr, *skipped = nullptr, *after = nullptr;
  TCustomPKEdit* edit = nullptr;
  int defaultClicks = 0, cancelClicks = 0;
};

// A character as the keyboard's message loop delivers it to the focused window.
void TypeChar(char16_t aChar) {
  PostMessageW(GetFocus(), WM_CHAR, aChar, 1);
  PumpMessages();
}

TEST_F(PKEdit, DisplayFieldTakesNoTyping) {
  struct Case {
    bool editing;
    String expected;
  };
  for (const Case& test : {Case{true, u"bcz"}, Case{false, u"abc"}}) {
    SCOPED_TRACE(test.editing);
    edit->SetText(u"abc");
    edit->SetEditing(test.editing);
    edit->SetSelStart(0);
    PressKey(VK_DELETE);
    edit->SetSelStart(3);
    TypeChar(u'z');
    TypeChar(u'y');
    PressKey(VK_BACK);
    EXPECT_EQ(WindowText(Window()), test.expected);
  }
  std::vector<char16_t> seen;
  edit->SetOnKeyPress([&](TObject*, char16_t& aKey) { seen.push_back(aKey); });
  TypeChar(3);  // Ctrl+C goes on
  EXPECT_EQ(seen, std::vector<char16_t>{3});
}

TEST_F(PKEdit, DisplayFieldPaintsItsTextHighlightedWhileFocused) {
  RECT formatting{};
  SendMessageW(Window(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&formatting));
  EXPECT_GE(formatting.left, 0);  // editing: the native edit shows the text
  edit->SetEditing(false);
  SendMessageW(Window(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&formatting));
  EXPECT_LT(formatting.right, 0);  // not editing: the native text lies out of sight

  TRect client = edit->ClientRect();
  const int x = client.Right - 5, y = client.Bottom / 2;  // right of the text, inside its rectangle
  EXPECT_EQ(TControlPicture(*edit).Pixel(x, y), ColorToRGB(clHighlight));
  before->SetFocus();
  Pump();
  EXPECT_EQ(TControlPicture(*edit).Pixel(x, y), ColorToRGB(clWindow));
}

TEST_F(PKEdit, PasswordEditIsSingleLineAndShowsOneCharacterPerCharacter) {
  EXPECT_NE(GetWindowLongW(Window(), GWL_STYLE) & ES_MULTILINE, 0);
  edit->SetPasswordChar(u'*');
  edit->SetText(u"abc");
  EXPECT_EQ(GetWindowLongW(Window(), GWL_STYLE) & ES_MULTILINE, 0);

  TCustomPKEdit* plain = Place<TCustomPKEdit>(10, 40, 150, 21);
  plain->SetText(u"***");
  before->SetFocus();  // both unfocused
  Pump();
  edit->SetEditing(false);
  plain->SetEditing(false);
  TControlPicture masked(*edit), shown(*plain);
  const TRect client = edit->ClientRect();
  for (int y = 0; y < client.Bottom; ++y)
    for (int x = 0; x < client.Right; ++x) ASSERT_EQ(masked.Pixel(x, y), shown.Pixel(x, y)) << x << "," << y;
}

TEST_F(PKEdit, DirectInputAndReadOnlyEachMakeTheNativeEditReadOnly) {
  struct Case {
    bool readOnly, directInput;
  };
  for (const Case& test : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
    SCOPED_TRACE(testing::Message() << test.readOnly << test.directInput);
    edit->SetText(u"abc");
    edit->SetReadOnly(test.readOnly);
    edit->SetDirectInput(test.directInput);
    const bool locked = test.readOnly || !test.directInput;
    EXPECT_EQ(NativeReadOnly(), locked);
    edit->SetSelStart(3);
    TypeChar(u'z');
    EXPECT_EQ(WindowText(Window()), locked ? u"abc" : u"abcz");
  }
  edit->SetReadOnly(false);
  edit->SetDirectInput(true);
  EXPECT_FALSE(NativeReadOnly());
}

TEST_F(PKEdit, PasteAndCutNeedDirectInputEditingAndNoReadOnly) {
  struct Case {
    bool editing, directInput, readOnly, passed;
  };
  const Case cases[] = {{true, true, false, true},
                        {false, true, false, false},
                        {true, false, false, false},
                        {true, true, true, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.editing << test.directInput << test.readOnly);
    edit->SetEditing(true);
    edit->SetReadOnly(false);
    edit->SetDirectInput(true);
    edit->SetText(u"abc");
    edit->SetSelStart(0);
    edit->SetSelLength(1);
    SendMessageW(Window(), WM_COPY, 0, 0);  // "a" on the clipboard
    edit->SetEditing(test.editing);
    edit->SetDirectInput(test.directInput);
    edit->SetReadOnly(test.readOnly);
    edit->SetSelStart(1);
    edit->SetSelLength(1);
    SendMessageW(Window(), WM_CUT, 0, 0);
    edit->SetSelStart(2);
    SendMessageW(Window(), WM_PASTE, 0, 0);
    EXPECT_EQ(WindowText(Window()), test.passed ? u"acb" : u"abc");
  }
}

TEST_F(PKEdit, SelectAllNeedsDirectInputAndEditing) {
  struct Case {
    bool editing, directInput, selects;
  };
  for (const Case& test : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    SCOPED_TRACE(testing::Message() << test.editing << test.directInput);
    edit->SetEditing(test.editing);
    edit->SetDirectInput(test.directInput);
    edit->SetSelStart(1);
    edit->SelectAll();
    Pump();  // the request is posted
    EXPECT_EQ(edit->SelStart(), test.selects ? 0 : 1);
    EXPECT_EQ(edit->SelLength(), test.selects ? 3 : 0);
  }
  edit->SetEditing(true);
  edit->SetDirectInput(true);
  edit->SetSelStart(1);
  edit->SetSelLength(2);
  PressKey(VK_F2);  // the selection shrinks to its start
  EXPECT_EQ(edit->SelStart(), 1);
  EXPECT_EQ(edit->SelLength(), 0);
}

TEST_F(PKEdit, TabMovesBetweenTheFormsTabStops) {
  struct Case {
    bool shift, ctrl;
    TButton* PKEdit::*expected;
  };
  const Case cases[] = {{false, false, &PKEdit::after},
                        {true, false, &PKEdit::before},
                        {true, true, &PKEdit::after},  // backwards only with Shift alone
                        {false, true, &PKEdit::after}};
  std::vector<uint16_t> keysSeen;
  edit->SetOnKeyDown([&](TObject*, uint16_t& aKey, TShiftState) { keysSeen.push_back(aKey); });
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.shift << test.ctrl);
    edit->SetFocus();
    Pump();
    PressKey(VK_TAB, test.shift, test.ctrl);
    EXPECT_EQ(GetFocus(), (this->*test.expected)->Handle());
  }
  EXPECT_TRUE(keysSeen.empty());  // Tab never reaches OnKeyDown

  std::vector<bool> tabs;
  edit->SetOnTab([&](TObject* aSender, TShiftState aShift) {
    EXPECT_EQ(aSender, edit);
    tabs.push_back(aShift.Contains(ssShift));
  });
  edit->SetFocus();
  Pump();
  PressKey(VK_TAB, true);
  EXPECT_EQ(tabs, std::vector<bool>{true});
  EXPECT_EQ(GetFocus(), Window());  // the handler decides; the focus stays
}

TEST_F(PKEdit, ReturnAndEscapeReachTheFormsDefaultAndCancelButtons) {
  edit->SetSelStart(3);
  PressKey(VK_RETURN);
  EXPECT_EQ(defaultClicks, 1);
  EXPECT_EQ(WindowText(Window()), u"abc");  // no line break in the box
  PressKey(VK_ESCAPE);
  EXPECT_EQ(cancelClicks, 1);
  EXPECT_EQ(defaultClicks, 1);
}

TEST_F(PKEdit, AlignmentRecreatesTheWindowWithItsStyle) {
  edit->SetAlignment(taRightJustify);
  EXPECT_EQ(GetWindowLongW(Window(), GWL_STYLE) & (ES_RIGHT | ES_CENTER), static_cast<LONG>(ES_RIGHT));
  EXPECT_EQ(WindowText(Window()), u"abc");
  edit->SetAlignment(taCenter);
  EXPECT_EQ(GetWindowLongW(Window(), GWL_STYLE) & (ES_RIGHT | ES_CENTER), static_cast<LONG>(ES_CENTER));
}

}  // namespace
