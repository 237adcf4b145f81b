/*
 * Gives the XLSX reader its filter text and four file extensions.
 */
#include "ExporterXLSX.h"

#include "ExportLNG.h"

RAVLO_DEFINE_CLASS(TCustomExporterXLSX, TCustomExporter);

TCustomExporterXLSX::TCustomExporterXLSX() {
  SetFilterText(String(sFilterXLSX));
  ExtList() = {u"xlsx", u"xlsm", u"xltx", u"xltm"};
}
