/*
 * Stands for a position without a value until text arrives.
 */
#include "ExportCellEmpty.h"

#include "ExportCellString.h"

RAVLO_DEFINE_CLASS(TExportCellEmpty, TExportCell);

TExportCell* TExportCellEmpty::SetSqlText(const String& aText) {
  // Empty text keeps the placeholder. Otherwise callers must go on with the returned cell, not
  // with this one.
  if (aText.empty()) return this;
  return Transform(ClassOf<TExportCellString>())->SetSqlText(aText);
}
