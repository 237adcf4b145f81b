// xlsxdump [--max-rows N] [--ignore-other-data] [--quiet] FILE
#include <iostream>
#include <vector>

#include "XlsxDump.h"

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  std::vector<String> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(FromWide(argv[i]));
#else
int main(int argc, char** argv) {
  std::vector<String> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8ToString(argv[i]));
#endif
  TXlsxDumpModule module;
  return RunXlsxDump(arguments, std::cout, std::cerr);
}
