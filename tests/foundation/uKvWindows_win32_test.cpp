/*
 * Exercises thin wrappers around Windows calls and the TKvError object that carries their outcome.
 * The tests preset the error to kveFailed before a call, which tells a wrapper that resets it on
 * success from one that leaves it untouched. SHDeleteKey is of the second kind, the two name
 * queries of the first.
 */
#include "uKvWindows.h"

#include <gtest/gtest.h>

#include "uKvRegistry.h"

namespace {
const String kTestPath = u"Software\\Kelvora\\RavloFoundationTests";
}

TEST(TKvWindowsSHDeleteKey, ReportsAFailureIntoTheErrorObjectAndLeavesItAloneOnSuccess) {
  TKvError error;
  EXPECT_FALSE(TKvWindows::SHDeleteKey(HKEY_CURRENT_USER, kTestPath + u"\\Missing", &error));
  EXPECT_EQ(error.ErrCode(), kveWindows);
  EXPECT_EQ(error.WinErrCode(), static_cast<uint32_t>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(error.Description().empty());
  {
    // The inner scope ends the use of the key before its tree is deleted.
    TKvRegistry reg;
    ASSERT_TRUE(reg.OpenKey(u"\\" + kTestPath + u"\\Doomed\\Child", true));
  }
  error.SetError(kveFailed);
  EXPECT_TRUE(TKvWindows::SHDeleteKey(HKEY_CURRENT_USER, kTestPath, &error));
  EXPECT_EQ(error.ErrCode(), kveFailed);
  EXPECT_FALSE(TKvRegistry().KeyExists(u"\\" + kTestPath));
}

TEST(TKvWindows, UserAndComputerNamesReportTheirOutcome) {
  TKvError error;
  error.SetError(kveFailed);
  const String computer = TKvWindows::GetComputerName(&error);
  EXPECT_FALSE(computer.empty());
  EXPECT_EQ(error.ErrCode(), kveOK);
  error.SetError(kveFailed);
  const String user = TKvWindows::GetUserName(&error);
  EXPECT_NE(user.find(u'\\'), String::npos) << StringToUtf8(user);
  EXPECT_EQ(error.ErrCode(), kveOK);
  const String guid = TKvWindows::GetUserGUID(&error);
  // Not every account has a GUID to report, so an empty result is accepted, provided that the
  // error object says so.
  EXPECT_EQ(guid.empty(), error.IsError());
  EXPECT_EQ(TKvWindows::GetComputerName(nullptr), computer);
}

TEST(TKvWindows, SetLayeredWindowAttributesReachesTheSystemCall) {
  HWND window = CreateWindowExW(WS_EX_LAYERED, L"STATIC", L"layered", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  // Window handles carry 32 significant bits even in 64-bit Windows, so the narrowing loses
  // nothing.
  EXPECT_TRUE(TKvWindows::SetLayeredWindowAttributes(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window)), 0,
                                                     128, LWA_ALPHA));
  BYTE alpha = 0;
  DWORD flags = 0;
  // Reads the value back from the system to show that the call reached the window.
  EXPECT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 128);
  DestroyWindow(window);
}
