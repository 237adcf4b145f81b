#include "uPKUxTheme.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {
bool AllEntryPointsResolved() {
  bool all = true;
#define PK_CHECK_ENTRY_POINT(aName) all = all && UxTheme().aName != nullptr;
  PK_UXTHEME_ENTRY_POINTS(PK_CHECK_ENTRY_POINT)
#undef PK_CHECK_ENTRY_POINT
  return all;
}

bool NoEntryPointResolved() {
  bool none = true;
#define PK_CHECK_ENTRY_POINT(aName) none = none && UxTheme().aName == nullptr;
  PK_UXTHEME_ENTRY_POINTS(PK_CHECK_ENTRY_POINT)
#undef PK_CHECK_ENTRY_POINT
  return none;
}

class ThemeLibrary : public ::testing::Test {
 protected:
  void SetUp() override { InitializePKUxTheme(); }
  void TearDown() override { FinalizePKUxTheme(); }
};

TEST_F(ThemeLibrary, TheStartUpLoadsItAndThemesFollowTheSystem) {
  ASSERT_TRUE(AllEntryPointsResolved());
  EXPECT_EQ(IsThemeLibraryActive(), UxTheme().IsAppThemed() != FALSE && UxTheme().IsThemeActive() != FALSE);
  EXPECT_TRUE(IsThemeLibraryActive());  // Wine's own light theme is active
  EXPECT_TRUE(UseThemes());
  // A themed part really opens through the table.
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  HTHEME theme = UxTheme().OpenThemeData(window, L"BUTTON");
  EXPECT_NE(theme, nullptr);
  if (theme) UxTheme().CloseThemeData(theme);
  DestroyWindow(window);
}

TEST_F(ThemeLibrary, EveryUserKeepsItLoadedUntilTheLastLetsGo) {
  EXPECT_TRUE(InitThemeLibrary());  // the start-up's use and this one
  FreeThemeLibrary();
  EXPECT_TRUE(AllEntryPointsResolved());
  EXPECT_TRUE(UseThemes());
  FreeThemeLibrary();  // the start-up's use
  EXPECT_TRUE(NoEntryPointResolved());
  EXPECT_FALSE(IsThemeLibraryActive());
  EXPECT_FALSE(UseThemes());
  FreeThemeLibrary();  // no user left: nothing changes
  EXPECT_TRUE(InitThemeLibrary());
  EXPECT_TRUE(AllEntryPointsResolved());
  EXPECT_TRUE(UseThemes());
}

TEST_F(ThemeLibrary, UsersFromSeveralThreadsAreCountedUnderTheLock) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 200; ++i) {
        InitThemeLibrary();
        InitThemeLibrary();
        FreeThemeLibrary();
        FreeThemeLibrary();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(AllEntryPointsResolved());  // the start-up's use remains
  FreeThemeLibrary();
  EXPECT_TRUE(NoEntryPointResolved());
}

// The shut-down runs under the loader lock when the host unloads the plug-in: it lets
// go of every use of the library, and the system library stays loaded.
TEST(ThemeLibraryShutDown, LetsGoOfEveryUserWithoutUnloadingTheLibrary) {
  InitializePKUxTheme();
  EXPECT_TRUE(InitThemeLibrary());
  EXPECT_TRUE(InitThemeLibrary());
  FinalizePKUxTheme();
  EXPECT_NE(GetModuleHandleW(L"uxtheme.dll"), nullptr);
  EXPECT_FALSE(UseThemes());
  EXPECT_FALSE(IsThemeLibraryActive());
  EXPECT_TRUE(NoEntryPointResolved());
  FinalizePKUxTheme();  // once is enough; again changes nothing
  // A new start-up takes the library up again.
  InitializePKUxTheme();
  EXPECT_TRUE(AllEntryPointsResolved());
  EXPECT_TRUE(UseThemes());
  FinalizePKUxTheme();
}

TEST(WithoutThemeLibrary, ThemesAreNotUsedAndNothingElseChanges) {
  ASSERT_EQ(LoadLibraryExW(L"uxtheme.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), nullptr)
      << "this test runs where the theme library cannot be loaded";
  InitializePKUxTheme();
  EXPECT_FALSE(UseThemes());
  EXPECT_FALSE(IsThemeLibraryActive());
  EXPECT_TRUE(NoEntryPointResolved());
  EXPECT_FALSE(InitThemeLibrary());
  FreeThemeLibrary();
  FreeThemeLibrary();
  EXPECT_FALSE(UseThemes());
  FinalizePKUxTheme();
  EXPECT_FALSE(UseThemes());
}
}  // namespace
