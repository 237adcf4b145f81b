/*
 * Keeps the scaling mode in step with the figure last set, and copies settings between sheets.
 * SetPrintScale(80) followed by SetFitWidthToPages(1) leaves fit-to-page on, with the 80 still
 * stored.
 */
#include "ExportPageSettings.h"

RAVLO_DEFINE_CLASS(TExportPageSettings, TPersistent);

void TExportPageSettings::SetPrintScale(int32_t aValue) {
  fPrintScale = aValue;
  fScaleType = estPercent;
}

void TExportPageSettings::SetFitWidthToPages(int32_t aValue) {
  fFitWidthToPages = aValue;
  fScaleType = estFitToPage;
}

void TExportPageSettings::SetFitHeightToPages(int32_t aValue) {
  fFitHeightToPages = aValue;
  fScaleType = estFitToPage;
}

void TExportPageSettings::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TExportPageSettings*>(&aDest);
  if (!dest) return TPersistent::AssignTo(aDest);
  // The fields are written directly because the scaling setters would switch fScaleType as a side
  // effect.
  dest->fMarginLeft = fMarginLeft;
  dest->fMarginTop = fMarginTop;
  dest->fMarginRight = fMarginRight;
  dest->fMarginBottom = fMarginBottom;
  dest->fPageOrientation = fPageOrientation;
  dest->fPageOrder = fPageOrder;
  dest->fScaleType = fScaleType;
  dest->fPrintScale = fPrintScale;
  dest->fFitWidthToPages = fFitWidthToPages;
  dest->fFitHeightToPages = fFitHeightToPages;
  dest->fPrintHeaders = fPrintHeaders;
  dest->fPrintGridLines = fPrintGridLines;
  dest->fFirstPageNumber = fFirstPageNumber;
  dest->fUseFirstPageNumber = fUseFirstPageNumber;
  // A range brings its own sheet pointer along, although fWorkSheet of the settings is left as it
  // was.
  dest->fPrintRange.Assign(fPrintRange);
  dest->fRowsToRepeat.Assign(fRowsToRepeat);
  dest->fColsToRepeat.Assign(fColsToRepeat);
}
