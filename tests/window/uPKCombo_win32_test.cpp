/*
 * Drives a pick-list combo through real window messages and checks its selection, its window text,
 * the number of change events and the state of its drop-down list. The first part works on the
 * fixture's combo, whose six items run from Apple to Cherry. While the list is open, keys and
 * pointer move only a highlight, and the selection changes when a row is taken. The second part
 * builds a form with three combos, themed or plain, checks a few pixels and saves pictures of it.
 */
#include "uPKCombo.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ComboTesting.h"
#include "uPKSimpleButton.h"

namespace {

class PKCombo : public TComboTest {};

TEST_F(PKCombo, ArrowKeysStepThroughTheItems) {
  struct Case {
    int start;
    WORD key;
    bool shift;
    int expected;
  };
  // Both ends hold without wrapping: Down on 5 stays at 5 and Up on 0 stays at 0. With nothing
  // selected (-1) Down enters at 0, while Up does nothing.
  const Case cases[] = {{-1, VK_DOWN, false, 0}, {0, VK_DOWN, false, 1}, {5, VK_DOWN, false, 5},
                        {0, VK_UP, false, 0},    {3, VK_UP, false, 2},   {-1, VK_UP, false, -1},
                        {2, VK_DOWN, true, 2}};  // a modifier: no step
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.start << " " << test.key << " " << test.shift);
    combo->SetItemIndex(test.start);
    // Must come after SetItemIndex, which fires a change of its own when the index differs.
    changes = 0;
    PressKey(test.key, test.shift);
    EXPECT_EQ(combo->ItemIndex(), test.expected);
    EXPECT_EQ(WindowText(combo->Handle()), test.expected < 0 ? u"" : combo->Items().Strings(test.expected));
    EXPECT_EQ(changes, test.expected == test.start ? 0 : 1);
    EXPECT_FALSE(Dropped());
  }
}

// Each typed character extends the search while an item still begins with the whole
// prefix; a pause of a second (the combo's timer) starts a new one.
TEST_F(PKCombo, TypedPrefixesFindItems) {
  struct Step {
    char16_t typed;  // 0: the pause ends
    int expected;
  };
  // Typing b, l gives "b" at 2, then "bl" at 4; x matches nothing and leaves 4 selected. After the
  // pause b finds 2 again, which an extended "bl..." could not. Likewise a, p, r goes 0, 0, 1,
  // because "apr" no longer fits Apple.
  const Step steps[] = {{u'b', 2}, {u'l', 4}, {u'x', 4}, {u'U', 4}, {0, 4},   {u'b', 2}, {u'i', 3},
                        {0, 3},    {u'a', 0}, {u'p', 0}, {u'r', 1}, {u'z', 1}, {0, 1},   {u'c', 5}};
  int index = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(index++);
    // The timer message is sent by hand, so the test does not have to wait out the second.
    if (step.typed == 0)
      SendMessageW(combo->Handle(), WM_TIMER, 1, 0);
    else
      TypeChar(step.typed);
    EXPECT_EQ(combo->ItemIndex(), step.expected);
  }
  EXPECT_EQ(WindowText(combo->Handle()), u"Cherry");
}

