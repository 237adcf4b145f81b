#include "ControlCanvas.h"

#include <algorithm>
#include <vector>

#include "WinControl.h"

namespace {
// The canvases that hold a device context now.
std::vector<TControlCanvas*> gCanvasesWithContext;
}  // namespace

void FreeDeviceContexts(HWND aWindow) {
  const std::vector<TControlCanvas*> canvases = gCanvasesWithContext;
  for (TControlCanvas* canvas : canvases) {
    if (aWindow == nullptr || canvas->fWindow == aWindow) canvas->FreeHandle();
  }
}

TControlCanvas::~TControlCanvas() { FreeHandle(); }

void TControlCanvas::SetControl(TControl* aControl) {
  if (aControl == fControl) return;
  FreeHandle();
  fControl = aControl;
}

void TControlCanvas::FreeHandle() {
  if (fOwnDC == nullptr) return;
  SetHandle(nullptr);
  ReleaseDC(fWindow, fOwnDC);
  fOwnDC = nullptr;
  gCanvasesWithContext.erase(std::remove(gCanvasesWithContext.begin(), gCanvasesWithContext.end(), this),
                             gCanvasesWithContext.end());
  fWindow = nullptr;
}

void TControlCanvas::CreateHandle() {
  if (fControl == nullptr) return;
  // A graphic control draws on its parent's window, clipped to its own rectangle.
  auto* windowed = dynamic_cast<TWinControl*>(fControl);
  TWinControl* host = windowed != nullptr ? windowed : fControl->Parent();
  if (host == nullptr) return;
  fWindow = host->Handle();
  fOwnDC = GetDCEx(fWindow, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
  if (fOwnDC == nullptr) return;
  if (windowed == nullptr) {
    SetViewportOrgEx(fOwnDC, fControl->Left(), fControl->Top(), nullptr);
    IntersectClipRect(fOwnDC, 0, 0, fControl->Width(), fControl->Height());
  }
  gCanvasesWithContext.push_back(this);
  SetHandle(fOwnDC);
}
