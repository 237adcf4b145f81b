#pragma once
// The colour that a colour element of the styles or sheet parts names through its
// attributes rgb, theme (with tint) or indexed.
#include "XLSXPalette.h"
#include "XLSXThemeColors.h"

struct TXMLNode;

// rgb first, then a theme colour within the list (tinted unless tint is 0), then an
// indexed colour within the palette; clNone otherwise and for a missing element.
TColor ParseColorAttributes(const TXMLNode* aElement, const TExporterXLSX_ThemeColors& aThemeColors,
                            const TExporterXLSX_Palette& aPalette);
