/*
 * Start-up registers the three readers at fixed indexes and switches text measuring to the
 * platform's service; shut-down restores the fixed metrics and releases what that service keeps.
 */
#include "Export_Vcl.h"

#include "ExportOtherReaders.h"
#include "ExportReaderRegistry.h"

RAVLO_DEFINE_CLASS(TExporterXLSX, TCustomExporterXLSX);

void InitializeExportVcl() {
  RegisterExporter(std::make_unique<TExporterXLSX>(), 0);
  RegisterExporter(std::make_unique<TExporterXLS>(), 1);
  RegisterExporter(std::make_unique<TExporterODS>(), 2);
  SetExportTextMeasuring(PlatformTextMeasuring());
}

void FinalizeExportVcl() {
  SetExportTextMeasuring(FixedTextMeasuring());
  ReleasePlatformTextMeasuring();
}
