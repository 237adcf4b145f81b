#include "PKWPKButton.h"

#include "rtl/Color.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/ImageList.h"

std::unique_ptr<TControlActionLink> TPKWPKButton::CreateActionLink() {
  return std::make_unique<TPKWPKButtonActionLink>(this);
}

void TPKWPKButton::UpdateGlyphFromAction() {
  auto* action = ActionLink() != nullptr ? dynamic_cast<TCustomAction*>(ActionLink()->Action()) : nullptr;
  if (action == nullptr || action->ActionList() == nullptr) return;
  if (Glyph().Graphic() != nullptr && !Glyph().Graphic()->Empty()) return;
  TCustomImageList* images = action->ActionList()->Images();
  if (images == nullptr || action->ImageIndex() < 0 || action->ImageIndex() > images->Count() - 1) return;
  TBitmap image(images->Width(), images->Height(), pf32bit);
  image.SetAlphaFormat(afDefined);
  image.Canvas().Brush().SetColor(clBlack);
  image.Canvas().FillRect(Rect(0, 0, images->Width(), images->Height()));
  images->Draw(image.Canvas(), 0, 0, action->ImageIndex(), dsNormal, itImage, true);
  Glyph().Assign(image);
}
