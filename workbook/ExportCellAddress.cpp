#include "ExportCellAddress.h"

#include "CellReferences.h"

RAVLO_DEFINE_CLASS(TExportCellAddress, TPersistent);
RAVLO_DEFINE_CLASS(TExportWindowSplit, TExportCellAddress);

void TExportCellAddress::SetFromA1(const String& aText) {
  TCellReference ref;
  if (TryParseCellReference(aText, ref)) SetColRow(ref.Col, ref.Row);
}

void TExportCellAddress::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TExportCellAddress*>(&aDest);
  if (!dest) return TPersistent::AssignTo(aDest);
  dest->fRow = fRow;
  dest->fCol = fCol;
}
