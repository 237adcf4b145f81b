/*
 * Paints a windowless push button and turns mouse messages into hover, pressed and click
 * behaviour. The mouse handlers and Dispatch record the state in theMouseDown and theMouseIn and
 * invalidate; Paint later reads both and takes the custom, themed or plain route. Assigning
 * theGlyph fires GlyphChanged, which works out the frame size and drops the prepared looks, and
 * the next paint that needs a look builds it again. The looks have system colours baked in, so a
 * change of glyph, frame count or system colours has to end in GlyphChanged.
 */
#include "uPKSimpleButton.h"

#include <algorithm>
#include <array>
#include <vector>

#include "ui/WinControl.h"
#include "uKvColorFader.h"
#include "uPKFadedPalette.h"
#include "uPKUxTheme.h"

namespace {

// A 32-bit bitmap's pixel (blue in the low byte) for a colour (red in the low byte).
uint32_t ToPixel(TColor aColor) {
  // ColorToRGB comes first because system colours such as clBtnFace are indices, not channel
  // values. The swap then turns red, 0x0000FF, into the pixel 0xFF0000.
  const uint32_t rgb = static_cast<uint32_t>(ColorToRGB(aColor));
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

uint32_t* Row(TBitmap& aBitmap, int aY) { return static_cast<uint32_t*>(aBitmap.ScanLine(aY)); }

// The triangles of the arrow styles, in a square cell of aSize pixels.
struct TArrowShape {
  // Side of the square cell and width of one frame. The triangle must leave the cell's bottom-left
  // pixel uncovered, since that pixel of frame 0 later defines the transparent colour.
  int Size;
  std::array<TPoint, 3> Corners;
};

// Returns nullptr for the styles without an arrow. The shapes are static, so the pointer stays
// valid after the call.
const TArrowShape* ArrowShape(TPKSimpleButtonType aType) {
  static const TArrowShape kSpinUp{5, {{{0, 3}, {2, 1}, {4, 3}}}};
  static const TArrowShape kSpinDown{5, {{{0, 1}, {2, 3}, {4, 1}}}};
  static const TArrowShape kSpinLeft{5, {{{1, 2}, {3, 0}, {3, 4}}}};
  static const TArrowShape kSpinRight{5, {{{3, 2}, {1, 0}, {1, 4}}}};
  static const TArrowShape kDropDown{7, {{{0, 2}, {3, 5}, {6, 2}}}};
  switch (aType) {
    case btSpinUp: return &kSpinUp;
    case btSpinDown: return &kSpinDown;
    case btSpinLeft: return &kSpinLeft;
    case btSpinRight: return &kSpinRight;
    case btDropDown: return &kDropDown;
    default: return nullptr;
  }
}

void FillBitmap(TBitmap& aBitmap, TColor aColor) {
  TCanvas& canvas = aBitmap.Canvas();
  canvas.Brush().SetColor(aColor);
  canvas.FillRect(Rect(0, 0, aBitmap.Width(), aBitmap.Height()));
}

// The arrow in frame aFrame, moved by (aDX, aDY) within the frame's cell: the embossed
// highlight stays out of the next frame.
void DrawArrow(TBitmap& aBitmap, const TArrowShape& aShape, int aFrame, int aDX, int aDY, TColor aColor) {
  const int left = aFrame * aShape.Size;
  std::array<TPoint, 3> corners = aShape.Corners;
  for (TPoint& corner : corners) corner = {corner.X + left + aDX, corner.Y + aDY};
  TCanvas& canvas = aBitmap.Canvas();
  canvas.Brush().SetColor(aColor);
  canvas.Pen().SetColor(aColor);
  const HDC dc = canvas.Handle();
  // Example: the up arrow in frame 1, moved by (1, 1), has its corners at (6, 4), (8, 2) and (10,
  // 4). The cell covers x 5 to 9, so the pixel at x 10, which belongs to frame 2, is cut off.
  const HRGN cell = CreateRectRgn(left, 0, left + aShape.Size, aShape.Size);
  SelectClipRgn(dc, cell);
  canvas.Polygon(corners);
  // SelectClipRgn works on a copy of the region, so the region can be deleted here; passing
  // nullptr lifts the clipping for the next arrow.
  SelectClipRgn(dc, nullptr);
  DeleteObject(cell);
}

struct TThemePart {
  const wchar_t* ClassName;
  int Part;
};

// The SPIN and COMBOBOX parts bring their own arrow. The remaining styles share the toolbar button
// background and get their glyph drawn over it.
TThemePart ThemePart(TPKSimpleButtonType aType) {
  switch (aType) {
    case btSpinUp: return {L"SPIN", 1};
    case btSpinDown: return {L"SPIN", 2};
    case btSpinLeft: return {L"SPIN", 4};
    case btSpinRight: return {L"SPIN", 3};
    case btDropDown: return {L"COMBOBOX", 1};
    default: return {L"TOOLBAR", 1};
  }
}

// Normal 1, hot 2, pressed 3, disabled 4.
int ThemeState(bool aMouseDown, bool aMouseIn, bool aEnabled) {
  if (!aEnabled) return 4;
  if (aMouseDown && aMouseIn) return 3;
  // A button held with the pointer outside lands here too: it looks hot, not pressed, until the
  // pointer returns.
  if (aMouseDown || aMouseIn) return 2;
  return 1;
}

// Owns one theme handle for the length of a paint. It cannot be copied, so the handle is closed
// once. The theme library must be loaded, because otherwise the entry points called here are
// nullptr.
class TThemeData {
 public:
  TThemeData(HWND aWindow, const wchar_t* aClassName) : fTheme(UxTheme().OpenThemeData(aWindow, aClassName)) {}
  TThemeData(const TThemeData&) = delete;
  TThemeData& operator=(const TThemeData&) = delete;
  ~TThemeData() { UxTheme().CloseThemeData(fTheme); }
  HTHEME Handle() const { return fTheme; }

 private:
  HTHEME fTheme;
};

}  // namespace

TPKSimpleButton::TPKSimpleButton(TComponent* aOwner)
    : TGraphicControl(aOwner),
      theGlyph(std::make_unique<TPicture>()),
      theDisabledGlyph(std::make_unique<TBitmap>()),
      theActiveGlyph(std::make_unique<TBitmap>()),
      theInActiveGlyph(std::make_unique<TBitmap>()) {
  // Not opaque, and no clicks from the toolkit: the button clicks on its own release.
  SetControlStyle({csCaptureMouse, csDoubleClicks});
  SetBounds(Left(), Top(), 25, 25);
  SetColor(clWindow);
  SetParentColor(true);
  // The handler is attached before the first BuildTypeGlyph, so that assignment already sets the
  // frame size through GlyphChanged.
  theGlyph->SetOnChange(TNotifyEvent::Of<&TPKSimpleButton::GlyphChanged>(this));
  BuildTypeGlyph();
}

TPKSimpleButton::~TPKSimpleButton() {
  // The faded palette is a bare GDI handle that no member frees by itself.
  ClearPreparedGlyphs();
}

void TPKSimpleButton::Loaded() {
  TGraphicControl::Loaded();
  BuildTypeGlyph();
}

void TPKSimpleButton::SetButtonType(TPKSimpleButtonType aType) {
  if (theButtonType == aType) return;
  theButtonType = aType;
  BuildTypeGlyph();
  Invalidate();
}

void TPKSimpleButton::SetFlat(bool aFlat) {
  if (theFlat == aFlat) return;
  theFlat = aFlat;
  Invalidate();
}

void TPKSimpleButton::SetTransparent(bool aTransparent) {
  if (theTransparent == aTransparent) return;
  theTransparent = aTransparent;
  // csOpaque is kept as the opposite of theTransparent; the constructor starts with the same
  // pairing, transparent and without csOpaque.
  TControlStyle style = ControlStyle();
  if (aTransparent)
    style.Exclude(csOpaque);
  else
    style.Include(csOpaque);
  SetControlStyle(style);
}

void TPKSimpleButton::SetNumGlyphs(int aNumGlyphs) {
  if (theNumGlyphs == aNumGlyphs) return;
  theNumGlyphs = std::max(aNumGlyphs, 1);
  // GlyphChanged would otherwise guess the count from the picture's proportions and overwrite the
  // one just set. The flag goes back to true on both ways out, so a later glyph is counted
  // automatically again even after an exception.
  theCanCalcNumGlyph = false;
  try {
    GlyphChanged(theGlyph.get());
  } catch (...) {
    theCanCalcNumGlyph = true;
    throw;
  }
  theCanCalcNumGlyph = true;
  Invalidate();
}

void TPKSimpleButton::ClearPreparedGlyphs() {
  theDisabledGlyph = std::make_unique<TBitmap>();
  theActiveGlyph = std::make_unique<TBitmap>();
  theInActiveGlyph = std::make_unique<TBitmap>();
  if (theFadedPalette) {
    DeleteObject(theFadedPalette);
    theFadedPalette = nullptr;
  }
}

void TPKSimpleButton::GlyphChanged(TObject* aSender) {
  const int width = theGlyph->Width();
  const int height = theGlyph->Height();
  // The looks were made from the former glyph or frame size. Emptying them is what makes the Make
  // methods build them anew, as they skip a look that is not empty.
  ClearPreparedGlyphs();
  if (theGlyph->Graphic() && !theGlyph->Graphic()->Empty() && width > 0 && height > 0) {
    // Frames are taken to be square: 32 x 16 gives 2 frames, 100 x 16 gives 6 and is limited to 4.
    // During loading the count is left as it is.
    if (theCanCalcNumGlyph && !ComponentState().Contains(csLoading))
      theNumGlyphs = std::clamp(width / height, 1, 4);
    theGlyphWidth = width / std::max(theNumGlyphs, 1);
    theGlyphHeight = height;
  } else {
    // A zero frame size keeps the Make methods from building anything, so no glyph is drawn.
    theGlyphWidth = 0;
    theGlyphHeight = 0;
  }
  Invalidate();
}

void TPKSimpleButton::BuildTypeGlyph() {
  TBitmap bitmap;
  // With themes on, the arrow styles get an empty glyph, since the theme part already shows an
  // arrow.
  if (const TArrowShape* shape = ArrowShape(theButtonType); shape && !UseThemes()) {
    const int size = shape->Size;
    bitmap.SetSize(3 * size, size);
    FillBitmap(bitmap, clRed);
    DrawArrow(bitmap, *shape, 0, 0, 0, clBlack);
    // The highlight goes first and the shadow arrow over it, which leaves a light rim at the lower
    // right: the embossed look of a disabled glyph.
    DrawArrow(bitmap, *shape, 1, 1, 1, clBtnHighlight);
    DrawArrow(bitmap, *shape, 1, 0, 0, clBtnShadow);
    DrawArrow(bitmap, *shape, 2, 0, 0, clBlack);
  } else if (theButtonType == btEllipsis) {
    const String ellipsis = u"\u2026";
    TCanvas& canvas = bitmap.Canvas();
    canvas.SetFont(Font());
    canvas.Font().SetStyle({fsBold});
    canvas.Font().SetSize(8);
    // Smoothed edges would blend with the red that stands for transparent.
    canvas.Font().SetQuality(fqNonAntialiased);
    // The final size depends on the measured text, so the bitmap starts at one pixel just for
    // measuring.
    bitmap.SetSize(1, 1);
    const TSize extent = canvas.TextExtent(ellipsis);
    const int width = extent.cx;
    bitmap.SetSize(3 * width, extent.cy);
    FillBitmap(bitmap, clRed);
    // The text background must stay clear, or each later TextOut would paint a box over the red
    // and over the highlight beneath it.
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().SetColor(clBlack);
    canvas.TextOut(0, 0, ellipsis);
    if (!UseThemes()) {
      canvas.Font().SetColor(clWhite);
      canvas.TextOut(width + 1, 1, ellipsis);
    }
    canvas.Font().SetColor(clBtnShadow);
    canvas.TextOut(width, 0, ellipsis);
    canvas.Font().SetColor(clBlack);
    canvas.TextOut(2 * width, 0, ellipsis);
  }
  theGlyph->Assign(bitmap);
  // Needed after Assign, whose automatic count is wrong for narrow frames: three frames of 8 x 13
  // make 24 x 13, which counts as 1.
  SetNumGlyphs(3);
}

namespace {

// The whole glyph drawn into a 32-bit bitmap; its bottom-left pixel is the colour that
// stands for transparent.
std::unique_ptr<TBitmap> DrawWorkBitmap(TPicture& aGlyph) {
  auto work = std::make_unique<TBitmap>(aGlyph.Width(), aGlyph.Height());
  work->Canvas().Draw(0, 0, *aGlyph.Graphic());
  // GDI may batch drawing calls; the callers read the pixels directly, so the drawing has to be
  // finished first.
  GdiFlush();
  return work;
}

// aLook: the face colour with frame aFrame of aWork on it, the transparent colour
// giving way to the face.
void CopyFrame(TBitmap& aLook, TBitmap& aWork, int aFrame) {
  // The top byte of a pixel is not part of the colour and is masked out here and below, so that it
  // cannot spoil the comparison.
  const uint32_t transparent = Row(aWork, aWork.Height() - 1)[0] & 0xFFFFFF;
  const uint32_t face = ToPixel(clBtnFace);
  // The look is one frame wide, so frame 2 of a glyph with 5-pixel frames starts at column 10. The
  // frame must exist in aWork; callers check theNumGlyphs first.
  const int left = aFrame * aLook.Width();
  for (int y = 0; y < aLook.Height(); ++y) {
    const uint32_t* source = Row(aWork, y) + left;
    uint32_t* target = Row(aLook, y);
    for (int x = 0; x < aLook.Width(); ++x) {
      const uint32_t pixel = source[x] & 0xFFFFFF;
      target[x] = pixel == transparent ? face : pixel;
    }
  }
}

}  // namespace

void TPKSimpleButton::MakeActiveGlyph() {
  if (ComponentState().Contains(csLoading) || theGlyphWidth <= 0 || theGlyphHeight <= 0) return;
  // A look that is already there is kept until ClearPreparedGlyphs empties it, so repeated paints
  // cost no rebuilding.
  if (!theActiveGlyph->Empty()) return;
  const auto work = DrawWorkBitmap(*theGlyph);
  TBitmap& look = *theActiveGlyph;
  look.SetSize(theGlyphWidth, theGlyphHeight);
  CopyFrame(look, *work, 0);
  look.SetTransparent(true);
}

void TPKSimpleButton::MakeInactiveGlyph() {
  if (ComponentState().Contains(csLoading) || theGlyphWidth <= 0 || theGlyphHeight <= 0) return;
  if (!theInActiveGlyph->Empty()) return;
  const auto work = DrawWorkBitmap(*theGlyph);
  TBitmap& look = *theInActiveGlyph;
  if (theNumGlyphs >= 3) {
    look.SetSize(theGlyphWidth, theGlyphHeight);
    CopyFrame(look, *work, 2);
  } else {
    // A faded copy: the glyph's colours fall onto a palette that runs from black
    // through the face colour to white.
    const TColor face = ColorToRGB(clBtnFace);
    const TFadedPalette entries = MakeFadedPalette(GetRValue(face), GetGValue(face), GetBValue(face));
    // Same layout as LOGPALETTE, which declares room for a single entry, but with space for all
    // 256.
    struct {
      WORD palVersion;
      WORD palNumEntries;
      PALETTEENTRY palPalEntry[256];
    } palette{0x300, 256, {}};
    for (size_t i = 0; i < entries.size(); ++i)
      palette.palPalEntry[i] = {entries[i].Red, entries[i].Green, entries[i].Blue, entries[i].Flags};
    if (theFadedPalette) DeleteObject(theFadedPalette);
    theFadedPalette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette));
    look.SetPixelFormat(pf8bit);
    look.SetSize(theGlyphWidth, theGlyphHeight);
    look.SetPalette(theFadedPalette);
    FillBitmap(look, clBtnFace);
    // Drawing into the 8-bit look maps the colours onto the faded palette. The look is one frame
    // wide, so of a two-frame glyph just frame 0 remains.
    look.Canvas().Draw(0, 0, *work);
  }
  look.SetTransparent(true);
}

