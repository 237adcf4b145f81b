#pragma once
// A font as the styles part (font) and a rich-text run (rPr) describe it.
#include "ExportFont.h"
#include "XLSXColorAttributes.h"

// Reads bold, italic, strike-out, underline, escapement, size, colour and the name
// (from the child aNameElement: "name" in the styles part, "rFont" in a run).
void ReadFontElement(const TXMLNode& aElement, const String& aNameElement, TExportFont& aFont,
                     const TExporterXLSX_ThemeColors& aThemeColors, const TExporterXLSX_Palette& aPalette);
