// The window memory of the application object on plain top-level windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

#include "uKvApplicationInfo.h"
#include "uKvAutoScalingForm.h"
#include "uKvMonitor.h"
#include "uKvRegistry.h"

namespace {
const String kTestRoot = u"\\Software\\Kelvora\\RavloFoundationTests";
// Ends in the form name that Form() passes, so Store() writes where the application object reads.
// Everything below kTestRoot is deleted around each test; nothing lasting may be kept there.
const String kFormKey = kTestRoot + u"\\Window Sizes\\fTestForm";

LRESULT CALLBACK TestWindowProc(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM aLParam) {
  if (aMessage == WM_GETMINMAXINFO) {
    // Let the tests set sizes beyond the small test screen.
    auto* info = reinterpret_cast<MINMAXINFO*>(aLParam);
    info->ptMaxTrackSize = {10000, 10000};
    // Returning without DefWindowProcW keeps the limits set above.
    return 0;
  }
  return DefWindowProcW(aWindow, aMessage, aWParam, aLParam);
}

const wchar_t* TestWindowClass() {
  // The static initialiser runs once per process, because registering the same class name a second
  // time would fail.
  static const wchar_t* name = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = TestWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"RavloPlacementTest";
    RegisterClassW(&wc);
    return L"RavloPlacementTest";
  }();
  return name;
}

// Gives each test an empty registry branch, an application object and windows that are destroyed
// afterwards. A typical test stores or saves a placement, lets KvApplicationInfo read it back and
// compares the window's real bounds with numbers worked out by hand.
class WindowPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    KvInitializeApplicationInfo();
    // Clears what an interrupted earlier run may have left, since some tests depend on finding
    // nothing stored.
    TKvRegistry().DeleteTree(kTestRoot);
    fWork = KvMonitorWorkArea(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY));
  }
  void TearDown() override {
    for (HWND window : fWindows) DestroyWindow(window);
    // The scale factor is global, so a value left by one test would change the results of the
    // next.
    SetAutoScaleFactor(1.0f);
    TKvRegistry().DeleteTree(kTestRoot);
    KvFinalizeApplicationInfo();
  }

  // Creates a hidden window and records it for TearDown. A window made with aSizeable false has no
  // sizing border, which is what decides below whether a stored size is applied.
  HWND NewWindow(bool aSizeable, RECT aBounds) {
    const DWORD style = aSizeable ? WS_OVERLAPPEDWINDOW : (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    HWND window = CreateWindowExW(0, TestWindowClass(), L"placement", style, aBounds.left, aBounds.top,
                                  aBounds.right - aBounds.left, aBounds.bottom - aBounds.top, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    fWindows.push_back(window);
    SetBounds(window, aBounds);
    return window;
  }

  static void SetBounds(HWND aWindow, RECT aBounds) {
    SetWindowPos(aWindow, nullptr, aBounds.left, aBounds.top, aBounds.right - aBounds.left,
                 aBounds.bottom - aBounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  static RECT Bounds(HWND aWindow) {
    RECT r{};
    GetWindowRect(aWindow, &r);
    return r;
  }

  // Writes a complete placement in 96-PPI units, with the monitor centre in plain screen pixels. A
  // failed ASSERT leaves just this function; the calling test runs on.
  static void Store(int aLeft, int aTop, int aWidth, int aHeight, int aState, POINT aCentre) {
    TKvRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kFormKey, true));
    reg.WriteInteger(u"Left", aLeft);
    reg.WriteInteger(u"Top", aTop);
    reg.WriteInteger(u"Width", aWidth);
    reg.WriteInteger(u"Height", aHeight);
    reg.WriteInteger(u"WindowState", aState);
    reg.WriteInteger(u"Monitor Center X", aCentre.x);
    reg.WriteInteger(u"Monitor Center Y", aCentre.y);
  }

  // Adds half the extent to the near edge, so it also holds for a work area that does not start at
  // 0, for example beside a taskbar on the left.
  POINT WorkCentre() const {
    return {fWork.left + (fWork.right - fWork.left) / 2, fWork.top + (fWork.bottom - fWork.top) / 2};
  }

  // Dispatches what is queued at the moment and returns without waiting, so posted commands take
  // effect here.
  static void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }

  TKvWindowForm Form(HWND aWindow, int aPixelsPerInch = 96) const { return {aWindow, u"fTestForm", aPixelsPerInch}; }

  RECT fWork{};
  std::vector<HWND> fWindows;
};

