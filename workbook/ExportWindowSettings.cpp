/*
 * Copies part of one sheet's display settings to another's; the target keeps its own sheet
 * pointer, view, scale, selection and remaining flags.
 */
#include "ExportWindowSettings.h"

RAVLO_DEFINE_CLASS(TExportWindowSettings, TPersistent);

TExportWindowSettings::TExportWindowSettings(TExportWorkSheet* aWorkSheet) : fWorkSheet(aWorkSheet) {}

void TExportWindowSettings::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TExportWindowSettings*>(&aDest);
  if (!dest) return TPersistent::AssignTo(aDest);
  dest->fSplit.Assign(fSplit);
  dest->fAutoFilter.Assign(fAutoFilter);
  dest->fShowGroupButtonsTopRow = fShowGroupButtonsTopRow;
  dest->fShowGroupButtonsLeftCol = fShowGroupButtonsLeftCol;
}
