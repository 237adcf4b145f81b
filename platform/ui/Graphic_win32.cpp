#include "Graphic.h"

#include "Bitmap.h"

RAVLO_DEFINE_ABSTRACT_CLASS(TGraphic, TPersistent);
RAVLO_DEFINE_CLASS(TPicture, TPersistent);

void TGraphic::SetSize(int aWidth, int aHeight) {
  SetWidth(aWidth);
  SetHeight(aHeight);
}

void TGraphic::SetTransparent(bool aTransparent) {
  if (aTransparent == fTransparent) return;
  fTransparent = aTransparent;
  Changed();
}

void TGraphic::Changed() {
  if (fOnChange) fOnChange(this);
}

TPicture::~TPicture() = default;

void TPicture::Assign(const TPersistent& aSource) {
  if (const auto* picture = dynamic_cast<const TPicture*>(&aSource)) {
    if (picture != this) SetGraphic(picture->Graphic());
  } else if (const auto* graphic = dynamic_cast<const TGraphic*>(&aSource)) {
    if (graphic != fGraphic.get()) SetGraphic(graphic);
  } else {
    TPersistent::Assign(aSource);
  }
}

void TPicture::Assign(std::nullptr_t) { SetGraphic(nullptr); }

void TPicture::AssignTo(TPersistent& aDest) const {
  if (fGraphic != nullptr && &aDest.ClassType() == &fGraphic->ClassType()) {
    aDest.Assign(*fGraphic);
  } else {
    TPersistent::AssignTo(aDest);
  }
}

void TPicture::SetGraphic(const TGraphic* aGraphic) { Take(aGraphic != nullptr ? aGraphic->Clone() : nullptr); }

void TPicture::Take(std::unique_ptr<TGraphic> aGraphic) {
  fGraphic = std::move(aGraphic);
  if (fGraphic != nullptr) fGraphic->SetOnChange([this](TObject*) { Changed(); });
  Changed();
}

TBitmap& TPicture::Bitmap() {
  auto* bitmap = dynamic_cast<TBitmap*>(fGraphic.get());
  if (bitmap == nullptr) {
    Take(std::make_unique<TBitmap>());
    bitmap = static_cast<TBitmap*>(fGraphic.get());
  }
  return *bitmap;
}

int TPicture::Width() const { return fGraphic != nullptr ? fGraphic->Width() : 0; }

int TPicture::Height() const { return fGraphic != nullptr ? fGraphic->Height() : 0; }

void TPicture::Changed() {
  if (fOnChange) fOnChange(this);
}