void TPKSimpleButton::MakeDisabledGlyph() {
  if (ComponentState().Contains(csLoading) || theGlyphWidth <= 0 || theGlyphHeight <= 0) return;
  if (!theDisabledGlyph->Empty()) return;
  const auto work = DrawWorkBitmap(*theGlyph);
  TBitmap& look = *theDisabledGlyph;
  look.SetSize(theGlyphWidth, theGlyphHeight);
  if (theNumGlyphs >= 2) {
    CopyFrame(look, *work, 1);
  } else {
    // Embossed: the shape in the highlight colour one pixel right and down, then in
    // the shadow colour over it.
    FillBitmap(look, clBtnFace);
    // The fill must reach the bitmap before the loops below write pixels directly, or it could
    // land on top of them.
    GdiFlush();
    const uint32_t transparent = Row(*work, work->Height() - 1)[0] & 0xFFFFFF;
    const int width = theGlyphWidth, height = theGlyphHeight;
    // Marks the pixels that differ from the transparent colour. This branch runs with a single
    // frame, so the frame covers the whole glyph.
    std::vector<bool> shape(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) shape[y * width + x] = (Row(*work, y)[x] & 0xFFFFFF) != transparent;
    const uint32_t highlight = ToPixel(clBtnHighlight), shadow = ToPixel(clBtnShadow);
    // The last row and column are left out because their highlight would fall outside the look. A
    // shape pixel at (3, 2) lights (4, 3).
    for (int y = 0; y + 1 < height; ++y)
      for (int x = 0; x + 1 < width; ++x)
        if (shape[y * width + x]) Row(look, y + 1)[x + 1] = highlight;
    // A second pass over the whole shape, so the shadow wins wherever a neighbour's highlight fell
    // on a shape pixel.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (shape[y * width + x]) Row(look, y)[x] = shadow;
  }
  look.SetTransparent(true);
}

