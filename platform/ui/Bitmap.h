#pragma once
// Bitmaps as DIB sections: top-down rows that ScanLine reaches directly, a canvas that
// draws into them, and 32-bit pixels whose alpha is ignored, defined (straight) or
// premultiplied.
#include <windows.h>

#include <cstdint>
#include <memory>

#include "Canvas.h"
#include "Graphic.h"

enum TPixelFormat : uint8_t { pfDevice = 0, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TAlphaFormat : uint8_t { afIgnored = 0, afDefined = 1, afPremultiplied = 2 };
enum TTransparentMode : uint8_t { tmAuto = 0, tmFixed = 1 };

class TBitmap : public TGraphic {
 public:
  RAVLO_CLASS_INFO()
  TBitmap();  // empty, 32 bits per pixel, alpha ignored
  TBitmap(int aWidth, int aHeight, TPixelFormat aFormat = pf32bit);
  ~TBitmap() override;

  // A bitmap copies the other's pixels, format and settings; any other graphic is drawn
  // into a 32-bit bitmap of its size with its alpha (premultiplied).
  void Assign(const TPersistent& aSource) override;
  std::unique_ptr<TGraphic> Clone() const override;

  bool Empty() const override { return fWidth == 0 || fHeight == 0; }
  int Width() const override { return fWidth; }
  int Height() const override { return fHeight; }
  void SetWidth(int aWidth) override { SetSize(aWidth, fHeight); }
  void SetHeight(int aHeight) override { SetSize(fWidth, aHeight); }
  // Keeps the overlapping part of the pixels; new pixels are 0.
  void SetSize(int aWidth, int aHeight) override;

  TPixelFormat PixelFormat() const { return fPixelFormat; }
  void SetPixelFormat(TPixelFormat aFormat);  // converts the pixels
  // afDefined -> afPremultiplied multiplies the colours by the alpha, the way back divides.
  TAlphaFormat AlphaFormat() const { return fAlphaFormat; }
  void SetAlphaFormat(TAlphaFormat aFormat);
  // One bit per pixel, black and white.
  bool Monochrome() const { return fPixelFormat == pf1bit; }
  void SetMonochrome(bool aMonochrome);
  // The colour table of an 8-bit (or fewer) bitmap: the palette's entries (not owned);
  // the pixels keep their indices.
  HPALETTE Palette() const { return fPalette; }
  void SetPalette(HPALETTE aPalette);

  // The colour that is not drawn when Transparent: with tmAuto the bottom-left pixel.
  TColor TransparentColor();
  void SetTransparentColor(TColor aColor);  // sets tmFixed
  TTransparentMode TransparentMode() const { return fTransparentMode; }
  void SetTransparentMode(TTransparentMode aMode);

  // Row aRow (0 = top): Width pixels of the pixel format; EListError outside 0..Height-1.
  void* ScanLine(int aRow);
  HBITMAP Handle();  // owned by the bitmap; nullptr while empty
  // A canvas that draws into the bitmap (tells the bitmap it changed).
  TCanvas& Canvas();

 protected:
  void Draw(TCanvas& aCanvas, const TRect& aRect, uint8_t aOpacity) override;

 private:
  class TBitmapCanvas;
  void Recreate(int aWidth, int aHeight, TPixelFormat aFormat);

  int fWidth = 0, fHeight = 0;
  TPixelFormat fPixelFormat = pf32bit;
  TAlphaFormat fAlphaFormat = afIgnored;
  TTransparentMode fTransparentMode = tmAuto;
  TColor fTransparentColor = clDefault;
  HPALETTE fPalette = nullptr;
  HBITMAP fHandle = nullptr;
  void* fBits = nullptr;
  int fStride = 0;
  std::unique_ptr<TCanvas> fCanvas;
};
