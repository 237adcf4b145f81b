#include <unistd.h>

#include <climits>

#include "uKvApplicationInfo.h"

// Executables here carry no version resource.
void TKvApplicationInfo::GetProductVersion(const String&, uint16_t& aMajor, uint16_t& aMinor, uint16_t& aRelease,
                                           uint16_t& aBuild) {
  aMajor = aMinor = aRelease = aBuild = 0;
}

String KvExecutableFileName() {
  char buffer[PATH_MAX] = {};
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return length > 0 ? Utf8ToString(std::string_view(buffer, length)) : String();
}

// The libraries are linked statically into the program that runs them.
String KvModuleFileName() { return KvExecutableFileName(); }
