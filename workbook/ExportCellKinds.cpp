/*
 * Maps the kind found in a number format to the cell class that represents it.
 */
#include "ExportCellKinds.h"

#include "ExportCellDateTime.h"
#include "ExportCellNumber.h"
#include "ExportCellString.h"

TExportCellClass ExportCellClassOf(TNumberFormatKind aKind) {
  switch (aKind) {
    case nfkText: return ClassOf<TExportCellString>();
    case nfkNumber: return ClassOf<TExportCellNumber>();
    case nfkPercent: return ClassOf<TExportCellPercent>();
    case nfkFraction: return ClassOf<TExportCellFraction>();
    case nfkScientific: return ClassOf<TExportCellScientific>();
    case nfkCurrency: return ClassOf<TExportCellCurrency>();
    case nfkDateTime: return ClassOf<TExportCellDateTime>();
    // General names no class, so callers must be ready for a null result; a value outside the
    // enumeration ends there too.
    case nfkGeneral: break;
  }
  return nullptr;
}
