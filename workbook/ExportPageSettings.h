/*
 * Stores the print settings of one sheet as plain values with defaults, so an untouched object is
 * already complete. Most setters only store, but those for the percentage and the page counts also
 * choose the scaling mode. The three ranges are handed out by reference and edited in place, and
 * whether they count as set is worked out from their contents at each call.
 */
#pragma once
// How a sheet prints: margins, orientation, scaling, the print range and the rows
// and columns repeated on every page.
#include <cstdint>

#include "ExportCellStyle.h"
#include "ExportRange.h"

enum TExportPageOrientation : uint8_t { epoPortrait = 0, epoLandscape = 1 };
// Tells which figures apply: PrintScale for estPercent, the two page counts for estFitToPage.
enum TExportScaleType : uint8_t { estPercent = 0, estFitToPage = 1 };

class TExportPageSettings : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
  explicit TExportPageSettings(TExportWorkSheet* aWorkSheet = nullptr) : fWorkSheet(aWorkSheet) {}

  TExportWorkSheet* WorkSheet() const { return fWorkSheet; }
  // Centimetres.
  double MarginLeft() const { return fMarginLeft; }
  void SetMarginLeft(double aValue) { fMarginLeft = aValue; }
  double MarginTop() const { return fMarginTop; }
  void SetMarginTop(double aValue) { fMarginTop = aValue; }
  double MarginRight() const { return fMarginRight; }
  void SetMarginRight(double aValue) { fMarginRight = aValue; }
  double MarginBottom() const { return fMarginBottom; }
  void SetMarginBottom(double aValue) { fMarginBottom = aValue; }
  TExportPageOrientation PageOrientation() const { return fPageOrientation; }
  void SetPageOrientation(TExportPageOrientation aValue) { fPageOrientation = aValue; }
  TExportFlowOrientation PageOrder() const { return fPageOrder; }
  void SetPageOrder(TExportFlowOrientation aValue) { fPageOrder = aValue; }
  TExportScaleType ScaleType() const { return fScaleType; }
  // Switches the mode alone and keeps the percentage and page counts. When several of these are
  // set in a row, call this last, since the other scaling setters override it.
  void SetScaleType(TExportScaleType aValue) { fScaleType = aValue; }
  // Setting the percentage scales by percent; setting pages to fit scales to fit.
  int32_t PrintScale() const { return fPrintScale; }
  void SetPrintScale(int32_t aValue);
  int32_t FitWidthToPages() const { return fFitWidthToPages; }
  void SetFitWidthToPages(int32_t aValue);
  int32_t FitHeightToPages() const { return fFitHeightToPages; }
  void SetFitHeightToPages(int32_t aValue);
  bool PrintHeaders() const { return fPrintHeaders; }
  void SetPrintHeaders(bool aValue) { fPrintHeaders = aValue; }
  bool PrintGridLines() const { return fPrintGridLines; }
  void SetPrintGridLines(bool aValue) { fPrintGridLines = aValue; }
  int32_t FirstPageNumber() const { return fFirstPageNumber; }
  // Unlike the scaling setters, this does not switch its flag on; UseFirstPageNumber has to be set
  // separately.
  void SetFirstPageNumber(int32_t aValue) { fFirstPageNumber = aValue; }
  bool UseFirstPageNumber() const { return fUseFirstPageNumber; }
  void SetUseFirstPageNumber(bool aValue) { fUseFirstPageNumber = aValue; }
  TExportRange& PrintRange() { return fPrintRange; }
  // Only the row part of this range counts for TitlesSet, and only the column part of
  // ColsToRepeat.
  TExportRange& RowsToRepeat() { return fRowsToRepeat; }
  TExportRange& ColsToRepeat() { return fColsToRepeat; }
  const TExportRange& PrintRange() const { return fPrintRange; }
  const TExportRange& RowsToRepeat() const { return fRowsToRepeat; }
  const TExportRange& ColsToRepeat() const { return fColsToRepeat; }

  // The print range has a column or a row part.
  bool PrintRangeSet() const { return fPrintRange.ColsDefined() || fPrintRange.RowsDefined(); }
  // Columns or rows are repeated.
  bool TitlesSet() const { return fColsToRepeat.ColsDefined() || fRowsToRepeat.RowsDefined(); }

 protected:
  // Every setting but the sheet.
  void AssignTo(TPersistent& aDest) const override;

 private:
  // Not owned, may be null, and fixed at construction, as there is no setter.
  TExportWorkSheet* fWorkSheet;
  double fMarginLeft = 2.0, fMarginTop = 2.0, fMarginRight = 2.0, fMarginBottom = 2.0;
  TExportPageOrientation fPageOrientation = epoPortrait;
  TExportFlowOrientation fPageOrder = efoTopToBottom;
  TExportScaleType fScaleType = estPercent;
  int32_t fPrintScale = 100;
  // Zero until set. Setting either one turns fit-to-page on, even when the value given is 0.
  int32_t fFitWidthToPages = 0, fFitHeightToPages = 0;
  bool fPrintHeaders = false, fPrintGridLines = false;
  int32_t fFirstPageNumber = 1;
  bool fUseFirstPageNumber = false;
  // A new range has column and row -1, so PrintRangeSet and TitlesSet answer false until a range
  // is filled in.
  TExportRange fPrintRange, fRowsToRepeat, fColsToRepeat;
};
