/*
 * Paints on a Windows device context with a font, brush and pen that the canvas owns. Painting
 * methods first call RequireTools, which obtains a context if there is none and selects the tools
 * into it, then bracket the GDI work with Changing and Changed. A changed tool only clears
 * fToolsSelected, so the next call that needs the tools selects them again. The objects found in
 * the context at the first selection are put back by DeselectTools before the context is exchanged
 * or the canvas goes away.
 */
#include "Canvas.h"

#include <vector>

#include "Graphic.h"

RAVLO_DEFINE_CLASS(TCanvas, TPersistent);

TCanvas::TCanvas() : fFont(std::make_unique<TFont>()), fBrush(std::make_unique<TBrush>()), fPen(std::make_unique<TPen>()) {
  // A tool that changes while selected is selected again at the next drawing call.
  fFont->SetOnChange([this](TObject*) { fToolsSelected = false; });
  fBrush->SetOnChange([this](TObject*) { fToolsSelected = false; });
  fPen->SetOnChange([this](TObject*) { fToolsSelected = false; });
}

// Runs before the members are destroyed, so the context gets its former objects back while the
// tools still exist. The context itself is not deleted here.
TCanvas::~TCanvas() { SetHandle(nullptr); }

HDC TCanvas::Handle() {
  if (fHandle == nullptr) CreateHandle();
  return fHandle;
}

void TCanvas::SetHandle(HDC aDC) {
  if (aDC == fHandle) return;
  // Must come before the assignment, because the old objects belong to the old context.
  DeselectTools();
  fHandle = aDC;
}

void TCanvas::DeselectTools() {
  // A non-null fOldFont stands for all three saved objects, as RequireTools stores them together.
  if (fHandle != nullptr && fOldFont != nullptr) {
    SelectObject(fHandle, fOldFont);
    SelectObject(fHandle, fOldBrush);
    SelectObject(fHandle, fOldPen);
  }
  fOldFont = fOldBrush = fOldPen = nullptr;
  fToolsSelected = false;
}

void TCanvas::RequireTools() {
  if (fHandle == nullptr) CreateHandle();
  // CreateHandle may leave the handle null; that ends the drawing call here, before Changing is
  // called.
  if (fHandle == nullptr) throw Exception(std::string_view("Canvas does not allow drawing"));
  if (fToolsSelected) return;
  HGDIOBJ font = SelectObject(fHandle, fFont->Handle());
  HGDIOBJ brush = SelectObject(fHandle, fBrush->Handle());
  HGDIOBJ pen = SelectObject(fHandle, fPen->Handle());
  // Remember what the context had before the first selection only.
  if (fOldFont == nullptr) {
    fOldFont = font;
    fOldBrush = brush;
    fOldPen = pen;
  }
  SetTextColor(fHandle, static_cast<COLORREF>(ColorToRGB(fFont->Color())));
  if (fBrush->Style() == bsSolid) {
    SetBkColor(fHandle, static_cast<COLORREF>(ColorToRGB(fBrush->Color())));
    SetBkMode(fHandle, OPAQUE);
  } else {
    // The mask clears the top byte that the complement sets: a brush of 0x0000FF gives a
    // background of 0xFFFF00.
    SetBkColor(fHandle, static_cast<COLORREF>(~ColorToRGB(fBrush->Color()) & 0xFFFFFF));
    SetBkMode(fHandle, TRANSPARENT);
  }
  // Indexed by the pen's mode, so the order must follow the mode numbers: 4 gives R2_COPYPEN, 14
  // gives R2_XORPEN.
  static constexpr int kRops[] = {R2_BLACK,       R2_WHITE,       R2_NOP,        R2_NOT,       R2_COPYPEN,  R2_NOTCOPYPEN,
                                  R2_MERGEPENNOT, R2_MASKPENNOT,  R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN, R2_NOTMERGEPEN,
                                  R2_MASKPEN,     R2_NOTMASKPEN,  R2_XORPEN,     R2_NOTXORPEN};
  SetROP2(fHandle, kRops[fPen->Mode()]);
  fToolsSelected = true;
}

// Selects the tools and sets colours and modes again even though no tool reported a change, as is
// needed after other code altered the context. Without a context the work waits for the next
// drawing call.
void TCanvas::Refresh() {
  fToolsSelected = false;
  if (fHandle != nullptr) RequireTools();
}

void TCanvas::Changing() {
  if (fOnChanging) fOnChanging(this);
}

void TCanvas::Changed() {
  if (fOnChange) fOnChange(this);
}

TRect TCanvas::ClipRect() {
  // Stays an empty rectangle at the origin if GetClipBox fails.
  RECT clip{};
  GetClipBox(Handle(), &clip);
  return {clip.left, clip.top, clip.right, clip.bottom};
}

