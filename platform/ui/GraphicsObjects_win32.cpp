#include "GraphicsObjects.h"

#include <cmath>

RAVLO_DEFINE_ABSTRACT_CLASS(TGraphicsObject, TPersistent);
RAVLO_DEFINE_CLASS(TFont, TGraphicsObject);
RAVLO_DEFINE_CLASS(TBrush, TGraphicsObject);
RAVLO_DEFINE_CLASS(TPen, TGraphicsObject);

void TGraphicsObject::Changed() {
  if (fOnChange) fOnChange(this);
}

namespace {
constexpr int kDesignPixelsPerInch = 96;

int ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int ppi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kDesignPixelsPerInch;
  if (screen) ReleaseDC(nullptr, screen);
  return ppi > 0 ? ppi : kDesignPixelsPerInch;
}

// The message font's face and its size in points.
void SystemMessageFont(String& aName, int& aPoints) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  aName = u"Tahoma";
  aPoints = 8;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    if (metrics.lfMessageFont.lfFaceName[0] != 0) aName = FromWide(metrics.lfMessageFont.lfFaceName);
    if (metrics.lfMessageFont.lfHeight != 0) {
      aPoints = MulDiv(std::abs(metrics.lfMessageFont.lfHeight), 72, ScreenPixelsPerInch());
      if (aPoints <= 0) aPoints = 8;
    }
  }
}
}  // namespace

TFont::TFont() {
  int points = 8;
  SystemMessageFont(fName, points);
  fHeight = -MulDiv(points, fPixelsPerInch, 72);
}

TFont::~TFont() {
  if (fHandle) DeleteObject(fHandle);
}

void TFont::Assign(const TPersistent& aSource) {
  const auto* other = dynamic_cast<const TFont*>(&aSource);
  if (other == nullptr) {
    TGraphicsObject::Assign(aSource);
    return;
  }
  if (other == this) return;
  fName = other->fName;
  // The size in points is what a font means; its height follows this font's density.
  fHeight = other->fPixelsPerInch == fPixelsPerInch ? other->fHeight
                                                    : MulDiv(other->fHeight, fPixelsPerInch, other->fPixelsPerInch);
  fStyle = other->fStyle;
  fColor = other->fColor;
  fCharset = other->fCharset;
  fPitch = other->fPitch;
  fQuality = other->fQuality;
  fOrientation = other->fOrientation;
  Changed();
}

void TFont::SetName(const String& aName) {
  if (aName.empty() || aName == fName) return;
  fName = aName;
  Changed();
}

int TFont::Size() const { return -MulDiv(fHeight, 72, fPixelsPerInch); }

void TFont::SetSize(int aPoints) { SetHeight(-MulDiv(aPoints, fPixelsPerInch, 72)); }

void TFont::SetHeight(int aHeight) {
  if (aHeight == fHeight) return;
  fHeight = aHeight;
  Changed();
}

void TFont::SetStyle(TFontStyles aStyle) {
  if (aStyle == fStyle) return;
  fStyle = aStyle;
  Changed();
}

void TFont::SetColor(TColor aColor) {
  if (aColor == fColor) return;
  fColor = aColor;
  // The colour is no part of the GDI font: keep the handle.
  TGraphicsObject::Changed();
}

void TFont::SetCharset(TFontCharset aCharset) {
  if (aCharset == fCharset) return;
  fCharset = aCharset;
  Changed();
}

void TFont::SetPitch(TFontPitch aPitch) {
  if (aPitch == fPitch) return;
  fPitch = aPitch;
  Changed();
}

void TFont::SetQuality(TFontQuality aQuality) {
  if (aQuality == fQuality) return;
  fQuality = aQuality;
  Changed();
}

void TFont::SetOrientation(int aOrientation) {
  if (aOrientation == fOrientation) return;
  fOrientation = aOrientation;
  Changed();
}

void TFont::SetPixelsPerInch(int aPixelsPerInch) {
  if (aPixelsPerInch <= 0 || aPixelsPerInch == fPixelsPerInch) return;
  const int points = Size();
  fPixelsPerInch = aPixelsPerInch;
  fHeight = fHeight < 0 ? -MulDiv(points, fPixelsPerInch, 72) : MulDiv(points, fPixelsPerInch, 72);
  Changed();
}

void TFont::Changed() {
  if (fHandle) {
    DeleteObject(fHandle);
    fHandle = nullptr;
  }
  TGraphicsObject::Changed();
}