TEST_F(PKCombo, SortedItemsIgnoreCaseAndDuplicatesAndOwnTheirObjects) {
  // Writes its name into the set when destroyed, which makes the moment of freeing visible. The
  // set must outlive the objects, and the Clear below frees the last of them in time.
  class TTracked : public TObject {
   public:
    TTracked(std::set<String>& aFreed, String aName) : fFreed(aFreed), fName(std::move(aName)) {}
    ~TTracked() override { fFreed.insert(fName); }

   private:
    std::set<String>& fFreed;
    String fName;
  };
  std::set<String> freed;
  TStringList& items = combo->Items();
  items.Clear();
  items.SetSorted(true);
  // PEAR and apple equal earlier entries apart from case, so they are not added. Their objects are
  // freed at once, since the list takes ownership even of what it turns down.
  for (const char16_t* text : {u"pear", u"Apple", u"PEAR", u"apple", u"Fig"})
    items.AddObject(text, new TTracked(freed, text));
  // Sorting goes off before the next Add, so that "New..." stays last; sorted, it would land
  // between Fig and pear.
  items.SetSorted(false);
  items.Add(u"New...");
  std::vector<String> texts;
  for (int i = 0; i < items.Count(); ++i) texts.push_back(items.Strings(i));
  EXPECT_EQ(texts, (std::vector<String>{u"Apple", u"Fig", u"pear", u"New..."}));
  EXPECT_EQ(freed, (std::set<String>{u"PEAR", u"apple"}));
  combo->SetItemIndex(2);
  EXPECT_EQ(WindowText(combo->Handle()), u"pear");
  // Clearing frees the objects of the three remaining fruits and also drops the selection, which
  // was on pear.
  items.Clear();
  EXPECT_EQ(freed, (std::set<String>{u"PEAR", u"apple", u"pear", u"Apple", u"Fig"}));
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(WindowText(combo->Handle()), u"");
}

