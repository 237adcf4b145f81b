#pragma once
// An image: a picture drawn by the parent, at its size, centred or stretched.
#include <memory>

#include "Graphic.h"
#include "GraphicControl.h"

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* aOwner);  // 105 x 105
  ~TImage() override;

  TPicture& Picture() { return *fPicture; }
  void SetPicture(const TPicture& aPicture) { fPicture->Assign(aPicture); }
  bool Center() const { return fCenter; }
  void SetCenter(bool aCenter);
  bool Stretch() const { return fStretch; }
  void SetStretch(bool aStretch);
  bool Proportional() const { return fProportional; }  // stretching keeps the proportions
  void SetProportional(bool aProportional);
  bool Transparent() const { return fTransparent; }  // the picture's transparent colour is not drawn
  void SetTransparent(bool aTransparent);

 protected:
  void Paint() override;
  void AdjustSize() override;  // the picture's size
  // Where the picture is drawn, in client coordinates.
  TRect DestRect();

 private:
  void PictureChanged(TObject* aSender);

  std::unique_ptr<TPicture> fPicture;
  bool fCenter = false, fStretch = false, fProportional = false, fTransparent = false;
};
