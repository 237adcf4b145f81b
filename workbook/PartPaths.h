#pragma once
// Part names inside a package: delimiters, relative targets and file-name pieces.
#include "rtl/RtlString.h"

// A trailing "/" or "\" added (aKeepTrailing) or removed, then every "\" and "/"
// turned into aDelimiter; an empty path stays empty.
String PathDelimiters(const String& aPath, bool aKeepTrailing, char16_t aDelimiter);
// aRelative resolved against the folder aBase: one starting with the delimiter is
// taken from its second character; otherwise its segments are appended, "." dropped
// and ".." taking away the last segment so far.
String JoinPath(const String& aBase, const String& aRelative, char16_t aDelimiter);
// The last segment without its extension, and the extension without its dot.
String FileNameWithoutExtension(const String& aPath);
String ExtensionWithoutDot(const String& aPath);
