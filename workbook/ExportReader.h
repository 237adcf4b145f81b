#pragma once
// The base of the readers of the spreadsheet pack (its "exporters"): the format's
// name and file extensions, loading into a workbook, the sheet size the format
// allows, and measuring services for row heights and column widths.
#include <cstdint>
#include <vector>

#include "rtl/Persistent.h"
#include "rtl/Stream.h"

class TCustomExporter;
class TExportCellString;
class TExportFont;
class TExportWorkSheet;
class TExportWorkbook;

// A reader class: makes new readers.
using TExporterClass = TClassOf<TCustomExporter>;

class TCustomExporter : public TPersistent {
 public:
  RAVLO_CLASS_INFO()

  TExportWorkbook* Owner() const { return fOwner; }
  const String& FilterText() const { return fFilterText; }
  void SetFilterText(const String& aValue) { fFilterText = aValue; }
  // Lower case, without the dot.
  std::vector<String>& ExtList() { return fExtList; }
  const std::vector<String>& ExtList() const { return fExtList; }

  // Fills aOwner from the stream. The base takes the owner, empties its sheets and
  // answers True.
  virtual bool LoadFromStream(TStream& aStream, TExportWorkbook& aOwner);
  // The height a text cell needs in a column of the width; 0 when not measured.
  virtual double GetMultiLineRowHeight(const TExportCellString& aCell, double aColWidth) { return 0.0; }
  virtual int32_t MaxColCount() const { return 2147483647; }
  virtual int32_t MaxRowCount() const { return 2147483647; }

  // Pixels of a digit in the owner's standard font.
  int32_t GetStandardFontDigitWidth() const;
  // Points of a row of text in the font.
  static int32_t GetRowHeightFromFont(const TExportFont& aFont);
  // The sheet's default column width when above 0, else 80.
  static double SheetDefaultColWidth(TExportWorkSheet& aWorkSheet);
  // The rows' default height for an empty row when above 0, else the height of the
  // sheet style's font; aMatchesFontHeight tells whether the two agree.
  static double SheetDefaultRowHeight(TExportWorkSheet& aWorkSheet, bool aRowIsEmpty);
  static double SheetDefaultRowHeight(TExportWorkSheet& aWorkSheet, bool aRowIsEmpty, bool& aMatchesFontHeight);

 protected:
  void SetOwner(TExportWorkbook* aOwner) { fOwner = aOwner; }
  void AssignTo(TPersistent& aDest) const override;

 private:
  TExportWorkbook* fOwner = nullptr;
  String fFilterText;
  std::vector<String> fExtList;
};
