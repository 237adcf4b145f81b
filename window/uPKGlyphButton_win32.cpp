/*
 * Paints a button's caption and glyph into bitmaps for the base class and keeps an action's group,
 * down state and image in step with the button. The base class asks for a face through the
 * need-picture event; RenderFace picks the themed or the plain painter, and both use CalcLayout
 * for placement and the prepared glyph looks for the image. Painted faces and looks are cached, so
 * code that changes the appearance has to clear them: GlyphChanged drops both, most setters just
 * the faces. The theme handle depends on the window and the button type and is reopened when
 * either changes.
 */
#include "uPKGlyphButton.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "ui/ImageList.h"
#include "uKvColorFader.h"
#include "uPKUxTheme.h"

namespace {
constexpr char16_t kEllipsis[] = u"\u2026";
// Both theme classes number their button part 1, so one constant serves whichever class OpenTheme
// opened.
constexpr int kThemePart = 1;  // BP_PUSHBUTTON and TP_BUTTON alike
// The theme state of part 1 for each state index, per button type.
constexpr int kThemeStates[2][8] = {{3, 4, 2, 3, 1, 3, 5, 5}, {5, 4, 2, 6, 1, 3, 1, 1}};

// Covers the blank and the control characters below it, tabs and line breaks included; a no-break
// space lies above the range and stays.
bool IsBlankOrControl(char16_t aChar) { return aChar <= u' '; }

String Trim(const String& aText) {
  // For a text of nothing but blanks the first loop runs up to the end, the second has nothing
  // left to do, and the result is empty.
  size_t first = 0, last = aText.size();
  while (first < last && IsBlankOrControl(aText[first])) ++first;
  while (last > first && IsBlankOrControl(aText[last - 1])) --last;
  return aText.substr(first, last - first);
}

// The factor 4 holds for 32-bit bitmaps alone, so callers convert first. The bytes of a pixel are
// blue, green, red and alpha, in that order.
uint8_t* Pixel(TBitmap& aBitmap, int aX, int aY) { return static_cast<uint8_t*>(aBitmap.ScanLine(aY)) + 4 * aX; }

// A 32-bit copy of aGraphic with premultiplied alpha; a graphic without alpha is opaque.
std::unique_ptr<TBitmap> PremultipliedCopy(const TGraphic& aGraphic) {
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(aGraphic);
  // Read before the conversion below, because afterwards the pixel format is 32-bit for every
  // graphic and no longer tells whether there was alpha to begin with.
  const bool hasAlpha = copy->PixelFormat() == pf32bit && copy->AlphaFormat() != afIgnored;
  copy->SetPixelFormat(pf32bit);
  if (!hasAlpha) {
    // At alpha 255 the plain and the premultiplied colour are the same number, so filling the
    // alpha bytes is enough and the colours stay as they are.
    for (int y = 0; y < copy->Height(); ++y)
      for (int x = 0; x < copy->Width(); ++x) Pixel(*copy, x, y)[3] = 255;
    copy->SetAlphaFormat(afPremultiplied);
  } else if (copy->AlphaFormat() == afDefined) {
    copy->SetAlphaFormat(afPremultiplied);
  }
  return copy;
}

// aPercent of each pixel's opacity; the colours keep their hue.
void FadeAlpha(TBitmap& aLook, int aPercent) {
  for (int y = 0; y < aLook.Height(); ++y)
    for (int x = 0; x < aLook.Width(); ++x) {
      uint8_t* p = Pixel(aLook, x, y);
      const int alpha = p[3];
      // A fully transparent pixel has no colour to recover, and dividing by its alpha would be a
      // division by zero.
      if (alpha == 0) continue;
      const int faded = alpha * aPercent / 100;
      // Undoes the premultiplication, then applies it again with the new alpha. A byte of 100 at
      // alpha 200 and 60 percent: the alpha becomes 120, the plain colour is 100 * 255 / 200 =
      // 127, and the new byte is 127 * 120 / 255 = 59. The cap at 255 catches bytes larger than
      // their alpha.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::min(255, p[c] * 255 / alpha) * faded / 255);
      p[3] = static_cast<uint8_t>(faded);
    }
}

// Grey at aPercent of each pixel's opacity.
void GreyAlpha(TBitmap& aLook, int aPercent) {
  for (int y = 0; y < aLook.Height(); ++y)
    for (int x = 0; x < aLook.Width(); ++x) {
      uint8_t* p = Pixel(aLook, x, y);
      const int alpha = p[3];
      if (alpha == 0) continue;
      const double blue = std::min(255, p[0] * 255 / alpha), green = std::min(255, p[1] * 255 / alpha),
                   red = std::min(255, p[2] * 255 / alpha);
      // The brightness is weighted on the plain colours, not on the premultiplied ones, or
      // half-transparent pixels would come out too dark. Opaque pure red gives 0.2989 * 255,
      // rounded to 76; at 30 percent the alpha is 76 and each colour byte 76 * 76 / 255 = 22.
      const int grey = static_cast<int>(std::nearbyint(0.2989 * red + 0.587 * green + 0.114 * blue));
      const int faded = alpha * aPercent / 100;
      p[0] = p[1] = p[2] = static_cast<uint8_t>(faded * grey / 255);
      p[3] = static_cast<uint8_t>(faded);
    }
}

// A 32-bit bitmap of the list's image size with image aIndex drawn on black.
std::unique_ptr<TBitmap> ImageBitmap(TCustomImageList& aImages, int aIndex) {
  auto image = std::make_unique<TBitmap>(aImages.Width(), aImages.Height(), pf32bit);
  image->SetAlphaFormat(afDefined);
  aImages.Draw(image->Canvas(), 0, 0, aIndex, dsNormal, itImage, true);
  return image;
}
}  // namespace

