// The about box as the host meets it through Ravlo.dll's About slot: a modal dialog owned
// by the host's window, titled in the host's language and re-titled by a language switch,
// closed by OK, Return or Escape, and shown again where it was closed.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "LoadedRavlo.h"

namespace {

// A timer callback gets no argument of the caller's choosing, so the step to run and the dialog's
// window travel through these two globals; only one About call at a time can use them.
std::function<void()> gWhileShown;
HWND gDialog = nullptr;

void CALLBACK RunWhileShown(HWND, UINT, UINT_PTR aId, DWORD) {
  // A timer repeats until it is killed. The step is moved out and the global emptied before the
  // call, so it runs once.
  KillTimer(nullptr, aId);
  std::function<void()> step = std::move(gWhileShown);
  gWhileShown = nullptr;
  if (step) step();
}

// Comes only once the thread's queue is empty, so after every message the step posted.
void CALLBACK CloseIfStillShown(HWND, UINT, UINT_PTR aId, DWORD) {
  KillTimer(nullptr, aId);
  // A closed dialog may be destroyed or merely hidden; both count as gone. WM_CLOSE is there to
  // end the modal loop, so that a step that fails to close the box gives a failure and not a test
  // that hangs.
  if (IsWindow(gDialog) && IsWindowVisible(gDialog)) {
    ADD_FAILURE() << "the about box was still showing";
    PostMessageW(gDialog, WM_CLOSE, 0, 0);
  }
}

std::wstring WindowText(HWND aWindow) {
  wchar_t text[256] = {};
  GetWindowTextW(aWindow, text, 256);
  return text;
}

struct TTextSearch {
  std::wstring Text;
  HWND Found;
};

BOOL CALLBACK FindText(HWND aWindow, LPARAM aSearch) {
  auto* search = reinterpret_cast<TTextSearch*>(aSearch);
  if (WindowText(aWindow) != search->Text) return TRUE;
  search->Found = aWindow;
  return FALSE;
}

// The child window of aParent (at any depth) with the text aText.
HWND ChildWithText(HWND aParent, const std::wstring& aText) {
  TTextSearch search{aText, nullptr};
  EnumChildWindows(aParent, &FindText, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

struct TOwnedSearch {
  HWND Owner;
  HWND Found;
};

BOOL CALLBACK FindOwned(HWND aWindow, LPARAM aSearch) {
  auto* search = reinterpret_cast<TOwnedSearch*>(aSearch);
  // Hidden windows are passed over, so a form that exists but is not shown does not count as the
  // dialog.
  if (!IsWindowVisible(aWindow) || GetWindow(aWindow, GW_OWNER) != search->Owner) return TRUE;
  search->Found = aWindow;
  return FALSE;
}

void ClickCentre(HWND aWindow) {
  RECT client;
  GetClientRect(aWindow, &client);
  const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
  SendMessageW(aWindow, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  SendMessageW(aWindow, WM_LBUTTONUP, 0, centre);
}

void PostKey(HWND aDialog, WPARAM aKey) {
  // The keys are posted, not sent, so they go through the dialog's message loop like typed ones.
  // The focused window gets them, or the dialog where this thread has no focus. 0xC0000001 is a
  // repeat count of 1 with bits 30 and 31 set, as a key release has them.
  HWND focus = GetFocus();
  HWND target = focus != nullptr ? focus : aDialog;
  PostMessageW(target, WM_KEYDOWN, aKey, 1);
  PostMessageW(target, WM_KEYUP, aKey, 0xC0000001);
}

class RavloDllAbout : public TLoadedRavloTest {
 protected:
  void SetUp() override {
    // Drops a stored window position before the library loads, so that one test's placement does
    // not reach the next.
    RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\RavloTest\\Window Sizes\\fAbout"));
    TLoadedRavloTest::SetUp();
    fHost = CreateWindowExW(0, L"STATIC", L"Ardeno", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 640, 480, nullptr,
                            nullptr, nullptr, nullptr);
    ASSERT_NE(fHost, nullptr);
  }
  void TearDown() override {
    // The plug-in and its library go first, while the window that owns the dialog still exists.
    TLoadedRavloTest::TearDown();
    DestroyWindow(fHost);
  }

  // Shows the about box through the slot; aWhileShown runs on the host's thread with the
  // dialog's window while it shows, and closes it.
  TArpResult About(std::function<void(HWND)> aWhileShown) {
    gDialog = nullptr;
    gWhileShown = [this, aWhileShown] {
      gDialog = Dialog();
      if (gDialog == nullptr) {
        ADD_FAILURE() << "no about box owned by the host's window";
        return;
      }
      aWhileShown(gDialog);
      SetTimer(nullptr, 0, 0, &CloseIfStillShown);
    };
    // About does not return until the dialog is closed, so the timer has to be set before the
    // call; the dialog's own message loop then delivers it on this thread. The result starts as
    // aprFailed, so an aprOK has to come from the plug-in.
    SetTimer(nullptr, 0, 0, &RunWhileShown);
    TArpResult result = aprFailed;
    EXPECT_EQ(fPlugin->About(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(fHost)), &result), S_OK);
    EXPECT_FALSE(IsWindow(gDialog) && IsWindowVisible(gDialog));
    return result;
  }

  // The visible window of this thread that the host's window owns.
  HWND Dialog() const {
    TOwnedSearch search{fHost, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &FindOwned, reinterpret_cast<LPARAM>(&search));
    return search.Found;
  }

  HWND fHost = nullptr;
};

}  // namespace

TEST_F(RavloDllAbout, OKReturnAndEscapeCloseTheDialogOwnedByTheHostsWindow) {
  const std::function<void(HWND)> closers[] = {
      [](HWND aDialog) {
        HWND ok = ChildWithText(aDialog, L"OK");
        ASSERT_NE(ok, nullptr);
        ClickCentre(ok);
      },
      [](HWND aDialog) { PostKey(aDialog, VK_RETURN); },
      [](HWND aDialog) { PostKey(aDialog, VK_ESCAPE); },
  };
  for (const auto& close : closers) {
    std::wstring caption;
    EXPECT_EQ(About([&](HWND aDialog) {
                caption = WindowText(aDialog);
                EXPECT_TRUE(IsWindowEnabled(aDialog));
                EXPECT_FALSE(IsWindowEnabled(fHost));  // modal
                close(aDialog);
              }),
              aprOK);
    EXPECT_EQ(caption, L"About...");
    EXPECT_TRUE(IsWindowEnabled(fHost));
  }
}

TEST_F(RavloDllAbout, ALanguageSwitchWhileItShowsReTextsIt) {
  std::vector<std::wstring> captions;
  EXPECT_EQ(About([&](HWND aDialog) {
              captions.push_back(WindowText(aDialog));
              // The step runs inside the dialog's loop on the same thread, so the new caption must
              // be there as soon as SetLanguageId returns. The start is English, 1033 from the
              // base fixture; 0x0407 is German and 0x0415 Polish.
              EXPECT_EQ(fPlugin->SetLanguageId(0x0407), S_OK);
              captions.push_back(WindowText(aDialog));
              EXPECT_EQ(fPlugin->SetLanguageId(0x0415), S_OK);
              captions.push_back(WindowText(aDialog));
              PostKey(aDialog, VK_ESCAPE);
            }),
            aprOK);
  EXPECT_EQ(captions, (std::vector<std::wstring>{L"About...", L"\u00DCber...", L"O wtyczce..."}));
}

TEST_F(RavloDllAbout, ItReopensWhereItWasClosedUnderTheHostsRegistryRoot) {
  EXPECT_EQ(About([](HWND aDialog) {
              SetWindowPos(aDialog, nullptr, 123, 87, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
              PostKey(aDialog, VK_RETURN);
            }),
            aprOK);
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, (fArdeno->RegRoot + L"\\Window Sizes\\fAbout").c_str(), 0, KEY_READ,
                          &key),
            ERROR_SUCCESS);
  DWORD values = 0;
  RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                   nullptr);
  RegCloseKey(key);
  // The count is exact: storing one value more or less for the window changes it.
  EXPECT_EQ(values, 7u);

