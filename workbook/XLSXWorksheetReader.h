#pragma once
// Reads one worksheet part into a sheet, streaming it element by element: the elements
// before the sheet data and each row become small trees one at a time, so a large sheet
// never sits in memory as one document.
#include <cstdint>

#include "rtl/Stream.h"

class TExportWorkSheet;
class TExporterXLSX_Palette;
class TExporterXLSX_StyleSheet;
class TExporterXLSX_ThemeColors;
class TXLSXSharedStrings_Import;

struct TWorksheetPartContext {
  TXLSXSharedStrings_Import& SharedStrings;
  const TExporterXLSX_Palette& Palette;
  const TExporterXLSX_ThemeColors& ThemeColors;
  TExporterXLSX_StyleSheet& StyleSheet;
  int32_t DigitWidth;  // pixels of a digit in the workbook's standard font
};

// aPart is the part's decompressed stream and aPartSize its uncompressed size. Stops
// once aSheet holds the workbook's MaxRows rows; returns right after the sheet data when
// IgnoreOtherData or LoadOnTheFly is set or the on-the-fly row event cancelled (aCancel).
void ReadWorksheetPart(TStream& aPart, int64_t aPartSize, TExportWorkSheet& aSheet, TWorksheetPartContext& aContext,
                       bool& aCancel);