// OnChange follows every change of the selection, by code too, once each.
TEST_F(PKCombo, ItemIndexAndTextFireOneChangeEach) {
  struct Case {
    const char* what;
    std::function<void(TPKCombo&)> change;
    int index;
    String text;
    int changes;
  };
  // The rows run in order on one combo, each starting from the state the row before left: "index 2
  // again" expects no event only because Banana is already selected. A text in another case
  // selects the item but stays as given ("cherry" at 5), and a text of no item empties the box.
  const Case cases[] = {
      {"index 2", [](TPKCombo& c) { c.SetItemIndex(2); }, 2, u"Banana", 1},
      {"index 2 again", [](TPKCombo& c) { c.SetItemIndex(2); }, 2, u"Banana", 0},
      {"index beyond the list", [](TPKCombo& c) { c.SetItemIndex(10); }, -1, u"", 1},
      {"beyond again", [](TPKCombo& c) { c.SetItemIndex(10); }, -1, u"", 0},
      {"text of an item", [](TPKCombo& c) { c.SetText(u"cherry"); }, 5, u"cherry", 1},
      {"text of no item", [](TPKCombo& c) { c.SetText(u"durian"); }, -1, u"", 1},
      {"index 0", [](TPKCombo& c) { c.SetItemIndex(0); }, 0, u"Apple", 1},
      {"items cleared", [](TPKCombo& c) { c.Items().Clear(); }, -1, u"", 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    changes = 0;
    test.change(*combo);
    EXPECT_EQ(combo->ItemIndex(), test.index);
    EXPECT_EQ(WindowText(combo->Handle()), test.text);
    EXPECT_EQ(changes, test.changes);
  }
  // Of two equal texts (also in another case) the index ends on the first.
  for (const char16_t* text : {u"Kiwi", u"kiwi", u"Lime"}) combo->Items().Add(text);
  // The last case cleared the list, so Kiwi is 0 and kiwi is 1. The box takes the text of item 1,
  // but the index is that of the first equal text, 0.
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(WindowText(combo->Handle()), u"kiwi");
}

TEST_F(PKCombo, ChoosingFromTheListChangesOnceAndNotWhileItIsShown) {
  combo->SetItemIndex(1);
  changes = 0;
  PressAltDown();
  ASSERT_TRUE(Dropped());
  EXPECT_EQ(List().SelRow(), 1);  // the current item is highlighted
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  EXPECT_EQ(List().SelRow(), 3);
  // Two Down keys moved the highlight from 1 to 3, yet the selection stays put until Return.
  EXPECT_EQ(combo->ItemIndex(), 1);
  PressKey(VK_RETURN);  // takes the highlighted row
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(combo->ItemIndex(), 3);
  EXPECT_EQ(WindowText(combo->Handle()), u"Bilberry");
  EXPECT_EQ(changes, 1);

  // The list reopens on the current row, so Return takes Bilberry again and the count stays at 1.
  PressAltDown();
  PressKey(VK_RETURN);  // the same text again
  EXPECT_EQ(combo->ItemIndex(), 3);
  EXPECT_EQ(changes, 1);

  PressAltDown();
  // An exception to the rule that a change by code fires an event. Escape afterwards neither fires
  // it late nor restores the earlier index.
  combo->SetItemIndex(5);  // by code while the list is shown: the list follows, no event
  EXPECT_EQ(List().SelRow(), 5);
  EXPECT_EQ(changes, 1);
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(combo->ItemIndex(), 5);
  EXPECT_EQ(changes, 1);
}

TEST_F(PKCombo, ListIsAsHighAsItsRowsUpToTheDropDownCount) {
  struct Case {
    int items, rows;
    bool scrollBar;
  };
  // The rows are the item count kept between 1 and the drop-down count, here 8: no items still
  // give one row, and 20 items give 8 rows with a scroll bar.
  for (const Case& test : {Case{0, 1, false}, Case{3, 3, false}, Case{8, 8, false}, Case{20, 8, true}}) {
    SCOPED_TRACE(test.items);
    combo->Items().Clear();
    for (int i = 0; i < test.items; ++i) combo->Items().Add(u"Item " + AsciiToString(std::to_string(i)));
    TListPopup& list = List();
    EXPECT_EQ(list.GetVisibleRows(), test.rows);
    EXPECT_EQ(list.Height(), test.rows * list.GetItemHeight() + 2);
    EXPECT_EQ(list.Width(), combo->Width());
    EXPECT_EQ((GetWindowLongW(list.Handle(), GWL_STYLE) & WS_VSCROLL) != 0, test.scrollBar);
  }
  // The 20 items of the last case are still there, so the new limit of 5 decides the height. With
  // rows 20 high that makes 5 * 20 + 2 = 102.
  combo->SetDropDownCount(5);
  EXPECT_EQ(List().Height(), 5 * List().GetItemHeight() + 2);
  combo->SetDropListWidth(220);
  combo->SetDropListItemHeight(20);
  EXPECT_EQ(List().Width(), 220);
  EXPECT_EQ(List().Height(), 5 * 20 + 2);
}

TEST_F(PKCombo, EmptyListShowsOneEmptyRowAndReturnKeepsItOpen) {
  combo->Items().Clear();
  PressAltDown();
  ASSERT_TRUE(Dropped());
  // Samples the middle of the single row: it has the plain window colour, so an empty list shows
  // no highlight.
  TControlPicture picture(List());
  EXPECT_EQ(picture.Pixel(5, List().GetItemHeight() / 2), ColorToRGB(clWindow));
  PressKey(VK_RETURN);  // a beep: nothing to take
  EXPECT_TRUE(Dropped());
  EXPECT_EQ(combo->ItemIndex(), -1);
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(Dropped());
}

TEST_F(PKCombo, ListRowsFollowThePointerAndAClickTakesOne) {
  combo->SetItemIndex(0);
  PressAltDown();
  // One pixel into the third row, which has index 2.
  const int y = List().GetItemHeight() * 2 + 1;
  SendMessageW(List().Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(10, y));
  EXPECT_EQ(List().SelRow(), 2);
  EXPECT_EQ(combo->ItemIndex(), 0);
  // Pressed in the list and released outside: it stays open.
  SendMessageW(List().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, y));
  // The negative y lies above the list. Letting go there takes nothing, and the next click has to
  // work as usual.
  SendMessageW(List().Handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, -20));
  Pump();
  EXPECT_TRUE(Dropped());
  ClickRow(4);
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(combo->ItemIndex(), 4);
  // One change from SetItemIndex(0) at the start and one from the click; the moves and the release
  // outside add none.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(GetFocus(), combo->Handle());  // the list never took the focus
}

