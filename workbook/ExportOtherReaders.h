#pragma once
// The readers of the other formats of the pack. They are registered so that their
// extensions are known; this system does not read these formats, and loading one
// raises EExportFileException rather than answering an empty workbook.
#include "ExportReader.h"

class TUnreadableFormatExporter : public TCustomExporter {
 public:
  RAVLO_CLASS_INFO()
  bool LoadFromStream(TStream& aStream, TExportWorkbook& aOwner) override;
};

class TExporterXLS : public TUnreadableFormatExporter {
 public:
  RAVLO_CLASS_INFO()
  TExporterXLS();
};

class TExporterODS : public TUnreadableFormatExporter {
 public:
  RAVLO_CLASS_INFO()
  TExporterODS();
};

class TExporterCSV : public TUnreadableFormatExporter {
 public:
  RAVLO_CLASS_INFO()
  TExporterCSV();
};

class TExporterZIPCSV : public TUnreadableFormatExporter {
 public:
  RAVLO_CLASS_INFO()
  TExporterZIPCSV();
};