String StripAccelChars(const String& aText) {
  String result;
  result.reserve(aText.size());
  for (size_t i = 0; i < aText.size(); ++i) {
    if (aText[i] != u'&') {
      result += aText[i];
    } else if (i + 1 == aText.size()) {
      // "Save &As" becomes "Save As" because a marker before another character adds nothing; "R&"
      // becomes "R " here.
      result += u' ';
    } else if (aText[i + 1] == u'&') {
      result += u'&';
      // Steps over the second "&" of a pair, which would otherwise be taken for a new marker on
      // the next turn.
      ++i;
    }
  }
  return result;
}

// The drawing calls get the text with its markers and interpret them themselves, so measuring the
// raw text would count characters that do not appear.
int TextWidthNoAccel(TCanvas& aCanvas, const String& aText) { return aCanvas.TextWidth(StripAccelChars(aText)); }

// --- the action link

TPKGlyphButtonActionLink::TPKGlyphButtonActionLink(TPKGlyphButton* aClient)
    : TControlActionLink(aClient), theClient(aClient) {}

// Null without an action and for an action of another class; the callers test for it before they
// ask for the image list.
TCustomAction* TPKGlyphButtonActionLink::CustomAction() const { return dynamic_cast<TCustomAction*>(Action()); }

void TPKGlyphButtonActionLink::SetAction(TBasicAction* aAction) {
  // Remembered before the base class takes the action over, so the index already matches while the
  // link is being set. A null action leaves the remembered index as it was.
  if (auto* action = dynamic_cast<TContainedAction*>(aAction)) theImageIndex = action->ImageIndex();
  TControlActionLink::SetAction(aAction);
}

bool TPKGlyphButtonActionLink::IsCheckedLinked() {
  TContainedAction* action = ContainedAction();
  // A down state is shared with the action just for a grouped button that may have all buttons up,
  // and while both still agree. SetChecked tests this before it applies the new value, so a button
  // whose state has gone its own way is left alone.
  return TControlActionLink::IsCheckedLinked() && action && theClient->GroupIndex() != 0 &&
         theClient->AllowAllUp() && theClient->Down() == action->Checked();
}

bool TPKGlyphButtonActionLink::IsGroupIndexLinked() {
  TContainedAction* action = ContainedAction();
  return TControlActionLink::IsGroupIndexLinked() && action && theClient->GroupIndex() == action->GroupIndex();
}

bool TPKGlyphButtonActionLink::IsImageIndexLinked() {
  TContainedAction* action = ContainedAction();
  // The glyph holds pixels and no index, so the comparison uses the index remembered when the
  // glyph was last tied to the action.
  return TControlActionLink::IsImageIndexLinked() && action && theImageIndex == action->ImageIndex();
}

void TPKGlyphButtonActionLink::SetChecked(bool aValue) {
  if (IsCheckedLinked()) theClient->SetDown(aValue);
}

void TPKGlyphButtonActionLink::SetGroupIndex(int aValue) {
  if (IsGroupIndexLinked()) theClient->SetGroupIndex(aValue);
}

void TPKGlyphButtonActionLink::SetImageIndex(int aValue) {
  TGraphic* glyph = theClient->Glyph().Graphic();
  const bool glyphEmpty = !glyph || glyph->Empty();
  // A glyph that is not tied to the action stays untouched, but an empty one may be filled even
  // when the indexes differ.
  if (!IsImageIndexLinked() && !glyphEmpty) return;
  TCustomAction* action = CustomAction();
  if (TCustomImageList* images = action ? action->Images() : nullptr) {
    // An index outside the list clears the glyph. A valid one replaces the glyph if it is empty or
    // still shows the previous image; a picture assigned by hand since then differs in its pixels
    // and is kept.
    if (aValue < 0 || aValue >= images->Count())
      theClient->Glyph().Assign(nullptr);
    else if (glyphEmpty || IsGlyphFromImage(theImageIndex))
      theClient->CopyImageToGlyph(*images, aValue);
  }
  // Set last, because the comparison above needs the previous index. It also follows the action
  // when the glyph was kept.
  theImageIndex = aValue;
}

bool TPKGlyphButtonActionLink::IsGlyphFromImage(int aIndex) {
  TCustomAction* action = CustomAction();
  TCustomImageList* images = action ? action->Images() : nullptr;
  TGraphic* glyph = theClient->Glyph().Graphic();
  // The whole glyph is compared, so its size has to be that of one list image; the test also keeps
  // the row comparison below within both bitmaps.
  if (!images || !glyph || glyph->Empty() || glyph->Width() != images->Width() || glyph->Height() != images->Height())
    return false;
  auto image = ImageBitmap(*images, aIndex);
  TBitmap copy;
  copy.Assign(*glyph);
  // Both sides need the same 32-bit layout for the byte comparison, which includes the alpha
  // bytes.
  copy.SetPixelFormat(pf32bit);
  for (int y = 0; y < image->Height(); ++y)
    if (std::memcmp(image->ScanLine(y), copy.ScanLine(y), 4 * static_cast<size_t>(image->Width())) != 0) return false;
  return true;
}

