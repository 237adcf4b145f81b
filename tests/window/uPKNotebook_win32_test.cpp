/*
 * Drives a notebook control and its pages on a live form and checks which page is active, which
 * pages are visible, which notifications arrive and where the focus goes. The first fixture builds
 * a notebook with three pages and records its page-change events; the tests then switch, reorder,
 * delete and move pages. A second fixture adds focusable controls to the pages and one outside
 * them, for the cases that involve the keyboard and the focus. The last test puts a plain Win32
 * window on a page and checks which keys the page passes on to it.
 */
#include "uPKNotebook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormFixture.h"
#include "uPKPictureButton.h"

namespace {
class Notebook : public FormFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, because everything below needs Form().
    FormFixture::SetUp();
    fNotebook = new TPKNotebook(&Form());
    fNotebook->SetParent(&Form());
    fNotebook->SetBounds(8, 8, 300, 200);
    for (int i = 0; i < 3; ++i) fPages.push_back(AddPage(*fNotebook));
    // Hooked up only after the pages are added, so the record holds nothing from building the
    // notebook.
    fNotebook->SetOnPageChanged(fChanged.Event());
  }

  TPKNotebookPage* AddPage(TPKNotebook& aNotebook) {
    // The form owns the page, and SetNotebook appends it to the notebook's list. That is why
    // fPages[i] starts out as page i.
    auto* page = new TPKNotebookPage(&Form());
    page->SetNotebook(&aNotebook);
    return page;
  }

  // Every page's visibility on the screen, in page order.
  std::vector<bool> Shown() {
    std::vector<bool> shown;
    // Asks the notebook for its pages instead of walking fPages, which keeps stale pointers and
    // the old order once a test deletes or moves a page.
    for (int i = 0; i < fNotebook->PageCount(); ++i) shown.push_back(IsShown(*fNotebook->GetPage(i)));
    return shown;
  }

  TPKNotebook* fNotebook = nullptr;
  std::vector<TPKNotebookPage*> fPages;
  TEventRecord fChanged;
};

