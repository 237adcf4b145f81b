#include <windows.h>
#define SECURITY_WIN32
#include <secext.h>
#include <shlwapi.h>

#include "uKvSystemInfo.h"
#include "uKvWindows.h"

namespace {
constexpr DWORD kNameBufferSize = 512;

using TSetLayeredWindowAttributes = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
using TGetUserNameExW = BOOLEAN(WINAPI*)(EXTENDED_NAME_FORMAT, LPWSTR, PULONG);
using TGetUserNameExA = BOOLEAN(WINAPI*)(EXTENDED_NAME_FORMAT, LPSTR, PULONG);

// The security library is loaded on the first name query, so that loading the module
// does not need it.
FARPROC SecurityEntry(const char* aName) {
  static const HMODULE secur32 = LoadLibraryW(L"secur32.dll");
  return secur32 ? GetProcAddress(secur32, aName) : nullptr;
}

template <class TEntry, class TChar>
BOOLEAN UserNameEx(const char* aEntryName, EXTENDED_NAME_FORMAT aFormat, TChar* aBuffer, ULONG* aSize) {
  const auto entry = reinterpret_cast<TEntry>(reinterpret_cast<void*>(SecurityEntry(aEntryName)));
  if (entry == nullptr) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return FALSE;
  }
  return entry(aFormat, aBuffer, aSize);
}

// Looked up once, from the already loaded library, on first use.
TSetLayeredWindowAttributes LayeredWindowEntry() {
  static const TSetLayeredWindowAttributes entry = [] {
    HMODULE user32 = GetModuleHandleW(L"USER32.DLL");
    return user32 ? reinterpret_cast<TSetLayeredWindowAttributes>(
                        reinterpret_cast<void*>(GetProcAddress(user32, "SetLayeredWindowAttributes")))
                  : nullptr;
  }();
  return entry;
}

void ReportOutcome(TKvError* aError, bool aOk) {
  if (aError == nullptr) return;
  if (aOk) aError->SetOK();
  else aError->SetWindowsLastError();
}

bool AttachAndRaise(HWND aWindow) {
  HWND foreground = GetForegroundWindow();
  const DWORD foregroundThread = GetWindowThreadProcessId(foreground, nullptr);
  const DWORD windowThread = GetWindowThreadProcessId(aWindow, nullptr);
  if (!AttachThreadInput(foregroundThread, windowThread, TRUE)) return false;
  BringWindowToTop(aWindow);
  SetForegroundWindow(aWindow);
  AttachThreadInput(foregroundThread, windowThread, FALSE);
  return GetForegroundWindow() == aWindow;
}
}  // namespace

bool TKvWindows::TrackMouseEvent(TRACKMOUSEEVENT& aEventTrack) { return ::TrackMouseEvent(&aEventTrack) != FALSE; }

bool TKvWindows::SHDeleteKey(HKEY aKey, const String& aSubKey, TKvError* aError) {
  const LSTATUS rc = ::SHDeleteKeyW(aKey, WidePtr(aSubKey));
  if (rc == ERROR_SUCCESS) return true;
  if (aError != nullptr) aError->SetWindowsError(static_cast<uint32_t>(rc));
  return false;
}

bool TKvWindows::ForceForegroundWindow(uint32_t aWindow) {
  HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(aWindow));
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  if (GetForegroundWindow() == window) return true;
  const uint32_t major = KvSystemInfo ? KvSystemInfo->MajorVersion() : 6;
  const uint32_t minor = KvSystemInfo ? KvSystemInfo->MinorVersion() : 0;
  const TKvPlatform platform = KvSystemInfo ? KvSystemInfo->Platform() : kvpWindowsNT;
  const bool lockedForeground = (platform == kvpWindowsNT && major > 4) ||
                                (platform == kvpWindows95 && (major > 4 || (major == 4 && minor > 0)));
  if (lockedForeground) {
    if (!AttachAndRaise(window)) {
      DWORD timeout = 0;
      SystemParametersInfoW(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0);
      SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr, SPIF_SENDCHANGE);
      BringWindowToTop(window);
      SetForegroundWindow(window);
      SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, reinterpret_cast<void*>(static_cast<uintptr_t>(timeout)),
                            SPIF_SENDCHANGE);
    }
  } else {
    BringWindowToTop(window);
    SetForegroundWindow(window);
  }
  return GetForegroundWindow() == window;
}

String TKvWindows::GetUserName(TKvError* aError) {
  wchar_t buffer[kNameBufferSize] = {};
  ULONG size = kNameBufferSize;
  const bool ok = UserNameEx<TGetUserNameExW>("GetUserNameExW", NameSamCompatible, buffer, &size) != FALSE;
  ReportOutcome(aError, ok);
  return ok ? FromWide(buffer) : String();
}

String TKvWindows::GetUserGUID(TKvError* aError) {
  wchar_t wide[kNameBufferSize] = {};
  ULONG size = kNameBufferSize;
  if (UserNameEx<TGetUserNameExW>("GetUserNameExW", NameUniqueId, wide, &size) && wide[0] != L'\0') {
    if (aError) aError->SetOK();
    return FromWide(wide);
  }
  char narrow[kNameBufferSize] = {};
  size = kNameBufferSize;
  const bool narrowOk = UserNameEx<TGetUserNameExA>("GetUserNameExA", NameUniqueId, narrow, &size) != FALSE;
  if (narrowOk && narrow[0] != '\0') {
    if (aError) aError->SetOK();
    wchar_t converted[kNameBufferSize] = {};
    const int length = MultiByteToWideChar(CP_ACP, 0, narrow, -1, converted, kNameBufferSize);
    return length > 1 ? FromWide(converted, length - 1) : String();
  }
  if (aError != nullptr) {
    if (narrowOk) aError->SetError(kveFailed);
    else aError->SetWindowsLastError();
  }
  return String();
}

String TKvWindows::GetComputerName(TKvError* aError) {
  wchar_t buffer[kNameBufferSize] = {};
  DWORD size = kNameBufferSize;
  const bool ok = ::GetComputerNameW(buffer, &size) != FALSE;
  ReportOutcome(aError, ok);
  return ok ? FromWide(buffer, size) : String();
}

bool TKvWindows::SetLayeredWindowAttributes(uint32_t Hwnd, uint32_t crKey, uint8_t bAlpha, uint32_t dwFlags) {
  const auto entry = LayeredWindowEntry();
  if (entry == nullptr) return false;
  return entry(reinterpret_cast<HWND>(static_cast<uintptr_t>(Hwnd)), crKey, bAlpha, dwFlags) != FALSE;
}
