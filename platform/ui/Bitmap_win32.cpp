/*
 * Keeps the pixels in a DIB section that GDI reaches through a memory canvas and other code
 * through a pointer. Recreate builds a new zeroed section and then swaps handle, bits, size and
 * stride together, so these fields agree. A bitmap cannot be deleted while a context holds it, so
 * the canvas gives up its context before the old section goes and makes another on demand. GDI may
 * hold back drawing calls, which is why GdiFlush precedes direct access to existing pixels.
 */
#include "Bitmap.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "rtl/PointerList.h"

RAVLO_DEFINE_CLASS(TBitmap, TGraphic);

// The canvas of a bitmap: a memory context with the bitmap selected, made on demand.
class TBitmap::TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap& aBitmap) : fBitmap(aBitmap) {
    // Links drawing to the bitmap's own change notice. Setting another OnChange on this canvas
    // cuts that link.
    SetOnChange([this](TObject*) { fBitmap.Changed(); });
  }
  // The base canvas does not own its context, so it has to be deleted here.
  ~TBitmapCanvas() override { FreeContext(); }

  // Lets go of the bitmap (before it is replaced) and of the context.
  void FreeContext() {
    // HandleAllocated is asked first because Handle would create a context just to free it.
    HDC dc = HandleAllocated() ? Handle() : nullptr;
    SetHandle(nullptr);
    if (dc != nullptr) {
      // Puts the context's first bitmap back, which frees ours for deletion or for another
      // context.
      SelectObject(dc, fOldBitmap);
      DeleteDC(dc);
    }
    fOldBitmap = nullptr;
  }

 protected:
  void CreateHandle() override {
    HBITMAP bitmap = fBitmap.Handle();
    // A context needs a bitmap to draw into, so an empty one grows to 1 x 1 here. Code that must
    // leave an empty bitmap empty has to test Empty before it asks the canvas for its handle.
    if (bitmap == nullptr) fBitmap.SetSize(std::max(fBitmap.fWidth, 1), std::max(fBitmap.fHeight, 1));
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) return;
    fOldBitmap = SelectObject(dc, fBitmap.Handle());
    SetHandle(dc);
  }

 private:
  TBitmap& fBitmap;
  HGDIOBJ fOldBitmap = nullptr;
};

namespace {
int BitsPerPixel(TPixelFormat aFormat) {
  switch (aFormat) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf15bit:
    case pf16bit: return 16;
    case pf24bit: return 24;
    default: return 32;
  }
}

// Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
// units, so 16 bytes.
int Stride(int aWidth, TPixelFormat aFormat) { return ((aWidth * BitsPerPixel(aFormat) + 31) / 32) * 4; }

// A DIB section header with room for a full colour table.
struct TBitmapInfo {
  BITMAPINFOHEADER Header;
  RGBQUAD Colors[256];
};

