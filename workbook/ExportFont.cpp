/*
 * Converts font attributes between the three-state form and plain style sets, merges fonts, and
 * writes footprints. Merging copies only what the source has set, while SameAs and the footprint
 * take in every field, with "auto" distinct from "no".
 */
#include "ExportFont.h"

#include "rtl/NumberText.h"

TFontStyles TExportFontStyle::AsFontStyles() const {
  TFontStyles result;
  if (fBold == efsYes) result.Include(fsBold);
  if (fItalic == efsYes) result.Include(fsItalic);
  // The two accounting underlines are not reported, so a round trip through SetAsFontStyles turns
  // them into efuNo.
  if (fUnderline == efuSingle || fUnderline == efuDouble) result.Include(fsUnderline);
  if (fStrikeOut == efsYes) result.Include(fsStrikeOut);
  return result;
}

// Leaves no attribute on "auto", so a later AssignNoDefaults from this font overrides all five in
// its target. Bold alone gives the footprint "1;5;2;3;2".
void TExportFontStyle::SetAsFontStyles(TFontStyles aStyles) {
  fBold = aStyles.Contains(fsBold) ? efsYes : efsNo;
  fItalic = aStyles.Contains(fsItalic) ? efsYes : efsNo;
  fStrikeOut = aStyles.Contains(fsStrikeOut) ? efsYes : efsNo;
  fUnderline = aStyles.Contains(fsUnderline) ? efuSingle : efuNo;
  fEscapement = efeNo;
}

void TExportFontStyle::AssignNoDefaults(const TExportFontStyle& aSource) {
  if (aSource.fBold != efsAuto) fBold = aSource.fBold;
  if (aSource.fUnderline != efuAuto) fUnderline = aSource.fUnderline;
  if (aSource.fItalic != efsAuto) fItalic = aSource.fItalic;
  if (aSource.fStrikeOut != efsAuto) fStrikeOut = aSource.fStrikeOut;
  if (aSource.fEscapement != efeAuto) fEscapement = aSource.fEscapement;
}

bool TExportFontStyle::SameAs(const TExportFontStyle& aOther) const {
  return fBold == aOther.fBold && fUnderline == aOther.fUnderline && fItalic == aOther.fItalic &&
         fStrikeOut == aOther.fStrikeOut && fEscapement == aOther.fEscapement;
}

bool TExportFontStyle::AllAuto() const {
  return fBold == efsAuto && fUnderline == efuAuto && fItalic == efsAuto && fStrikeOut == efsAuto &&
         fEscapement == efeAuto;
}

String TExportFontStyle::FootPrint() const {
  String text;
  AppendFootPrint(text);
  return text;
}

void TExportFontStyle::AppendFootPrint(String& aText) const {
  // Escapement comes before strike-out here, unlike the order of the fields in the class. The last
  // value is added after the loop so that no separator trails.
  for (const int64_t field : {int64_t(fBold), int64_t(fUnderline), int64_t(fItalic), int64_t(fEscapement)}) {
    aText += IntToStr(field);
    aText += u';';
  }
  aText += IntToStr(fStrikeOut);
}

TExportFont::TExportFont(const String& aName, TColor aColor, TFontStyles aStyles, int32_t aSize)
    : fSize(aSize), fColor(aColor), fName(aName) {
  fStyle.SetAsFontStyles(aStyles);
}

void TExportFont::AssignNoDefaults(const TExportFont& aSource) {
  // A negative size means "not set". A default font has size 10 and therefore does replace the
  // target's size.
  if (aSource.fSize >= 0) fSize = aSource.fSize;
  fStyle.AssignNoDefaults(aSource.fStyle);
  if (aSource.fColor != clNone) fColor = aSource.fColor;
  if (!aSource.fName.empty()) fName = aSource.fName;
}

bool TExportFont::SameAs(const TExportFont& aOther) const {
  return fColor == aOther.fColor && fSize == aOther.fSize && fName == aOther.fName && fStyle.SameAs(aOther.fStyle);
}

String TExportFont::FootPrint() const {
  // Built in one string: the unique font table takes a footprint for every style it merges.
  String text;
  text.reserve(48 + fName.size());
  text += IntToStr(fSize);
  text += u';';
  fStyle.AppendFootPrint(text);
  text += u';';
  text += IntToStr(fColor);
  text += u';';
  // The name goes last because it is free text: a ";" in it cannot be mistaken for the end of an
  // earlier field.
  text += fName;
  return text;
}
