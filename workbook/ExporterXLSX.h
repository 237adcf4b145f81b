#pragma once
// The XLSX reader's identity and limits ("Excel 2007": xlsx, xlsm, xltx, xltm).
#include "ExportLimits.h"
#include "ExportReader.h"

class TCustomExporterXLSX : public TCustomExporter {
 public:
  RAVLO_CLASS_INFO()
  TCustomExporterXLSX();
  // Reads the package: the theme, styles, relationships and workbook parts, the shared
  // strings and every worksheet.
  bool LoadFromStream(TStream& aStream, TExportWorkbook& aOwner) override;
  int32_t MaxColCount() const override { return ExportMaxColCount; }
  int32_t MaxRowCount() const override { return ExportMaxRowCount; }
};
