#pragma once
// A bevel: a lowered or raised box, frame or line, drawn by its parent.
#include "GraphicControl.h"

enum TBevelShape : uint8_t { bsBox = 0, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle : uint8_t { bsLowered = 0, bsRaised };

class TBevel : public TGraphicControl {
 public:
  explicit TBevel(TComponent* aOwner);  // 50 x 50, lowered box

  TBevelShape Shape() const { return fShape; }
  void SetShape(TBevelShape aShape);
  TBevelStyle Style() const { return fStyle; }
  void SetStyle(TBevelStyle aStyle);

 protected:
  void Paint() override;

 private:
  TBevelShape fShape = bsBox;
  TBevelStyle fStyle = bsLowered;
};
