/*
 * Implements the file stream and directory creation over POSIX descriptors, with paths turned into
 * UTF-8 with slashes first. The constructor either gets a descriptor or throws, so the other
 * methods use fHandle without testing it. Failed reads and writes return 0, a failed seek returns
 * -1 and a failed resize throws. The sharing bits of the open mode have no effect here.
 */
#include "FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string NativePath(const String& aFileName) {
  std::string path = StringToUtf8(aFileName);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

bool IsDirectory(const std::string& aPath) {
  struct stat info;
  return stat(aPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

TFileStream::TFileStream(const String& aFileName, uint16_t aMode) : fFileName(aFileName) {
  std::string path = NativePath(aFileName);
  // fmCreate fills the whole high byte, so the test still holds with a sharing mode added: 0xFF20
  // & 0xFF00 is 0xFF00.
  bool create = (aMode & 0xFF00) == fmCreate;
  int flags = create ? O_RDWR | O_CREAT | O_TRUNC
              : (aMode & 3) == fmOpenWrite ? O_WRONLY
              : (aMode & 3) == fmOpenReadWrite ? O_RDWR
                                               : O_RDONLY;
  int fd = open(path.c_str(), flags | O_CLOEXEC, 0666);
  // POSIX lets a directory be opened for reading, so it is refused here. errno is set after close,
  // which may change it.
  if (fd >= 0 && !create && IsDirectory(path)) {
    close(fd);
    fd = -1;
    errno = EISDIR;
  }
  if (fd < 0) {
    // Taken before the message is built, since later calls may overwrite errno.
    std::string reason = std::strerror(errno);
    throw EFOpenError((create ? "Cannot create file \"" : "Cannot open file \"") + StringToUtf8(aFileName) + "\". " + reason);
  }
  fHandle = fd;
}

TFileStream::~TFileStream() { close(static_cast<int>(fHandle)); }

int32_t TFileStream::Read(void* aBuffer, int32_t aCount) {
  if (aCount <= 0) return 0;
  ssize_t n;
  // A signal that arrives before any byte is transferred gives EINTR, and the call is simply
  // repeated.
  do n = read(static_cast<int>(fHandle), aBuffer, static_cast<size_t>(aCount)); while (n < 0 && errno == EINTR);
  // End of file and a read error both come back as 0.
  return n < 0 ? 0 : static_cast<int32_t>(n);
}

int32_t TFileStream::Write(const void* aBuffer, int32_t aCount) {
  if (aCount <= 0) return 0;
  ssize_t n;
  do n = write(static_cast<int>(fHandle), aBuffer, static_cast<size_t>(aCount)); while (n < 0 && errno == EINTR);
  return n < 0 ? 0 : static_cast<int32_t>(n);
}

int64_t TFileStream::Seek(int64_t aOffset, TSeekOrigin aOrigin) {
  int whence = aOrigin == soBeginning ? SEEK_SET : aOrigin == soCurrent ? SEEK_CUR : SEEK_END;
  off_t result = lseek(static_cast<int>(fHandle), static_cast<off_t>(aOffset), whence);
  return result < 0 ? -1 : static_cast<int64_t>(result);
}

void TFileStream::SetSize(int64_t aSize) {
  if (aSize < 0 || ftruncate(static_cast<int>(fHandle), static_cast<off_t>(aSize)) != 0)
    throw EStreamError(u"Stream size cannot be changed");
  // ftruncate does not move the file position, so one beyond the new end is pulled back to it.
  if (Position() > aSize) Seek(aSize, soBeginning);
}

bool ForceDirectories(const String& aDirectory) {
  std::string path = NativePath(aDirectory);
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path.empty()) return false;
  // Climb to the nearest directory that exists, then make the missing ones on the way
  // down: a loop, so that a name of thousands of levels costs no stack.
  std::vector<size_t> missing;  // lengths of the prefixes still to make, deepest first
  // For a/b/c with only a present this collects 5 and 3, and the loop below makes a/b and then
  // a/b/c.
  for (size_t length = path.size(); !IsDirectory(path.substr(0, length));) {
    missing.push_back(length);
    size_t slash = path.rfind('/', length - 1);
    // Stops at the first part of a relative path or just below the root.
    if (slash == std::string::npos || slash == 0) break;
    length = slash;
  }
  for (auto length = missing.rbegin(); length != missing.rend(); ++length) {
    std::string part = path.substr(0, *length);
    // A failed mkdir is accepted when the directory is there anyway, for instance because another
    // process made it meanwhile or a doubled slash names it twice.
    if (mkdir(part.c_str(), 0777) != 0 && !IsDirectory(part)) return false;
  }
  return true;
}
