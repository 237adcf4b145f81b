/*
 * Drives a TKvError through its setters and checks how its own code, the system error number and
 * the message text follow from them.
 */
#include "uKvError.h"

#include <gtest/gtest.h>

TEST(TKvError, IsErrorFollowsTheCodeAndTheSystemNumber) {
  struct Case {
    const char* name;
    void (*set)(TKvError&);
    bool isError;
  };
  // System number 0 means success, so setting it must not count as an error, while 5 must.
  const Case cases[] = {
      {"new object", [](TKvError&) {}, false},
      {"system error 0", [](TKvError& e) { e.SetWindowsError(0); }, false},
      {"system error 5", [](TKvError& e) { e.SetWindowsError(5); }, true},
      {"failed", [](TKvError& e) { e.SetError(kveFailed); }, true},
      {"connection closed", [](TKvError& e) { e.SetError(kveConnectionClosed); }, true},
      {"ok after an error", [](TKvError& e) { e.SetError(kveFailed); e.SetOK(); }, false},
  };
  for (const auto& c : cases) {
    TKvError error;
    c.set(error);
    EXPECT_EQ(error.IsError(), c.isError) << c.name;
  }
}

TEST(TKvError, SetErrorKeepsTheSystemNumber) {
  TKvError error;
  error.SetWindowsError(32);
  // The second setter replaces the code but has to leave 32 readable through WinErrCode.
  error.SetError(kveCannotRead);
  EXPECT_EQ(error.ErrCode(), kveCannotRead);
  EXPECT_EQ(error.WinErrCode(), 32u);
}

TEST(TKvError, DescriptionIsTheSystemMessageOnlyForSystemErrors) {
  TKvError error;
  EXPECT_TRUE(error.Description().empty());
  error.SetWindowsError(2);  // "file not found" on both kinds of system
  const String message = error.Description();
  EXPECT_FALSE(message.empty());
  // Windows ends its system texts with a line break; the description must come without it.
  EXPECT_NE(message.back(), u'\n');
  EXPECT_EQ(message, KvSystemErrorMessage(2));
  error.SetError(kveFailed);
  EXPECT_TRUE(error.Description().empty());
  error.SetWindowsError(0x7FFF1234);  // a number the system has no text for
  EXPECT_TRUE(error.Description().empty());
}