// Evaluates the actual rectangle once and reports each differing side by itself; the do-while
// makes it a single statement after an unbraced if.
#define EXPECT_RECT(actual, l, t, r, b)   \
  do {                                    \
    const RECT rect_ = (actual);          \
    EXPECT_EQ(rect_.left, l);             \
    EXPECT_EQ(rect_.top, t);              \
    EXPECT_EQ(rect_.right, r);            \
    EXPECT_EQ(rect_.bottom, b);           \
  } while (0)
}  // namespace

TEST_F(WindowPlacement, SaveWritesTheSevenValuesAt96PixelsPerInch) {
  HWND window = NewWindow(true, {300, 150, 900, 600});
  // 144 PPI is 1.5 times 96, so 300, 150 and the size 600 x 450 are stored as 200, 100 and 400 x
  // 300. The monitor centre is not divided.
  KvApplicationInfo->SaveWindowRect(Form(window, 144), kTestRoot);
  TKvRegistry reg(KEY_READ);
  ASSERT_TRUE(reg.OpenKey(kFormKey, false));
  EXPECT_EQ(reg.ReadInteger(u"Left"), 200);
  EXPECT_EQ(reg.ReadInteger(u"Top"), 100);
  EXPECT_EQ(reg.ReadInteger(u"Width"), 400);
  EXPECT_EQ(reg.ReadInteger(u"Height"), 300);
  EXPECT_EQ(reg.ReadInteger(u"WindowState"), 0);
  EXPECT_EQ(reg.ReadInteger(u"Monitor Center X"), WorkCentre().x);
  EXPECT_EQ(reg.ReadInteger(u"Monitor Center Y"), WorkCentre().y);
  // Guards against an additional value being written unnoticed.
  EXPECT_EQ(reg.GetValueNames().size(), 7u);
}

TEST_F(WindowPlacement, ARectangleSavedUnderAnyScaleFactorComesBackTheSame) {
  const struct {
    float factor;
    int ppi;
  } cases[] = {{1.0f, 96}, {1.25f, 120}, {1.5f, 144}};
  // The numbers divide evenly under each factor, so no rounding hides an error: at 1.25 the left
  // edge 150 is stored as 120 and the width 600 as 480.
  for (const auto& c : cases) {
    SetAutoScaleFactor(c.factor);
    HWND window = NewWindow(true, {150, 90, 750, 540});
    KvApplicationInfo->SaveWindowRect(Form(window, c.ppi), kTestRoot);
    // Moves the window away, so a read that does nothing cannot pass.
    SetBounds(window, {10, 10, 210, 110});
    KvApplicationInfo->JustReadWindowRect(Form(window, c.ppi), kTestRoot);
    EXPECT_RECT(Bounds(window), 150, 90, 750, 540);
  }
}

TEST_F(WindowPlacement, StoredSizesAreScaledToTheTargetPixelsPerInch) {
  SetAutoScaleFactor(1.5f);  // 144 PPI on the 96-PPI test screen
  Store(100, 50, 800, 600, 0, WorkCentre());
  HWND sizeable = NewWindow(true, {0, 0, 200, 100});
  KvApplicationInfo->JustReadWindowRect(Form(sizeable, 144), kTestRoot);
  // Position and size are multiplied by 1.5: 100, 50 becomes 150, 75 and 800 x 600 becomes 1200 x
  // 900, which puts the right edge at 1350 and the bottom at 975.
  EXPECT_RECT(Bounds(sizeable), 150, 75, 1350, 975);
  // A dialog border keeps its size.
  HWND dialog = NewWindow(false, {0, 0, 300, 200});
  KvApplicationInfo->JustReadWindowRect(Form(dialog, 144), kTestRoot);
  // The position is scaled as before, but the window stays 300 x 200 instead of taking the stored
  // size.
  EXPECT_RECT(Bounds(dialog), 150, 75, 450, 275);
}

TEST_F(WindowPlacement, APositionOutsideTheWorkAreaIsClampedIntoIt) {
  HWND window = NewWindow(true, {0, 0, 200, 100});
  // Starts 50 pixels beyond the right edge. The window is moved back whole until its right side
  // meets the work area, while the valid top is left alone.
  Store(fWork.right + 50, fWork.top + 10, 200, 100, 0, WorkCentre());
  KvApplicationInfo->JustReadWindowRect(Form(window), kTestRoot);
  EXPECT_RECT(Bounds(window), fWork.right - 200, fWork.top + 10, fWork.right, fWork.top + 110);
  // The opposite corner: too far left and too low, so both coordinates are corrected.
  Store(fWork.left - 250, fWork.bottom + 5, 200, 100, 0, WorkCentre());
  KvApplicationInfo->JustReadWindowRect(Form(window), kTestRoot);
  EXPECT_RECT(Bounds(window), fWork.left, fWork.bottom - 100, fWork.left + 200, fWork.bottom);
}

