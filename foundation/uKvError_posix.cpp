#include <cerrno>
#include <cstring>

#include "uKvError.h"

String KvSystemErrorMessage(uint32_t aErrCode) {
  if (aErrCode == 0 || aErrCode > 4095) return String();
  char buffer[256] = {};
  // GNU strerror_r answers a pointer that may or may not be the buffer.
  const char* text = strerror_r(static_cast<int>(aErrCode), buffer, sizeof buffer);
  if (text == nullptr || std::strncmp(text, "Unknown error", 13) == 0) return String();
  return Utf8ToString(text);
}

uint32_t KvLastSystemError() { return static_cast<uint32_t>(errno); }
