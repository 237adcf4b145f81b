#include "uPKFadedPalette.h"

#include <gtest/gtest.h>

namespace {

TEST(FadedPalette, RunsFromBlackThroughTheFaceColourToWhite) {
  const TFadedPalette palette = MakeFadedPalette(192, 192, 192);  // h = 192
  EXPECT_EQ(palette[0], (TFadedPaletteEntry{0, 0, 0, 0}));
  EXPECT_EQ(palette[96], (TFadedPaletteEntry{96, 96, 96, 0}));
  EXPECT_EQ(palette[192], (TFadedPaletteEntry{192, 192, 192, 0}));
  EXPECT_EQ(palette[193], (TFadedPaletteEntry{192, 192, 192, 0}));
  EXPECT_EQ(palette[200], (TFadedPaletteEntry{199, 199, 199, 0}));  // 192 + 7 x 63 / 62
  EXPECT_EQ(palette[224], (TFadedPaletteEntry{224, 224, 224, 0}));  // 223.5 rounds to even
  EXPECT_EQ(palette[255], (TFadedPaletteEntry{255, 255, 255, 0}));
}

TEST(FadedPalette, ChannelsRampSeparately) {
  const TFadedPalette palette = MakeFadedPalette(30, 60, 90);  // h = 60
  EXPECT_EQ(palette[20], (TFadedPaletteEntry{10, 20, 30, 0}));
  EXPECT_EQ(palette[60], (TFadedPaletteEntry{30, 60, 90, 0}));
  EXPECT_EQ(palette[61], (TFadedPaletteEntry{30, 60, 90, 0}));
  EXPECT_EQ(palette[255], (TFadedPaletteEntry{255, 255, 255, 0}));
}

// Face colours whose average is 0 or 254 leave one ramp a single entry, which holds the
// face colour; those and their neighbours give a full, ordered palette with black at 0
// (unless entry 0 is that single entry) and the face colour at h.
TEST(FadedPalette, EveryFaceAverageGivesOrderedRamps) {
  struct Face { uint8_t r, g, b; };
  const Face faces[] = {{0, 0, 0},       {1, 0, 0},       {1, 1, 1},       {2, 2, 2},       {0, 0, 5},
                        {254, 254, 254}, {255, 254, 253}, {253, 254, 255}, {253, 253, 253}, {255, 255, 252},
                        {255, 255, 254}, {255, 255, 255}, {255, 0, 0},     {128, 128, 128}};
  for (const Face& face : faces) {
    SCOPED_TRACE(testing::Message() << int(face.r) << "," << int(face.g) << "," << int(face.b));
    const int h = (face.r + face.g + face.b) / 3;
    const TFadedPalette palette = MakeFadedPalette(face.r, face.g, face.b);
    if (h > 0) {
      EXPECT_EQ(palette[0], (TFadedPaletteEntry{0, 0, 0, 0}));
    }
    EXPECT_EQ(palette[h], (TFadedPaletteEntry{face.r, face.g, face.b, 0}));
    if (h < 255) {
      EXPECT_EQ(palette[h + 1], (TFadedPaletteEntry{face.r, face.g, face.b, 0}));
    }
    if (h < 254) {
      EXPECT_EQ(palette[255], (TFadedPaletteEntry{255, 255, 255, 0}));
    }
    for (int i = 1; i < 256; ++i) {
      EXPECT_GE(palette[i].Red, palette[i - 1].Red) << i;
      EXPECT_GE(palette[i].Green, palette[i - 1].Green) << i;
      EXPECT_GE(palette[i].Blue, palette[i - 1].Blue) << i;
      EXPECT_EQ(palette[i].Flags, 0) << i;
    }
  }
}

}  // namespace
