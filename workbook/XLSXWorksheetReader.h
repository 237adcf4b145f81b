#pragma once
// Reads one worksheet part into a sheet, streaming it element by element: the elements
// before the sheet data and each row become small trees one at a time, so a large sheet
// never sits in memory as one document.
#include <cstdint>

#include "rtl/RtlString.h"
#include "rtl/Stream.h"

class TExportWorkSheet;
class TExporterXLSX_Palette;
class TExporterXLSX_StyleSheet;
class TExporterXLSX_ThemeColors;
class TXLSXSharedStrings_Import;
class TZipArchive;

// The empty rows, columns and cells that one load may pad in before a reference (a few
// hundred megabytes of model), and the nodes of its worksheet parts that it may pass over
// without building anything from them (a fraction of a second). Past it the load ends in
// EExportFileException, so that a small hostile file of far-apart references cannot
// exhaust the host's memory, nor one of a vast number of elements that no writer puts
// there keep the host busy; what a file holds itself is bounded by the size of its parts.
inline constexpr int64_t kMaxPaddedObjects = int64_t(1) << 21;

struct TWorksheetPartContext {
  TZipArchive& Archive;
  TXLSXSharedStrings_Import& SharedStrings;
  const TExporterXLSX_Palette& Palette;
  const TExporterXLSX_ThemeColors& ThemeColors;
  TExporterXLSX_StyleSheet& StyleSheet;
  int32_t DigitWidth;  // pixels of a digit in the workbook's standard font
  int64_t PaddingLeft = kMaxPaddedObjects;  // shared by the sheets of one load, padding and passing over
};

// aPart is the decompressed stream of the part named aPartName, aPartSize its
// uncompressed size. Stops once aSheet holds the workbook's MaxRows rows; returns right
// after the sheet data when IgnoreOtherData or LoadOnTheFly is set or the on-the-fly row
// event cancelled (aCancel).
void ReadWorksheetPart(TStream& aPart, int64_t aPartSize, const String& aPartName, TExportWorkSheet& aSheet,
                       TWorksheetPartContext& aContext, bool& aCancel);
