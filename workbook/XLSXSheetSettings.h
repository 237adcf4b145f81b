#pragma once
// Page and window settings from the workbook's defined names and a worksheet's views.
#include "ExportPageSettings.h"
#include "ExportWindowSettings.h"
#include "XmlPDOM.h"

// The text of a print-area name ("Sheet1!$A$1:$C$3"); the sheet name is dropped.
void ReadPrintArea(TExportPageSettings& aPage, const String& aText);
// The text of a print-titles name: columns, rows, or columns and rows, each part with
// an optional sheet name ("Sheet1!$A:$B,Sheet1!$1:$2").
void ReadPrintTitles(TExportPageSettings& aPage, const String& aText);
// The frozen panes of the first view of a sheetViews element: its first pane whose
// state is frozen, frozenSplit or absent.
void ReadPaneSplit(TExportWindowSplit& aSplit, TXMLNode& aSheetViews);
// Grid lines, headers, formulas, zeros, the top-left cell, the selection, the zoom and
// the view of a sheetViews element.
void ReadSheetViews(TExportWindowSettings& aWindow, TXMLNode& aSheetViews);
