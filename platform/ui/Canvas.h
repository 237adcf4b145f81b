#pragma once
// A canvas draws on a device context with its font, brush and pen, which it selects into
// the context before each drawing call. A canvas that makes its own context (a control's,
// a bitmap's) does so in CreateHandle when a drawing call first needs it.
#include <windows.h>

#include <memory>
#include <span>

#include "Events.h"
#include "GraphicsObjects.h"
#include "Types.h"
#include "rtl/Persistent.h"
#include "rtl/RtlString.h"

class TGraphic;

// DrawText formats for TextRect.
enum TTextFormats : uint8_t {
  tfBottom = 0, tfCalcRect, tfCenter, tfEditControl, tfEndEllipsis, tfPathEllipsis, tfExpandTabs,
  tfExternalLeading, tfLeft, tfModifyString, tfNoClip, tfNoPrefix, tfRight, tfRtlReading,
  tfSingleLine, tfTop, tfVerticalCenter, tfWordBreak, tfHidePrefix, tfNoFullWidthCharBreak,
  tfPrefixOnly, tfTabStop, tfWordEllipsis, tfComposited
};
using TTextFormat = TSmallSet<TTextFormats, uint32_t>;


class TCanvas : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
  TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  ~TCanvas() override;

  // The device context; CreateHandle makes one when none is set.
  HDC Handle();
  // Uses aDC (not owned) until the next SetHandle; nullptr lets go of the context.
  void SetHandle(HDC aDC);
  bool HandleAllocated() const { return fHandle != nullptr; }

  TFont& Font() { return *fFont; }
  TBrush& Brush() { return *fBrush; }
  TPen& Pen() { return *fPen; }
  void SetFont(const TFont& aFont) { fFont->Assign(aFont); }
  DWORD CopyMode() const { return fCopyMode; }
  void SetCopyMode(DWORD aRop) { fCopyMode = aRop; }
  TPoint PenPos() const { return fPenPos; }
  TRect ClipRect();

  void FillRect(const TRect& aRect);                                 // with the brush
  void FrameRect(const TRect& aRect);                                // one pixel, brush colour
  void Rectangle(const TRect& aRect);                                // pen outline, brush fill
  void Rectangle(int aLeft, int aTop, int aRight, int aBottom) { Rectangle(TRect{aLeft, aTop, aRight, aBottom}); }
  void Ellipse(const TRect& aRect);
  void MoveTo(int aX, int aY);
  void LineTo(int aX, int aY);
  void Polygon(std::span<const TPoint> aPoints);                     // pen outline, brush fill
  void Polyline(std::span<const TPoint> aPoints);
  void DrawFocusRect(const TRect& aRect);
  TColor Pixels(int aX, int aY);
  void SetPixels(int aX, int aY, TColor aColor);

  // Text at (aX, aY) on the brush colour (transparent with a clear brush).
  void TextOut(int aX, int aY, const String& aText);
  // The same, clipped to aRect, which is filled first unless the brush is clear.
  void TextRect(const TRect& aRect, int aX, int aY, const String& aText);
  // DrawText in aRect with aFormat; with tfCalcRect only measures, into aRect.
  void TextRect(TRect& aRect, String& aText, TTextFormat aFormat);
  TSize TextExtent(const String& aText);
  int TextWidth(const String& aText) { return TextExtent(aText).cx; }
  int TextHeight(const String& aText) { return TextExtent(aText).cy; }
  // Flags added to DrawText calls (DT_RTLREADING for a right-to-left control).
  int TextFlags() const { return fTextFlags; }
  void SetTextFlags(int aFlags) { fTextFlags = aFlags; }

  // aGraphic at its own size, with its transparency or alpha.
  void Draw(int aX, int aY, TGraphic& aGraphic);
  // The same with an extra constant opacity (255 = as drawn by Draw).
  void Draw(int aX, int aY, TGraphic& aGraphic, uint8_t aOpacity);
  void StretchDraw(const TRect& aRect, TGraphic& aGraphic);
  void StretchDraw(const TRect& aRect, TGraphic& aGraphic, uint8_t aOpacity);
  // Copies aSource's aSourceRect into aDest with CopyMode.
  void CopyRect(const TRect& aDest, TCanvas& aSource, const TRect& aSourceRect);

  // Tells OnChange / OnChanging around every drawing call.
  const TNotifyEvent& OnChange() const { return fOnChange; }
  void SetOnChange(TNotifyEvent aHandler) { fOnChange = std::move(aHandler); }
  const TNotifyEvent& OnChanging() const { return fOnChanging; }
  void SetOnChanging(TNotifyEvent aHandler) { fOnChanging = std::move(aHandler); }

  // Selects the font, brush and pen (again) into the context.
  void Refresh();

 protected:
  // Called when a drawing call needs a context and none is set; the base makes none.
  virtual void CreateHandle() {}
  virtual void Changing();
  virtual void Changed();
  // Before a drawing call: the context exists, the tools are selected.
  void RequireTools();

 private:
  void DeselectTools();

  HDC fHandle = nullptr;
  std::unique_ptr<TFont> fFont;
  std::unique_ptr<TBrush> fBrush;
  std::unique_ptr<TPen> fPen;
  TPoint fPenPos;
  DWORD fCopyMode = SRCCOPY;
  int fTextFlags = 0;
  HGDIOBJ fOldFont = nullptr, fOldBrush = nullptr, fOldPen = nullptr;
  bool fToolsSelected = false;
  TNotifyEvent fOnChange, fOnChanging;
};

// Draws a 3D frame of aWidth pixels inside aRect, aTopColor at the left and top,
// aBottomColor at the right and bottom, and shrinks aRect by the frame.
void Frame3D(TCanvas& aCanvas, TRect& aRect, TColor aTopColor, TColor aBottomColor, int aWidth);
