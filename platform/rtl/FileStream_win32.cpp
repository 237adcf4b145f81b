/*
 * Implements the file stream and directory creation over Win32 handles. The constructor either
 * gets a handle or throws with the system's error text, so the other methods use fHandle without
 * testing it and the destructor closes it. Failed reads and writes return 0, a failed seek returns
 * -1 and a failed resize throws.
 */
#include <windows.h>

#include "FileStream.h"

#include <vector>

namespace {

std::string SystemMessage(DWORD aError) {
  wchar_t* text = nullptr;
  // The system allocates the text, so its address is passed in place of a buffer and LocalFree
  // must release it. Inserts are ignored because no arguments are supplied for them.
  DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, aError, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  String message = n ? FromWide(text, n) : String();
  if (text) LocalFree(text);
  // System messages usually end in a line break, which would spoil the exception text.
  while (!message.empty() && (message.back() == u'\r' || message.back() == u'\n' || message.back() == u' '))
    message.pop_back();
  return StringToUtf8(message);
}

HANDLE Handle(intptr_t aHandle) { return reinterpret_cast<HANDLE>(aHandle); }

bool IsDirectory(const String& aPath) {
  DWORD attributes = GetFileAttributesW(WidePtr(aPath));
  // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit included, so it must be ruled out
  // separately.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

TFileStream::TFileStream(const String& aFileName, uint16_t aMode) : fFileName(aFileName) {
  bool create = (aMode & 0xFF00) == fmCreate;
  DWORD access = create ? GENERIC_READ | GENERIC_WRITE
                 : (aMode & 3) == fmOpenWrite ? GENERIC_WRITE
                 : (aMode & 3) == fmOpenReadWrite ? GENERIC_READ | GENERIC_WRITE
                                                  : GENERIC_READ;
  // The mask names what other openers may do, so denying write leaves them reading. A mode without
  // sharing bits is treated like fmShareDenyWrite.
  DWORD share = (aMode & 0xF0) == fmShareDenyNone ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE
                : (aMode & 0xF0) == fmShareDenyWrite ? FILE_SHARE_READ
                : (aMode & 0xF0) == fmShareExclusive ? 0
                                                     : FILE_SHARE_READ;
  // CREATE_ALWAYS empties an existing file, while OPEN_EXISTING fails when there is none.
  HANDLE h = CreateFileW(WidePtr(aFileName), access, share, nullptr, create ? CREATE_ALWAYS : OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    // GetLastError is read before other calls can replace its value.
    std::string reason = SystemMessage(GetLastError());
    throw EFOpenError((create ? "Cannot create file \"" : "Cannot open file \"") + StringToUtf8(aFileName) + "\". " + reason);
  }
  fHandle = reinterpret_cast<intptr_t>(h);
}

TFileStream::~TFileStream() { CloseHandle(Handle(fHandle)); }

int32_t TFileStream::Read(void* aBuffer, int32_t aCount) {
  DWORD n = 0;
  // A count of zero or less, a failed call and the end of the file all return 0.
  if (aCount <= 0 || !ReadFile(Handle(fHandle), aBuffer, static_cast<DWORD>(aCount), &n, nullptr)) return 0;
  return static_cast<int32_t>(n);
}

int32_t TFileStream::Write(const void* aBuffer, int32_t aCount) {
  DWORD n = 0;
  if (aCount <= 0 || !WriteFile(Handle(fHandle), aBuffer, static_cast<DWORD>(aCount), &n, nullptr)) return 0;
  return static_cast<int32_t>(n);
}

int64_t TFileStream::Seek(int64_t aOffset, TSeekOrigin aOrigin) {
  LARGE_INTEGER distance, result;
  distance.QuadPart = aOffset;
  DWORD method = aOrigin == soBeginning ? FILE_BEGIN : aOrigin == soCurrent ? FILE_CURRENT : FILE_END;
  if (!SetFilePointerEx(Handle(fHandle), distance, &result, method)) return -1;
  return result.QuadPart;
}

void TFileStream::SetSize(int64_t aSize) {
  // Saved because the resize has to move the file pointer.
  int64_t position = Position();
  // SetEndOfFile cuts or extends the file at the current position, so the seek must come first.
  if (aSize < 0 || Seek(aSize, soBeginning) != aSize || !SetEndOfFile(Handle(fHandle)))
    throw EStreamError(u"Stream size cannot be changed");
  // Goes back to the old position or to the new end if that is nearer: position 100 with size 40
  // becomes 40.
  Seek(position < aSize ? position : aSize, soBeginning);
}

bool ForceDirectories(const String& aDirectory) {
  String path = aDirectory;
  while (path.size() > 1 && (path.back() == u'\\' || path.back() == u'/')) path.pop_back();
  if (path.empty()) return false;
  // Climb to the nearest directory that exists (never above a drive), then make the missing
  // ones on the way down: a loop, so that a name of thousands of levels costs no stack.
  std::vector<size_t> missing;  // lengths of the prefixes still to make, deepest first
  // With neither folder of C:\a\b present this collects 6 and 4, then stops at the backslash after
  // the colon. The loop below makes C:\a first and C:\a\b second.
  for (size_t length = path.size(); !IsDirectory(path.substr(0, length));) {
    missing.push_back(length);
    size_t slash = path.find_last_of(u"\\/", length - 1);
    if (slash == String::npos || slash == 0 || path[slash - 1] == u':') break;
    length = slash;
  }
  for (auto length = missing.rbegin(); length != missing.rend(); ++length) {
    String part = path.substr(0, *length);
    // A directory that another process made in the meantime counts as success, but a file of that
    // name does not.
    if (!CreateDirectoryW(WidePtr(part), nullptr) && !IsDirectory(part)) return false;
  }
  return true;
}
