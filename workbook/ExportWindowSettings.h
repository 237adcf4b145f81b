/*
 * Holds the display state of one sheet as plain values. The setters store what they are given
 * without checking it or telling the sheet, while the split, the ranges and the top left cell are
 * handed out by reference and changed in place. Assigning to another object carries over just a
 * part of this state.
 */
#pragma once
// How a sheet is shown: frozen panes, zoom, grid lines and headers, the selection.
#include <cstdint>

#include "ExportCellAddress.h"
#include "ExportRange.h"
#include "rtl/Color.h"

enum TExportWorksheetView : uint8_t { ewvNormal = 0, ewvPageBreakPreview = 1, ewvPageLayout = 2 };

class TExportWindowSettings : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
  explicit TExportWindowSettings(TExportWorkSheet* aWorkSheet = nullptr);

  TExportWorkSheet* WorkSheet() const { return fWorkSheet; }
  // The reference points into this object, so it must not outlive the settings, which the sheet
  // frees in its DoDestroy.
  TExportWindowSplit& Split() { return fSplit; }
  TExportRange& AutoFilter() { return fAutoFilter; }
  TExportRange& Selection() { return fSelection; }
  TExportCellAddress& TopLeftCell() { return fTopLeftCell; }
  TExportWorksheetView View() const { return fView; }
  void SetView(TExportWorksheetView aValue) { fView = aValue; }
  // Percent.
  int32_t Scale() const { return fScale; }
  // Stored as given, with no limit applied: 100 is normal size, 50 is half.
  void SetScale(int32_t aValue) { fScale = aValue; }
  bool ShowFormulas() const { return fShowFormulas; }
  void SetShowFormulas(bool aValue) { fShowFormulas = aValue; }
  bool ShowZeros() const { return fShowZeros; }
  void SetShowZeros(bool aValue) { fShowZeros = aValue; }
  bool ShowHeaders() const { return fShowHeaders; }
  void SetShowHeaders(bool aValue) { fShowHeaders = aValue; }
  bool ShowGridLines() const { return fShowGridLines; }
  void SetShowGridLines(bool aValue) { fShowGridLines = aValue; }
  TColor TabColor() const { return fTabColor; }
  void SetTabColor(TColor aValue) { fTabColor = aValue; }
  bool ShowGroupButtonsTopRow() const { return fShowGroupButtonsTopRow; }
  void SetShowGroupButtonsTopRow(bool aValue) { fShowGroupButtonsTopRow = aValue; }
  bool ShowGroupButtonsLeftCol() const { return fShowGroupButtonsLeftCol; }
  void SetShowGroupButtonsLeftCol(bool aValue) { fShowGroupButtonsLeftCol = aValue; }

 protected:
  // The split, the auto filter and the two group-button flags.
  void AssignTo(TPersistent& aDest) const override;

 private:
  // Not owned; null when the settings were made without a sheet.
  TExportWorkSheet* fWorkSheet;
  TExportWindowSplit fSplit;
  TExportRange fAutoFilter;
  TExportWorksheetView fView = ewvNormal;
  int32_t fScale = 100;
  bool fShowFormulas = false;
  bool fShowZeros = true, fShowHeaders = true, fShowGridLines = true;
  // clNone stands for no tab colour of its own.
  TColor fTabColor = clNone;
  bool fShowGroupButtonsTopRow = false, fShowGroupButtonsLeftCol = false;
  TExportRange fSelection{0, 0, 1, 1};
  TExportCellAddress fTopLeftCell;
};
