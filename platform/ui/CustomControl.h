#pragma once
// A windowed control that paints itself: Paint draws on Canvas, which stands for the
// window's device context while it paints (a memory bitmap when DoubleBuffered); the
// graphic children are painted after it.
#include <memory>

#include "Canvas.h"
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
  std::unique_ptr<TCanvas> fCanvas;
};

// A canvas over a control's device context, made when a drawing call needs it outside
// painting (text measuring, for instance) and let go when the control's window goes.
class TControlCanvas : public TCanvas {
 public:
  TControlCanvas() = default;
  ~TControlCanvas() override;
  TControl* Control() const { return fControl; }
  void SetControl(TControl* aControl);
  void FreeHandle();

 protected:
  void CreateHandle() override;

 private:
  TControl* fControl = nullptr;
  HWND fWindow = nullptr;
  HDC fOwnDC = nullptr;
};
