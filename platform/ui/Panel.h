#pragma once
// A panel: a container with an outer and an inner bevel, a border gap and its caption
// drawn in the middle.
#include "CustomControl.h"
#include "Form.h"

enum TBevelCut : uint8_t { bvNone = 0, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
 public:
  explicit TCustomPanel(TComponent* aOwner);  // 185 x 41, outer bevel raised, button face

  TBevelCut BevelInner() const { return fBevelInner; }
  void SetBevelInner(TBevelCut aCut);
  TBevelCut BevelOuter() const { return fBevelOuter; }
  void SetBevelOuter(TBevelCut aCut);
  int BevelWidth() const { return fBevelWidth; }
  void SetBevelWidth(int aWidth);
  int BorderWidth() const { return fBorderWidth; }
  void SetBorderWidth(int aWidth);
  TBorderStyle BorderStyle() const { return fBorderStyle; }
  void SetBorderStyle(TBorderStyle aStyle);  // bsNone or bsSingle
  TAlignment Alignment() const { return fAlignment; }
  void SetAlignment(TAlignment aAlignment);

 protected:
  void CreateParams(TCreateParams& aParams) override;
  void AdjustClientRect(TRect& aRect) override;
  void Paint() override;

 private:
  TBevelCut fBevelInner = bvNone, fBevelOuter = bvRaised;
  int fBevelWidth = 1, fBorderWidth = 0;
  TBorderStyle fBorderStyle = bsNone;
  TAlignment fAlignment = taCenter;
};

class TPanel : public TCustomPanel {
 public:
  using TCustomPanel::TCustomPanel;
};
