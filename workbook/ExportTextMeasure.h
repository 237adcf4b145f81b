#pragma once
// The text-measuring service: the width of the digits and the extent of a text in a
// font, in pixels. It is a platform service that start-up installs; until then (and
// in builds without a screen) a fixed stand-in answers.
#include <cstdint>

#include "ExportFont.h"

struct TExportTextSize {
  int32_t Width;
  int32_t Height;
};

struct TExportTextMeasuring {
  // The width of "0123456789" in the font, divided by 10.
  int32_t (*DigitWidth)(const TExportFont& aFont);
  TExportTextSize (*TextExtent)(const String& aText, const TExportFont& aFont);
};

// Fixed metrics from the font size alone: a digit is 0.55 em wide, a line 1.15 em
// high, at 96 pixels per inch.
TExportTextMeasuring FixedTextMeasuring();
// Installs a service; members left nil take the stand-in.
void SetExportTextMeasuring(const TExportTextMeasuring& aMeasuring);
int32_t ExportDigitWidth(const TExportFont& aFont);
TExportTextSize ExportTextExtent(const String& aText, const TExportFont& aFont);
