/*
 * Lightens or darkens a colour by changing its luminance alone. ApplyTint converts the colour with
 * ToHls, moves the luminance and converts back with FromHls, keeping hue and saturation. The
 * integer steps lose a little, so even a tint of 0 can change a colour: grey 100 has luminance 94
 * and comes back as 99.
 */
#include "XLSXTint.h"

#include <algorithm>
#include <cmath>

#include "ColorText.h"

// The classic integer hue-luminance-saturation conversion (HLSMAX 240, RGBMAX 255):
// every division truncates, the added half-divisor terms do the rounding.
namespace {

constexpr int kHlsMax = 240;
constexpr int kRgbMax = 255;
constexpr int kUndefinedHue = kHlsMax * 2 / 3;

struct THls {
  int Hue = 0, Luminance = 0, Saturation = 0;
};

THls ToHls(TColor aColor) {
  const int r = GetRValue(aColor), g = GetGValue(aColor), b = GetBValue(aColor);
  const int cMax = std::max({r, g, b}), cMin = std::min({r, g, b});
  THls hls;
  hls.Luminance = ((cMax + cMin) * kHlsMax + kRgbMax) / (2 * kRgbMax);
  // Greys leave here because range would be 0 and is a divisor below. Their saturation stays 0, so
  // FromHls does not read the hue.
  if (cMax == cMin) {
    hls.Hue = kUndefinedHue;
    return hls;
  }
  const int sum = cMax + cMin, range = cMax - cMin;
  // Neither divisor can be 0, as cMax is greater than cMin here.
  if (hls.Luminance <= kHlsMax / 2)
    hls.Saturation = (range * kHlsMax + sum / 2) / sum;
  else
    hls.Saturation = (range * kHlsMax + (2 * kRgbMax - sum) / 2) / (2 * kRgbMax - sum);
  // The distance of a channel from the largest one, scaled to 0..40, a sixth of the hue circle.
  auto delta = [&](int aChannel) { return ((cMax - aChannel) * (kHlsMax / 6) + range / 2) / range; };
  const int rDelta = delta(r), gDelta = delta(g), bDelta = delta(b);
  int hue;
  if (r == cMax)
    hue = bDelta - gDelta;
  else if (g == cMax)
    hue = kHlsMax / 3 + rDelta - bDelta;
  else
    hue = 2 * kHlsMax / 3 + gDelta - rDelta;
  // Red lies at 0, so hues on its blue side come out negative: 255, 0, 128 gives 20 - 40 = -20,
  // which becomes 220.
  if (hue < 0) hue += kHlsMax;
  if (hue > kHlsMax) hue -= kHlsMax;
  hls.Hue = hue;
  return hls;
}

int HueToChannel(int aM1, int aM2, int aHue) {
  if (aHue < 0) aHue += kHlsMax;
  if (aHue > kHlsMax) aHue -= kHlsMax;
  // Along the hue circle a channel climbs from aM1 to aM2 up to 40, stays there up to 120, falls
  // back until 160 and then rests at aM1.
  if (aHue < kHlsMax / 6) return aM1 + ((aM2 - aM1) * aHue + kHlsMax / 12) / (kHlsMax / 6);
  if (aHue < kHlsMax / 2) return aM2;
  if (aHue < kHlsMax * 2 / 3) return aM1 + ((aM2 - aM1) * (kHlsMax * 2 / 3 - aHue) + kHlsMax / 12) / (kHlsMax / 6);
  return aM1;
}

TColor FromHls(const THls& aHls) {
  const int l = aHls.Luminance, s = aHls.Saturation;
  if (s == 0) {
    const int grey = l * kRgbMax / kHlsMax;
    return RGBToColor(grey, grey, grey);
  }
  const int m2 = l <= kHlsMax / 2 ? (l * (kHlsMax + s) + kHlsMax / 2) / kHlsMax : l + s - (l * s + kHlsMax / 2) / kHlsMax;
  const int m1 = 2 * l - m2;
  auto channel = [&](int aHue) { return (HueToChannel(m1, m2, aHue) * kRgbMax + kHlsMax / 2) / kHlsMax; };
  // RGBToColor clamps each channel into 0..255.
  return RGBToColor(channel(aHls.Hue + kHlsMax / 3), channel(aHls.Hue), channel(aHls.Hue - kHlsMax / 3));
}

}  // namespace

TColor ApplyTint(TColor aColor, double aTint) {
  // NaN has to leave here, since it would pass through the clamp and has no defined conversion to
  // int.
  if (aColor == clNone || std::isnan(aTint)) return aColor;
  const double tint = std::clamp(aTint, -1.0, 1.0);
  THls hls = ToHls(aColor);
  // Luminance 200 becomes 100 with a tint of -0.5, and 200 * 0.5 + 240 * 0.5 = 220 with 0.5.
  const double luminance = tint < 0 ? hls.Luminance * (1.0 + tint) : hls.Luminance * (1.0 - tint) + kHlsMax * tint;
  hls.Luminance = std::clamp(static_cast<int>(std::nearbyint(luminance)), 0, kHlsMax);
  return FromHls(hls);
}