// --- the button

TPKGlyphButton::TPKGlyphButton(TComponent* aOwner) : TPKPictureButton(aOwner) {
  TControlStyle style = ControlStyle();
  style.Include(csSetCaption);
  style.Include(csOpaque);
  style.Include(csReplicatable);
  SetControlStyle(style);
  SetBounds(Left(), Top(), 75, 25);
  theGlyph = std::make_unique<TPicture>();
  theGlyph->SetOnChange(TNotifyEvent::Of<&TPKGlyphButton::GlyphChanged>(this));
  // An empty bitmap means "not prepared yet": ActiveGlyph, InActiveGlyph and DisabledGlyph fill
  // theirs on first use.
  theDisabledGlyph = std::make_unique<TBitmap>();
  theActiveGlyph = std::make_unique<TBitmap>();
  theInActiveGlyph = std::make_unique<TBitmap>();
  SetOnNeedPicture(TOnNeedPicture::Of<&TPKGlyphButton::RenderFace>(this));
}

TPKGlyphButton::~TPKGlyphButton() = default;

void TPKGlyphButton::BeforeDestruction() {
  // The theme handle is a plain Windows handle that the defaulted destructor does not release, so
  // it is closed here.
  CloseTheme();
  TPKPictureButton::BeforeDestruction();
}

void TPKGlyphButton::CloseTheme() {
  // The theme functions are reached through pointers that may be null. Resetting the handle
  // afterwards makes a second call harmless.
  if (theTheme && UxTheme().CloseThemeData) UxTheme().CloseThemeData(theTheme);
  theTheme = nullptr;
}

void TPKGlyphButton::OpenTheme() {
  // Without a window there is nothing to open a theme for; CreateWnd calls again once the window
  // exists.
  if (!HandleAllocated()) return;
  // The old handle is released before it is overwritten. If themes are off, the handle stays null,
  // which RenderThemed and GetRegion test for.
  CloseTheme();
  if (UseThemes() && UxTheme().OpenThemeData)
    theTheme = UxTheme().OpenThemeData(Handle(), theButtonType == btToolButton ? L"TOOLBAR" : L"BUTTON");
}

void TPKGlyphButton::CreateWnd() {
  // The base class comes first because OpenTheme needs the window handle.
  TPKPictureButton::CreateWnd();
  OpenTheme();
}

void TPKGlyphButton::Loaded() {
  TPKPictureButton::Loaded();
  // RenderFace paints nothing while the component is loading, so the faces start afresh when
  // loading ends.
  ClearAllPictures();
}

void TPKGlyphButton::Resize() {
  TPKPictureButton::Resize();
  // Faces are painted at the button's exact size, so a new size makes them all useless.
  if (!ComponentState().Contains(csDestroying)) ClearAllPictures();
}

void TPKGlyphButton::SetButtonType(TPKGlyphButtonType aValue) {
  if (aValue == theButtonType) return;
  theButtonType = aValue;
  // The two button types use different theme classes, so the handle must be reopened before new
  // faces are painted with it.
  OpenTheme();
  ClearAllPictures();
}

// Setting the current value again keeps the cached faces. The prepared glyph looks survive a
// change, since they depend on none of these fields; the number of glyphs does affect them and
// therefore has its own setter.
#define PK_LOOK_SETTER(aSetter, aType, aField) \
  void TPKGlyphButton::aSetter(aType aValue) { \
    if (aValue == aField) return;              \
    aField = aValue;                           \
    ClearAllPictures();                        \
  }
PK_LOOK_SETTER(SetFlat, bool, theFlat)
PK_LOOK_SETTER(SetVerticalAlignment, TVerticalJustify, theVerticalAlignment)
PK_LOOK_SETTER(SetHorizontalAlignment, THorizontalJustify, theHorizontalAlignment)
PK_LOOK_SETTER(SetLayout, TButtonLayout, theLayout)
PK_LOOK_SETTER(SetMargin, int32_t, theMargin)
PK_LOOK_SETTER(SetSpacing, int32_t, theSpacing)
PK_LOOK_SETTER(SetStretchGlyph, bool, theStretchGlyph)
PK_LOOK_SETTER(SetTransparentGlyph, bool, theTransparentGlyph)
PK_LOOK_SETTER(SetWordWrap, bool, theWordWrap)
#undef PK_LOOK_SETTER

void TPKGlyphButton::SetNumGlyphs(int aValue) {
  if (aValue == theNumGlyphs) return;
  theNumGlyphs = std::max(aValue, 1);
  // Keeps GlyphChanged from replacing the count just set with its own estimate from the picture's
  // proportions.
  theCanCalcNumGlyph = false;
  // Switches the estimate back on however the method is left, including by an exception, so that
  // the next picture assigned is counted again.
  struct TRestore {
    bool& Flag;
    ~TRestore() { Flag = true; }
  } restore{theCanCalcNumGlyph};
  GlyphChanged(theGlyph.get());
}