  RECT shown{};
  // The rectangle is taken in the first step after the box shows, before the test moves anything,
  // so 123 and 87 must come from what the first showing stored.
  EXPECT_EQ(About([&](HWND aDialog) {
              GetWindowRect(aDialog, &shown);
              PostKey(aDialog, VK_ESCAPE);
            }),
            aprOK);
  EXPECT_EQ(shown.left, 123);
  EXPECT_EQ(shown.top, 87);
}

// A host that calls them after Finalize gets an answer, not a crash.
TEST_F(RavloDllAbout, AboutAndLoadFileAfterFinalizeAnswerAprException) {
  TArpResult result = aprFailed;
  ASSERT_EQ(fPlugin->Finalize(&result), S_OK);
  // The result is set to a different answer before each of the two calls, so aprException has to
  // be written by the plug-in.
  result = aprOK;
  EXPECT_EQ(fPlugin->About(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(fHost)), &result), S_OK);
  EXPECT_EQ(result, aprException);
  EXPECT_EQ(Dialog(), nullptr);
  TWideString fileName(Utf8ToString(RAVLO_FIXTURES_DIR "/cutting-lists/layout-a.xlsx"));
  result = aprOK;
  EXPECT_EQ(fPlugin->LoadFile(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(fHost)), fileName.Get(), nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, &result),
            S_OK);
  EXPECT_EQ(result, aprException);
  // The refused calls must not leave the host's window disabled either.
  EXPECT_TRUE(IsWindowEnabled(fHost));
}
