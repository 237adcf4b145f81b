#pragma once
// The in-house push button and tool button: a caption and an optional glyph, laid out
// together and painted per state into the picture button's faces, which are kept until
// something that changes the look clears them. Its action link ties the group, the down
// state and the glyph to an action.
#include <windows.h>
#include <uxtheme.h>

#include <cstdint>
#include <memory>

#include "ui/Action.h"
#include "ui/Bitmap.h"
#include "ui/Form.h"
#include "uPKPictureButton.h"

class TCanvas;
class TCustomImageList;
class TPKGlyphButton;

enum TButtonLayout : uint8_t { blGlyphLeft = 0, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TVerticalJustify : uint8_t { vjTop = 0, vjCenter, vjBottom };
enum THorizontalJustify : uint8_t { hjLeft = 0, hjCenter, hjRight };
enum TPKGlyphButtonType : uint8_t { btPushButton = 0, btToolButton };

// The caption without its accelerator markers: a single "&" is dropped, "&&" becomes "&",
// and a single "&" at the very end becomes a blank.
String StripAccelChars(const String& aText);
// The width of aText on aCanvas as it is shown, without the markers.
int TextWidthNoAccel(TCanvas& aCanvas, const String& aText);

class TPKGlyphButtonActionLink : public TControlActionLink {
 public:
  explicit TPKGlyphButtonActionLink(TPKGlyphButton* aClient);

  void SetAction(TBasicAction* aAction) override;
  bool IsCheckedLinked() override;
  bool IsGroupIndexLinked() override;
  bool IsImageIndexLinked() override;
  void SetChecked(bool aValue) override;
  void SetGroupIndex(int aValue) override;
  void SetImageIndex(int aValue) override;
  // The button's glyph shows image aIndex of the action's image list, pixel for pixel.
  virtual bool IsGlyphFromImage(int aIndex);

  // The action image index the glyph was taken from (-1: none).
  int ImageIndex() const { return theImageIndex; }
  void SetRememberedImageIndex(int aIndex) { theImageIndex = aIndex; }

 private:
  TCustomAction* CustomAction() const;

  TPKGlyphButton* theClient;
  int theImageIndex = -1;
};

class TPKGlyphButton : public TPKPictureButton {
 public:
  explicit TPKGlyphButton(TComponent* aOwner);
  ~TPKGlyphButton() override;
  void BeforeDestruction() override;

  TPKGlyphButtonType ButtonType() const { return theButtonType; }
  void SetButtonType(TPKGlyphButtonType aValue);
  bool Flat() const { return theFlat; }
  void SetFlat(bool aValue);
  TPicture& Glyph() const { return *theGlyph; }
  void SetGlyph(const TPicture& aValue) { theGlyph->Assign(aValue); }
  TVerticalJustify VerticalAlignment() const { return theVerticalAlignment; }
  void SetVerticalAlignment(TVerticalJustify aValue);
  THorizontalJustify HorizontalAlignment() const { return theHorizontalAlignment; }
  void SetHorizontalAlignment(THorizontalJustify aValue);
  TButtonLayout Layout() const { return theLayout; }
  void SetLayout(TButtonLayout aValue);
  int32_t Margin() const { return theMargin; }
  void SetMargin(int32_t aValue);
  TModalResult ModalResult() const { return theModalResult; }
  void SetModalResult(TModalResult aValue) { theModalResult = aValue; }
  int NumGlyphs() const { return theNumGlyphs; }
  void SetNumGlyphs(int aValue);
  int32_t Spacing() const { return theSpacing; }
  void SetSpacing(int32_t aValue);
  bool StretchGlyph() const { return theStretchGlyph; }
  void SetStretchGlyph(bool aValue);
  // Kept for the form; the glyph is always drawn with its alpha.
  bool TransparentGlyph() const { return theTransparentGlyph; }
  void SetTransparentGlyph(bool aValue);
  bool WordWrap() const { return theWordWrap; }
  void SetWordWrap(bool aValue);
  // False when the glyph comes from the linked action's image list.
  bool IsGlyphStored();

  // The parent form gets ModalResult, then the click.
  void Click() override;
  void NeedPicture() override;
  void Dispatch(TMessage& aMessage) override;

 protected:
  void Loaded() override;
  void CreateWnd() override;
  void Resize() override;
  std::unique_ptr<TControlActionLink> CreateActionLink() override;
  void ActionChange(TObject* aSender, bool aCheckDefaults) override;
  HRGN GetRegion(bool aDown, bool aPressed, bool aHover, bool aFocus, bool aActive, bool aEnabled) override;

  virtual void OpenTheme();
  virtual int ThemeStateIndex(bool aDown, bool aPressed, bool aEnabled, bool aActive, bool aFocused, bool aHovered);
  // Lays out the trimmed caption and the glyph in aBounds: the text to draw (lines joined
  // by line breaks), its rectangle and the glyph's (empty without a glyph).
  virtual void CalcLayout(TCanvas& aCanvas, const TRect& aBounds, String& aText, TRect& aTextRect,
                          TRect& aGlyphRect);
  virtual void RenderPlain(TBitmap& aFace, bool aDown, bool aPressed, bool aHovered, bool aFocused, bool aActive,
                           bool aEnabled);
  virtual void RenderThemed(TBitmap& aFace, bool aDown, bool aPressed, bool aHovered, bool aFocused, bool aActive,
                            bool aEnabled);

 private:
  friend class TPKGlyphButtonActionLink;
  void RenderFace(TObject* aSender, TPicture* aPicture, bool aDown, bool aPressed, bool aHovered, bool aFocused,
                  bool aActive, bool aEnabled);
  void GlyphChanged(TObject* aSender);
  void CloseTheme();
  int ThemeState(bool aDown, bool aPressed, bool aEnabled, bool aActive, bool aFocused, bool aHovered);
  // The prepared looks of the glyph, made when first drawn.
  TBitmap* DisabledGlyph();
  TBitmap* ActiveGlyph();
  TBitmap* InActiveGlyph();
  void DrawGlyphFrame(TBitmap& aLook, int aFrame);
  void DrawCaption(TCanvas& aCanvas, const String& aText, const TRect& aTextRect, UINT aFormat, bool aEmbossed);
  UINT TextFormat() const;
  void CopyImageToGlyph(TCustomImageList& aImages, int aIndex);
  TPKGlyphButtonActionLink* GlyphActionLink() const;

  std::unique_ptr<TPicture> theGlyph;
  TButtonLayout theLayout = blGlyphTop;
  int32_t theMargin = 0;
  TModalResult theModalResult = mrNone;
  int theNumGlyphs = 1;
  int32_t theSpacing = 2;
  bool theFlat = false;
  TVerticalJustify theVerticalAlignment = vjCenter;
  THorizontalJustify theHorizontalAlignment = hjCenter;
  bool theStretchGlyph = false, theTransparentGlyph = true, theWordWrap = false;
  int theGlyphWidth = 0, theGlyphHeight = 0;
  bool theCanCalcNumGlyph = true;
  std::unique_ptr<TBitmap> theDisabledGlyph, theActiveGlyph, theInActiveGlyph;
  TPKGlyphButtonType theButtonType = btPushButton;
  HTHEME theTheme = nullptr;
  bool theRebuildOnMove = false;
  TPoint theLastScreenPos;
};
