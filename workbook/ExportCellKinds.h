#pragma once
// The cell classes that number formats name.
#include "ExportCell.h"
#include "NumberFormatAnalysis.h"

// The cell class of a format's kind; nil for a format that names none ("General").
TExportCellClass ExportCellClassOf(TNumberFormatKind aKind);
