/*
 * Measures text with GDI on a memory device context and offers the two measuring functions as the
 * platform's service. Each measurement builds a short-lived canvas with the requested font; when
 * that fails, the fixed metrics answer instead. Digit widths are kept in a map that exists from
 * the first request for the service until its release.
 */
#include <windows.h>

#include <map>
#include <memory>

#include "Export_Vcl.h"
#include "rtl/NumberText.h"

namespace {

// Digit widths measured so far, by font name and size.
std::unique_ptr<std::map<String, int32_t>> gDigitWidths;

// A memory device context (a 1 x 1 bitmap canvas) with the font selected.
class TMeasuringCanvas {
 public:
  explicit TMeasuringCanvas(const TExportFont& aFont) : fDC(CreateCompatibleDC(nullptr)) {
    if (!fDC) return;
    const int size = aFont.Size() < 1 ? 1 : (aFont.Size() > 409 ? 409 : aFont.Size());
    const TExportFontStyle& style = aFont.Style();
    // A negative height asks GDI for the character height without internal leading. Points become
    // pixels through the resolution: 11 points at 96 dpi give 11 * 96 / 72, rounded to 15, so -15
    // is passed.
    fFont = CreateFontW(-MulDiv(size, GetDeviceCaps(fDC, LOGPIXELSY), 72), 0, 0, 0,
                        style.Bold() == efsYes ? FW_BOLD : FW_NORMAL, style.Italic() == efsYes,
                        style.Underline() == efuSingle || style.Underline() == efuDouble, style.StrikeOut() == efsYes,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, WidePtr(aFont.Name()));
    if (fFont) fOldFont = SelectObject(fDC, fFont);
  }
  ~TMeasuringCanvas() {
    // The old font goes back first, because a GDI font must not be deleted while a device context
    // has it selected.
    if (fOldFont) SelectObject(fDC, fOldFont);
    if (fFont) DeleteObject(fFont);
    if (fDC) DeleteDC(fDC);
  }
  TMeasuringCanvas(const TMeasuringCanvas&) = delete;
  TMeasuringCanvas& operator=(const TMeasuringCanvas&) = delete;

  bool Extent(const String& aText, SIZE& aSize) const {
    return fDC && fFont &&
           GetTextExtentPoint32W(fDC, WidePtr(aText), static_cast<int>(aText.size()), &aSize) != FALSE;
  }

 private:
  HDC fDC;
  HFONT fFont = nullptr;
  HGDIOBJ fOldFont = nullptr;
};

TExportTextSize MeasureTextExtent(const String& aText, const TExportFont& aFont) {
  SIZE size;
  if (!TMeasuringCanvas(aFont).Extent(aText, size)) return FixedTextMeasuring().TextExtent(aText, aFont);
  return {size.cx, size.cy};
}

int32_t MeasureDigitWidth(const TExportFont& aFont) {
  const String key = aFont.Name() + u"::" + IntToStr(aFont.Size());
  if (gDigitWidths) {
    auto found = gDigitWidths->find(key);
    if (found != gDigitWidths->end()) return found->second;
  }
  SIZE size;
  // The average over all ten digits, cut to whole pixels: an extent of 78 gives 7.
  const int32_t width = TMeasuringCanvas(aFont).Extent(u"0123456789", size)
                            ? size.cx / 10
                            : FixedTextMeasuring().DigitWidth(aFont);
  // A fallback width is stored too. Without the map, measuring still works but repeats for each
  // call.
  if (gDigitWidths) gDigitWidths->emplace(key, width);
  return width;
}

}  // namespace

TExportTextMeasuring PlatformTextMeasuring() {
  if (!gDigitWidths) gDigitWidths = std::make_unique<std::map<String, int32_t>>();
  return {&MeasureDigitWidth, &MeasureTextExtent};
}

void ReleasePlatformTextMeasuring() { gDigitWidths.reset(); }
