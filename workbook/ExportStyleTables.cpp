/*
 * Seeds the shared font table on demand, so entry 0 exists.
 */
#include "ExportStyleTables.h"

const TExportFont& TExportStyleTables::StandardFont() {
  if (fFonts.Count() == 0) fFonts.CreateAddFontUnique(TExportFont(u"Arial", clBlack, {}, 10));
  return fFonts.GetI(0);
}