TEST_F(PKCombo, HeldMouseAboveTheListClimbsARowPerTick) {
  combo->Items().Clear();
  for (int i = 0; i < 20; ++i) combo->Items().Add(u"Item " + AsciiToString(std::to_string(100 + i)));
  combo->SetItemIndex(10);
  PressAltDown();
  TListPopup& list = List();
  ASSERT_EQ(list.SelRow(), 10);
  // Eight rows are shown, so having row 10 at the bottom puts 10 - 7 = 3 at the top.
  EXPECT_EQ(list.TopRow(), 3);  // the highlighted row is the last one shown
  SendMessageW(list.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5));
  const RECT rect = WindowRect(list.Handle());
  // A timer message carries no position, so the real cursor has to be moved for the list to see
  // the pointer outside.
  SetCursorPos(rect.left + 10, rect.top - 15);
  std::vector<int> rows;
  for (int tick = 0; tick < 5; ++tick) {
    SendMessageW(list.Handle(), WM_TIMER, 1, 0);
    rows.push_back(list.SelRow());
  }
  // Each tick highlights the row before the first one shown: from top row 3 that is 2, then 1,
  // then 0. After that there is no row left, and the highlight stays at -1.
  EXPECT_EQ(rows, (std::vector<int>{2, 1, 0, -1, -1}));
  EXPECT_EQ(list.TopRow(), 0);
  // With top row 0 the rows 0 to 7 are shown, so a tick below the list highlights 8.
  SetCursorPos(rect.left + 10, rect.bottom + 15);
  SendMessageW(list.Handle(), WM_TIMER, 1, 0);
  EXPECT_EQ(list.SelRow(), 8);  // below: the row after the last one shown
  SendMessageW(list.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, rect.bottom - rect.top + 15));
  EXPECT_TRUE(Dropped());
}

