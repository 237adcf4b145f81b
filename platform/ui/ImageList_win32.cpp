#include "ImageList.h"

#include <algorithm>

#include "Bitmap.h"
#include "Canvas.h"

TChangeLink::~TChangeLink() {
  if (fSender != nullptr) fSender->UnRegisterChanges(this);
}

void TChangeLink::Change() {
  if (fOnChange) fOnChange(fSender);
}

TCustomImageList::TCustomImageList(TComponent* aOwner) : TComponent(aOwner) {}

TCustomImageList::~TCustomImageList() {
  for (TChangeLink* link : fLinks) link->fSender = nullptr;
  if (fHandle) ImageList_Destroy(fHandle);
}

void TCustomImageList::CreateList() {
  if (fHandle == nullptr) fHandle = ImageList_Create(fWidth, fHeight, ILC_COLOR32, 4, 4);
}

HIMAGELIST TCustomImageList::Handle() {
  CreateList();
  return fHandle;
}

void TCustomImageList::SetSize(int aWidth, int aHeight) {
  if (aWidth == fWidth && aHeight == fHeight) return;
  fWidth = aWidth;
  fHeight = aHeight;
  if (fHandle) {
    ImageList_Destroy(fHandle);
    fHandle = nullptr;
  }
  Change();
}

int TCustomImageList::Count() const { return fHandle ? ImageList_GetImageCount(fHandle) : 0; }

int TCustomImageList::Add(TBitmap& aImage) {
  CreateList();
  // The list takes straight alpha: a premultiplied bitmap is handed over as a copy.
  TBitmap image;
  image.Assign(aImage);
  if (image.PixelFormat() == pf32bit && image.AlphaFormat() == afPremultiplied) image.SetAlphaFormat(afDefined);
  const int index = ImageList_Add(fHandle, image.Handle(), nullptr);
  Change();
  return index;
}

void TCustomImageList::Delete(int aIndex) {
  if (fHandle == nullptr || aIndex < 0 || aIndex >= Count()) return;
  ImageList_Remove(fHandle, aIndex);
  Change();
}

void TCustomImageList::Clear() {
  if (fHandle) ImageList_RemoveAll(fHandle);
  Change();
}

void TCustomImageList::Draw(TCanvas& aCanvas, int aX, int aY, int aIndex, bool aEnabled) {
  Draw(aCanvas, aX, aY, aIndex, dsNormal, itImage, aEnabled);
}

void TCustomImageList::Draw(TCanvas& aCanvas, int aX, int aY, int aIndex, TDrawingStyle aStyle, TImageType aType,
                            bool aEnabled) {
  if (fHandle == nullptr || aIndex < 0 || aIndex >= Count()) return;
  static constexpr UINT kStyles[] = {ILD_FOCUS, ILD_SELECTED, ILD_NORMAL, ILD_TRANSPARENT};
  IMAGELISTDRAWPARAMS params{};
  params.cbSize = sizeof params;
  params.himl = fHandle;
  params.i = aIndex;
  params.hdcDst = aCanvas.Handle();
  params.x = aX;
  params.y = aY;
  params.rgbBk = CLR_NONE;
  params.rgbFg = CLR_DEFAULT;
  params.fStyle = kStyles[aStyle] | (aType == itMask ? ILD_MASK : 0);
  // A disabled image is drawn greyed.
  params.fState = aEnabled ? ILS_NORMAL : ILS_SATURATE;
  ImageList_DrawIndirect(&params);
}

void TCustomImageList::RegisterChanges(TChangeLink* aLink) {
  if (aLink->fSender != nullptr && aLink->fSender != this) aLink->fSender->UnRegisterChanges(aLink);
  aLink->fSender = this;
  if (std::find(fLinks.begin(), fLinks.end(), aLink) == fLinks.end()) fLinks.push_back(aLink);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* aLink) {
  fLinks.erase(std::remove(fLinks.begin(), fLinks.end(), aLink), fLinks.end());
  if (aLink->fSender == this) aLink->fSender = nullptr;
}

void TCustomImageList::Change() {
  for (TChangeLink* link : std::vector<TChangeLink*>(fLinks)) link->Change();
}
