#pragma once
// Parts of file names.
#include "RtlString.h"

// The folder of aFileName up to and including its last delimiter (a backslash, a slash or
// the drive's colon); empty when it has none.
String ExtractFilePath(const String& aFileName);
