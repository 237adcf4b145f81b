/*
 * Answers text measurements through a replaceable pair of function pointers, which start out on
 * fixed metrics computed from the font size.
 */
#include "ExportTextMeasure.h"

#include <algorithm>
#include <cmath>

namespace {

// Sizes are taken within what a sheet can show (1 to 409 points).
double EmPixels(const TExportFont& aFont) { return std::clamp(aFont.Size(), 1, 409) * 96.0 / 72.0; }

// Size 10 gives 13.33 pixels per em, times 0.55 is 7.33, so 7.
int32_t FixedDigitWidth(const TExportFont& aFont) {
  return std::max(1, static_cast<int32_t>(std::nearbyint(EmPixels(aFont) * 0.55)));
}

// The text counts as one line, whatever it contains. The product is formed as a double and capped,
// since a long text could overflow int32_t.
TExportTextSize FixedTextExtent(const String& aText, const TExportFont& aFont) {
  const double width = static_cast<double>(aText.size()) * FixedDigitWidth(aFont);
  return {static_cast<int32_t>(std::min(width, 2147483647.0)),
          static_cast<int32_t>(std::nearbyint(EmPixels(aFont) * 1.15))};
}

TExportTextMeasuring gMeasuring{&FixedDigitWidth, &FixedTextExtent};

}  // namespace

TExportTextMeasuring FixedTextMeasuring() { return {&FixedDigitWidth, &FixedTextExtent}; }

void SetExportTextMeasuring(const TExportTextMeasuring& aMeasuring) {
  // Each null member falls back separately, so the calls below need no check.
  gMeasuring.DigitWidth = aMeasuring.DigitWidth ? aMeasuring.DigitWidth : &FixedDigitWidth;
  gMeasuring.TextExtent = aMeasuring.TextExtent ? aMeasuring.TextExtent : &FixedTextExtent;
}

int32_t ExportDigitWidth(const TExportFont& aFont) { return gMeasuring.DigitWidth(aFont); }

TExportTextSize ExportTextExtent(const String& aText, const TExportFont& aFont) {
  return gMeasuring.TextExtent(aText, aFont);
}