void TPKGlyphButton::GlyphChanged(TObject*) {
  TGraphic* glyph = theGlyph->Graphic();
  // Zero sizes stand for "no glyph" in CalcLayout and in the look methods, and remain if the
  // picture is empty or cannot be divided.
  theGlyphWidth = theGlyphHeight = 0;
  if (glyph && !glyph->Empty() && glyph->Width() > 0 && glyph->Height() > 0) {
    if (theCanCalcNumGlyph && !ComponentState().Contains(csLoading))
      theNumGlyphs = std::clamp(glyph->Width() / glyph->Height(), 1, 4);
    // With more frames than pixel columns the quotient is 0 and the glyph counts as absent.
    if (glyph->Width() / theNumGlyphs > 0) {
      theGlyphWidth = glyph->Width() / theNumGlyphs;
      theGlyphHeight = glyph->Height();
    }
  }
  theDisabledGlyph = std::make_unique<TBitmap>();
  theActiveGlyph = std::make_unique<TBitmap>();
  theInActiveGlyph = std::make_unique<TBitmap>();
  ClearAllPictures();
}

// Frame aFrame of the glyph, premultiplied, into aLook.
void TPKGlyphButton::DrawGlyphFrame(TBitmap& aLook, int aFrame) {
  auto source = PremultipliedCopy(*theGlyph->Graphic());
  aLook.SetPixelFormat(pf32bit);
  aLook.SetSize(theGlyphWidth, theGlyphHeight);
  aLook.SetAlphaFormat(afPremultiplied);
  // Frame widths are rounded down: a picture 50 wide with 3 frames has frames of 16, the last one
  // starts at 32, and the final two columns are not drawn. Callers must pass a frame below
  // theNumGlyphs and have checked that a glyph exists.
  const int left = aFrame * theGlyphWidth;
  for (int y = 0; y < theGlyphHeight && y < source->Height(); ++y) {
    const int width = std::min(theGlyphWidth, source->Width() - left);
    if (width > 0) std::memcpy(aLook.ScanLine(y), Pixel(*source, left, y), 4 * static_cast<size_t>(width));
  }
}

TBitmap* TPKGlyphButton::ActiveGlyph() {
  if (theGlyphWidth == 0 || theGlyphHeight == 0 || ComponentState().Contains(csLoading)) return nullptr;
  // Frame 0 is the normal picture, frame 1 the disabled one and frame 2 the one for a button that
  // is neither hovered nor focused. The other two look methods derive theirs from frame 0 when the
  // picture has too few frames.
  if (theActiveGlyph->Empty()) DrawGlyphFrame(*theActiveGlyph, 0);
  return theActiveGlyph.get();
}

TBitmap* TPKGlyphButton::InActiveGlyph() {
  if (theGlyphWidth == 0 || theGlyphHeight == 0) return nullptr;
  if (theInActiveGlyph->Empty()) {
    if (theNumGlyphs >= 3) {
      DrawGlyphFrame(*theInActiveGlyph, 2);
    } else {
      DrawGlyphFrame(*theInActiveGlyph, 0);
      // The fade works in place on the bitmap, so it belongs inside the test for an empty look;
      // repeated on each call it would make the glyph ever fainter.
      FadeAlpha(*theInActiveGlyph, 60);
    }
  }
  return theInActiveGlyph.get();
}

TBitmap* TPKGlyphButton::DisabledGlyph() {
  if (theGlyphWidth == 0 || theGlyphHeight == 0 || ComponentState().Contains(csLoading)) return nullptr;
  if (theDisabledGlyph->Empty()) {
    if (theNumGlyphs >= 2) {
      DrawGlyphFrame(*theDisabledGlyph, 1);
    } else {
      DrawGlyphFrame(*theDisabledGlyph, 0);
      GreyAlpha(*theDisabledGlyph, 30);
    }
  }
  return theDisabledGlyph.get();
}