namespace {
// Reinterprets without copying, so TRect must keep the layout of RECT: left, top, right, bottom,
// of the same integer size.
const RECT& AsRECT(const TRect& aRect) { return reinterpret_cast<const RECT&>(aRect); }
}  // namespace

void TCanvas::FillRect(const TRect& aRect) {
  RequireTools();
  Changing();
  ::FillRect(fHandle, &AsRECT(aRect), fBrush->Handle());
  Changed();
}

// The border is drawn with the brush, not the pen.
void TCanvas::FrameRect(const TRect& aRect) {
  RequireTools();
  Changing();
  ::FrameRect(fHandle, &AsRECT(aRect), fBrush->Handle());
  Changed();
}

void TCanvas::Rectangle(const TRect& aRect) {
  RequireTools();
  Changing();
  ::Rectangle(fHandle, aRect.Left, aRect.Top, aRect.Right, aRect.Bottom);
  Changed();
}

void TCanvas::Ellipse(const TRect& aRect) {
  RequireTools();
  Changing();
  ::Ellipse(fHandle, aRect.Left, aRect.Top, aRect.Right, aRect.Bottom);
  Changed();
}

// Nothing is painted, so there is no Changing or Changed; fPenPos mirrors the position held by the
// context.
void TCanvas::MoveTo(int aX, int aY) {
  RequireTools();
  ::MoveToEx(fHandle, aX, aY, nullptr);
  fPenPos = {aX, aY};
}

// GDI leaves out the end point: with a thin pen, a line from (0,0) to (3,0) paints x = 0, 1 and 2.
void TCanvas::LineTo(int aX, int aY) {
  RequireTools();
  Changing();
  ::LineTo(fHandle, aX, aY);
  fPenPos = {aX, aY};
  Changed();
}

void TCanvas::Polygon(std::span<const TPoint> aPoints) {
  RequireTools();
  Changing();
  ::Polygon(fHandle, reinterpret_cast<const POINT*>(aPoints.data()), static_cast<int>(aPoints.size()));
  Changed();
}

void TCanvas::Polyline(std::span<const TPoint> aPoints) {
  RequireTools();
  Changing();
  ::Polyline(fHandle, reinterpret_cast<const POINT*>(aPoints.data()), static_cast<int>(aPoints.size()));
  Changed();
}

// GDI draws this by XOR, so a second call with the same rectangle removes it.
void TCanvas::DrawFocusRect(const TRect& aRect) {
  RequireTools();
  Changing();
  ::DrawFocusRect(fHandle, &AsRECT(aRect));
  Changed();
}

TColor TCanvas::Pixels(int aX, int aY) {
  RequireTools();
  // Outside the clipping region GetPixel returns CLR_INVALID, which is passed on as a colour
  // without an error.
  return static_cast<TColor>(GetPixel(fHandle, aX, aY));
}

void TCanvas::SetPixels(int aX, int aY, TColor aColor) {
  RequireTools();
  Changing();
  SetPixel(fHandle, aX, aY, static_cast<COLORREF>(ColorToRGB(aColor)));
  Changed();
}

void TCanvas::TextOut(int aX, int aY, const String& aText) {
  RequireTools();
  Changing();
  ExtTextOutW(fHandle, aX, aY, static_cast<UINT>(fTextFlags), nullptr, WidePtr(aText), static_cast<UINT>(aText.size()),
              nullptr);
  // The pen moves to the end of the text: with aX = 10 and a width of 40 it stands at x = 50.
  const int width = TextWidth(aText);
  MoveToEx(fHandle, aX + width, aY, nullptr);
  fPenPos = {aX + width, aY};
  Changed();
}

void TCanvas::TextRect(const TRect& aRect, int aX, int aY, const String& aText) {
  RequireTools();
  Changing();
  UINT options = ETO_CLIPPED | static_cast<UINT>(fTextFlags);
  // ETO_OPAQUE fills the rectangle with the background colour set by RequireTools; a clear brush
  // leaves what is there.
  if (fBrush->Style() != bsClear) options |= ETO_OPAQUE;
  ExtTextOutW(fHandle, aX, aY, options, &AsRECT(aRect), WidePtr(aText), static_cast<UINT>(aText.size()), nullptr);
  Changed();
}