TEST_F(Notebook, ShowsExactlyTheActivePageAndTellsEachChange) {
  ShowForm();
  // Adding pages activates none of them: the index stays -1 until a page is chosen.
  EXPECT_EQ(fNotebook->ActivePageIndex(), -1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  fNotebook->SetActivePageIndex(0);
  Pump();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  fNotebook->SetActivePage(fPages[2]);
  Pump();
  EXPECT_EQ(fNotebook->ActivePageIndex(), 2);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  // The page fills the notebook.
  RECT page;
  GetWindowRect(fPages[2]->Handle(), &page);
  RECT notebook;
  GetClientRect(fNotebook->Handle(), &notebook);
  // GetWindowRect gives screen coordinates, so the size is a difference; a client rectangle starts
  // at 0,0, so its right and bottom already are the size.
  EXPECT_EQ(page.right - page.left, notebook.right);
  EXPECT_EQ(page.bottom - page.top, notebook.bottom);
  // Two switches give two events, and the sender is the notebook, not the page.
  EXPECT_EQ(fChanged.Senders, (std::vector<TObject*>{fNotebook, fNotebook}));
}

TEST_F(Notebook, RequestsThatChangeNothingAreIgnoredSilently) {
  fNotebook->SetActivePageIndex(1);
  // The switch to page 1 was a real change, so its event is dropped before the requests that must
  // stay silent.
  fChanged.Senders.clear();
  auto* other = new TPKNotebook(&Form());
  other->SetParent(&Form());
  TPKNotebookPage* foreign = AddPage(*other);
  // No page, a page of another notebook, and the page that is already active.
  TPKNotebookPage* requests[] = {nullptr, foreign, fPages[1]};
  for (TPKNotebookPage* request : requests) {
    fNotebook->SetActivePage(request);
    EXPECT_EQ(fNotebook->ActivePage(), fPages[1]);
  }
  // Valid indexes are 0 to 2, so 3 is the first one past the end.
  for (int index : {-1, 3, 100}) {
    fNotebook->SetActivePageIndex(index);
    EXPECT_EQ(fNotebook->ActivePageIndex(), 1);
  }
  EXPECT_TRUE(fChanged.Senders.empty());
  auto* empty = new TPKNotebook(&Form());
  EXPECT_EQ(empty->ActivePageIndex(), -1);
  empty->SelectNextPage(true);
  EXPECT_EQ(empty->ActivePage(), nullptr);
  EXPECT_EQ(foreign->PageIndex(), 0);
  // A page that belongs to no notebook has index -1.
  EXPECT_EQ((new TPKNotebookPage(&Form()))->PageIndex(), -1);
}

TEST_F(Notebook, PagesMoveWithinTheListAndNotPastIt) {
  try {
    // The page count itself is already out of range. The try block is used here because the
    // message is checked as well as the type.
    fPages[0]->SetPageIndex(3);
    FAIL() << "no error past the last page";
  } catch (const EListError& error) {
    EXPECT_EQ(error.Message(), u"Sheet index error");
  }
  EXPECT_THROW(fPages[0]->SetPageIndex(-1), EListError);
  // Moving page 0 to index 2 turns the order 0, 1, 2 into 1, 2, 0: the others close up towards the
  // front.
  fPages[0]->SetPageIndex(2);
  EXPECT_EQ(fNotebook->GetPage(2), fPages[0]);
  EXPECT_EQ(fNotebook->GetPage(0), fPages[1]);
  EXPECT_EQ(fPages[1]->PageIndex(), 0);
  EXPECT_THROW(fNotebook->GetPage(3), EListError);
}

TEST_F(Notebook, NextPageCyclesBothWaysAndKnowsOnlyItsOwnPages) {
  EXPECT_EQ(fNotebook->FindNextPage(fPages[2], true), fPages[0]);
  EXPECT_EQ(fNotebook->FindNextPage(fPages[0], false), fPages[2]);
  EXPECT_EQ(fNotebook->FindNextPage(fPages[1], true), fPages[2]);
  EXPECT_EQ(fNotebook->FindNextPage(fPages[1], false), fPages[0]);
  // With no page, or a page of no notebook, there is no starting point, so the answer is null and
  // not the first page.
  EXPECT_EQ(fNotebook->FindNextPage(nullptr, true), nullptr);
  EXPECT_EQ(fNotebook->FindNextPage(new TPKNotebookPage(&Form()), true), nullptr);
  auto* single = new TPKNotebook(&Form());
  TPKNotebookPage* only = AddPage(*single);
  // A lone page is its own neighbour in both directions.
  EXPECT_EQ(single->FindNextPage(only, true), only);
  EXPECT_EQ(single->FindNextPage(only, false), only);
}

TEST_F(Notebook, RemovingTheActivePageShowsTheNextWithoutTellingIt) {
  ShowForm();
  fNotebook->SetActivePageIndex(1);
  fChanged.Senders.clear();
  // The list 0, 1, 2 becomes 0, 2 and the page after the deleted one becomes active, now at index
  // 1. fPages[1] dangles from here on and must not be used.
  delete fPages[1];
  Pump();
  EXPECT_EQ(fNotebook->PageCount(), 2);
  EXPECT_EQ(fNotebook->ActivePage(), fPages[2]);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));
  EXPECT_TRUE(fChanged.Senders.empty());
  // A page that joins another notebook leaves this one the same way.
  auto* other = new TPKNotebook(&Form());
  other->SetParent(&Form());
  // The leaving page was last in its list, so the choice falls back to page 0. Its parent changes
  // together with its notebook.
  fPages[2]->SetNotebook(other);
  EXPECT_EQ(fNotebook->ActivePage(), fPages[0]);
  EXPECT_EQ(fPages[2]->Notebook(), other);
  EXPECT_EQ(fPages[2]->Parent(), other);
  delete fPages[0];
  EXPECT_EQ(fNotebook->PageCount(), 0);
  EXPECT_EQ(fNotebook->ActivePage(), nullptr);
  EXPECT_EQ(fNotebook->ActivePageIndex(), -1);
  EXPECT_TRUE(fChanged.Senders.empty());
}

TEST_F(Notebook, FreesItsPagesLastToFirstEachTellingItsEnd) {
  std::vector<TPKNotebookPage*> ended;
  for (TPKNotebookPage* page : fPages)
    page->SetOnDestroy([&](TPKNotebookPage* aSheet) { ended.push_back(aSheet); });
  const int components = Form().ComponentCount();
  delete fNotebook;
  // The pages are already freed, so only their addresses are compared.
  EXPECT_EQ(ended, (std::vector<TPKNotebookPage*>{fPages[2], fPages[1], fPages[0]}));
  // The form owned the notebook and its three pages, hence four components fewer.
  EXPECT_EQ(Form().ComponentCount(), components - 4);
}

// Gives each page two focusable controls and puts a third kind of place for the focus, fOutside,
// beside the notebook. Page 0 is active when the form is shown.
class NotebookOnForm : public Notebook {
 protected:
  void SetUp() override {
    Notebook::SetUp();
    fOutside = FocusableControl(&Form(), u"Outside");
    fOutside->SetBounds(320, 8, 80, 25);
    for (size_t i = 0; i < fPages.size(); ++i) {
      // Created in reverse, so that tab order and creation order differ.
      for (int j = 1; j >= 0; --j) {
        const std::string caption = "page " + std::to_string(i) + " control " + std::to_string(j);
        auto* control = FocusableControl(fPages[i], AsciiToString(caption));
        control->SetBounds(8, 8 + 30 * j, 120, 22);
        // The control with j = 0 is created second but ends up first in the tab order.
        control->SetTabOrder(j);
        fControls[i][j] = control;
      }
    }
    fNotebook->SetActivePageIndex(0);
    ShowForm();
  }

