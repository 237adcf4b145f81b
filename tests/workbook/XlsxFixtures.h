#pragma once
// Loading the XLSX fixtures that tests/fixtures/make_xlsx_fixtures.py writes.
#include <memory>
#include <string>

#include "ExportWorkbook.h"
#include "Export_Vcl.h"

// The date and time formats that a workbook needs, for the life of the object; the
// previous values come back afterwards.
class TXlsxDateFormats {
 public:
  TXlsxDateFormats() : fDate(ExportDateFormat), fTime(ExportTimeFormat) {
    ExportDateFormat = u"%sysdate%";
    ExportTimeFormat = u"%systime%";
  }
  ~TXlsxDateFormats() {
    ExportDateFormat = fDate;
    ExportTimeFormat = fTime;
  }

 private:
  String fDate, fTime;
};

inline std::string XlsxFixturePath(const std::string& aName) { return std::string(RAVLO_FIXTURES_DIR) + "/xlsx/" + aName; }

// A workbook read from the fixture with the XLSX reader.
inline std::unique_ptr<TExportWorkbook> LoadXlsxFixture(const std::string& aName, int32_t aMaxRows = 0,
                                                        bool aIgnoreOtherData = false) {
  TXlsxDateFormats formats;
  auto workbook = std::make_unique<TExportWorkbook>();
  workbook->SetMaxRows(aMaxRows);
  workbook->SetIgnoreOtherData(aIgnoreOtherData);
  workbook->LoadFromFile(Utf8ToString(XlsxFixturePath(aName)), ClassOf<TExporterXLSX>());
  return workbook;
}
