#pragma once
#include <cstdint>

#include "rtl/RtlString.h"

class TKvApplicationInfo {
 public:
  // File version of any module file from its version resource; all four are 0
  // when the file has none or the query fails. Never raises.
  static void GetProductVersion(const String& aFileName, uint16_t& aMajor, uint16_t& aMinor, uint16_t& aRelease,
                                uint16_t& aBuild);
};

// Path of the module that holds this code: the plug-in library, not the host executable.
String KvModuleFileName();