TEST_F(PKCombo, ListKeysMoveTheHighlightAndScroll) {
  combo->Items().Clear();
  for (int i = 0; i < 20; ++i) combo->Items().Add(u"Item " + AsciiToString(std::to_string(100 + i)));
  combo->SetItemIndex(0);
  PressAltDown();
  TListPopup& list = List();
  struct Step {
    WORD key;
    bool ctrl;
    int selRow, topRow;
  };
  // With 20 items and 8 rows the top row ends at 12. A page moves highlight and top by 8, within
  // limits: 8/8, 16/12, 19/12, and back to 11/4. Ctrl+Down scrolls one row and leaves the
  // highlight at 10. Ctrl with a page key goes to the first or last row shown, 5 or 5 + 7 = 12,
  // and Ctrl with Home or End to the ends of the list.
  const Step steps[] = {{VK_NEXT, false, 8, 8},   {VK_NEXT, false, 16, 12}, {VK_NEXT, false, 19, 12},
                        {VK_PRIOR, false, 11, 4}, {VK_UP, false, 10, 4},    {VK_DOWN, true, 10, 5},
                        {VK_PRIOR, true, 5, 5},   {VK_NEXT, true, 12, 5},   {VK_END, true, 19, 12},
                        {VK_HOME, true, 0, 0},    {VK_UP, false, 0, 0},     {VK_UP, true, 0, 0}};
  int index = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(index++);
    PressKey(step.key, false, step.ctrl);
    EXPECT_EQ(list.SelRow(), step.selRow);
    EXPECT_EQ(list.TopRow(), step.topRow);
  }
  // The scroll bar moves the top row alone: one line down gives 1, the bottom gives 12, and a page
  // up gives 12 - 8 = 4.
  SendMessageW(list.Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(list.TopRow(), 1);
  SendMessageW(list.Handle(), WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(list.TopRow(), 12);
  SendMessageW(list.Handle(), WM_VSCROLL, SB_PAGEUP, 0);
  EXPECT_EQ(list.TopRow(), 4);
  SendMessageW(list.Handle(), WM_VSCROLL, SB_ENDSCROLL, 0);
  EXPECT_EQ(list.SelRow(), 0);  // scrolling leaves the highlight
  EXPECT_TRUE(Dropped());
}

// While the list is shown a typed letter selects the next item that begins with it.
TEST_F(PKCombo, LettersSearchTheShownList) {
  // The empty item shifts the later ones by one, so Banana is now 3 and Cherry 6. No letter may
  // stop on it.
  combo->Items().Insert(2, u"");
  combo->SetItemIndex(0);
  PressAltDown();
  struct Step {
    char16_t typed;
    int selRow;
  };
  // Letters do not add up to a prefix here; each one searches on from the highlight and wraps.
  // From 0, a goes to 1 and A back to 0; b walks 3, 4, 5 and returns to 3, and z finds nothing and
  // stays.
  const Step steps[] = {{u'a', 1}, {u'A', 0}, {u'b', 3}, {u'B', 4}, {u'b', 5}, {u'b', 3}, {u'z', 3}, {u'c', 6}};
  for (const Step& step : steps) {
    TypeChar(step.typed);
    EXPECT_EQ(List().SelRow(), step.selRow) << char(step.typed);
  }
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_TRUE(Dropped());
}

TEST_F(PKCombo, ListClosesOnFocusLossCancelModeAndEscapeButNotOnReleaseOutside) {
  TPKSimpleButton* outside = Place<TPKSimpleButton>(200, 100, 25, 25);  // takes no focus
  combo->SetItemIndex(1);
  struct Case {
    const char* what;
    std::function<void()> action;
  };
  const Case cases[] = {
      {"focus elsewhere", [&] {
         other->SetFocus();
         Pump();
         EXPECT_EQ(GetFocus(), other->Handle());  // the closing list does not take it back
       }},
      {"a press elsewhere on the form", [&] { ClickControl(*outside); }},
      {"Escape", [] { PressKey(VK_ESCAPE); }},
      {"the button", [&] { ClickControl(*combo->Button()); }},
      {"Alt+Down", [] { PressAltDown(); }},
      {"a press on the box", [&] { ClickControl(*combo); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // The first case leaves the focus on another control, and the keys below need it back on the
    // combo.
    combo->SetFocus();
    Pump();
    PressAltDown();
    ASSERT_TRUE(Dropped());
    // Moves the highlight off the selected row. Otherwise a close that wrongly took the
    // highlighted row would still leave index 1 and go unnoticed.
    PressKey(VK_DOWN);
    test.action();
    Pump();
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(combo->ItemIndex(), 1);  // closed without taking the highlighted row
  }
  changes = 0;
  ClickControl(*combo->Button());  // a closed list opens
  EXPECT_TRUE(Dropped());
  ClickControl(*combo);  // a press on the box while open closes it
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(changes, 0);
}

TEST_F(PKCombo, HighlightShowsWhileFocusedAndClosed) {
  combo->SetItemIndex(2);
  const TRect client = combo->ClientRect();
  // A point 6 pixels left of the button, where the background of the box shows its state.
  const int x = client.Right - combo->Button()->Width() - 6, y = client.Bottom / 2;
  EXPECT_EQ(TControlPicture(*combo).Pixel(x, y), ColorToRGB(clHighlight));
  PressAltDown();
  // While the list is open the box gives up its highlight, although it keeps the focus.
  EXPECT_EQ(TControlPicture(*combo).Pixel(x, y), ColorToRGB(clWindow));
  PressKey(VK_ESCAPE);
  EXPECT_EQ(TControlPicture(*combo).Pixel(x, y), ColorToRGB(clHighlight));
  other->SetFocus();
  Pump();
  EXPECT_EQ(TControlPicture(*combo).Pixel(x, y), ColorToRGB(clWindow));
}

}  // namespace

namespace {

// Pick-list combos as a person sees them, closed, focused and open, themed and plain
// (saved when RAVLO_SHOTS names a folder).
class ComboGallery : public FormFixture {
 protected:
  void Build() {
    Form().SetBounds(40, 40, 420, 320);
    const char16_t* current[] = {u"Oak 18 mm", u"Birch 12 mm", u"Beech 19 mm"};
    for (int i = 0; i < 3; ++i) {
      auto* combo = Place<TPKCombo>(16, 16 + i * 32, 180, 21);
      combo->SetEditing(false);
      for (int item = 0; item < 14; ++item)
        combo->Items().Add(AsciiToString(kWoods[item % 7]) + u" " + AsciiToString(std::to_string(10 + item)) + u" mm");
      // The loop makes no "Oak 18 mm" or "Beech 19 mm", and SetText with a text of no item would
      // leave the box empty. The extra item also brings the list to 15.
      combo->Items().Add(current[i]);
      combo->SetText(current[i]);
      fCombos.push_back(combo);
    }
    fCombos[1]->SetEnabled(false);
    auto* button = Place<TButton>(220, 16, 90, 25);
    button->SetCaption(u"Next");
    ShowForm();
    fCombos[2]->SetFocus();
    Pump();
  }

  // Expects a form from Build, with the focus on the third combo. A failed ASSERT leaves only this
  // helper, not the test that called it.
  void ExpectWhatAPersonSees() {
    EXPECT_EQ(WindowText(fCombos[0]->Handle()), u"Oak 18 mm");
    EXPECT_EQ(WindowText(fCombos[1]->Handle()), u"Birch 12 mm");
    EXPECT_EQ(GetFocus(), fCombos[2]->Handle());
    const int x = fCombos[2]->ClientWidth() - fCombos[2]->Button()->Width() - 6, y = fCombos[2]->ClientHeight() / 2;
    EXPECT_EQ(TControlPicture(*fCombos[2]).Pixel(x, y), ColorToRGB(clHighlight));  // focused
    EXPECT_EQ(TControlPicture(*fCombos[0]).Pixel(x, y), ColorToRGB(clWindow));
    SaveScreenshot(Name("closed").c_str());

    // Bit 29 of lParam is the context code that Windows sets while Alt is held. The message is
    // posted, so it passes through the message loop that Pump runs.
    PostMessageW(fCombos[2]->Handle(), WM_SYSKEYDOWN, VK_DOWN, 1 << 29);  // Alt+Down
    Pump();
    PostMessageW(fCombos[2]->Handle(), WM_KEYDOWN, VK_DOWN, 1);
    Pump();
    ASSERT_TRUE(fCombos[2]->PopupVisible());
    // The popup is a child control of the combo, so it is found by type among its controls.
    HWND list = nullptr;
    for (int i = 0; i < fCombos[2]->ControlCount(); ++i)
      if (auto* popup = dynamic_cast<TListPopup*>(fCombos[2]->Controls(i))) list = popup->Handle();
    ASSERT_NE(list, nullptr);
    RECT box{}, shown{};
    GetWindowRect(fCombos[2]->Handle(), &box);
    GetWindowRect(list, &shown);
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(shown.top, box.bottom);
    EXPECT_NE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL, 0);  // 15 items, 8 rows
    SaveScreenshot(Name("open").c_str());
  }

  std::string Name(const char* aState) const { return std::string("combo-") + fLook + "-" + aState; }

  static constexpr const char* kWoods[] = {"Ash", "Beech", "Birch", "Cherry", "Maple", "Oak", "Walnut"};
  std::vector<TPKCombo*> fCombos;
  const char* fLook = "themed";
};

TEST_F(ComboGallery, Themed) {
  ASSERT_TRUE(UseThemes());
  Build();
  ExpectWhatAPersonSees();
}

// On a system without the theme library: nothing is drawn through it.
class WithoutThemeLibraryComboGallery : public ComboGallery {};

TEST_F(WithoutThemeLibraryComboGallery, Plain) {
  ASSERT_FALSE(UseThemes());
  // Set before the pictures are taken, because the look is part of their names:
  // "combo-plain-closed" does not overwrite "combo-themed-closed".
  fLook = "plain";
  Build();
  ExpectWhatAPersonSees();
}

}  // namespace
