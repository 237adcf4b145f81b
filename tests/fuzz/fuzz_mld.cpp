// Reads the input as a language file. The reader must answer True or False, never fail
// otherwise, and a file it accepts must come back the same after writing and reading
// it again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "LangFileBytes.h"
#include "uPKWLangData.h"

namespace {
String TempName(const char* aSuffix) {
  return Utf8ToString("/tmp/fuzz_mld-" + std::to_string(getpid()) + aSuffix);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  static const String input = TempName(".mld");
  static const String output = TempName("-out.mld");
  FILE* file = std::fopen(StringToUtf8(input).c_str(), "wb");
  if (!file) std::abort();
  std::fwrite(aData, 1, aSize, file);
  std::fclose(file);

  TPKWTranslations data;
  if (!data.ReadLangData(input)) return 0;
  if (!data.WriteLangData(output)) std::abort();
  TPKWTranslations again;
  if (!again.ReadLangData(output) || DescribeTranslations(again) != DescribeTranslations(data)) std::abort();
  return 0;
}
