/*
 * Draws through TKvMsImg32 into bitmaps in memory and checks the pixels that result. TPixels ties
 * a device context to its bitmap: drawing goes in through Dc, and At reads or writes the same
 * memory directly. The tests cover gradients, an alpha blend and calls that must report failure.
 */
#include "uKvMsImg32.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// A 32-bit top-down bitmap selected into a memory device context, its pixels at hand.
class TPixels {
 public:
  TPixels(int aWidth, int aHeight) : fWidth(aWidth), fDc(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = aWidth;
    // A negative height stores the top row first, which At relies on. At 32 bits a pixel the rows
    // have no padding, so aY * fWidth + aX finds the pixel.
    info.bmiHeader.biHeight = -aHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    fBitmap = CreateDIBSection(fDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    fBits = static_cast<uint32_t*>(bits);
    fOld = SelectObject(fDc, fBitmap);
  }
  TPixels(const TPixels&) = delete;
  TPixels& operator=(const TPixels&) = delete;
  ~TPixels() {
    // GDI does not delete a bitmap that is still selected into a context, so the former one goes
    // back first.
    SelectObject(fDc, fOld);
    DeleteObject(fBitmap);
    DeleteDC(fDc);
  }
  HDC Dc() const { return fDc; }
  bool Valid() const { return fBits != nullptr; }
  // $AARRGGBB as the bitmap stores it.
  uint32_t& At(int aX, int aY) {
    // GDI may hold drawing calls back in a batch; they have to be finished before the memory is
    // touched directly.
    GdiFlush();
    return fBits[aY * fWidth + aX];
  }

 private:
  int fWidth;
  HDC fDc;
  HBITMAP fBitmap = nullptr;
  HGDIOBJ fOld = nullptr;
  uint32_t* fBits = nullptr;
};

// In the bitmap red lies in bits 16 to 23, whereas a COLORREF has it in the lowest byte, so
// GetRValue would not fit here.
int Red(uint32_t aPixel) { return (aPixel >> 16) & 0xFF; }
int Green(uint32_t aPixel) { return (aPixel >> 8) & 0xFF; }
int Blue(uint32_t aPixel) { return aPixel & 0xFF; }

TEST(TKvMsImg32, HorizontalAndVerticalGradientsRunFromOneColourToTheOther) {
  struct TCase {
    TKvGradientOrientation orientation;
    int width, height;
  };
  for (const TCase& c : {TCase{goHorizontal, 64, 4}, TCase{goVertical, 4, 64}}) {
    TPixels pixels(c.width, c.height);
    ASSERT_TRUE(pixels.Valid());
    TKvMsImg32::DrawGradient(pixels.Dc(), RECT{0, 0, c.width, c.height}, 0x0000FF /* red */, 0xFF0000 /* blue */,
                             c.orientation);
    const int length = c.orientation == goHorizontal ? c.width : c.height;
    auto along = [&](int aPos) -> uint32_t {
      return c.orientation == goHorizontal ? pixels.At(aPos, c.height / 2) : pixels.At(c.width / 2, aPos);
    };
    EXPECT_EQ(Red(along(0)), 255);
    EXPECT_EQ(Blue(along(0)), 0);
    // The last pixel lies about one step short of the end colour. Over 64 pixels a step is 255 /
    // 64 = 3, so red may be 4 at most and blue must reach 251.
    EXPECT_LE(Red(along(length - 1)), 255 / length + 1);
    EXPECT_GE(Blue(along(length - 1)), 255 - 255 / length - 1);
    EXPECT_NEAR(Red(along(length / 2)), 128, 255 / length + 1);
    for (int pos = 1; pos < length; ++pos) {
      EXPECT_LE(Red(along(pos)), Red(along(pos - 1))) << pos;
      EXPECT_EQ(Green(along(pos)), 0) << pos;
    }
    // Across the gradient every pixel is the same.
    const uint32_t first = c.orientation == goHorizontal ? pixels.At(10, 0) : pixels.At(0, 10);
    const uint32_t last = c.orientation == goHorizontal ? pixels.At(10, c.height - 1) : pixels.At(c.width - 1, 10);
    // The mask drops the top byte, which is not part of the colour.
    EXPECT_EQ(first & 0xFFFFFF, last & 0xFFFFFF);
  }
}

TEST(TKvMsImg32, GradientColoursMayBeSystemColours) {
  TPixels pixels(8, 8);
  // With the same colour at both ends the area is flat, so one pixel can be compared with what
  // GetSysColor gives.
  TKvMsImg32::DrawGradient(pixels.Dc(), RECT{0, 0, 8, 8}, clBtnFace, clBtnFace, goVertical);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(Red(pixels.At(3, 3)), GetRValue(face));
  EXPECT_EQ(Green(pixels.At(3, 3)), GetGValue(face));
  EXPECT_EQ(Blue(pixels.At(3, 3)), GetBValue(face));
}

TEST(TKvMsImg32, AlphaBlendLaysAHalfTransparentPixelOverTheBackground) {
  TPixels source(2, 2), dest(2, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) {
      source.At(x, y) = 0x80800000;  // red at alpha $80, premultiplied
      dest.At(x, y) = 0x000000FF;    // blue
    }
  }
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  EXPECT_TRUE(TKvMsImg32::AlphaBlend(dest.Dc(), 0, 0, 2, 2, source.Dc(), 0, 0, 2, 2, blend));
  const uint32_t pixel = dest.At(1, 1);
  // Each channel is source + background * (255 - alpha) / 255: red is 128 + 0, blue is 0 + 255 *
  // 127 / 255 = 127. The tolerance of 1 allows for rounding.
  EXPECT_NEAR(Red(pixel), 0x80, 1);
  EXPECT_NEAR(Blue(pixel), 0x7F, 1);
  EXPECT_EQ(Green(pixel), 0);
  // A source rectangle outside the bitmap is refused.
  EXPECT_FALSE(TKvMsImg32::AlphaBlend(dest.Dc(), 0, 0, 2, 2, source.Dc(), 1, 1, 4, 4, blend));
}

TEST(TKvMsImg32, GradientFillPassesItsVerticesThrough) {
  TPixels pixels(4, 4);
  // Vertex colours have 16 bits a channel with the visible part in the high byte, so 0xFF00 is
  // full green.
  TRIVERTEX vertices[2] = {{0, 0, 0, 0xFF00, 0, 0xFFFF}, {4, 4, 0, 0xFF00, 0, 0xFFFF}};
  GRADIENT_RECT mesh{0, 1};
  EXPECT_TRUE(TKvMsImg32::GradientFill(pixels.Dc(), vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_H));
  EXPECT_EQ(pixels.At(2, 2) & 0xFFFFFF, 0x00FF00u);
  EXPECT_FALSE(TKvMsImg32::GradientFill(pixels.Dc(), vertices, 2, &mesh, 1, 0x77));  // no such mode
}
}  // namespace