// Works in four stages: reserve the glyph's space, break the caption into lines for what is left,
// shorten lines that do not fit, then place glyph and text as one block. Until the last stage the
// local rectangles serve as sizes and their origin means nothing.
void TPKGlyphButton::CalcLayout(TCanvas& aCanvas, const TRect& aBounds, String& aText, TRect& aTextRect,
                                TRect& aGlyphRect) {
  const int width = aBounds.Width(), height = aBounds.Height();
  const String text = Trim(Caption());
  const bool hasGlyph = theGlyphWidth > 0 && theGlyphHeight > 0;
  // The gap counts just when there are two things to separate; a lone glyph or caption is aligned
  // without it.
  const int spacing = !text.empty() && hasGlyph ? theSpacing : 0;
  const bool sideways = theLayout == blGlyphLeft || theLayout == blGlyphRight;

  TRect glyph, textRect;
  if (!hasGlyph) {
    textRect = Rect(0, 0, width, height);
  } else if (theStretchGlyph) {
    glyph = Rect(0, 0, width, height);
    if (sideways) {
      // The glyph takes the full height and keeps its proportions: 32 x 16 in bounds of 100 x 24
      // becomes 48 wide, which leaves 50 for the text at a spacing of 2.
      glyph.Right = static_cast<int>(std::nearbyint(double(theGlyphWidth) * height / theGlyphHeight));
      textRect = Rect(0, 0, width - glyph.Right - spacing, height);
    } else {
      glyph.Bottom = static_cast<int>(std::nearbyint(double(theGlyphHeight) * width / theGlyphWidth));
      textRect = Rect(0, 0, width, height - glyph.Bottom - spacing);
    }
  } else {
    glyph = Rect(0, 0, theGlyphWidth, theGlyphHeight);
    textRect = sideways ? Rect(0, 0, width - theGlyphWidth - spacing, height)
                        : Rect(0, 0, width, height - theGlyphHeight - spacing);
  }

  const int maxWidth = textRect.Width();
  auto widthOf = [&](const String& aLine) { return TextWidthNoAccel(aCanvas, aLine); };
  // One height serves for all lines. The minimum of 1 protects the division that follows.
  const int lineHeight = std::max(1, aCanvas.TextHeight(u"A"));
  // Lines past the height are dropped below; wrapping one more than fits is enough to
  // know that some were.
  const size_t lineRoom = static_cast<size_t>(std::max(0, textRect.Height() / lineHeight));

  std::vector<String> lines;
  if (!theWordWrap) {
    // An empty caption still yields one empty line here, whose height counts in the block; with
    // word wrap it yields none.
    lines.push_back(text);
  } else {
    String rest = text;
    while (!rest.empty() && lines.size() <= lineRoom) {
      if (widthOf(rest) <= maxWidth) {
        lines.push_back(rest);
        break;
      }
      // The longest part that ends before a blank and fits; the first such part when none
      // fits, and the whole rest when it has no blank.
      std::vector<size_t> blanks;
      for (size_t i = 0; i < rest.size(); ++i)
        if (rest[i] == u' ') blanks.push_back(i);
      size_t cut = rest.size();
      if (!blanks.empty()) {
        // The binary search relies on a longer start of the text never being narrower. In "Save
        // all files" the blanks are at 4 and 8; if "Save all" fits, low ends at 2, the cut is 8
        // and "files" is left for the next line.
        size_t low = 0, high = blanks.size();  // blanks[0..low) fit
        while (low < high) {
          size_t middle = (low + high) / 2;
          if (widthOf(rest.substr(0, blanks[middle])) <= maxWidth)
            low = middle + 1;
          else
            high = middle;
        }
        cut = low > 0 ? blanks[low - 1] : blanks[0];
      }
      lines.push_back(rest.substr(0, cut));
      // Removes the blank at the cut as well. At least one character goes on each turn, so the
      // loop ends even if the cut is 0.
      rest.erase(0, std::min(rest.size(), cut + 1));
    }
  }

  bool dropped = false;
  // Three lines of 13 in a height of 30 need 39, so one is dropped and the remaining 26 fit. If
  // not even one line fits, no caption is left.
  while (!lines.empty() && static_cast<int64_t>(lines.size()) * lineHeight > textRect.Height()) {
    lines.pop_back();
    dropped = true;
  }
  if (dropped && !lines.empty()) lines.back() += kEllipsis;
  for (String& line : lines) {
    if (widthOf(line) <= maxWidth) continue;
    String base = line;
    // An ellipsis added for dropped lines is taken off first, or the line could end in two.
    if (base.ends_with(kEllipsis)) base.pop_back();
    // The longest start of the line that fits with the ellipsis after it.
    size_t low = 0, high = base.size();
    while (low < high) {
      // Rounds up, because low = middle would otherwise repeat forever once high is low + 1. The
      // result 0 is not measured, so a very narrow space still gets the ellipsis alone.
      size_t middle = (low + high + 1) / 2;
      if (widthOf(base.substr(0, middle) + kEllipsis) <= maxWidth)
        low = middle;
      else
        high = middle - 1;
    }
    // Characters beyond 16 bits take two units; a cut between them would leave half a character,
    // so the first unit goes too.
    if (low > 0 && low < base.size() && base[low - 1] >= 0xD800 && base[low - 1] <= 0xDBFF) --low;
    line = base.substr(0, low) + kEllipsis;
  }

  int textWidth = 0;
  aText.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    textWidth = std::max(textWidth, widthOf(lines[i]));
    if (i > 0) aText += u"\r\n";
    aText += Trim(lines[i]);
  }
  const int textHeight = static_cast<int>(lines.size()) * lineHeight;
  const int glyphWidth = glyph.Width(), glyphHeight = glyph.Height();

  int blockWidth, blockHeight;
  TPoint glyphAt, textAt;
  switch (theLayout) {
    case blGlyphLeft:
    case blGlyphRight:
      // Positions are relative to the block. A 16 x 16 glyph on the left, spacing 2 and text of 40
      // x 13 make a block of 58 x 16, with the text at (18, 1). Centred in 75 x 25, the block
      // moves by (8, 4) and the text ends up at (26, 5).
      blockWidth = glyphWidth + spacing + textWidth;
      blockHeight = std::max(textHeight, glyphHeight);
      glyphAt = {theLayout == blGlyphLeft ? 0 : textWidth + spacing, (blockHeight - glyphHeight) / 2};
      textAt = {theLayout == blGlyphLeft ? glyphWidth + spacing : 0, (blockHeight - textHeight) / 2};
      break;
    default:
      blockWidth = std::max(textWidth, glyphWidth);
      blockHeight = glyphHeight + spacing + textHeight;
      glyphAt = {(blockWidth - glyphWidth) / 2, theLayout == blGlyphTop ? 0 : textHeight + spacing};
      textAt = {(blockWidth - textWidth) / 2, theLayout == blGlyphTop ? glyphHeight + spacing : 0};
      break;
  }
  // A block larger than the bounds gets a negative offset when centred or aligned to the far side,
  // and so extends beyond them.
  const int dy = theVerticalAlignment == vjTop      ? 0
                 : theVerticalAlignment == vjCenter ? (height - blockHeight) / 2
                                                    : height - blockHeight;
  const int dx = theHorizontalAlignment == hjLeft     ? 0
                 : theHorizontalAlignment == hjCenter ? (width - blockWidth) / 2
                                                      : width - blockWidth;
  const int left = aBounds.Left + dx, top = aBounds.Top + dy;
  aGlyphRect = Bounds(left + glyphAt.X, top + glyphAt.Y, glyphWidth, glyphHeight);
  aTextRect = Bounds(left + textAt.X, top + textAt.Y, textWidth, textHeight);
}

