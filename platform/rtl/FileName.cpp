/*
 * Cuts after the last delimiter and keeps it: C:a.txt gives C:.
 */
#include "FileName.h"

String ExtractFilePath(const String& aFileName) {
  const size_t delimiter = aFileName.find_last_of(u"\\/:");
  return delimiter == String::npos ? String() : aFileName.substr(0, delimiter + 1);
}