HFONT TFont::Handle() {
  if (fHandle == nullptr) {
    LOGFONTW font{};
    font.lfHeight = fHeight;
    font.lfWeight = fStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = fStyle.Contains(fsItalic);
    font.lfUnderline = fStyle.Contains(fsUnderline);
    font.lfStrikeOut = fStyle.Contains(fsStrikeOut);
    font.lfCharSet = fCharset;
    font.lfEscapement = fOrientation;
    font.lfOrientation = fOrientation;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    static constexpr BYTE kQuality[] = {DEFAULT_QUALITY, DRAFT_QUALITY, PROOF_QUALITY, NONANTIALIASED_QUALITY,
                                        ANTIALIASED_QUALITY, CLEARTYPE_QUALITY, CLEARTYPE_NATURAL_QUALITY};
    font.lfQuality = kQuality[fQuality];
    font.lfPitchAndFamily = fPitch == fpFixed ? FIXED_PITCH : fPitch == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
    const size_t length = std::min<size_t>(fName.size(), LF_FACESIZE - 1);
    for (size_t i = 0; i < length; ++i) font.lfFaceName[i] = static_cast<wchar_t>(fName[i]);
    fHandle = CreateFontIndirectW(&font);
  }
  return fHandle;
}

TBrush::~TBrush() {
  if (fHandle) DeleteObject(fHandle);
}

void TBrush::Assign(const TPersistent& aSource) {
  const auto* other = dynamic_cast<const TBrush*>(&aSource);
  if (other == nullptr) {
    TGraphicsObject::Assign(aSource);
    return;
  }
  if (other == this) return;
  fColor = other->fColor;
  fStyle = other->fStyle;
  Changed();
}

void TBrush::SetColor(TColor aColor) {
  if (aColor == fColor && fStyle != bsClear) return;
  fColor = aColor;
  if (fStyle == bsClear) fStyle = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle aStyle) {
  if (aStyle == fStyle) return;
  fStyle = aStyle;
  Changed();
}

void TBrush::Changed() {
  if (fHandle) {
    DeleteObject(fHandle);
    fHandle = nullptr;
  }
  TGraphicsObject::Changed();
}

HBRUSH TBrush::Handle() {
  if (fHandle == nullptr) {
    LOGBRUSH brush{};
    brush.lbColor = static_cast<COLORREF>(ColorToRGB(fColor));
    switch (fStyle) {
      case bsSolid: brush.lbStyle = BS_SOLID; break;
      case bsClear: brush.lbStyle = BS_HOLLOW; break;
      default:
        brush.lbStyle = BS_HATCHED;
        brush.lbHatch = static_cast<ULONG_PTR>(fStyle - bsHorizontal);  // HS_HORIZONTAL ... HS_DIAGCROSS
        break;
    }
    fHandle = CreateBrushIndirect(&brush);
  }
  return fHandle;
}

TPen::~TPen() {
  if (fHandle) DeleteObject(fHandle);
}

void TPen::Assign(const TPersistent& aSource) {
  const auto* other = dynamic_cast<const TPen*>(&aSource);
  if (other == nullptr) {
    TGraphicsObject::Assign(aSource);
    return;
  }
  if (other == this) return;
  fColor = other->fColor;
  fWidth = other->fWidth;
  fStyle = other->fStyle;
  fMode = other->fMode;
  Changed();
}

void TPen::SetColor(TColor aColor) {
  if (aColor == fColor) return;
  fColor = aColor;
  Changed();
}

void TPen::SetWidth(int aWidth) {
  if (aWidth < 0 || aWidth == fWidth) return;
  fWidth = aWidth;
  Changed();
}

void TPen::SetStyle(TPenStyle aStyle) {
  if (aStyle == fStyle) return;
  fStyle = aStyle;
  Changed();
}

void TPen::SetMode(TPenMode aMode) {
  if (aMode == fMode) return;
  fMode = aMode;
  TGraphicsObject::Changed();
}

void TPen::Changed() {
  if (fHandle) {
    DeleteObject(fHandle);
    fHandle = nullptr;
  }
  TGraphicsObject::Changed();
}

HPEN TPen::Handle() {
  if (fHandle == nullptr) {
    static constexpr int kStyles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};
    fHandle = CreatePen(kStyles[fStyle], fWidth, static_cast<COLORREF>(ColorToRGB(fColor)));
  }
  return fHandle;
}