UINT TPKGlyphButton::TextFormat() const {
  // The horizontal flags align shorter lines within the text block. DrawText honours DT_VCENTER
  // and DT_BOTTOM just for single-line output, which is not requested here, so the vertical place
  // comes from the rectangle that CalcLayout computed.
  switch (theLayout) {
    case blGlyphLeft: return DT_LEFT | DT_VCENTER;
    case blGlyphRight: return DT_RIGHT | DT_VCENTER;
    case blGlyphTop: return DT_CENTER | DT_TOP;
    default: return DT_CENTER | DT_BOTTOM;
  }
}

void TPKGlyphButton::DrawCaption(TCanvas& aCanvas, const String& aText, const TRect& aTextRect, UINT aFormat,
                                 bool aEmbossed) {
  aCanvas.Brush().SetStyle(bsClear);
  aCanvas.Refresh();
  HDC dc = aCanvas.Handle();
  SetBkMode(dc, TRANSPARENT);
  auto draw = [&](TRect aRect, TColor aColor) {
    // The caption colours include system colours such as clBtnShadow, which must be turned into
    // real RGB values before GDI can use them.
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(aColor)));
    RECT rect{aRect.Left, aRect.Top, aRect.Right, aRect.Bottom};
    DrawTextW(dc, WidePtr(aText), static_cast<int>(aText.size()), &rect, aFormat);
  };
  if (!aEmbossed) {
    draw(aTextRect, aCanvas.Font().Color());
  } else {
    // The highlight goes one pixel down and to the right and is drawn first; in the other order it
    // would cover parts of the shadow text.
    TRect shifted = aTextRect;
    shifted.Offset(1, 1);
    draw(shifted, clBtnHighlight);
    draw(aTextRect, clBtnShadow);
  }
}

void TPKGlyphButton::RenderFace(TObject*, TPicture* aPicture, bool aDown, bool aPressed, bool aHovered,
                                bool aFocused, bool aActive, bool aEnabled) {
  // Returning here leaves aPicture as it was handed in.
  if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) return;
  if (Width() <= 0 || Height() <= 0) return;
  TBitmap face(Width(), Height(), pf32bit);
  // CalcLayout measures on this canvas, so the button's font has to be set before either painter
  // runs.
  face.Canvas().SetFont(Font());
  if (UseThemes())
    RenderThemed(face, aDown, aPressed, aHovered, aFocused, aActive, aEnabled);
  else
    RenderPlain(face, aDown, aPressed, aHovered, aFocused, aActive, aEnabled);
  aPicture->Assign(face);
}

void TPKGlyphButton::RenderPlain(TBitmap& aFace, bool aDown, bool aPressed, bool aHovered, bool aFocused, bool,
                                 bool aEnabled) {
  // A plain face does not depend on what lies behind the button, so moving the button need not
  // clear it.
  theRebuildOnMove = false;
  TCanvas& canvas = aFace.Canvas();
  HDC dc = canvas.Handle();
  RECT frame{0, 0, Width(), Height()};
  int shrink = 1;
  if (!theFlat) {
    // DFCS_ADJUSTRECT reduces frame to the area inside the border, which keeps the fill below from
    // painting over it.
    DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (aDown ? DFCS_PUSHED : 0));
  } else if (aDown || aPressed || aHovered) {
    DrawEdge(dc, &frame, aDown ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    InflateRect(&frame, -1, -1);
    // With the edge the contents are inset by 1 + 2, without it by 3, so a flat button's caption
    // does not jump when the mouse enters.
    shrink = 2;
  } else {
    shrink = 3;
  }
  TRect bounds = Rect(frame.left, frame.top, frame.right, frame.bottom);
  TColor fill = Color();
  if (aDown)
    fill = TKvColorFader::MulColor(Color(), 0.95, 0.95, 0.95);
  else if (aPressed || aHovered)
    fill = TKvColorFader::MulColor(Color(), 1.05, 1.05, 1.05);
  canvas.Brush().SetColor(fill);
  canvas.FillRect(bounds);
  bounds.Inflate(-shrink, -shrink);
  canvas.Font().SetColor(clBlack);
  // Drawn before the margin is applied, so the margin moves the caption and glyph but not the
  // focus rectangle.
  if (aFocused) canvas.DrawFocusRect(bounds);
  bounds.Inflate(-theMargin, -theMargin);
  String text;
  TRect textRect, glyphRect;
  CalcLayout(canvas, bounds, text, textRect, glyphRect);
  TBitmap* look = !aEnabled ? DisabledGlyph() : aHovered || aFocused ? ActiveGlyph() : InActiveGlyph();
  if (look && !glyphRect.IsEmpty()) canvas.StretchDraw(glyphRect, *look);
  DrawCaption(canvas, text, textRect, TextFormat(), !aEnabled);
}