TEST_F(WindowPlacement, APositionAtTheEndOfTheIntegerRangeIsClampedLikeAnyOther) {
  HWND window = NewWindow(true, {0, 0, 200, 100});
  // Adding the width to INT_MAX would overflow an int, so the right edge cannot be formed before
  // the position is limited.
  Store(INT_MAX, INT_MAX, 200, 100, 0, WorkCentre());
  KvApplicationInfo->JustReadWindowRect(Form(window), kTestRoot);
  EXPECT_RECT(Bounds(window), fWork.right - 200, fWork.bottom - 100, fWork.right, fWork.bottom);
}

TEST_F(WindowPlacement, ValuesOfAnotherTypeOrAnUnusableScaleFactorCentreTheWindow) {
  // One block serves the three wrong types: the text and binary values take all 64 KiB, the
  // REG_QWORD its 8 bytes.
  const std::vector<uint8_t> large(64 * 1024, 0x02);
  const struct {
    const char* Case;
    const wchar_t* Value;  // replaced by a value of another type
    DWORD Type;
    float Factor;
  } cases[] = {
      {"text position", L"Left", REG_SZ, 1.0f},
      {"large binary state", L"WindowState", REG_BINARY, 1.0f},
      {"eight-byte width", L"Width", REG_QWORD, 1.0f},
      {"factor not a number", nullptr, REG_NONE, std::numeric_limits<float>::quiet_NaN()},
      {"infinite factor", nullptr, REG_NONE, std::numeric_limits<float>::infinity()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    Store(100, 50, 400, 300, 0, WorkCentre());
    if (c.Value != nullptr) {
      // The Win32 call expects a path relative to HKEY_CURRENT_USER, so the leading backslash is
      // dropped.
      ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, WidePtr(kFormKey.substr(1)), c.Value, c.Type, large.data(),
                                c.Type == REG_QWORD ? 8 : static_cast<DWORD>(large.size())),
                ERROR_SUCCESS);
    }
    SetAutoScaleFactor(c.Factor);
    HWND window = NewWindow(true, {5, 5, 205, 105});
    KvApplicationInfo->JustReadWindowRect(Form(window), kTestRoot);
    // Centred at the window's own 200 x 100, not the stored 400 x 300, so one bad value discards
    // the whole placement. In a work area 1024 wide starting at 0, left is (1024 - 200) / 2 = 412.
    const int left = (fWork.right - fWork.left - 200) / 2 + fWork.left;
    const int top = (fWork.bottom - fWork.top - 100) / 2 + fWork.top;
    EXPECT_RECT(Bounds(window), left, top, left + 200, top + 100);
    // Back to a usable factor before the next case stores and opens its window.
    SetAutoScaleFactor(1.0f);
  }
}

TEST_F(WindowPlacement, NothingStoredCentresTheWindowAtItsSize) {
  // SetUp has emptied the branch, so the form's key does not exist here. The window starts off
  // centre to make the move visible.
  HWND window = NewWindow(true, {5, 5, 205, 105});
  KvApplicationInfo->JustReadWindowRect(Form(window), kTestRoot);
  const int left = (fWork.right - fWork.left - 200) / 2 + fWork.left;
  const int top = (fWork.bottom - fWork.top - 100) / 2 + fWork.top;
  EXPECT_RECT(Bounds(window), left, top, left + 200, top + 100);
}

TEST_F(WindowPlacement, AMissingValueCentresTheWindow) {
  Store(100, 50, 800, 600, 0, WorkCentre());
  {
    TKvRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kFormKey, false));
    // Six of the seven values remain, yet the stored left edge of 100 must not be used.
    reg.DeleteValue(u"Height");
  }
  HWND window = NewWindow(true, {5, 5, 205, 105});
  KvApplicationInfo->JustReadWindowRect(Form(window), kTestRoot);
  const int left = (fWork.right - fWork.left - 200) / 2 + fWork.left;
  EXPECT_EQ(Bounds(window).left, left);
}