// The colour table of a new bitmap: aPalette's entries when one is given, else black and
// white or the halftone colours; the masks of a 15- or 16-bit one.
void FillDefaultColors(TBitmapInfo& aInfo, TPixelFormat aFormat, HPALETTE aPalette) {
  // 0 for formats without a colour table, which makes a given palette be ignored.
  const UINT tableSize = aFormat == pf1bit ? 2 : aFormat == pf4bit ? 16 : aFormat == pf8bit ? 256 : 0;
  if (aPalette != nullptr && tableSize != 0) {
    PALETTEENTRY entries[256]{};
    const UINT count = GetPaletteEntries(aPalette, 0, tableSize, entries);
    for (UINT i = 0; i < count; ++i) aInfo.Colors[i] = {entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
    // If the palette has fewer entries than the table, the rest stay black, as the caller zeroed
    // the struct.
    aInfo.Header.biClrUsed = tableSize;
    return;
  }
  if (aFormat == pf1bit) {
    // Entry 0 is already black from the zeroed struct.
    aInfo.Colors[1] = {255, 255, 255, 0};
    aInfo.Header.biClrUsed = 2;
  } else if (aFormat == pf4bit || aFormat == pf8bit) {
    HPALETTE halftone = CreateHalftonePalette(nullptr);
    PALETTEENTRY entries[256]{};
    const UINT count = halftone ? GetPaletteEntries(halftone, 0, 256, entries) : 0;
    const UINT wanted = aFormat == pf4bit ? 16 : 256;
    for (UINT i = 0; i < wanted && i < count; ++i) aInfo.Colors[i] = {entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
    aInfo.Header.biClrUsed = wanted;
    if (halftone) DeleteObject(halftone);
  } else if (aFormat == pf15bit || aFormat == pf16bit) {
    aInfo.Header.biCompression = BI_BITFIELDS;
    // With BI_BITFIELDS the masks for red, green and blue stand where the colour table would
    // begin. The 15-bit format has five bits for each colour, the 16-bit one gives green six.
    auto* masks = reinterpret_cast<DWORD*>(aInfo.Colors);
    if (aFormat == pf15bit) {
      masks[0] = 0x7C00; masks[1] = 0x03E0; masks[2] = 0x001F;
    } else {
      masks[0] = 0xF800; masks[1] = 0x07E0; masks[2] = 0x001F;
    }
  }
}

// Multiplies (aMultiply) or divides the colours of 32-bit pixels by their alpha.
void ConvertAlpha(uint8_t* aPixels, size_t aCount, bool aMultiply) {
  for (size_t i = 0; i < aCount; ++i) {
    uint8_t* p = aPixels + 4 * i;
    // The bytes of a pixel are blue, green, red and alpha; the alpha itself stays as it is.
    const unsigned alpha = p[3];
    for (int c = 0; c < 3; ++c) {
      if (aMultiply) {
        // Rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Dividing
        // again gives (25500 + 64) / 128 = 199, so a round trip can lose a little.
        p[c] = static_cast<uint8_t>((p[c] * alpha + 127) / 255);
      } else if (alpha != 0) {
        // The cap covers a colour larger than its alpha, which would exceed 255. With alpha 0
        // there is nothing to divide by and the colours stay; multiplying had made them 0, so they
        // do not come back.
        p[c] = static_cast<uint8_t>(std::min(255u, (p[c] * 255u + alpha / 2) / alpha));
      }
    }
  }
}
}  // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int aWidth, int aHeight, TPixelFormat aFormat) : fPixelFormat(aFormat) { SetSize(aWidth, aHeight); }

TBitmap::~TBitmap() {
  // The canvas goes first, as its context may still hold the bitmap.
  fCanvas.reset();
  if (fHandle) DeleteObject(fHandle);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(*this);
  return copy;
}

void TBitmap::Recreate(int aWidth, int aHeight, TPixelFormat aFormat) {
  // Negative sizes count as 0, and a size of 0 leaves the bitmap without a handle.
  aWidth = std::max(aWidth, 0);
  aHeight = std::max(aHeight, 0);
  HBITMAP bitmap = nullptr;
  void* bits = nullptr;
  if (aWidth > 0 && aHeight > 0) {
    TBitmapInfo info{};
    info.Header.biSize = sizeof(BITMAPINFOHEADER);
    info.Header.biWidth = aWidth;
    info.Header.biHeight = -aHeight;  // rows top to bottom
    info.Header.biPlanes = 1;
    info.Header.biBitCount = static_cast<WORD>(BitsPerPixel(aFormat));
    info.Header.biCompression = BI_RGB;
    FillDefaultColors(info, aFormat, BitsPerPixel(aFormat) <= 8 ? fPalette : nullptr);
    bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    // No member has changed yet, so after a failure the old pixels are still in place.
    if (bitmap == nullptr) throw EOutOfResources(std::string_view("Out of system resources"));
    std::memset(bits, 0, static_cast<size_t>(Stride(aWidth, aFormat)) * static_cast<size_t>(aHeight));
    // The part of the old pixels that the new size still holds; GDI converts the format.
    if (fHandle != nullptr) {
      HDC source = CreateCompatibleDC(nullptr);
      HDC dest = CreateCompatibleDC(nullptr);
      HGDIOBJ oldSource = SelectObject(source, fHandle);
      HGDIOBJ oldDest = SelectObject(dest, bitmap);
      if (fPalette != nullptr && BitsPerPixel(aFormat) <= 8 && aFormat == fPixelFormat) {
        RGBQUAD colors[256];
        const UINT count = GetDIBColorTable(source, 0, 256, colors);
        SetDIBColorTable(dest, 0, count, colors);
      }
      if (aFormat == fPixelFormat) {
        const int rows = std::min(aHeight, fHeight);
        // Copies what both rows can hold: going from 10 to 6 pixels of 32 bits, the strides are 40
        // and 24 and 24 bytes are copied. Source and target rows are addressed by their own
        // strides.
        const size_t bytes = static_cast<size_t>(std::min(Stride(aWidth, aFormat), fStride));
        GdiFlush();
        for (int y = 0; y < rows; ++y) {
          std::memcpy(static_cast<uint8_t*>(bits) + static_cast<size_t>(y) * Stride(aWidth, aFormat),
                      static_cast<uint8_t*>(fBits) + static_cast<size_t>(y) * fStride, bytes);
        }
      } else {
        BitBlt(dest, 0, 0, std::min(aWidth, fWidth), std::min(aHeight, fHeight), source, 0, 0, SRCCOPY);
      }
      SelectObject(source, oldSource);
      SelectObject(dest, oldDest);
      DeleteDC(source);
      DeleteDC(dest);
    }
  }
  if (fCanvas) static_cast<TBitmapCanvas&>(*fCanvas).FreeContext();
  if (fHandle) DeleteObject(fHandle);
  fHandle = bitmap;
  fBits = bits;
  fWidth = bitmap ? aWidth : 0;
  fHeight = bitmap ? aHeight : 0;
  // Kept for an empty bitmap too, so the next SetSize creates pixels of this format.
  fPixelFormat = aFormat;
  fStride = Stride(fWidth, aFormat);
}

void TBitmap::SetSize(int aWidth, int aHeight) {
  if (aWidth == fWidth && aHeight == fHeight) return;
  Recreate(aWidth, aHeight, fPixelFormat);
  Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat aFormat) {
  // These two name no pixel layout of their own, so they become 32 bits.
  if (aFormat == pfDevice || aFormat == pfCustom) aFormat = pf32bit;
  if (aFormat == fPixelFormat) return;
  Recreate(fWidth, fHeight, aFormat);
  // The palette is forgotten but not deleted, because the bitmap does not own it.
  if (BitsPerPixel(aFormat) > 8) fPalette = nullptr;
  Changed();
}

void TBitmap::SetMonochrome(bool aMonochrome) {
  // Switching off does nothing to an 8-bit bitmap, which is not monochrome already; a 1-bit one
  // becomes 32-bit.
  if (aMonochrome == Monochrome()) return;
  SetPixelFormat(aMonochrome ? pf1bit : pf32bit);
}

void TBitmap::SetAlphaFormat(TAlphaFormat aFormat) {
  if (aFormat == fAlphaFormat) return;
  // Pixels are recalculated when one side is premultiplied; between afIgnored and afDefined just
  // the meaning changes. Coming from afIgnored, the stored alpha bytes are used as they are, so
  // pixels with alpha 0 turn black.
  if (fPixelFormat == pf32bit && fBits != nullptr &&
      (aFormat == afPremultiplied || fAlphaFormat == afPremultiplied)) {
    GdiFlush();
    ConvertAlpha(static_cast<uint8_t*>(fBits), static_cast<size_t>(fWidth) * static_cast<size_t>(fHeight),
                 aFormat == afPremultiplied);
  }
  fAlphaFormat = aFormat;
  Changed();
}

void TBitmap::SetPalette(HPALETTE aPalette) {
  // Remembered even when there are no pixels yet, since Recreate reads the entries from this
  // handle later. The owner must therefore keep the palette alive while it is set here.
  fPalette = aPalette;
  if (aPalette == nullptr || fHandle == nullptr || BitsPerPixel(fPixelFormat) > 8) return;
  PALETTEENTRY entries[256]{};
  const UINT count = GetPaletteEntries(aPalette, 0, 256, entries);
  RGBQUAD colors[256]{};
  for (UINT i = 0; i < count; ++i) colors[i] = {entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
  // SetDIBColorTable works on the bitmap selected into a context, so it goes through the canvas.
  HDC dc = Canvas().Handle();
  SetDIBColorTable(dc, 0, count, colors);
  Changed();
}

TColor TBitmap::TransparentColor() {
  if (fTransparentMode == tmFixed) return fTransparentColor;
  // Tested before the canvas is asked, which would give an empty bitmap a pixel.
  if (Empty()) return clDefault;
  // Read again on each call, so with tmAuto drawing over the bottom-left corner changes the
  // transparent colour.
  return static_cast<TColor>(GetPixel(Canvas().Handle(), 0, fHeight - 1)) & 0xFFFFFF;
}

void TBitmap::SetTransparentColor(TColor aColor) {
  fTransparentColor = aColor;
  fTransparentMode = tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode aMode) {
  if (aMode == fTransparentMode) return;
  fTransparentMode = aMode;
  Changed();
}

void* TBitmap::ScanLine(int aRow) {
  // An empty bitmap has no valid row, so its null pointer is not used.
  if (aRow < 0 || aRow >= fHeight) TList::IndexError(aRow);
  GdiFlush();
  // The address holds until the section is replaced, for instance by SetSize, SetPixelFormat or
  // Assign; fetch it again after those.
  return static_cast<uint8_t*>(fBits) + static_cast<size_t>(aRow) * static_cast<size_t>(fStride);
}

HBITMAP TBitmap::Handle() { return fHandle; }

TCanvas& TBitmap::Canvas() {
  if (!fCanvas) fCanvas = std::make_unique<TBitmapCanvas>(*this);
  return *fCanvas;
}

void TBitmap::Assign(const TPersistent& aSource) {
  // Without this test the pixels to copy would be deleted first.
  if (&aSource == this) return;
  if (const auto* other = dynamic_cast<const TBitmap*>(&aSource)) {
    // Reading the colour table needs the source's canvas, which may have to create its context;
    // the source's pixels stay unchanged.
    auto& source = const_cast<TBitmap&>(*other);
    if (fCanvas) static_cast<TBitmapCanvas&>(*fCanvas).FreeContext();
    if (fHandle) DeleteObject(fHandle);
    // With the old handle cleared, Recreate has no old pixels to carry over. If it then raises,
    // the bitmap is left empty.
    fHandle = nullptr;
    fBits = nullptr;
    fWidth = fHeight = 0;
    fPixelFormat = source.fPixelFormat;
    Recreate(source.fWidth, source.fHeight, source.fPixelFormat);
    if (fBits != nullptr) {
      GdiFlush();
      // The pixels are copied as indices, so they keep their colours only with the source's table.
      if (BitsPerPixel(fPixelFormat) <= 8) {
        RGBQUAD colors[256];
        const UINT count = GetDIBColorTable(source.Canvas().Handle(), 0, 256, colors);
        SetDIBColorTable(Canvas().Handle(), 0, count, colors);
      }
      // Equal width and format give equal strides, so one copy takes all rows with their padding.
      std::memcpy(fBits, source.fBits, static_cast<size_t>(fStride) * static_cast<size_t>(fHeight));
    }
    fAlphaFormat = source.fAlphaFormat;
    fTransparentMode = source.fTransparentMode;
    fTransparentColor = source.fTransparentColor;
    fPalette = source.fPalette;
    SetTransparent(source.Transparent());
    Changed();
  } else if (const auto* graphic = dynamic_cast<const TGraphic*>(&aSource)) {
    auto& source = const_cast<TGraphic&>(*graphic);
    if (fCanvas) static_cast<TBitmapCanvas&>(*fCanvas).FreeContext();
    if (fHandle) DeleteObject(fHandle);
    fHandle = nullptr;
    fBits = nullptr;
    fWidth = fHeight = 0;
    Recreate(source.Width(), source.Height(), pf32bit);
    // Set directly, not through SetAlphaFormat: the new pixels are all 0, fully transparent, and
    // need no conversion before the graphic is drawn on them.
    fAlphaFormat = afPremultiplied;
    if (!Empty()) Canvas().Draw(0, 0, source);
    Changed();
  } else {
    TGraphic::Assign(aSource);
  }
}

void TBitmap::Draw(TCanvas& aCanvas, const TRect& aRect, uint8_t aOpacity) {
  // Also keeps the canvas below from enlarging an empty bitmap.
  if (Empty()) return;
  HDC dest = aCanvas.Handle();
  HDC source = Canvas().Handle();
  // Alpha is looked at first, so Transparent has no effect on a bitmap that uses its alpha.
  if (fPixelFormat == pf32bit && fAlphaFormat != afIgnored) {
    // AlphaBlend takes premultiplied pixels only.
    TBitmap premultiplied;
    HDC from = source;
    // Straight alpha costs a converted copy for each drawing; a bitmap drawn often is cheaper when
    // kept premultiplied. The copy is declared outside this block because its context must live
    // until the blend.
    if (fAlphaFormat == afDefined) {
      premultiplied.Assign(*this);
      premultiplied.SetAlphaFormat(afPremultiplied);
      from = premultiplied.Canvas().Handle();
    }
    // aOpacity scales the pixels' own alpha: 128 draws an opaque pixel at about half strength.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, aOpacity, AC_SRC_ALPHA};
    GdiAlphaBlend(dest, aRect.Left, aRect.Top, aRect.Width(), aRect.Height(), from, 0, 0, fWidth, fHeight, blend);
  } else if (Transparent()) {
    GdiTransparentBlt(dest, aRect.Left, aRect.Top, aRect.Width(), aRect.Height(), source, 0, 0, fWidth, fHeight,
                      static_cast<UINT>(ColorToRGB(TransparentColor())));
  } else if (aOpacity != 255) {
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, aOpacity, 0};
    GdiAlphaBlend(dest, aRect.Left, aRect.Top, aRect.Width(), aRect.Height(), source, 0, 0, fWidth, fHeight, blend);
  } else {
    // The context belongs to the caller, so its stretch mode is put back afterwards.
    const int oldMode = SetStretchBltMode(dest, COLORONCOLOR);
    StretchBlt(dest, aRect.Left, aRect.Top, aRect.Width(), aRect.Height(), source, 0, 0, fWidth, fHeight,
               aCanvas.CopyMode());
    SetStretchBltMode(dest, oldMode);
  }
}
