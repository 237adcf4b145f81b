#pragma once
// A windowed control that paints itself: Paint draws on Canvas, which stands for the
// window's device context while it paints (a memory bitmap when DoubleBuffered); the
// graphic children are painted after it.
#include <memory>

#include "ControlCanvas.h"
#include "WinControl.h"

class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* aOwner);
  ~TCustomControl() override;

  TCanvas& Canvas() { return *fCanvas; }

 protected:
  void PaintWindow(HDC aDC) override;  // Canvas on aDC, then Paint
  virtual void Paint() {}

 private:
  std::unique_ptr<TControlCanvas> fCanvas;
};