TEST_F(WindowPlacement, StoredMaximizedStatePostsTheSystemCommandAndIgnoresTheRectangle) {
  Store(100, 50, 800, 600, 2, WorkCentre());
  HWND window = NewWindow(true, {5, 5, 205, 105});
  ShowWindow(window, SW_SHOWNOACTIVATE);
  KvApplicationInfo->JustReadWindowRect(Form(window), kTestRoot);
  // The maximize command is only posted, so the window is neither moved nor zoomed until
  // PumpMessages dispatches it. The stored 100, 50 must not show up meanwhile.
  EXPECT_RECT(Bounds(window), 5, 5, 205, 105);
  EXPECT_FALSE(IsZoomed(window));
  PumpMessages();
  EXPECT_TRUE(IsZoomed(window));
  KvApplicationInfo->SaveWindowRect(Form(window), kTestRoot);
  TKvRegistry reg(KEY_READ);
  ASSERT_TRUE(reg.OpenKey(kFormKey, false));
  EXPECT_EQ(reg.ReadInteger(u"WindowState"), 2);
}

TEST_F(WindowPlacement, StoredMinimizedStateMinimizesWithoutReadingTheRectangle) {
  {
    TKvRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kFormKey, true));
    // State 1 stands alone in the key; the missing rectangle must not lead to centring as it does
    // for a normal window.
    reg.WriteInteger(u"WindowState", 1);
  }
  HWND window = NewWindow(true, {5, 5, 205, 105});
  ShowWindow(window, SW_SHOWNOACTIVATE);
  KvApplicationInfo->JustReadWindowRect(Form(window), kTestRoot);
  // Unlike maximizing, this has taken effect without any message being pumped.
  EXPECT_TRUE(IsIconic(window));
  // An iconic window does not report its normal bounds, so it is restored before they are
  // compared.
  ShowWindow(window, SW_RESTORE);
  EXPECT_RECT(Bounds(window), 5, 5, 205, 105);  // not centred
}

TEST_F(WindowPlacement, AKeyThatCannotBeOpenedLetsNoValueLandInTheKeyAbove) {
  // Below a volatile key no lasting key can be made.
  HKEY sizes = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Kelvora\\RavloFoundationTests\\Window Sizes", 0, nullptr,
                            REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &sizes, nullptr),
            ERROR_SUCCESS);
  // Closing the handle does not remove the key; it stays in place for the save below.
  RegCloseKey(sizes);
  HWND window = NewWindow(true, {5, 5, 205, 105});
  KvApplicationInfo->SaveWindowRect(Form(window), kTestRoot);
  TKvRegistry reg(KEY_READ);
  ASSERT_TRUE(reg.OpenKey(kTestRoot + u"\\Window Sizes", false));
  EXPECT_FALSE(reg.KeyExists(u"fTestForm"));
  // Values written after the failed open would appear here, in the parent key.
  EXPECT_TRUE(reg.GetValueNames().empty());
}

TEST_F(WindowPlacement, JustReadWindowDimsRestoresOnlyTheSize) {
  Store(100, 50, 400, 300, 0, WorkCentre());
  HWND window = NewWindow(true, {20, 30, 220, 130});
  KvApplicationInfo->JustReadWindowDims(Form(window, 120), kTestRoot);
  // 120 PPI is 1.25 times 96, so 400 x 300 becomes 500 x 375 while the corner stays at 20, 30.
  EXPECT_RECT(Bounds(window), 20, 30, 520, 405);
}

TEST_F(WindowPlacement, ReadWindowRectTakesTheSizesOverFromAnOlderVersion) {
  // The test program's version is 2.11.
  {
    TKvRegistry reg;
    // As text "2.9" sorts after "2.11", so this version counts as older only if its parts are
    // compared as numbers.
    ASSERT_TRUE(reg.OpenKey(kTestRoot + u"\\2.9\\Window Sizes\\fTestForm", true));
    reg.WriteInteger(u"Left", 40);
    reg.WriteInteger(u"Top", 30);
    reg.WriteInteger(u"Width", 300);
    reg.WriteInteger(u"Height", 200);
    reg.WriteInteger(u"WindowState", 0);
    reg.WriteInteger(u"Monitor Center X", WorkCentre().x);
    reg.WriteInteger(u"Monitor Center Y", WorkCentre().y);
  }
  HWND window = NewWindow(true, {5, 5, 205, 105});
  KvApplicationInfo->ReadWindowRect(Form(window), kTestRoot, false);
  EXPECT_RECT(Bounds(window), 40, 30, 340, 230);
  TKvRegistry reg(KEY_READ);
  // The sizes are copied to the current version's key, and the older version keeps its own.
  EXPECT_TRUE(reg.KeyExists(kTestRoot + u"\\2.11\\Window Sizes\\fTestForm"));
  EXPECT_TRUE(reg.KeyExists(kTestRoot + u"\\2.9\\Window Sizes\\fTestForm"));
}