// Disabled outranks the mouse state, and a button held with the pointer outside still uses the
// active look. The result is an empty bitmap while loading or without a glyph.
TBitmap& TPKSimpleButton::PreparedGlyph(bool aMouseIn, bool aMouseDown, bool aEnabled) {
  if (!aEnabled) {
    MakeDisabledGlyph();
    return *theDisabledGlyph;
  }
  if (aMouseIn || aMouseDown) {
    MakeActiveGlyph();
    return *theActiveGlyph;
  }
  MakeInactiveGlyph();
  return *theInActiveGlyph;
}

void TPKSimpleButton::DrawPreparedGlyph(bool aMouseIn, bool aMouseDown, bool aEnabled) {
  TBitmap& look = PreparedGlyph(aMouseIn, aMouseDown, aEnabled);
  if (look.Width() < 1 || look.Height() < 1) return;
  // Centred on the whole button, not on the content rectangle that a foreground handler receives.
  // A look larger than the button gets a negative offset and is cut evenly.
  Canvas().Draw((Width() - look.Width()) / 2, (Height() - look.Height()) / 2, look);
}

void TPKSimpleButton::Paint() {
  if (theButtonType == btCustom && theOnCustomDraw) {
    // The handler replaces all painting, background included; the other styles ignore it.
    theOnCustomDraw(this, Canvas(), theMouseDown, theMouseIn, Enabled());
    return;
  }
  if (UseThemes())
    PaintThemed(theMouseDown, theMouseIn, Enabled());
  else
    PaintPlain(theMouseDown, theMouseIn, Enabled());
}

