#include "GraphicControl.h"

TGraphicControl::TGraphicControl(TComponent* aOwner) : TControl(aOwner), fCanvas(std::make_unique<TControlCanvas>()) {
  fCanvas->SetControl(this);
}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Dispatch(TMessage& aMessage) {
  if (aMessage.Msg == WM_PAINT && aMessage.WParam != 0) {
    fCanvas->FreeHandle();
    fCanvas->SetHandle(reinterpret_cast<HDC>(aMessage.WParam));
    fCanvas->Font().Assign(Font());
    try {
      Paint();
    } catch (...) {
      fCanvas->SetHandle(nullptr);
      throw;
    }
    fCanvas->SetHandle(nullptr);
    return;
  }
  TControl::Dispatch(aMessage);
}
