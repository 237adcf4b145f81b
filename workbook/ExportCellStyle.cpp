/*
 * Holds the look of a cell, with font and borders kept as indexes into tables shared through the
 * parent object. Asking for a writable font or border set makes a private copy, which takes
 * precedence over the index until MergeBack enters it in the table and keeps the resulting index.
 * Read-only access never makes a copy. FootPrint merges first, so its key is built from indexes
 * that match the current look.
 */
#include "ExportCellStyle.h"

#include <algorithm>

#include "ExportExceptions.h"
#include "rtl/NumberText.h"

TExportCellStyle::TExportCellStyle(TExportStyleTables* aParent) : fExportObject(aParent) {
  // Later methods use the parent without checking it again.
  if (!aParent) throw EExportException(u"TExportCellStyle.Create: aParent can't be nil");
}

// Left alignment has no case of its own and gives aDefault, so the caller decides whether left
// means cahLeft or cahAuto.
TExportCellStyle& TExportCellStyle::SetAlignment(TAlignment aValue, TCellHAlignment aDefault) {
  return SetAlignment(aValue == taRightJustify ? cahRight : aValue == taCenter ? cahCenter : aDefault);
}

TExportCellStyle& TExportCellStyle::SetVAlignment(TVerticalAlignment aValue, TCellVAlignment aDefault) {
  return SetVAlignment(aValue == taAlignBottom ? cavBottom : aValue == taVerticalCenter ? cavCenter : aDefault);
}

TExportCellStyle& TExportCellStyle::SetIndent(uint8_t aValue) {
  fIndent = aValue;
  // Going back to an indent of 0 does not restore cahAuto.
  if (aValue != 0 && fAlignment == cahAuto) fAlignment = cahLeft;
  return *this;
}

TExportCellStyle& TExportCellStyle::SetOrientation(TExportFlowOrientation aValue) {
  fOrientation = aValue;
  if (aValue == efoTopToBottom) fRotation = 0;
  return *this;
}

// Rotation and top-to-bottom flow exclude each other, and the later setter wins: 45 resets the
// flow to left-to-right, while 0 leaves the flow alone. An angle of 120 is stored as 90.
TExportCellStyle& TExportCellStyle::SetRotation(int32_t aValue) {
  fRotation = static_cast<TExportCellRotation>(std::clamp(aValue, -90, 90));
  if (fRotation != 0) fOrientation = efoLeftToRight;
  return *this;
}

// Unmerged changes to the private font are discarded, as they would otherwise hide the new index.
void TExportCellStyle::SetFontId(int32_t aValue) {
  fFont.reset();
  fFontId = aValue;
}

void TExportCellStyle::SetBordersId(int32_t aValue) {
  fBorders.reset();
  fBordersId = aValue;
}

const TExportFont& TExportCellStyle::Font_ReadOnly() const {
  if (fFont) return *fFont;
  TExportFontList& fonts = fExportObject->Fonts();
  // An index the table does not contain falls back to the standard font.
  return fonts.Contains(fFontId) ? fonts.GetI(fFontId) : fExportObject->StandardFont();
}

// The copy starts from the font in effect, so changing one property keeps the rest and leaves the
// shared entry untouched. The reference ends with the private copy, which MergeBack, SetFontId and
// Clear drop.
TExportFont& TExportCellStyle::Font() {
  if (!fFont) fFont = std::make_unique<TExportFont>(Font_ReadOnly());
  return *fFont;
}

const TExportCellBorders& TExportCellStyle::Borders_ReadOnly() const {
  if (fBorders) return *fBorders;
  TExportCellBordersList& borders = fExportObject->Borders();
  return borders.Contains(fBordersId) ? borders.GetI(fBordersId) : fExportObject->NoBorders();
}

TExportCellBorders& TExportCellStyle::Borders() {
  if (!fBorders) fBorders = std::make_unique<TExportCellBorders>(Borders_ReadOnly());
  return *fBorders;
}

TExportCellStyle& TExportCellStyle::SetBorder(TCellBorder aBorder, TCellBorderStyle aStyle, TColor aColor) {
  Borders().SetBorder(aBorder, aStyle, aColor);
  return *this;
}

TExportCellStyle& TExportCellStyle::SetBorders(TCellBorders aBorders, TCellBorderStyle aStyle, TColor aColor) {
  Borders().SetBorders(aBorders, aStyle, aColor);
  return *this;
}

void TExportCellStyle::MergeBack() {
  if (fFont) {
    fFontId = fExportObject->Fonts().CreateAddFontUnique(*fFont);
    fFont.reset();
  }
  if (fBorders) {
    fBordersId = fExportObject->Borders().CreateAddBorderUnique(*fBorders);
    fBorders.reset();
  }
}

// References obtained earlier from Font or Borders are no longer valid after this call. Keys are
// comparable only between styles that use the same tables, because they contain table indexes.
String TExportCellStyle::FootPrint(const String& aNumberFormatPart) {
  MergeBack();
  return IntToStr(fAlignment) + u";" + IntToStr(fIndent) + u";" + IntToStr(fVAlignment) + u";" +
         (fWrapText ? u"1" : u"0") + u";" + IntToStr(fBGColor) + u";" + IntToStr(fRotation) + u";" +
         IntToStr(fOrientation) + u";" + IntToStr(fFontId) + u";" + IntToStr(fBordersId) + u";" +
         IntToStr(fProtection.Bits()) + u";" + aNumberFormatPart;
}

void TExportCellStyle::Assign(const TExportCellStyle& aSource) {
  if (&aSource == this) return;
  fAlignment = aSource.fAlignment;
  fIndent = aSource.fIndent;
  fVAlignment = aSource.fVAlignment;
  fWrapText = aSource.fWrapText;
  fBGColor = aSource.fBGColor;
  fOrientation = aSource.fOrientation;
  fRotation = aSource.fRotation;
  fProtection = aSource.fProtection;
  // With a different parent these indexes mean nothing here, but the private copies made below
  // hide them until MergeBack replaces them.
  fFontId = aSource.fFontId;
  fBordersId = aSource.fBordersId;
  // Within one workbook a shared entry is shared by index; only a private copy, or an
  // entry of another workbook's tables, needs a private copy here.
  const bool sameTables = aSource.fExportObject == fExportObject;
  if (aSource.fFont || !sameTables) fFont = std::make_unique<TExportFont>(aSource.Font_ReadOnly());
  else fFont.reset();
  if (aSource.fBorders || !sameTables) fBorders = std::make_unique<TExportCellBorders>(aSource.Borders_ReadOnly());
  else fBorders.reset();
}

// The parent is kept. Both private copies have to go along with the indexes, or they would still
// take precedence over index 0.
void TExportCellStyle::Clear() {
  fAlignment = cahAuto;
  fIndent = 0;
  fVAlignment = cavAuto;
  fWrapText = false;
  fBGColor = clNone;
  fOrientation = efoLeftToRight;
  fRotation = 0;
  fProtection = TExportCellProtection{ecpLocked};
  fFontId = 0;
  fFont.reset();
  fBordersId = 0;
  fBorders.reset();
}
