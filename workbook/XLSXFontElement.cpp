/*
 * Translates the child elements of a font element into the properties of a TExportFont. The
 * helpers turn one child each into a style value, and ReadFontElement applies them and adds size,
 * colour and name. Everything but the size is overwritten even when its child is absent, so the
 * font's earlier settings do not show through.
 */
#include "XLSXFontElement.h"

#include <cmath>

#include "InvariantText.h"
#include "XmlPDOM.h"

namespace {

// Absent: no; present without val or with a true val: yes; "0" or "false": no.
TExportFontStyleBIS SwitchOf(const TXMLNode& aElement, const String& aChild) {
  PXMLNode child;
  if (!aElement.FindChild(aChild, child)) return efsNo;
  String value;
  if (!child->FindAttribute(u"val", value)) return efsYes;
  if (value == u"true") return efsYes;
  double number;
  // Any number other than zero switches on, so "1" gives yes; "0" and text that is not a number
  // give no.
  return InvariantTryStrToFloat(value, number) && number != 0.0 ? efsYes : efsNo;
}

TExportFontStyleUnderline UnderlineOf(const TXMLNode& aElement) {
  PXMLNode child;
  if (!aElement.FindChild(u"u", child)) return efuNo;
  String value;
  // The bare element means a single underline, unlike a missing element, which means none.
  if (!child->FindAttribute(u"val", value)) return efuSingle;
  if (value == u"single") return efuSingle;
  if (value == u"double") return efuDouble;
  if (value == u"singleAccounting") return efuSingleAccounting;
  if (value == u"doubleAccounting") return efuDoubleAccounting;
  if (value == u"none") return efuNo;
  // An unknown word becomes "auto" and does not stop the import.
  return efuAuto;
}

TExportFontStyleEscapement EscapementOf(const TXMLNode& aElement) {
  PXMLNode child;
  if (!aElement.FindChild(u"vertAlign", child)) return efeNo;
  String value;
  // An element without val counts as superscript.
  if (!child->FindAttribute(u"val", value)) return efeSuperscript;
  if (value == u"superscript") return efeSuperscript;
  if (value == u"subscript") return efeSubscript;
  if (value == u"none") return efeNo;
  return efeAuto;
}

}  // namespace

void ReadFontElement(const TXMLNode& aElement, const String& aNameElement, TExportFont& aFont,
                     const TExporterXLSX_ThemeColors& aThemeColors, const TExporterXLSX_Palette& aPalette) {
  TExportFontStyle& style = aFont.Style();
  style.SetBold(SwitchOf(aElement, u"b"));
  style.SetItalic(SwitchOf(aElement, u"i"));
  style.SetStrikeOut(SwitchOf(aElement, u"strike"));
  style.SetUnderline(UnderlineOf(aElement));
  style.SetEscapement(EscapementOf(aElement));
  PXMLNode child;
  // The current size is the fallback, so a run without a usable size keeps the one the font came
  // with.
  if (aElement.FindChild(u"sz", child)) aFont.SetSize(InvariantStrToInt(child->GetAttribute(u"val"), aFont.Size()));
  aElement.FindChild(u"color", child);
  // Set even when the result is clNone, which clears a colour set before.
  aFont.SetColor(ParseColorAttributes(child, aThemeColors, aPalette));
  aFont.SetName(aElement.FindChild(aNameElement, child) ? child->GetAttribute(u"val") : String());
}
