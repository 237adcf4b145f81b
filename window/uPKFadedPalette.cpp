#include "uPKFadedPalette.h"

#include <cmath>

namespace {

// Step aStep of aSteps from black to aChannel. A ramp of one entry (aSteps 0, a face
// colour whose average is 0) is the face colour.
uint8_t Darker(int aChannel, int aStep, int aSteps) {
  return aSteps == 0 ? static_cast<uint8_t>(aChannel) : static_cast<uint8_t>(aStep * aChannel / aSteps);
}

// Step aStep of aSteps from aChannel to 255, rounded half to even. The upper ramp of a
// face colour of average 254 has one entry and no steps: it stays the face colour.
uint8_t Lighter(int aChannel, int aStep, int aSteps) {
  if (aStep == 0) return static_cast<uint8_t>(aChannel);
  return static_cast<uint8_t>(std::nearbyint(aChannel + double(aStep) * (255 - aChannel) / aSteps));
}

}  // namespace

TFadedPalette MakeFadedPalette(uint8_t aRed, uint8_t aGreen, uint8_t aBlue) {
  const int h = (aRed + aGreen + aBlue) / 3;
  TFadedPalette result{};
  for (int l = 0; l <= h; ++l)
    result[l] = {Darker(aRed, l, h), Darker(aGreen, l, h), Darker(aBlue, l, h), 0};
  for (int i = h + 1; i <= 255; ++i) {
    const int step = i - h - 1;
    result[i] = {Lighter(aRed, step, 254 - h), Lighter(aGreen, step, 254 - h), Lighter(aBlue, step, 254 - h), 0};
  }
  return result;
}
