/*
 * Maps the words and the rotation number of the styles part to the export types. Each function is
 * a plain lookup without state, matching whole names with their case, and what it does not know
 * becomes a neutral value instead of an error. A caller can therefore pass the empty text of an
 * absent attribute.
 */
#include "XLSXStyleNames.h"

#include <utility>

TCellBorderStyle BorderStyleFromName(std::u16string_view aName) {
  static constexpr std::pair<std::u16string_view, TCellBorderStyle> kNames[] = {
      {u"hair", ebHair},
      {u"thin", ebThin},
      {u"thick", ebThick},
      {u"double", ebDouble},
      {u"dashed", ebDashed},
      {u"medium", ebMedium},
      {u"dotted", ebDotted},
      {u"dashDot", ebDashDotted},
      {u"dashDotDot", ebDashDotDotted},
      {u"mediumDashed", ebMediumDashed},
      {u"slantDashDot", ebSlantedDashDotted},
      {u"mediumDashDot", ebMediumDashDotted},
      {u"mediumDashDotDot", ebMediumDashDotDotted},
  };
  for (const auto& [name, style] : kNames)
    if (name == aName) return style;
  return ebNone;
}

TCellHAlignment HAlignmentFromName(std::u16string_view aName) {
  if (aName == u"left") return cahLeft;
  if (aName == u"center") return cahCenter;
  if (aName == u"centerContinuous") return cahCenterContinuous;
  if (aName == u"right") return cahRight;
  if (aName == u"fill") return cahFilled;
  if (aName == u"justify") return cahJustify;
  if (aName == u"distributed") return cahDistributed;
  return cahAuto;
}

TCellVAlignment VAlignmentFromName(std::u16string_view aName) {
  if (aName == u"top") return cavTop;
  if (aName == u"center") return cavCenter;
  if (aName == u"bottom") return cavBottom;
  if (aName == u"justify") return cavJustify;
  if (aName == u"distributed") return cavDistributed;
  return cavAuto;
}

TTextRotation TextRotationFromXLSX(int32_t aValue) {
  if (aValue == 255) return {efoTopToBottom, 0};
  if (aValue >= 0 && aValue <= 90) return {efoLeftToRight, aValue};
  // Values above 90 tilt the text downwards: 135 gives 90 - 135 = -45.
  if (aValue >= 91 && aValue <= 180) return {efoLeftToRight, 90 - aValue};
  // Negative values and 181 to 254 end here with the struct's defaults, left to right and
  // unrotated.
  return {};
}
