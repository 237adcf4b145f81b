#include "Image.h"

TImage::TImage(TComponent* aOwner) : TGraphicControl(aOwner), fPicture(std::make_unique<TPicture>()) {
  SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks, csReplicatable});
  SetBounds(0, 0, 105, 105);
  fPicture->SetOnChange(TNotifyEvent::Of<&TImage::PictureChanged>(this));
}

TImage::~TImage() = default;

void TImage::PictureChanged(TObject*) {
  if (fPicture->Graphic() != nullptr) fPicture->Graphic()->SetTransparent(fTransparent);
  AdjustSize();
  Invalidate();
}

void TImage::SetCenter(bool aCenter) {
  if (aCenter == fCenter) return;
  fCenter = aCenter;
  Invalidate();
}

void TImage::SetStretch(bool aStretch) {
  if (aStretch == fStretch) return;
  fStretch = aStretch;
  Invalidate();
}

void TImage::SetProportional(bool aProportional) {
  if (aProportional == fProportional) return;
  fProportional = aProportional;
  Invalidate();
}

void TImage::SetTransparent(bool aTransparent) {
  if (aTransparent == fTransparent) return;
  fTransparent = aTransparent;
  PictureChanged(this);
}

TRect TImage::DestRect() {
  int w = fPicture->Width();
  int h = fPicture->Height();
  const int cw = ClientWidth();
  const int ch = ClientHeight();
  if (fStretch || (fProportional && (w > cw || h > ch))) {
    if (fProportional && w > 0 && h > 0) {
      const double aspect = static_cast<double>(w) / h;
      if (w > h) {
        w = cw;
        h = static_cast<int>(cw / aspect);
        if (h > ch) {
          h = ch;
          w = static_cast<int>(ch * aspect);
        }
      } else {
        h = ch;
        w = static_cast<int>(ch * aspect);
        if (w > cw) {
          w = cw;
          h = static_cast<int>(cw / aspect);
        }
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  TRect rect{0, 0, w, h};
  if (fCenter) rect.Offset((cw - w) / 2, (ch - h) / 2);
  return rect;
}

void TImage::Paint() {
  if (fPicture->Graphic() == nullptr || fPicture->Graphic()->Empty()) return;
  Canvas().StretchDraw(DestRect(), *fPicture->Graphic());
}

void TImage::AdjustSize() {
  if (!AutoSize() || fPicture->Width() <= 0 || fPicture->Height() <= 0) return;
  SetBounds(Left(), Top(), fPicture->Width(), fPicture->Height());
}
