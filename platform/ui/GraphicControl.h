#pragma once
// A control without a window of its own, drawn by its parent window in Paint with a
// canvas over the parent's device context (clipped to the control and with the origin
// at its top-left corner); the parent hands it its mouse messages.
#include <memory>

#include "ControlCanvas.h"
#include "Control.h"

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* aOwner);
  ~TGraphicControl() override;

  TCanvas& Canvas() { return *fCanvas; }
  void Dispatch(TMessage& aMessage) override;  // WM_PAINT with a DC: Paint on it

 protected:
  virtual void Paint() {}

 private:
  std::unique_ptr<TControlCanvas> fCanvas;
};
