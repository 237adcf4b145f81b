/*
 * Loads the styles part into tables and later applies one cell format from them to a cell, row or
 * column. ImportXLSX has to run first, and its order matters: the palette comes before the fonts,
 * fills and borders whose colours are resolved through it. A cell format holds ids, not contents.
 * ReadStyle looks up the number format and the fill here but passes font and border ids on
 * unchanged, so the workbook's tables must keep the order of the file.
 */
#include "XLSXStyleSheet.h"

#include <algorithm>

#include "ColorText.h"
#include "ExportWorkbook.h"
#include "InvariantText.h"
#include "XLSXFontElement.h"
#include "XLSXPackageParts.h"
#include "XLSXStyleNames.h"
#include "XmlPDOM.h"

namespace {

// The system's button-face colour, which a gray125 pattern stands for.
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);

// Reduces a fill to one colour. A solid pattern gives its fgColor, gray125 the button-face colour,
// and every other named pattern, like a fill without patternFill, gives clNone.
TColor FillColor(const TXMLNode& aFill, const TExporterXLSX_ThemeColors& aThemeColors,
                 const TExporterXLSX_Palette& aPalette) {
  PXMLNode pattern;
  if (!aFill.FindChild(u"patternFill", pattern)) return clNone;
  String type;
  const bool hasType = pattern->FindAttribute(u"patternType", type);
  if (hasType && type == u"gray125") return clBtnFace;
  // A patternFill without a patternType attribute gets past this test and is treated as solid.
  if (hasType && type != u"solid") return clNone;
  PXMLNode color;
  pattern->FindChild(u"fgColor", color);
  return ParseColorAttributes(color, aThemeColors, aPalette);
}

void ReadBorder(const TXMLNode& aBorders, const String& aChild, TExportCellBorder& aBorder,
                const TExporterXLSX_ThemeColors& aThemeColors, const TExporterXLSX_Palette& aPalette) {
  PXMLNode side;
  // A side that the file leaves out is set to ebNone explicitly and its colour is not touched.
  if (!aBorders.FindChild(aChild, side)) {
    aBorder.SetStyle(ebNone);
    return;
  }
  aBorder.SetStyle(BorderStyleFromName(side->GetAttribute(u"style")));
  PXMLNode color;
  side->FindChild(u"color", color);
  aBorder.SetColor(ParseColorAttributes(color, aThemeColors, aPalette));
}

// Starts from the defaults of TExporterXLSX_Style, so a format whose apply flag is off or absent
// keeps automatic alignment and a locked cell, even if it has the child element.
TExporterXLSX_Style ReadCellFormat(const TXMLNode& aXf) {
  TExporterXLSX_Style xf;
  xf.fNumFmtId = InvariantStrToInt(aXf.GetAttribute(u"numFmtId"));
  xf.fFontId = InvariantStrToInt(aXf.GetAttribute(u"fontId"));
  xf.fFillId = InvariantStrToInt(aXf.GetAttribute(u"fillId"));
  xf.fBorderId = InvariantStrToInt(aXf.GetAttribute(u"borderId"));
  PXMLNode child;
  if (AttributeBoolean(aXf.GetAttribute(u"applyAlignment"), false) && aXf.FindChild(u"alignment", child)) {
    xf.fAlignment = HAlignmentFromName(child->GetAttribute(u"horizontal"));
    xf.fVAlignment = VAlignmentFromName(child->GetAttribute(u"vertical"));
    // The clamp comes before the narrowing cast: 300 becomes 255, where the cast alone would wrap
    // it to 44.
    xf.fIndent = static_cast<uint8_t>(std::clamp(InvariantStrToInt(child->GetAttribute(u"indent")), 0, 255));
    xf.fWrapText = AttributeBoolean(child->GetAttribute(u"wrapText"), false);
    const TTextRotation rotation = TextRotationFromXLSX(InvariantStrToInt(child->GetAttribute(u"textRotation")));
    xf.fOrientation = rotation.Orientation;
    xf.fRotation = rotation.Rotation;
  }
  if (AttributeBoolean(aXf.GetAttribute(u"applyProtection"), false) && aXf.FindChild(u"protection", child)) {
    if (AttributeBoolean(child->GetAttribute(u"hidden"), false)) xf.fProtection.Include(ecpFormulaHidden);
    // Locked is the default on both sides, in the struct and for an absent attribute, so a clearly
    // stated false is what removes it.
    if (!AttributeBoolean(child->GetAttribute(u"locked"), true)) xf.fProtection.Exclude(ecpLocked);
  }
  return xf;
}

}  // namespace

TExporterXLSX_StyleSheet::TExporterXLSX_StyleSheet(TExportWorkbook& aOwner) : fExport(aOwner) {}

// Fonts and borders belong to the workbook, not to this object; clearing them during an import
// empties the workbook's own lists.
TExportFontList& TExporterXLSX_StyleSheet::Fonts() { return fExport.Fonts(); }
TExportCellBordersList& TExporterXLSX_StyleSheet::Borders() { return fExport.Borders(); }

