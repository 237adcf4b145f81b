#pragma once
// The styles part of a package: the indexed colours, number formats, fonts, fills,
// borders and the cell formats (cellXfs) that combine them. Fonts and borders are
// read straight into the workbook's tables, so that a file's font and border ids are
// the tables' indexes; a cell, row or column names a cell format by its index.
#include <cstdint>
#include <vector>

#include "ExportCell.h"
#include "ExportNumberFormats.h"
#include "XLSXColorAttributes.h"

class TExportWorkbook;
class TZipArchive;

// One cell format.
struct TExporterXLSX_Style {
  int32_t fFontId = 0;
  int32_t fFillId = 0;
  int32_t fNumFmtId = 0;
  int32_t fBorderId = 0;
  TCellHAlignment fAlignment = cahAuto;
  uint8_t fIndent = 0;
  TCellVAlignment fVAlignment = cavAuto;
  bool fWrapText = false;
  TExportFlowOrientation fOrientation = efoLeftToRight;
  int32_t fRotation = 0;
  TExportCellProtection fProtection{ecpLocked};
};

class TExporterXLSX_StyleSheet : public TExportCellStyleReader {
 public:
  explicit TExporterXLSX_StyleSheet(TExportWorkbook& aOwner);
  TExporterXLSX_StyleSheet(const TExporterXLSX_StyleSheet&) = delete;
  TExporterXLSX_StyleSheet& operator=(const TExporterXLSX_StyleSheet&) = delete;

  TExportFontList& Fonts();
  TExportCellBordersList& Borders();
  TExporterXLSX_NumberFormats& NumberFormats() { return fNumFmts; }
  const std::vector<TColor>& Fills() const { return fFills; }
  const std::vector<TExporterXLSX_Style>& CellXfs() const { return fCellXfs; }

  // Reads the styles part; a missing or malformed part leaves every table empty (the
  // number formats hold the built-in ones). aPalette receives the part's own indexed
  // colours.
  void ImportXLSX(TZipArchive& aArchive, const TExporterXLSX_ThemeColors& aThemeColors, TExporterXLSX_Palette& aPalette);

  // Copies the cell format aIndex into aStyle and, for a cell, hands the cell its
  // number format. An index outside the cell formats does nothing.
  void ReadStyle(int32_t aIndex, TExportCellStyle& aStyle, TExportCell* aCell) override;
  // The kind of number cell that the cell format's number format names (a plain
  // number for every format that names no number kind).
  TNumberFormatKind ReadStyle_NumberClass(int32_t aIndex);

 private:
  TExportWorkbook& fExport;
  std::vector<TColor> fFills;
  TExporterXLSX_NumberFormats fNumFmts;
  std::vector<TExporterXLSX_Style> fCellXfs;
};
