/*
 * Gives each of these formats a filter text and its extensions, which is what the registry needs
 * to find a reader. Loading is shared by all four and ends in an exception naming the format.
 */
#include "ExportOtherReaders.h"

#include "ExportExceptions.h"
#include "ExportLNG.h"

RAVLO_DEFINE_ABSTRACT_CLASS(TUnreadableFormatExporter, TCustomExporter);
RAVLO_DEFINE_CLASS(TExporterXLS, TUnreadableFormatExporter);
RAVLO_DEFINE_CLASS(TExporterODS, TUnreadableFormatExporter);
RAVLO_DEFINE_CLASS(TExporterCSV, TUnreadableFormatExporter);
RAVLO_DEFINE_CLASS(TExporterZIPCSV, TUnreadableFormatExporter);

// Throws before touching aOwner, so its sheets stay, unlike in the base, which clears them.
bool TUnreadableFormatExporter::LoadFromStream(TStream& aStream, TExportWorkbook& aOwner) {
  throw EExportFileException(u"Files of the format \"" + FilterText() + u"\" cannot be read.");
}

TExporterXLS::TExporterXLS() {
  SetFilterText(String(sFilterXLS));
  ExtList() = {u"xls", u"xlt"};
}

TExporterODS::TExporterODS() {
  SetFilterText(String(sFilterODS));
  ExtList() = {u"ods", u"ots"};
}

TExporterCSV::TExporterCSV() {
  SetFilterText(String(sFilterCSV));
  ExtList() = {u"csv", u"txt"};
}

TExporterZIPCSV::TExporterZIPCSV() {
  SetFilterText(String(sFilterZipCSV));
  ExtList() = {u"zip"};
}
