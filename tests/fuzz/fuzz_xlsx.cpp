// Loads the input as an XLSX workbook, first as recognition does (ten rows, nothing
// after the sheet data), then in full. Every failure must be the reader's exception.
#include <cstddef>
#include <cstdint>

#include "ExportWorkbook.h"
#include "Export_Vcl.h"
#include "rtl/Stream.h"

namespace {

void Load(const uint8_t* aData, size_t aSize, int32_t aMaxRows, bool aIgnoreOtherData) {
  TMemoryStream stream;
  stream.WriteBuffer(aData, static_cast<int32_t>(aSize));
  stream.SetPosition(0);
  TExportWorkbook workbook;
  workbook.SetMaxRows(aMaxRows);
  workbook.SetIgnoreOtherData(aIgnoreOtherData);
  TExporterXLSX reader;
  try {
    workbook.LoadFromStream(stream, reader);
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  static const bool started = [] {
    ExportDateFormat = u"%sysdate%";
    ExportTimeFormat = u"%systime%";
    return true;
  }();
  (void)started;
  Load(aData, aSize, 10, true);
  Load(aData, aSize, 0, false);
  return 0;
}
