#include "CustomControl.h"

#include "WinControl.h"

TCustomControl::TCustomControl(TComponent* aOwner) : TWinControl(aOwner), fCanvas(std::make_unique<TControlCanvas>()) {
  fCanvas->SetControl(this);
  // Painting goes through PaintWindow (and the graphic children) always.
  TControlState state = ControlState();
  state.Include(csCustomPaint);
  SetControlState(state);
}

TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(HDC aDC) {
  TControlCanvas& canvas = *fCanvas;
  canvas.FreeHandle();
  canvas.SetHandle(aDC);
  canvas.Font().Assign(Font());
  canvas.Brush().SetColor(Color());
  try {
    Paint();
  } catch (...) {
    canvas.SetHandle(nullptr);
    throw;
  }
  canvas.SetHandle(nullptr);
}

