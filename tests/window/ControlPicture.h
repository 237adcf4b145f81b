#pragma once
// What a control paints (with its children), in 32 bits per pixel whatever the screen's
// depth, for tests that look at the pixels a person would see.
#include <windows.h>

#include "ui/Bitmap.h"
#include "ui/WinControl.h"

class TControlPicture {
 public:
  explicit TControlPicture(TWinControl& aControl) : fBitmap(aControl.Width(), aControl.Height()) {
    aControl.PaintTo(fBitmap.Canvas().Handle(), 0, 0);
    GdiFlush();
  }
  // Red in the low byte, as TColor has it.
  TColor Pixel(int aX, int aY) {
    const uint32_t pixel = static_cast<uint32_t*>(fBitmap.ScanLine(aY))[aX];
    return static_cast<TColor>(((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF));
  }

 private:
  TBitmap fBitmap;
};
