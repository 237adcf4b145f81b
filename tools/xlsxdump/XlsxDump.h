#pragma once
// xlsxdump: loads a workbook through the reader that its extension names and prints
// what was read as JSON lines (the workbook, each sheet, each cell that holds a value
// or a formula).
#include <ostream>
#include <vector>

#include "rtl/RtlString.h"

// The workbook unit's start-up (reader registry, text measuring, date and time
// formats) for the life of the object, and its shut-down.
class TXlsxDumpModule {
 public:
  TXlsxDumpModule();
  ~TXlsxDumpModule();
  TXlsxDumpModule(const TXlsxDumpModule&) = delete;
  TXlsxDumpModule& operator=(const TXlsxDumpModule&) = delete;
};

// The arguments without the program name: [--max-rows N] [--ignore-other-data]
// [--quiet] FILE. Answers the exit code: 0, or 1 after a failure (its message on aErr),
// 2 for unusable arguments.
int RunXlsxDump(const std::vector<String>& aArguments, std::ostream& aOut, std::ostream& aErr);