int TPKGlyphButton::ThemeStateIndex(bool aDown, bool aPressed, bool aEnabled, bool aActive, bool aFocused,
                                    bool aHovered) {
  // The order of the tests decides which state wins: disabled before pressed, pressed before down,
  // and hover before focus. Pressed without down gives index 2, the hot look.
  if (!aEnabled) return 1;
  if (aPressed) return aDown ? 5 : 2;
  if (aDown) return aHovered ? 3 : 0;
  if (aHovered) return 2;
  if (aFocused) return 6;
  if (aActive) return 7;
  return 4;
}

int TPKGlyphButton::ThemeState(bool aDown, bool aPressed, bool aEnabled, bool aActive, bool aFocused, bool aHovered) {
  // An override of ThemeStateIndex must stay within 0 to 7, the columns of the table. Down and
  // hovered gives index 3, which is state 3 (pressed) for a push button and state 6 (hot and
  // checked) for a tool button.
  return kThemeStates[theButtonType][ThemeStateIndex(aDown, aPressed, aEnabled, aActive, aFocused, aHovered)];
}

void TPKGlyphButton::RenderThemed(TBitmap& aFace, bool aDown, bool aPressed, bool aHovered, bool aFocused,
                                  bool aActive, bool aEnabled) {
  // Opens the theme late if it was not available when the window was created. If it still cannot
  // be used, the plain look takes over.
  if (!theTheme) OpenTheme();
  const TPKUxThemeEntryPoints& theme = UxTheme();
  if (!theTheme || !theme.DrawThemeBackground || !theme.GetThemeBackgroundContentRect || !theme.DrawThemeText) {
    RenderPlain(aFace, aDown, aPressed, aHovered, aFocused, aActive, aEnabled);
    return;
  }
  TCanvas& canvas = aFace.Canvas();
  HDC dc = canvas.Handle();
  const int state = ThemeState(aDown, aPressed, aEnabled, aActive, aFocused, aHovered);
  // The content area starts out as the whole client area, so it has a usable value even if the
  // theme call fails.
  RECT client{0, 0, Width(), Height()}, content = client;
  theme.GetThemeBackgroundContentRect(theTheme, dc, kThemePart, state, &client, &content);
  theRebuildOnMove = false;
  if (theme.IsThemeBackgroundPartiallyTransparent &&
      theme.IsThemeBackgroundPartiallyTransparent(theTheme, kThemePart, state) && theme.DrawThemeParentBackground) {
    // The face carries the parent's background where the button lets it through.
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, Width(), Height());
    HGDIOBJ old = SelectObject(memory, bitmap);
    theme.DrawThemeParentBackground(Handle(), memory, nullptr);
    BitBlt(dc, 0, 0, Width(), Height(), memory, 0, 0, SRCCOPY);
    // GDI does not delete a bitmap that is still selected into a device context, so the old one is
    // put back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    // The face now contains a piece of the parent at the current position; NeedPicture uses this
    // flag to discard it after a move.
    theRebuildOnMove = true;
  }
  // Comes after the parent's background, which would otherwise cover the button.
  theme.DrawThemeBackground(theTheme, dc, kThemePart, state, &client, nullptr);
  TRect bounds = Rect(content.left, content.top, content.right, content.bottom);
  if (theButtonType == btToolButton) bounds.Inflate(-3, -3);
  canvas.Font().SetColor(clBlack);
  if (aFocused) canvas.DrawFocusRect(bounds);
  bounds.Inflate(-theMargin, -theMargin);
  String text;
  TRect textRect, glyphRect;
  CalcLayout(canvas, bounds, text, textRect, glyphRect);
  TBitmap* look = !aEnabled ? DisabledGlyph() : aHovered || aFocused ? ActiveGlyph() : InActiveGlyph();
  if (look && !glyphRect.IsEmpty()) canvas.StretchDraw(glyphRect, *look);
  // The theme colours the caption according to the state; a disabled tool button gets the embossed
  // caption of the plain look instead.
  if (aEnabled || theButtonType == btPushButton) {
    canvas.Refresh();
    RECT rect{textRect.Left, textRect.Top, textRect.Right, textRect.Bottom};
    theme.DrawThemeText(theTheme, dc, kThemePart, state, WidePtr(text), static_cast<int>(text.size()), TextFormat(),
                        0, &rect);
  } else {
    DrawCaption(canvas, text, textRect, TextFormat(), true);
  }
}

