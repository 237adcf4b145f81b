/*
 * Loads a PNG from a resource, compares single pixels of its bitmap with premultiplied values,
 * then stretches the picture over white and reads the blend back from the target canvas. The
 * second test loads a good picture first and then feeds unusable sources, so the unchanged width
 * and height show that a failed load left the earlier picture in place. Both tests depend on the
 * resource ALPHA4X2 being found through HInstance().
 */
#include "PngImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "Application.h"
#include "Bitmap.h"
#include "Image.h"
#include "rtl/Stream.h"

namespace {
// The pixel (x, y) of a 32-bit bitmap as blue, green, red, alpha.
struct TPixel {
  int B, G, R, A;
};
// Steps four bytes per pixel, so it fits only a pf32bit bitmap, and the caller must keep aX and aY
// inside the picture.
TPixel PixelOf(TBitmap& aBitmap, int aX, int aY) {
  const auto* row = static_cast<const uint8_t*>(aBitmap.ScanLine(aY));
  return {row[4 * aX], row[4 * aX + 1], row[4 * aX + 2], row[4 * aX + 3]};
}

// Allows a difference of 1 per channel, because multiplying by alpha may round either way.
void ExpectNear(TPixel aActual, TPixel aExpected) {
  EXPECT_NEAR(aActual.R, aExpected.R, 1);
  EXPECT_NEAR(aActual.G, aExpected.G, 1);
  EXPECT_NEAR(aActual.B, aExpected.B, 1);
  EXPECT_NEAR(aActual.A, aExpected.A, 1);
}
}  // namespace

TEST(PngImage, AResourceDecodesIntoPremultipliedPixelsAndDrawsWithItsAlpha) {
  TPngImage png;
  png.LoadFromResourceName(HInstance(), u"ALPHA4X2");
  ASSERT_EQ(png.Width(), 4);
  ASSERT_EQ(png.Height(), 2);
  TBitmap& pixels = png.Bitmap();
  EXPECT_EQ(pixels.PixelFormat(), pf32bit);
  EXPECT_EQ(pixels.AlphaFormat(), afPremultiplied);
  // The fixture's pixels, each colour multiplied by its alpha.
  ExpectNear(PixelOf(pixels, 0, 0), {0, 0, 255, 255});
  // Red at alpha 128 is stored as 255 * 128 / 255 = 128; blue comes first in the braces, so red is
  // the third number.
  ExpectNear(PixelOf(pixels, 1, 0), {0, 0, 128, 128});
  ExpectNear(PixelOf(pixels, 2, 0), {0, 0, 0, 0});
  ExpectNear(PixelOf(pixels, 3, 0), {255, 0, 0, 255});
  ExpectNear(PixelOf(pixels, 0, 1), {128, 128, 128, 128});
  ExpectNear(PixelOf(pixels, 2, 1), {0, 0, 0, 64});

  // Drawn over white, twice as large: each pixel covers 2 x 2 and blends with the white.
  TBitmap target(8, 4, pf24bit);
  target.Canvas().Brush().SetColor(clWhite);
  target.Canvas().FillRect({0, 0, 8, 4});
  target.Canvas().StretchDraw({0, 0, 8, 4}, png);
  const auto color = [&](int aX, int aY) { return target.Canvas().Pixels(aX, aY); };
  EXPECT_EQ(color(1, 1), RGB(255, 0, 0));
  const COLORREF halfRed = color(3, 0);
  EXPECT_EQ(GetRValue(halfRed), 255);
  // Target x 3 falls on source pixel 1, whose alpha is 128: white keeps 255 - 128 = 127 in green
  // and blue, while red adds up to 255 again.
  EXPECT_NEAR(GetGValue(halfRed), 127, 1);
  EXPECT_NEAR(GetBValue(halfRed), 127, 1);
  EXPECT_EQ(color(5, 1), RGB(255, 255, 255));  // transparent: the white stays
  EXPECT_EQ(color(7, 0), RGB(0, 0, 255));
  // Target (4, 3) maps to source (2, 1), black at alpha 64, which leaves 255 - 64 = 191 of the
  // white.
  const COLORREF quarterBlack = color(4, 3);
  EXPECT_NEAR(GetRValue(quarterBlack), 191, 1);

  // An image control takes it through its picture.
  TImage image(nullptr);
  image.Picture().SetGraphic(&png);
  EXPECT_EQ(image.Picture().Width(), 4);
  EXPECT_NE(dynamic_cast<TPngImage*>(image.Picture().Graphic()), nullptr);
}

TEST(PngImage, MissingDamagedOrForeignDataRaiseAndLeaveThePictureAsItWas) {
  TPngImage png;
  png.LoadFromResourceName(HInstance(), u"ALPHA4X2");
  for (const char16_t* name : {u"NO_SUCH_PICTURE", u"TRUNCATED", u"NOTPNG"}) {
    EXPECT_THROW(png.LoadFromResourceName(HInstance(), name), EPngError) << StringToUtf8(name);
    EXPECT_EQ(png.Width(), 4);
  }
  // A whole signature and the start of the first chunk, which announces 13 bytes that never
  // follow; the 3-byte call below cuts off even the signature.
  const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  EXPECT_THROW(png.LoadFromMemory(header, sizeof header), EPngError);
  EXPECT_THROW(png.LoadFromMemory(header, 3), EPngError);
  EXPECT_EQ(png.Height(), 2);
}
