#pragma once
// The formatting of a cell, row, column or sheet. The font and the borders are
// shared through the workbook's tables by index; asking for Font or Borders to change
// them makes a private copy, which MergeBack later returns to the tables.
#include <cstdint>
#include <memory>

#include "ExportStyleTables.h"
#include "rtl/Alignment.h"
#include "rtl/SmallSet.h"

enum TCellHAlignment : uint8_t {
  cahAuto = 0, cahLeft, cahCenter, cahRight, cahFilled, cahJustify, cahCenterContinuous, cahDistributed
};
enum TCellVAlignment : uint8_t { cavAuto = 0, cavTop, cavCenter, cavBottom, cavJustify, cavDistributed };
enum TExportFlowOrientation : uint8_t { efoLeftToRight = 0, efoTopToBottom = 1 };
enum TExportCellProtectionItem : uint8_t { ecpLocked = 0, ecpFormulaHidden = 1 };
using TExportCellProtection = TSmallSet<TExportCellProtectionItem, uint8_t>;
// Degrees, -90 .. 90.
using TExportCellRotation = int8_t;

class TExportCellStyle {
 public:
  // EExportException when aParent is nil.
  explicit TExportCellStyle(TExportStyleTables* aParent);
  TExportCellStyle(const TExportCellStyle&) = delete;
  TExportCellStyle& operator=(const TExportCellStyle&) = delete;

  TExportStyleTables* ExportObject() const { return fExportObject; }

  TCellHAlignment Alignment() const { return fAlignment; }
  TExportCellStyle& SetAlignment(TCellHAlignment aValue) { fAlignment = aValue; return *this; }
  // A control's alignment: right-justified is cahRight, centred cahCenter, anything
  // else aDefault.
  TExportCellStyle& SetAlignment(TAlignment aValue, TCellHAlignment aDefault);
  uint8_t Indent() const { return fIndent; }
  // A non-zero indent turns an automatic alignment into left alignment.
  TExportCellStyle& SetIndent(uint8_t aValue);
  TCellVAlignment VAlignment() const { return fVAlignment; }
  TExportCellStyle& SetVAlignment(TCellVAlignment aValue) { fVAlignment = aValue; return *this; }
  // Bottom is cavBottom, centred cavCenter, anything else aDefault.
  TExportCellStyle& SetVAlignment(TVerticalAlignment aValue, TCellVAlignment aDefault);
  bool WrapText() const { return fWrapText; }
  TExportCellStyle& SetWrapText(bool aValue) { fWrapText = aValue; return *this; }
  TColor BGColor() const { return fBGColor; }
  TExportCellStyle& SetBGColor(TColor aValue) { fBGColor = aValue; return *this; }
  TExportFlowOrientation Orientation() const { return fOrientation; }
  // Top-to-bottom text has no rotation.
  TExportCellStyle& SetOrientation(TExportFlowOrientation aValue);
  TExportCellRotation Rotation() const { return fRotation; }
  // Clamped to -90 .. 90; a rotated text runs left to right.
  TExportCellStyle& SetRotation(int32_t aValue);
  TExportCellProtection Protection() const { return fProtection; }
  TExportCellStyle& SetProtection(TExportCellProtection aValue) { fProtection = aValue; return *this; }

  // Point the style at another shared entry; a private copy is dropped.
  int32_t FontId() const { return fFontId; }
  void SetFontId(int32_t aValue);
  int32_t BordersId() const { return fBordersId; }
  void SetBordersId(int32_t aValue);
  // The private font, made on first use as a copy of the shared one.
  TExportFont& Font();
  // The font to show: the private one, else the shared one (the standard font for an
  // index outside the table).
  const TExportFont& Font_ReadOnly() const;
  bool HasPrivateFont() const { return fFont != nullptr; }
  TExportCellBorders& Borders();
  const TExportCellBorders& Borders_ReadOnly() const;
  bool HasPrivateBorders() const { return fBorders != nullptr; }

  TExportCellStyle& SetBorder(TCellBorder aBorder, TCellBorderStyle aStyle, TColor aColor);
  TExportCellStyle& SetBorders(TCellBorders aBorders, TCellBorderStyle aStyle, TColor aColor);
  TExportCellStyle& SetFontColor(TColor aValue) { Font().SetColor(aValue); return *this; }
  TExportCellStyle& SetFontName(const String& aValue) { Font().SetName(aValue); return *this; }
  TExportCellStyle& SetFontSize(int32_t aValue) { Font().SetSize(aValue); return *this; }
  TExportCellStyle& SetFontSizeAdd(int32_t aValue) { Font().SetSizeAdd(aValue); return *this; }
  TExportCellStyle& SetFontStyle(TFontStyles aValue) { Font().SetStyle(aValue); return *this; }

  // Private font and borders go back into the tables (their indexes are taken) and
  // are released.
  void MergeBack();
  // The style's identity text, after MergeBack; aNumberFormatPart is appended.
  String FootPrint(const String& aNumberFormatPart);

  void Assign(const TExportCellStyle& aSource);
  // Back to the defaults (vertical alignment automatic), no private copies, ids 0.
  void Clear();

 private:
  TCellHAlignment fAlignment = cahAuto;
  uint8_t fIndent = 0;
  TCellVAlignment fVAlignment = cavTop;
  bool fWrapText = false;
  TColor fBGColor = clNone;
  TExportFlowOrientation fOrientation = efoLeftToRight;
  TExportCellRotation fRotation = 0;
  TExportCellProtection fProtection{ecpLocked};
  int32_t fFontId = 0;
  std::unique_ptr<TExportFont> fFont;
  int32_t fBordersId = 0;
  std::unique_ptr<TExportCellBorders> fBorders;
  TExportStyleTables* fExportObject;
};
