#pragma once
// The tint of a theme colour: the colour's luminance moved towards black (negative
// tint) or white (positive tint) on the 0..240 hue-luminance-saturation scale.
#include "rtl/Color.h"

// aTint is clamped to -1 .. 1; the luminance and every channel stay within their range.
TColor ApplyTint(TColor aColor, double aTint);
