#pragma once
// The colours of a workbook's theme, in the order in which styles refer to them by
// number: 0 the light background, 1 the dark text, 2 and 3 the second pair, then the
// six accents and the two hyperlink colours.
#include <cstdint>

#include "OwnedList.h"
#include "rtl/Color.h"
#include "rtl/RtlString.h"

struct TXMLNode;

class TExporterXLSX_ThemeColor : public TOwnedListObject {
 public:
  RAVLO_CLASS_INFO()
  const String& Name() const { return fName; }
  // dk1, dk2, lt1 and lt2 are kept as tx1, tx2, bg1 and bg2.
  void SetName(const String& aValue);
  TColor Color() const { return fColor; }
  void SetColor(TColor aValue) { fColor = aValue; }

 private:
  String fName;
  TColor fColor = clNone;
};

class TExporterXLSX_ThemeColors : public TOwnedList {
 public:
  TExporterXLSX_ThemeColor* GetI(int32_t aIndex) const {
    return static_cast<TExporterXLSX_ThemeColor*>(TOwnedList::GetI(aIndex));
  }
  // The first colour of that name, or nil.
  TExporterXLSX_ThemeColor* Find(const String& aName) const;
  // Replaces the list with the colour scheme of a theme part's document node.
  void ReadThemeColors(TXMLNode& aDocumentNode);
};
