#pragma once
// A focusable text control that opens its link with the shell's default handler when it
// is clicked (or acts as a plain clickable label), and the toolkit's label with a
// theme-dependent opaque flag.
#include <cstdint>

#include "ui/CustomControl.h"
#include "ui/Label.h"

enum TPKLinkType : uint8_t { ltHTML = 0, ltEMAIL, ltFILE, ltOTHER, ltStandard };

class TPKLinkLabel : public TCustomControl {
 public:
  explicit TPKLinkLabel(TComponent* aOwner);

  const String& Link() const { return fLink; }
  void SetLink(const String& aLink) { fLink = aLink; }
  TPKLinkType LinkType() const { return fLinkType; }
  void SetLinkType(TPKLinkType aLinkType) { fLinkType = aLinkType; }
  TAlignment Alignment() const { return fAlignment; }
  void SetAlignment(TAlignment aAlignment);
  TTextLayout Layout() const { return fLayout; }
  void SetLayout(TTextLayout aLayout);
  // The text's colour while the label is pressed.
  TColor PressedColor() const { return fPressedColor; }
  void SetPressedColor(TColor aColor);
  int32_t Margin() const { return fMargin; }
  void SetMargin(int32_t aMargin);
  // The caption's rectangle with the margin around it, as last painted.
  const TRect& TextBounds() const { return TextRect; }
  // The caption's size with the margin around it, at (0, 0).
  TRect MeasureText();

  // Opens the link as its link type says; a standard label raises OnClick instead.
  void Click() override;
  void Dispatch(TMessage& aMessage) override;

 protected:
  void Loaded() override;
  void Paint() override;
  void AdjustSize() override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseMove(TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void KeyDown(uint16_t& aKey, TShiftState aShift) override;
  void KeyUp(uint16_t& aKey, TShiftState aShift) override;

 private:
  void ReleasePress();

  String fLink;
  TAlignment fAlignment = taLeftJustify;
  TTextLayout fLayout = tlTop;
  TPKLinkType fLinkType = ltStandard;
  TColor fPressedColor = 255;
  int32_t fMargin = 2;
  bool MouseBtnDown = false, SpaceDown = false, MouseIn = false;
  TRect TextRect;
};

class TPKLabel : public TCustomLabel {
 public:
  // Lets the themed parent show through; opaque without themes.
  explicit TPKLabel(TComponent* aOwner);
};
