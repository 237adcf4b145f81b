#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <mutex>

#include "rtl/Exception.h"
#include "uKvLog.h"

// Both kinds are one recursive mutex here: the owning thread may enter again, as with
// a critical section or a Windows mutex.
struct TKvLock::TImpl {
  std::recursive_mutex mutex;
};

TKvLock::TKvLock() : TKvLock(lkCriticalSection) {}

TKvLock::TKvLock(TKind) : fImpl(std::make_unique<TImpl>()) {}

TKvLock::~TKvLock() = default;

void TKvLock::Enter() { fImpl->mutex.lock(); }

void TKvLock::Leave() { fImpl->mutex.unlock(); }

bool TKvLock::TryEnter() { return fImpl->mutex.try_lock(); }

TKvLogTime KvLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

uint32_t KvCurrentThreadId() { return static_cast<uint32_t>(syscall(SYS_gettid)); }

// There is no debugger channel here; the standard error stream takes its place.
void KvDebugOutput(const String& aText) {
  const std::string text = StringToUtf8(aText);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

namespace {
std::string FileName(const String& aFileName) { return StringToUtf8(aFileName); }
}  // namespace

bool KvFileExists(const String& aFileName) {
  struct stat info {};
  return stat(FileName(aFileName).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool KvDeleteFile(const String& aFileName) { return unlink(FileName(aFileName).c_str()) == 0; }

bool KvRenameFile(const String& aOldName, const String& aNewName) {
  // Like the Windows call, renaming onto an existing file fails.
  if (KvFileExists(aNewName)) return false;
  return std::rename(FileName(aOldName).c_str(), FileName(aNewName).c_str()) == 0;
}

TKvFileStream::TKvFileStream(const String& aFileName, uint32_t aAccess, uint32_t, uint32_t aDisposition, uint32_t) {
  int flags = (aAccess & kvGenericRead) && (aAccess & kvGenericWrite) ? O_RDWR
              : (aAccess & kvGenericWrite)                              ? O_WRONLY
                                                                        : O_RDONLY;
  switch (aDisposition) {
    case kvCreateNew: flags |= O_CREAT | O_EXCL; break;
    case kvCreateAlways: flags |= O_CREAT | O_TRUNC; break;
    case kvOpenAlways: flags |= O_CREAT; break;
    default: break;
  }
  const int fd = open(FileName(aFileName).c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) throw EFOpenError(u"Failed to create file \"" + aFileName + u"\"!");
  fHandle = fd;
}

TKvFileStream::~TKvFileStream() {
  if (fHandle >= 0) close(static_cast<int>(fHandle));
}

int32_t TKvFileStream::Read(void* aBuffer, int32_t aCount) {
  if (aCount <= 0) return 0;
  const ssize_t done = read(static_cast<int>(fHandle), aBuffer, aCount);
  return done < 0 ? 0 : static_cast<int32_t>(done);
}

int32_t TKvFileStream::Write(const void* aBuffer, int32_t aCount) {
  if (aCount <= 0) return 0;
  const ssize_t done = write(static_cast<int>(fHandle), aBuffer, aCount);
  return done < 0 ? 0 : static_cast<int32_t>(done);
}

int64_t TKvFileStream::Seek(int64_t aOffset, TSeekOrigin aOrigin) {
  const int whence = aOrigin == soBeginning ? SEEK_SET : aOrigin == soCurrent ? SEEK_CUR : SEEK_END;
  return lseek(static_cast<int>(fHandle), aOffset, whence);
}

void TKvFileStream::Flush() { fsync(static_cast<int>(fHandle)); }