void TExporterXLSX_StyleSheet::ImportXLSX(TZipArchive& aArchive, const TExporterXLSX_ThemeColors& aThemeColors,
                                          TExporterXLSX_Palette& aPalette) {
  TXMLDocument document;
  LoadPartDocument(aArchive, u"xl\\styles.xml", document, wsPreserveInTextOnly);
  TXMLNode& root = *document.Node();

  PXMLNode table = root.SelectNodeDummy(u"styleSheet/colors/indexedColors");
  int32_t index = 0;
  // The count is tested before the next entry is fetched, so entries beyond the palette's size are
  // ignored. A shorter list replaces just the first colours and leaves the rest as they were.
  for (PXMLNode entry = nullptr; index < aPalette.Count() && table->GetNextChild(entry); ++index)
    aPalette.SetI(index, ArgbToColor(entry->GetAttribute(u"rgb")));

  fNumFmts.Reset();
  table = root.SelectNodeDummy(u"styleSheet/numFmts");
  for (PXMLNode entry = nullptr; table->GetNextChild(entry);)
    fNumFmts.AddFormat(InvariantStrToInt(entry->GetAttribute(u"numFmtId")), entry->GetAttribute(u"formatCode"));

  Fonts().Clear();
  table = root.SelectNodeDummy(u"styleSheet/fonts");
  for (PXMLNode entry = nullptr; table->GetNextChild(entry);) {
    if (entry->NodeType() != ntElement) continue;
    auto font = std::make_unique<TExportFont>();
    ReadFontElement(*entry, u"name", *font, aThemeColors, aPalette);
    // A fontId is a position in this list, so each font must take the next index even if it equals
    // an earlier one.
    Fonts().AddKeepingIndex(std::move(font));
  }

  fFills.clear();
  table = root.SelectNodeDummy(u"styleSheet/fills");
  // A fill without a colour still adds clNone, because leaving it out would shift the fillId of
  // those after it.
  for (PXMLNode entry = nullptr; table->GetNextChild(entry);) fFills.push_back(FillColor(*entry, aThemeColors, aPalette));

  Borders().Clear();
  table = root.SelectNodeDummy(u"styleSheet/borders");
  for (PXMLNode entry = nullptr; table->GetNextChild(entry);) {
    auto borders = std::make_unique<TExportCellBorders>();
    ReadBorder(*entry, u"left", borders->Left(), aThemeColors, aPalette);
    ReadBorder(*entry, u"top", borders->Top(), aThemeColors, aPalette);
    ReadBorder(*entry, u"right", borders->Right(), aThemeColors, aPalette);
    ReadBorder(*entry, u"bottom", borders->Bottom(), aThemeColors, aPalette);
    // The file has one diagonal element for both directions; the two flags decide whether its line
    // goes up, down or both ways.
    if (AttributeBoolean(entry->GetAttribute(u"diagonalUp"), false))
      ReadBorder(*entry, u"diagonal", borders->DiagonalUp(), aThemeColors, aPalette);
    if (AttributeBoolean(entry->GetAttribute(u"diagonalDown"), false))
      ReadBorder(*entry, u"diagonal", borders->DiagonalDown(), aThemeColors, aPalette);
    Borders().AddKeepingIndex(std::move(borders));
  }

  fCellXfs.clear();
  table = root.SelectNodeDummy(u"styleSheet/cellXfs");
  for (PXMLNode entry = nullptr; table->GetNextChild(entry);) fCellXfs.push_back(ReadCellFormat(*entry));
}

void TExporterXLSX_StyleSheet::ReadStyle(int32_t aIndex, TExportCellStyle& aStyle, TExportCell* aCell) {
  if (aIndex < 0 || aIndex >= static_cast<int32_t>(fCellXfs.size())) return;
  const TExporterXLSX_Style& xf = fCellXfs[static_cast<size_t>(aIndex)];
  if (aCell) {
    // The number format goes to the cell itself, not to the style, so rows and columns, which pass
    // no cell, get none. An id that is not found leaves the cell's own format in place.
    if (TExporterXLSX_NumberFormat* format = fNumFmts.FindFormat(xf.fNumFmtId)) {
      aCell->SetExcelNumberFormat(format->NumberFormatStr(), false);
      aCell->AssignNumberFormat(format->ParsedNumberFormat());
    }
  }
  aStyle.SetFontId(xf.fFontId);
  aStyle.SetBordersId(xf.fBorderId);
  aStyle.SetAlignment(xf.fAlignment);
  aStyle.SetVAlignment(xf.fVAlignment);
  aStyle.SetIndent(xf.fIndent);
  aStyle.SetWrapText(xf.fWrapText);
  aStyle.SetOrientation(xf.fOrientation);
  aStyle.SetRotation(xf.fRotation);
  aStyle.SetProtection(xf.fProtection);
  // A fill id outside the table leaves the background colour of aStyle as it is.
  if (xf.fFillId >= 0 && xf.fFillId < static_cast<int32_t>(fFills.size())) aStyle.SetBGColor(fFills[static_cast<size_t>(xf.fFillId)]);
}

// Answers before a cell exists: the worksheet reader picks the class of a numeric cell by this
// kind. An unknown index or format therefore has to give a usable kind, nfkNumber.
TNumberFormatKind TExporterXLSX_StyleSheet::ReadStyle_NumberClass(int32_t aIndex) {
  if (aIndex < 0 || aIndex >= static_cast<int32_t>(fCellXfs.size())) return nfkNumber;
  TExporterXLSX_NumberFormat* format = fNumFmts.FindFormat(fCellXfs[static_cast<size_t>(aIndex)].fNumFmtId);
  if (!format) return nfkNumber;
  const TNumberFormatKind kind = format->Kind();
  // A numeric value under a general or text format is still a number, so both kinds are mapped to
  // nfkNumber.
  return kind == nfkGeneral || kind == nfkText ? nfkNumber : kind;
}