void TPKSimpleButton::PaintThemed(bool aMouseDown, bool aMouseIn, bool aEnabled) {
  const TThemePart part = ThemePart(theButtonType);
  const int state = ThemeState(aMouseDown, aMouseIn, aEnabled);
  const TThemeData theme(Parent() ? Parent()->Handle() : nullptr, part.ClassName);
  const HDC dc = Canvas().Handle();
  RECT client{0, 0, Width(), Height()};
  // Starts as the whole button, so the rectangle is defined before the theme is asked for it.
  RECT content = client;
  UxTheme().GetThemeBackgroundContentRect(theme.Handle(), dc, part.Part, state, &client, &content);
  RECT background = client;
  // For these two styles the outermost pixel ring of the part falls outside the button: at 25 x 25
  // the background runs from -1 to 26.
  if (theButtonType == btEllipsis || theButtonType == btCustomDropDown) InflateRect(&background, 1, 1);
  UxTheme().DrawThemeBackground(theme.Handle(), dc, part.Part, state, &background, nullptr);
  InflateRect(&content, -3, -3);
  if (theOnDrawForeground)
    theOnDrawForeground(this, Canvas(), Rect(content.left, content.top, content.right, content.bottom), aMouseDown,
                        aMouseIn, aEnabled);
  else
    DrawPreparedGlyph(aMouseIn, aMouseDown, aEnabled);
}