HRGN TPKGlyphButton::GetRegion(bool aDown, bool aPressed, bool aHover, bool aFocus, bool aActive, bool aEnabled) {
  const TPKUxThemeEntryPoints& theme = UxTheme();
  // Null means that there is no themed outline to report.
  if (!UseThemes() || !theTheme || !theme.GetThemeBackgroundRegion || !HandleAllocated()) return nullptr;
  RECT client{0, 0, Width(), Height()};
  HRGN region = nullptr;
  HDC dc = GetDC(Handle());
  // Uses the same state mapping as RenderThemed, so the outline belongs to the face that is shown.
  // The region is not deleted here but handed to the caller, and stays null if the call fails.
  theme.GetThemeBackgroundRegion(theTheme, dc, kThemePart,
                                 ThemeState(aDown, aPressed, aEnabled, aActive, aFocus, aHover), &client, &region);
  ReleaseDC(Handle(), dc);
  return region;
}

void TPKGlyphButton::NeedPicture() {
  if (theRebuildOnMove && HandleAllocated()) {
    // A face that shows the parent's background must follow the button.
    TPoint position = ClientToScreen(Point(0, 0));
    // Screen coordinates also change when the parent moves, not just when the button moves within
    // it. Clearing happens before the base call so that the base class does not reuse an outdated
    // face.
    if (position != theLastScreenPos) {
      theLastScreenPos = position;
      ClearAllPictures();
    }
  }
  TPKPictureButton::NeedPicture();
}

void TPKGlyphButton::Click() {
  // Set before the base class handles the click, so a click handler can still change the form's
  // result.
  if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(theModalResult);
  TPKPictureButton::Click();
}

void TPKGlyphButton::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case CM_TEXTCHANGED:
      TPKPictureButton::Dispatch(aMessage);
      // The base class has processed the message by now, so new faces are painted with the new
      // caption.
      if (HandleAllocated()) ClearAllPictures();
      return;
    case CM_FONTCHANGED:
    case CM_COLORCHANGED:
      TPKPictureButton::Dispatch(aMessage);
      ClearAllPictures();
      return;
    case CM_SYSCOLORCHANGE: {
      TPKPictureButton::Dispatch(aMessage);
      // The looks are rebuilt for the new colours, but the picture is the same, so the number of
      // glyphs must not be estimated anew.
      theCanCalcNumGlyph = false;
      struct TRestore {
        bool& Flag;
        ~TRestore() { Flag = true; }
      } restore{theCanCalcNumGlyph};
      GlyphChanged(theGlyph.get());
      return;
    }
    case WM_THEMECHANGED:
      TPKPictureButton::Dispatch(aMessage);
      // The open handle belongs to the previous theme; it is replaced before the faces are
      // cleared, so that repainting uses the new one.
      OpenTheme();
      ClearAllPictures();
      return;
  }
  TPKPictureButton::Dispatch(aMessage);
}

// --- the action

std::unique_ptr<TControlActionLink> TPKGlyphButton::CreateActionLink() {
  return std::make_unique<TPKGlyphButtonActionLink>(this);
}

TPKGlyphButtonActionLink* TPKGlyphButton::GlyphActionLink() const {
  // Null without a link or with one of another class, which the callers check.
  return dynamic_cast<TPKGlyphButtonActionLink*>(ActionLink());
}

void TPKGlyphButton::CopyImageToGlyph(TCustomImageList& aImages, int aIndex) {
  theGlyph->Assign(*ImageBitmap(aImages, aIndex));
}

void TPKGlyphButton::ActionChange(TObject* aSender, bool aCheckDefaults) {
  TPKPictureButton::ActionChange(aSender, aCheckDefaults);
  auto* action = dynamic_cast<TCustomAction*>(aSender);
  if (!action) return;
  // Skipped when neither side has an image, so a glyph assigned by hand survives changes to an
  // action without one.
  if (TPKGlyphButtonActionLink* link = GlyphActionLink();
      link && !(link->ImageIndex() == -1 && action->ImageIndex() == -1)) {
    link->SetRememberedImageIndex(action->ImageIndex());
    // Emptied so that the test at the end finds no glyph and copies the action's image.
    if (action->ImageIndex() != -1) theGlyph->Assign(nullptr);
  }
  // When defaults are to be respected, a group index already set on the button takes precedence
  // over the action's.
  if (!aCheckDefaults || GroupIndex() == 0) SetGroupIndex(action->GroupIndex());
  TGraphic* glyph = theGlyph->Graphic();
  TCustomImageList* images = action->Images();
  if ((!glyph || glyph->Empty()) && images && action->ImageIndex() >= 0 && action->ImageIndex() < images->Count())
    CopyImageToGlyph(*images, action->ImageIndex());
}

bool TPKGlyphButton::IsGlyphStored() {
  TPKGlyphButtonActionLink* link = GlyphActionLink();
  // The cheap index test comes before the pixel comparison. A glyph changed by hand fails the
  // comparison and is therefore stored, even if the index still matches.
  return !(link && link->IsImageIndexLinked() && link->IsGlyphFromImage(link->ImageIndex()));
}
