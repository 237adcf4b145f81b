#pragma once
// Class functions over Windows calls; the language-identifier arithmetic is portable.
#include <cstdint>

#include "rtl/RtlString.h"

#ifdef _WIN32
// Windows names some of these calls by macros (GetUserName is GetUserNameW); with its
// header always first every unit sees the same member names.
#include <windows.h>
#include <shlwapi.h>

#include "uKvError.h"
#endif

// The three language functions share their names with Windows macros: the parentheses
// keep the macros out, and a unit that includes <windows.h> calls them as
// (TKvWindows::MAKELANGID)(...).
class TKvWindows {
 public:
  static constexpr uint16_t(PRIMARYLANGID)(uint16_t aLgid) { return aLgid & 0x3FF; }
  static constexpr uint16_t(SUBLANGID)(uint16_t aLgid) { return aLgid >> 10; }
  static constexpr uint16_t(MAKELANGID)(uint16_t aPrimaryLanguage, uint16_t aSubLanguage) {
    return static_cast<uint16_t>((aSubLanguage << 10) | aPrimaryLanguage);
  }

#ifdef _WIN32
  static bool TrackMouseEvent(TRACKMOUSEEVENT& aEventTrack);
  // Deletes aSubKey below aKey with everything in it; a failure answers False and,
  // when aError is given, puts the system's code into it.
  static bool SHDeleteKey(HKEY aKey, const String& aSubKey, TKvError* aError);
  static bool ForceForegroundWindow(uint32_t aWindow);
  // Failures answer empty text; aError, when given, receives the outcome.
  static String GetUserName(TKvError* aError);  // domain\user
  static String GetUserGUID(TKvError* aError);
  static String GetComputerName(TKvError* aError);
  // False when the system has no such call.
  static bool SetLayeredWindowAttributes(uint32_t Hwnd, uint32_t crKey, uint8_t bAlpha, uint32_t dwFlags);
#endif
};
