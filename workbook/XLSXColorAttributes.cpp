/*
 * Tries the colour attributes in a fixed order and returns the first that yields a colour.
 */
#include "XLSXColorAttributes.h"

#include "ColorText.h"
#include "InvariantText.h"
#include "XLSXTint.h"
#include "XmlPDOM.h"

TColor ParseColorAttributes(const TXMLNode* aElement, const TExporterXLSX_ThemeColors& aThemeColors,
                            const TExporterXLSX_Palette& aPalette) {
  if (!aElement) return clNone;
  const String rgb = aElement->GetAttribute(u"rgb");
  // Any non-empty rgb decides the result; theme and indexed are then not looked at.
  if (!rgb.empty()) return ArgbToColor(rgb);
  const int32_t theme = InvariantStrToInt(aElement->GetAttribute(u"theme"), -1);
  // A theme index beyond the list is no error: the search goes on with indexed, where -1 again
  // stands for no usable number.
  if (theme >= 0 && theme < aThemeColors.Count()) {
    const TColor color = aThemeColors.GetI(theme)->Color();
    const double tint = InvariantStrToFloat(aElement->GetAttribute(u"tint"), 0.0);
    return tint != 0.0 ? ApplyTint(color, tint) : color;
  }
  const int32_t indexed = InvariantStrToInt(aElement->GetAttribute(u"indexed"), -1);
  if (indexed >= 0 && indexed < aPalette.Count()) return aPalette.GetI(indexed);
  return clNone;
}
