#pragma once
// The drawing tools: font, brush and pen. Each makes its GDI object on demand, keeps it
// until a property changes, and tells OnChange after every change.
#include <windows.h>

#include <cstdint>

#include "Colors.h"
#include "Events.h"
#include "rtl/FontStyles.h"
#include "rtl/Persistent.h"
#include "rtl/RtlString.h"

class TGraphicsObject : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
  TGraphicsObject() = default;
  TGraphicsObject(const TGraphicsObject&) = delete;
  TGraphicsObject& operator=(const TGraphicsObject&) = delete;

  const TNotifyEvent& OnChange() const { return fOnChange; }
  void SetOnChange(TNotifyEvent aHandler) { fOnChange = std::move(aHandler); }

 protected:
  virtual void Changed();  // fires OnChange

 private:
  TNotifyEvent fOnChange;
};

using TFontCharset = uint8_t;
enum TFontPitch : uint8_t { fpDefault = 0, fpVariable = 1, fpFixed = 2 };
enum TFontQuality : uint8_t { fqDefault = 0, fqDraft, fqProof, fqNonAntialiased, fqAntialiased, fqClearType, fqClearTypeNatural };

class TFont : public TGraphicsObject {
 public:
  RAVLO_CLASS_INFO()
  // The system's message font (its face name and point size) at 96 pixels per inch.
  TFont();
  ~TFont() override;

  void Assign(const TPersistent& aSource) override;

  const String& Name() const { return fName; }
  void SetName(const String& aName);
  // Points; Size = -Height x 72 / PixelsPerInch, rounded.
  int Size() const;
  void SetSize(int aPoints);
  // Pixels: negative for the character height, positive for the cell height.
  int Height() const { return fHeight; }
  void SetHeight(int aHeight);
  TFontStyles Style() const { return fStyle; }
  void SetStyle(TFontStyles aStyle);
  TColor Color() const { return fColor; }
  void SetColor(TColor aColor);
  TFontCharset Charset() const { return fCharset; }
  void SetCharset(TFontCharset aCharset);
  TFontPitch Pitch() const { return fPitch; }
  void SetPitch(TFontPitch aPitch);
  TFontQuality Quality() const { return fQuality; }
  void SetQuality(TFontQuality aQuality);
  int Orientation() const { return fOrientation; }  // tenths of a degree
  void SetOrientation(int aOrientation);
  // The density the Height is meant for; a new density keeps Size (Height is rescaled).
  int PixelsPerInch() const { return fPixelsPerInch; }
  void SetPixelsPerInch(int aPixelsPerInch);

  HFONT Handle();  // owned by the font

 protected:
  void Changed() override;  // drops the handle, then OnChange

 private:
  String fName;
  int fHeight = 0;
  int fPixelsPerInch = 96;
  TFontStyles fStyle;
  TColor fColor = clWindowText;
  TFontCharset fCharset = DEFAULT_CHARSET;
  TFontPitch fPitch = fpDefault;
  TFontQuality fQuality = fqDefault;
  int fOrientation = 0;
  HFONT fHandle = nullptr;
};

enum TBrushStyle : uint8_t { bsSolid = 0, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject {
 public:
  RAVLO_CLASS_INFO()
  TBrush() = default;  // solid white
  ~TBrush() override;

  void Assign(const TPersistent& aSource) override;

  TColor Color() const { return fColor; }
  void SetColor(TColor aColor);  // a clear brush becomes solid
  TBrushStyle Style() const { return fStyle; }
  void SetStyle(TBrushStyle aStyle);
  HBRUSH Handle();  // owned by the brush; the null brush for bsClear

 protected:
  void Changed() override;

 private:
  TColor fColor = clWhite;
  TBrushStyle fStyle = bsSolid;
  HBRUSH fHandle = nullptr;
};

enum TPenStyle : uint8_t { psSolid = 0, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode : uint8_t {
  pmBlack = 0, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
  pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};

class TPen : public TGraphicsObject {
 public:
  RAVLO_CLASS_INFO()
  TPen() = default;  // solid black, 1 pixel, copy mode
  ~TPen() override;

  void Assign(const TPersistent& aSource) override;

  TColor Color() const { return fColor; }
  void SetColor(TColor aColor);
  int Width() const { return fWidth; }
  void SetWidth(int aWidth);
  TPenStyle Style() const { return fStyle; }
  void SetStyle(TPenStyle aStyle);
  TPenMode Mode() const { return fMode; }  // applied by the canvas (SetROP2)
  void SetMode(TPenMode aMode);
  HPEN Handle();  // owned by the pen

 protected:
  void Changed() override;

 private:
  TColor fColor = clBlack;
  int fWidth = 1;
  TPenStyle fStyle = psSolid;
  TPenMode fMode = pmCopy;
  HPEN fHandle = nullptr;
};
