#pragma once
#include <windows.h>

#include "Canvas.h"
#include "Control.h"

// A canvas over a control's device context, made when a drawing call needs it outside
// painting (text measuring, for instance). Such a context is let go before the next
// message is taken from the queue, and when the window goes.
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
  friend void FreeDeviceContexts(HWND aWindow);
  TControl* fControl = nullptr;
  HWND fWindow = nullptr;
  HDC fOwnDC = nullptr;
};

// Lets go of the device contexts that control canvases took of aWindow (of every window
// when nullptr).
void FreeDeviceContexts(HWND aWindow = nullptr);
