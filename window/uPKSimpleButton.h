#pragma once
// A small button without a window of its own, drawn in one of nine styles (toolbar,
// spin arrows, drop-down arrow, ellipsis, custom drop-down, custom), themed where the
// system allows. Beside its glyph it keeps three prepared looks: hovered or pressed,
// normal and disabled.
#include <windows.h>

#include <cstdint>
#include <memory>

#include "ui/Bitmap.h"
#include "ui/Graphic.h"
#include "ui/GraphicControl.h"

enum TPKSimpleButtonType : uint8_t {
  btToolbar = 0,
  btSpinUp,
  btSpinDown,
  btSpinLeft,
  btSpinRight,
  btDropDown,
  btEllipsis,
  btCustomDropDown,
  btCustom
};

// (aSender, aCanvas, aMouseDown, aMouseIn, aEnabled)
using TOnCustomDraw = TEvent<TObject*, TCanvas&, bool, bool, bool>;
// (aSender, aCanvas, aRect, aMouseDown, aMouseIn, aEnabled)
using TOnDrawForeground = TEvent<TObject*, TCanvas&, const TRect&, bool, bool, bool>;

class TPKSimpleButton : public TGraphicControl {
 public:
  // 25 x 25, custom style, transparent, in the parent's colour and font.
  explicit TPKSimpleButton(TComponent* aOwner);
  ~TPKSimpleButton() override;

  TPKSimpleButtonType ButtonType() const { return theButtonType; }
  void SetButtonType(TPKSimpleButtonType aType);
  bool Flat() const { return theFlat; }
  void SetFlat(bool aFlat);
  // Frames side by side: normal or hovered, disabled, normal (what a frame is missing is
  // made from frame 0).
  TPicture& Glyph() { return *theGlyph; }
  void SetGlyph(const TPersistent& aGlyph) { theGlyph->Assign(aGlyph); }
  int NumGlyphs() const { return theNumGlyphs; }
  void SetNumGlyphs(int aNumGlyphs);
  bool Transparent() const { return theTransparent; }
  void SetTransparent(bool aTransparent);
  const TOnCustomDraw& OnCustomDraw() const { return theOnCustomDraw; }
  void SetOnCustomDraw(TOnCustomDraw aHandler) { theOnCustomDraw = std::move(aHandler); }
  const TOnDrawForeground& OnDrawForeground() const { return theOnDrawForeground; }
  void SetOnDrawForeground(TOnDrawForeground aHandler) { theOnDrawForeground = std::move(aHandler); }

  void Dispatch(TMessage& aMessage) override;

 protected:
  void Loaded() override;
  void Paint() override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseMove(TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;

 private:
  void GlyphChanged(TObject* aSender);
  void ClearPreparedGlyphs();
  // The glyph of the built-in styles: three frames on red (red is transparent).
  void BuildTypeGlyph();
  void MakeActiveGlyph();
  void MakeInactiveGlyph();
  void MakeDisabledGlyph();
  // The look for the state, prepared when it is not yet.
  TBitmap& PreparedGlyph(bool aMouseIn, bool aMouseDown, bool aEnabled);
  void DrawPreparedGlyph(bool aMouseIn, bool aMouseDown, bool aEnabled);
  void PaintThemed(bool aMouseDown, bool aMouseIn, bool aEnabled);
  void PaintPlain(bool aMouseDown, bool aMouseIn, bool aEnabled);
  bool ContainsPoint(int aX, int aY) const { return aX >= 0 && aX < Width() && aY >= 0 && aY < Height(); }

  bool theFlat = false;
  TOnCustomDraw theOnCustomDraw;
  TOnDrawForeground theOnDrawForeground;
  bool theMouseDown = false;
  bool theMouseIn = false;
  TPKSimpleButtonType theButtonType = btCustom;
  std::unique_ptr<TPicture> theGlyph;
  int theNumGlyphs = 1;
  bool theCanCalcNumGlyph = true;
  int theGlyphWidth = 0;
  int theGlyphHeight = 0;
  std::unique_ptr<TBitmap> theDisabledGlyph;
  std::unique_ptr<TBitmap> theActiveGlyph;
  std::unique_ptr<TBitmap> theInActiveGlyph;
  bool theTransparent = true;
  // The faded look's colour table, kept while the look uses it.
  HPALETTE theFadedPalette = nullptr;
};
