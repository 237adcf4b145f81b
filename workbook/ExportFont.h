#pragma once
// Fonts of the workbook model. Every style attribute has an "auto" value meaning
// "not set here", so that a font can be merged over another (AssignNoDefaults).
#include <cstdint>

#include "rtl/Color.h"
#include "rtl/FontStyles.h"
#include "rtl/RtlString.h"

enum TExportFontStyleBIS : uint8_t { efsAuto = 0, efsYes = 1, efsNo = 2 };
enum TExportFontStyleUnderline : uint8_t {
  efuAuto = 0, efuSingle = 1, efuDouble = 2, efuSingleAccounting = 3, efuDoubleAccounting = 4, efuNo = 5
};
enum TExportFontStyleEscapement : uint8_t { efeAuto = 0, efeSuperscript = 1, efeSubscript = 2, efeNo = 3 };

class TExportFontStyle {
 public:
  TExportFontStyleBIS Bold() const { return fBold; }
  void SetBold(TExportFontStyleBIS aValue) { fBold = aValue; }
  TExportFontStyleUnderline Underline() const { return fUnderline; }
  void SetUnderline(TExportFontStyleUnderline aValue) { fUnderline = aValue; }
  TExportFontStyleBIS Italic() const { return fItalic; }
  void SetItalic(TExportFontStyleBIS aValue) { fItalic = aValue; }
  TExportFontStyleBIS StrikeOut() const { return fStrikeOut; }
  void SetStrikeOut(TExportFontStyleBIS aValue) { fStrikeOut = aValue; }
  TExportFontStyleEscapement Escapement() const { return fEscapement; }
  void SetEscapement(TExportFontStyleEscapement aValue) { fEscapement = aValue; }

  // Bold, italic, underline (single or double) and strike-out that are switched on.
  TFontStyles AsFontStyles() const;
  // Every attribute set to yes or no (underline single or none, no escapement).
  void SetAsFontStyles(TFontStyles aStyles);

  void Assign(const TExportFontStyle& aSource) { *this = aSource; }
  // Takes only the attributes that are not "auto" in aSource.
  void AssignNoDefaults(const TExportFontStyle& aSource);
  bool SameAs(const TExportFontStyle& aOther) const;
  bool AllAuto() const;
  // "Bold;Underline;Italic;Escapement;StrikeOut" as ordinals.
  String FootPrint() const;
  void AppendFootPrint(String& aText) const;

 private:
  TExportFontStyleBIS fBold = efsAuto;
  TExportFontStyleUnderline fUnderline = efuAuto;
  TExportFontStyleBIS fItalic = efsAuto;
  TExportFontStyleBIS fStrikeOut = efsAuto;
  TExportFontStyleEscapement fEscapement = efeAuto;
};

class TExportFont {
 public:
  TExportFont() = default;
  TExportFont(const String& aName, TColor aColor, TFontStyles aStyles, int32_t aSize);

  int32_t Size() const { return fSize; }
  TExportFont& SetSize(int32_t aValue) { fSize = aValue; return *this; }
  TExportFont& SetSizeAdd(int32_t aValue) { fSize += aValue; return *this; }
  TExportFontStyle& Style() { return fStyle; }
  const TExportFontStyle& Style() const { return fStyle; }
  TExportFont& SetStyle(TFontStyles aStyles) { fStyle.SetAsFontStyles(aStyles); return *this; }
  TColor Color() const { return fColor; }
  TExportFont& SetColor(TColor aValue) { fColor = aValue; return *this; }
  const String& Name() const { return fName; }
  TExportFont& SetName(const String& aValue) { fName = aValue; return *this; }

  void Assign(const TExportFont& aSource) { *this = aSource; }
  // Takes a size of 0 or more, the style attributes that are not "auto", a colour
  // other than clNone and a name that is not empty.
  void AssignNoDefaults(const TExportFont& aSource);
  bool SameAs(const TExportFont& aOther) const;
  // "Size;style footprint;Color;Name".
  String FootPrint() const;

 private:
  int32_t fSize = 10;
  TExportFontStyle fStyle;
  TColor fColor = clNone;
  String fName;
};
