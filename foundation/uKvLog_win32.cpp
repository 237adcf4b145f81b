#include <windows.h>

#include "rtl/Exception.h"
#include "uKvLog.h"
#include "uKvSystemInfo.h"

struct TKvLock::TImpl {
  TKind kind;
  CRITICAL_SECTION section;
  HANDLE mutex = nullptr;
};

namespace {
TKvLock::TKind SystemLockKind() {
  // Every NT system after version 3 has critical sections with try-enter; without the
  // system information the system is taken to be such a one.
  if (KvSystemInfo == nullptr) return TKvLock::lkCriticalSection;
  return KvSystemInfo->Platform() == kvpWindowsNT && KvSystemInfo->MajorVersion() > 3 ? TKvLock::lkCriticalSection
                                                                                      : TKvLock::lkMutex;
}

bool WaitForMutex(HANDLE aMutex, DWORD aTimeout) {
  switch (WaitForSingleObject(aMutex, aTimeout)) {
    case WAIT_OBJECT_0: return true;
    case WAIT_TIMEOUT: if (aTimeout == 0) return false; [[fallthrough]];
    default: throw Exception(std::string_view("Unexpected result of WaitForSingleObject function!"));
  }
}
}  // namespace

TKvLock::TKvLock() : TKvLock(SystemLockKind()) {}

TKvLock::TKvLock(TKind aKind) : fImpl(std::make_unique<TImpl>()) {
  fImpl->kind = aKind;
  if (aKind == lkCriticalSection) {
    InitializeCriticalSection(&fImpl->section);
  } else {
    fImpl->mutex = CreateMutexW(nullptr, FALSE, nullptr);
    if (fImpl->mutex == nullptr) throw Exception(std::string_view("Cannot create the lock's mutex"));
  }
}

TKvLock::~TKvLock() {
  if (fImpl->kind == lkCriticalSection) DeleteCriticalSection(&fImpl->section);
  else CloseHandle(fImpl->mutex);
}

void TKvLock::Enter() {
  if (fImpl->kind == lkCriticalSection) EnterCriticalSection(&fImpl->section);
  else WaitForMutex(fImpl->mutex, INFINITE);
}

void TKvLock::Leave() {
  if (fImpl->kind == lkCriticalSection) LeaveCriticalSection(&fImpl->section);
  else ReleaseMutex(fImpl->mutex);
}

bool TKvLock::TryEnter() {
  if (fImpl->kind == lkCriticalSection) return TryEnterCriticalSection(&fImpl->section) != FALSE;
  return WaitForMutex(fImpl->mutex, 0);
}

TKvLogTime KvLocalTime() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

uint32_t KvCurrentThreadId() { return GetCurrentThreadId(); }

void KvDebugOutput(const String& aText) { OutputDebugStringW(WidePtr(aText)); }

bool KvFileExists(const String& aFileName) {
  const DWORD attributes = GetFileAttributesW(WidePtr(aFileName));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool KvDeleteFile(const String& aFileName) { return DeleteFileW(WidePtr(aFileName)) != FALSE; }

bool KvRenameFile(const String& aOldName, const String& aNewName) {
  return MoveFileW(WidePtr(aOldName), WidePtr(aNewName)) != FALSE;
}

TKvFileStream::TKvFileStream(const String& aFileName, uint32_t aAccess, uint32_t aShareMode, uint32_t aDisposition,
                             uint32_t aFlags) {
  HANDLE handle = CreateFileW(WidePtr(aFileName), aAccess, aShareMode, nullptr, aDisposition, aFlags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw EFOpenError(u"Failed to create file \"" + aFileName + u"\"!");
  fHandle = reinterpret_cast<intptr_t>(handle);
}

TKvFileStream::~TKvFileStream() {
  if (reinterpret_cast<HANDLE>(fHandle) != INVALID_HANDLE_VALUE) CloseHandle(reinterpret_cast<HANDLE>(fHandle));
}

int32_t TKvFileStream::Read(void* aBuffer, int32_t aCount) {
  DWORD done = 0;
  if (aCount <= 0 || !ReadFile(reinterpret_cast<HANDLE>(fHandle), aBuffer, aCount, &done, nullptr)) return 0;
  return static_cast<int32_t>(done);
}

int32_t TKvFileStream::Write(const void* aBuffer, int32_t aCount) {
  DWORD done = 0;
  if (aCount <= 0 || !WriteFile(reinterpret_cast<HANDLE>(fHandle), aBuffer, aCount, &done, nullptr)) return 0;
  return static_cast<int32_t>(done);
}

int64_t TKvFileStream::Seek(int64_t aOffset, TSeekOrigin aOrigin) {
  LARGE_INTEGER distance;
  distance.QuadPart = aOffset;
  LARGE_INTEGER position{};
  const DWORD method = aOrigin == soBeginning ? FILE_BEGIN : aOrigin == soCurrent ? FILE_CURRENT : FILE_END;
  if (!SetFilePointerEx(reinterpret_cast<HANDLE>(fHandle), distance, &position, method)) return -1;
  return position.QuadPart;
}

void TKvFileStream::Flush() { FlushFileBuffers(reinterpret_cast<HANDLE>(fHandle)); }
