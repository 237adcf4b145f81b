#pragma once
// The 256-colour palette onto which a one-frame glyph is drawn to give the simple
// button's faded normal look: black up to the face colour, then on towards white.
#include <array>
#include <cstdint>

struct TFadedPaletteEntry {
  uint8_t Red;
  uint8_t Green;
  uint8_t Blue;
  uint8_t Flags;
  bool operator==(const TFadedPaletteEntry&) const = default;
};

using TFadedPalette = std::array<TFadedPaletteEntry, 256>;

// H = (R + G + B) div 3 of the face colour. Entries 0..H run from black to the face
// colour, entries H + 1..255 from the face colour to white. A ramp of a single entry
// (H 0 or 254) holds the face colour.
TFadedPalette MakeFadedPalette(uint8_t aRed, uint8_t aGreen, uint8_t aBlue);