void TPKSimpleButton::PaintPlain(bool aMouseDown, bool aMouseIn, bool aEnabled) {
  const HDC dc = Canvas().Handle();
  RECT rect{0, 0, Width(), Height()};
  bool edge = false;
  if (theFlat) {
    if (aMouseIn || aMouseDown) {
      // Sunken just while the pointer is over the held button; dragging off it shows the raised
      // edge again.
      DrawEdge(dc, &rect, aMouseIn && aMouseDown ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
      InflateRect(&rect, -1, -1);
      edge = true;
    }
  } else {
    // DFCS_ADJUSTRECT shrinks rect to the inside of the frame, so the fill below does not cover
    // the border.
    DrawFrameControl(dc, &rect, DFC_BUTTON,
                     DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (aMouseIn && aMouseDown ? DFCS_PUSHED : 0));
  }
  TColor face = Color();
  if (aMouseIn && aMouseDown)
    face = TKvColorFader::MulColor(Color(), 0.95, 0.95, 0.95);
  else if (aMouseIn)
    face = TKvColorFader::MulColor(Color(), 1.05, 1.05, 1.05);
  Canvas().Brush().SetStyle(bsSolid);
  Canvas().Brush().SetColor(face);
  Canvas().FillRect(Rect(rect.left, rect.top, rect.right, rect.bottom));
  // A flat button ends up 3 pixels in either way: the edge has already taken 1, so 2 remain, and
  // without an edge it is 3. The foreground area therefore keeps its size when hovering starts.
  const int shrink = !theFlat ? 1 : edge ? 2 : 3;
  InflateRect(&rect, -shrink, -shrink);
  if (theOnDrawForeground)
    theOnDrawForeground(this, Canvas(), Rect(rect.left, rect.top, rect.right, rect.bottom), aMouseDown, aMouseIn,
                        aEnabled);
  else
    DrawPreparedGlyph(aMouseIn, aMouseDown, aEnabled);
}

void TPKSimpleButton::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft && !theMouseDown) {
    theMouseDown = true;
    Invalidate();
  }
  TGraphicControl::MouseDown(aButton, aShift, aX, aY);
}

