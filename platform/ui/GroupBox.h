#pragma once
// The Windows group box: a frame with a caption that holds other controls.
#include "WinControl.h"

class TCustomGroupBox : public TWinControl {
 public:
  explicit TCustomGroupBox(TComponent* aOwner);  // 185 x 105, accepts controls

 protected:
  void CreateParams(TCreateParams& aParams) override;
  void AdjustClientRect(TRect& aRect) override;  // inside the frame, below the caption
};

class TGroupBox : public TCustomGroupBox {
 public:
  using TCustomGroupBox::TCustomGroupBox;
};
