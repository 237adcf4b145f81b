#pragma once
// A label: text drawn by its parent, with alignment, layout, word wrap, accelerator
// underlining (whose key focuses FocusControl) and automatic sizing.
#include "GraphicControl.h"

enum TEllipsisPosition : uint8_t { epNone = 0, epPathEllipsis, epEndEllipsis, epWordEllipsis };

class TWinControl;

class TCustomLabel : public TGraphicControl {
 public:
  explicit TCustomLabel(TComponent* aOwner);  // 65 x 17, auto-sized, opaque, accelerators shown

  TAlignment Alignment() const { return fAlignment; }
  void SetAlignment(TAlignment aAlignment);
  TTextLayout Layout() const { return fLayout; }
  void SetLayout(TTextLayout aLayout);
  bool WordWrap() const { return fWordWrap; }
  void SetWordWrap(bool aWordWrap);
  bool ShowAccelChar() const { return fShowAccelChar; }
  void SetShowAccelChar(bool aShow);
  // Not opaque: the parent shows through (the same as dropping csOpaque).
  bool Transparent() const;
  void SetTransparent(bool aTransparent);
  TEllipsisPosition EllipsisPosition() const { return fEllipsisPosition; }
  void SetEllipsisPosition(TEllipsisPosition aPosition);
  TWinControl* FocusControl() const { return fFocusControl; }
  void SetFocusControl(TWinControl* aControl);
  void SetAutoSize(bool aAutoSize) override;

  void Dispatch(TMessage& aMessage) override;

 protected:
  void Loaded() override;
  void Notification(TComponent* aComponent, TOperation aOperation) override;
  void Paint() override;
  void AdjustSize() override;  // the text's size (keeps the right edge when right-aligned)
  // Draws (or with DT_CALCRECT measures) the caption in aRect.
  virtual void DoDrawText(TRect& aRect, UINT aFlags);

 private:
  TAlignment fAlignment = taLeftJustify;
  TTextLayout fLayout = tlTop;
  bool fWordWrap = false, fShowAccelChar = true;
  TEllipsisPosition fEllipsisPosition = epNone;
  TWinControl* fFocusControl = nullptr;
};

class TLabel : public TCustomLabel {
 public:
  using TCustomLabel::TCustomLabel;
};