void TPKSimpleButton::MouseMove(TShiftState aShift, int aX, int aY) {
  // Also while the mouse is held outside: the pressed look follows the pointer.
  if (ContainsPoint(aX, aY) != theMouseIn) {
    theMouseIn = !theMouseIn;
    Invalidate();
  }
  TGraphicControl::MouseMove(aShift, aX, aY);
}

void TPKSimpleButton::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft && theMouseDown) {
    // Cleared before Click, so a click handler that causes a repaint finds the button released.
    // The button must outlive the handler, as the inherited MouseUp still runs afterwards.
    theMouseDown = false;
    Invalidate();
    // Releasing outside the button cancels the click.
    if (ContainsPoint(aX, aY)) Click();
  }
  TGraphicControl::MouseUp(aButton, aShift, aX, aY);
}

void TPKSimpleButton::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      TGraphicControl::Dispatch(aMessage);
      // Enter and leave messages that name another control in LParam do not touch this button's
      // hover state.
      if (aMessage.LParam == 0 || reinterpret_cast<TControl*>(aMessage.LParam) == this) {
        theMouseIn = aMessage.Msg == CM_MOUSEENTER;
        Invalidate();
      }
      return;
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED:
      TGraphicControl::Dispatch(aMessage);
      Invalidate();
      return;
    case CM_SYSCOLORCHANGE:
      TGraphicControl::Dispatch(aMessage);
      // The shadow and highlight colours are drawn into the glyph, and the face colour into the
      // looks. Assigning the rebuilt glyph also drops the looks.
      BuildTypeGlyph();
      Invalidate();
      return;
  }
  TGraphicControl::Dispatch(aMessage);
}
