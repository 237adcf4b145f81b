#pragma once
// The names and numbers of the styles part that pick a border style, an alignment or
// a text rotation.
#include <string_view>

#include "ExportCellBorders.h"
#include "ExportCellStyle.h"

// Every name not listed (and the empty one) gives ebNone.
TCellBorderStyle BorderStyleFromName(std::u16string_view aName);
// Anything unknown gives cahAuto / cavAuto.
TCellHAlignment HAlignmentFromName(std::u16string_view aName);
TCellVAlignment VAlignmentFromName(std::u16string_view aName);

struct TTextRotation {
  TExportFlowOrientation Orientation = efoLeftToRight;
  int32_t Rotation = 0;
};
// 255: top to bottom; 0..90 as they are; 91..180 turn into -1..-90; anything else 0.
TTextRotation TextRotationFromXLSX(int32_t aValue);
