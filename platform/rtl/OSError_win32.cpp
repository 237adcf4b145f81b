/*
 * Looks up the system's message for an error number and raises it as an exception.
 */
#include <windows.h>

#include <string>

#include "OSError.h"

String SysErrorMessage(uint32_t aErrorCode) {
  wchar_t* text = nullptr;
  // The system allocates the buffer, hence the LocalFree below; inserts stay unexpanded because no
  // arguments are passed.
  DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                nullptr, aErrorCode, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  String result = length != 0 && text != nullptr ? FromWide(text, length) : String();
  if (text != nullptr) LocalFree(text);
  while (!result.empty() && (result.back() == u'\n' || result.back() == u'\r')) result.pop_back();
  return result;
}

void RaiseLastOSError() {
  // Read first, since the calls that build the message may change it.
  const DWORD code = GetLastError();
  throw EOSError(code, u"System Error.  Code: " + AsciiToString(std::to_string(code)) + u".\r\n" +
                           SysErrorMessage(code));
}
