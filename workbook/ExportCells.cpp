/*
 * Hands the owning row to the base list and keeps it, typed, for ExportRow().
 */
#include "ExportCells.h"

#include "ExportRow.h"

TExportCells::TExportCells(TExportRow* aExportRow) : TOwnedList(aExportRow), fExportRow(aExportRow) {}