  // A windowed control that takes the focus with the tab key.
  TWinControl* FocusableControl(TWinControl* aParent, const String& aCaption) {
    auto* control = new TPKPictureButton(&Form());
    control->SetParent(aParent);
    control->SetCaption(aCaption);
    control->SetTabStop(true);
    return control;
  }

  TWinControl* fOutside = nullptr;
  // The first index is the page, the second the position in the tab order.
  TWinControl* fControls[3][2] = {};
};

TEST_F(NotebookOnForm, CtrlTabCyclesThePagesFromAnyControl) {
  fOutside->SetFocus();
  Pump();
  // The focus is outside the notebook here, yet the page still changes from 0 to 1.
  Type(VK_TAB, true);
  EXPECT_EQ(fNotebook->ActivePageIndex(), 1);
  fControls[1][1]->SetFocus();
  Pump();
  Type(VK_TAB, true);
  EXPECT_EQ(fNotebook->ActivePageIndex(), 2);
  // Wraps from the last page, 2, to 0; the reversed keystrokes below go 0, 2, 1.
  Type(VK_TAB, true);
  EXPECT_EQ(fNotebook->ActivePageIndex(), 0);
  Type(VK_TAB, true, true);
  EXPECT_EQ(fNotebook->ActivePageIndex(), 2);
  Type(VK_TAB, true, true);
  EXPECT_EQ(fNotebook->ActivePageIndex(), 1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  // Tab alone still moves the focus and leaves the page.
  Type(VK_TAB);
  EXPECT_EQ(fNotebook->ActivePageIndex(), 1);
}

TEST_F(NotebookOnForm, TheFocusMovesToTheFirstControlOfTheNewPage) {
  fControls[0][1]->SetFocus();
  Pump();
  ASSERT_EQ(GetFocus(), fControls[0][1]->Handle());
  fNotebook->SetActivePageIndex(2);
  Pump();
  // The focus goes to the first control in tab order. Picking by creation order would give
  // fControls[2][1] instead.
  EXPECT_EQ(GetFocus(), fControls[2][0]->Handle());
  EXPECT_EQ(Form().ActiveControl(), fControls[2][0]);
  // A focus outside the notebook stays where it is.
  fOutside->SetFocus();
  Pump();
  fNotebook->SetActivePageIndex(1);
  Pump();
  EXPECT_EQ(GetFocus(), fOutside->Handle());
}

// A window of another kind on a page (not a control of this module) gets the
// navigation keys that reach the page while it has the focus.
std::vector<std::pair<UINT, WPARAM>> gForeignKeys;

LRESULT CALLBACK ForeignWindowProc(HWND aWindow, UINT aMsg, WPARAM aWParam, LPARAM aLParam) {
  // Records just the key notifications; a window procedure has no fixture object to write to,
  // hence the global list.
  if (aMsg == CN_KEYDOWN) gForeignKeys.emplace_back(aMsg, aWParam);
  return DefWindowProcW(aWindow, aMsg, aWParam, aLParam);
}

TEST_F(NotebookOnForm, APageForwardsNavigationKeysToTheFocusedWindowWhenAsked) {
  std::vector<std::pair<UINT, WPARAM>>& received = gForeignKeys;
  // The list outlives a single test, so a repeated run would otherwise start with old keys.
  received.clear();
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = ForeignWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"RavloForeignChild";
  RegisterClassW(&windowClass);
  // Placed on page 0, the active one, so that the window is visible and can take the focus.
  HWND foreign = CreateWindowExW(0, L"RavloForeignChild", L"", WS_CHILD | WS_VISIBLE, 150, 8, 60, 20,
                                 fPages[0]->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(foreign, nullptr);
  SetFocus(foreign);
  for (WPARAM key : {WPARAM(VK_RETURN), WPARAM('A')}) SendMessageW(fPages[0]->Handle(), CN_KEYDOWN, key, 1);
  EXPECT_TRUE(received.empty());  // not asked yet
  fPages[0]->SetForwardControlKeys(true);
  SetFocus(foreign);
  // Five keys go in and four come out: 'A' is no navigation key and is not forwarded, though the
  // page answers 0 for it too.
  for (WPARAM key : {WPARAM(VK_TAB), WPARAM(VK_RETURN), WPARAM(VK_ESCAPE), WPARAM(VK_DOWN), WPARAM('A')})
    EXPECT_EQ(SendMessageW(fPages[0]->Handle(), CN_KEYDOWN, key, 1), 0) << key;
  EXPECT_EQ(received, (std::vector<std::pair<UINT, WPARAM>>{
                          {CN_KEYDOWN, VK_TAB}, {CN_KEYDOWN, VK_RETURN}, {CN_KEYDOWN, VK_ESCAPE}, {CN_KEYDOWN, VK_DOWN}}));
  // The window has to go first, since a class cannot be unregistered while a window of it exists.
  DestroyWindow(foreign);
  UnregisterClassW(L"RavloForeignChild", GetModuleHandleW(nullptr));
}
}  // namespace
