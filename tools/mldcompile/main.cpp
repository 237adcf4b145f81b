// mldcompile SOURCE TARGET: writes the language file TARGET from the source table SOURCE.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "LangTable.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mldcompile SOURCE.tsv TARGET.mld\n");
    return 2;
  }
  // Binary mode hands over the line ends unchanged; ReadLangTable strips a carriage return itself.
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "mldcompile: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  TPKWTranslations data;
  try {
    ReadLangTable(text, data);
  } catch (const Exception& e) {
    // The message begins with the line number, which makes "table.tsv:12: reason".
    std::fprintf(stderr, "%s:%s\n", argv[1], e.what());
    return 1;
  }
  // Reached only after the whole table was read, so a malformed source leaves an existing target
  // untouched.
  if (!data.WriteLangData(Utf8ToString(argv[2]))) {
    std::fprintf(stderr, "mldcompile: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