void TCanvas::TextRect(TRect& aRect, String& aText, TTextFormat aFormat) {
  // Indexed by the TTextFormats value, so both orders must agree. The closing 0 is a format
  // without a DrawText flag.
  static constexpr UINT kFlags[] = {
      DT_BOTTOM, DT_CALCRECT, DT_CENTER, DT_EDITCONTROL, DT_END_ELLIPSIS, DT_PATH_ELLIPSIS, DT_EXPANDTABS,
      DT_EXTERNALLEADING, DT_LEFT, DT_MODIFYSTRING, DT_NOCLIP, DT_NOPREFIX, DT_RIGHT, DT_RTLREADING,
      DT_SINGLELINE, DT_TOP, DT_VCENTER, DT_WORDBREAK, DT_HIDEPREFIX, DT_NOFULLWIDTHCHARBREAK,
      DT_PREFIXONLY, DT_TABSTOP, DT_WORD_ELLIPSIS, 0};
  UINT flags = 0;
  for (unsigned i = 0; i <= tfComposited; ++i) {
    if (aFormat.Contains(static_cast<TTextFormats>(i))) flags |= kFlags[i];
  }
  RequireTools();
  Changing();
  // DrawText may write the shortened text back (with DT_MODIFYSTRING): room for an ellipsis.
  std::vector<wchar_t> buffer(aText.begin(), aText.end());
  // DrawText may add up to four characters; the fifth keeps a terminating zero, on which FromWide
  // relies. Ten characters get a buffer of fifteen.
  buffer.resize(aText.size() + 5, L'\0');
  // With DT_CALCRECT nothing is drawn and aRect receives the measured size instead.
  DrawTextW(fHandle, buffer.data(), static_cast<int>(aText.size()), reinterpret_cast<RECT*>(&aRect),
            flags | static_cast<UINT>(fTextFlags));
  if ((flags & DT_MODIFYSTRING) != 0) aText = FromWide(buffer.data());
  Changed();
}

TSize TCanvas::TextExtent(const String& aText) {
  RequireTools();
  SIZE size{};
  GetTextExtentPoint32W(fHandle, WidePtr(aText), static_cast<int>(aText.size()), &size);
  return {size.cx, size.cy};
}

void TCanvas::Draw(int aX, int aY, TGraphic& aGraphic) { Draw(aX, aY, aGraphic, 255); }

void TCanvas::Draw(int aX, int aY, TGraphic& aGraphic, uint8_t aOpacity) {
  // An empty graphic neither creates a context nor raises the change events.
  if (aGraphic.Empty()) return;
  RequireTools();
  Changing();
  aGraphic.Draw(*this, Bounds(aX, aY, aGraphic.Width(), aGraphic.Height()), aOpacity);
  Changed();
}

void TCanvas::StretchDraw(const TRect& aRect, TGraphic& aGraphic) { StretchDraw(aRect, aGraphic, 255); }

void TCanvas::StretchDraw(const TRect& aRect, TGraphic& aGraphic, uint8_t aOpacity) {
  if (aGraphic.Empty()) return;
  RequireTools();
  Changing();
  aGraphic.Draw(*this, aRect, aOpacity);
  Changed();
}

void TCanvas::CopyRect(const TRect& aDest, TCanvas& aSource, const TRect& aSourceRect) {
  RequireTools();
  // The source needs a context too, but only the destination reports a change.
  aSource.RequireTools();
  Changing();
  StretchBlt(fHandle, aDest.Left, aDest.Top, aDest.Width(), aDest.Height(), aSource.fHandle, aSourceRect.Left,
             aSourceRect.Top, aSourceRect.Width(), aSourceRect.Height(), fCopyMode);
  Changed();
}

void Frame3D(TCanvas& aCanvas, TRect& aRect, TColor aTopColor, TColor aBottomColor, int aWidth) {
  // GDI excludes the right and bottom edges, so the rectangle is shrunk to name the last pixels
  // and grown again at the end. With width 1, (0,0,10,10) comes back as (1,1,9,9), the area inside
  // the frame.
  aRect.Bottom -= 1;
  aRect.Right -= 1;
  for (int i = 0; i < aWidth; ++i) {
    // Changing the colour clears fToolsSelected, which makes the following Polyline select the new
    // pen.
    aCanvas.Pen().SetColor(aTopColor);
    const TPoint topLeft[] = {{aRect.Left, aRect.Bottom}, {aRect.Left, aRect.Top}, {aRect.Right, aRect.Top}};
    aCanvas.Polyline(topLeft);
    aCanvas.Pen().SetColor(aBottomColor);
    // Ends at Left - 1 because Polyline omits its last point; otherwise the bottom left pixel
    // would lack the bottom colour.
    const TPoint bottomRight[] = {{aRect.Right, aRect.Top}, {aRect.Right, aRect.Bottom}, {aRect.Left - 1, aRect.Bottom}};
    aCanvas.Polyline(bottomRight);
    aRect.Inflate(-1, -1);
  }
  aRect.Bottom += 1;
  aRect.Right += 1;
}
