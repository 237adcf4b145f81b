#include "ExportCellString.h"

RAVLO_DEFINE_CLASS(TExportCellString, TExportCell);

void TExportCellString::SetText(const String& aValue) {
  fText = aValue;
  SetValueAssigned(true);
}

TExportCell* TExportCellString::SetSqlText(const String& aText) {
  SetText(aText);
  return this;
}

void TExportCellString::AssignTo(TPersistent& aDest) const {
  if (auto* dest = dynamic_cast<TExportCellString*>(&aDest)) dest->SetText(fText);
  TExportCell::AssignTo(aDest);
}
