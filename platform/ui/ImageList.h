#pragma once
// Image lists: images of one size in 32-bit colour with alpha, drawn enabled or greyed;
// change links tell their owners when the list changes.
#include <windows.h>
// after windows.h
#include <commctrl.h>

#include <vector>

#include "Component.h"
#include "Events.h"

class TBitmap;
class TCanvas;
class TCustomImageList;

class TChangeLink {
 public:
  TChangeLink() = default;
  TChangeLink(const TChangeLink&) = delete;
  TChangeLink& operator=(const TChangeLink&) = delete;
  ~TChangeLink();  // leaves its list
  TCustomImageList* Sender() const { return fSender; }
  const TNotifyEvent& OnChange() const { return fOnChange; }
  void SetOnChange(TNotifyEvent aHandler) { fOnChange = std::move(aHandler); }
  void Change();  // OnChange with the list as sender

 private:
  friend class TCustomImageList;
  TCustomImageList* fSender = nullptr;
  TNotifyEvent fOnChange;
};

enum TDrawingStyle : uint8_t { dsFocus = 0, dsSelected, dsNormal, dsTransparent };
enum TImageType : uint8_t { itImage = 0, itMask };

class TCustomImageList : public TComponent {
 public:
  explicit TCustomImageList(TComponent* aOwner);  // 16 x 16
  ~TCustomImageList() override;

  int Width() const { return fWidth; }
  int Height() const { return fHeight; }
  void SetSize(int aWidth, int aHeight);  // clears the list
  int Count() const;
  // Adds aImage (a 32-bit bitmap uses its alpha), cut into images of the list's width.
  int Add(TBitmap& aImage);
  void Delete(int aIndex);
  void Clear();
  // Image aIndex at (aX, aY); greyed when not aEnabled. Nothing for an index outside the list.
  void Draw(TCanvas& aCanvas, int aX, int aY, int aIndex, bool aEnabled = true);
  void Draw(TCanvas& aCanvas, int aX, int aY, int aIndex, TDrawingStyle aStyle, TImageType aType, bool aEnabled);
  HIMAGELIST Handle();

  void RegisterChanges(TChangeLink* aLink);
  void UnRegisterChanges(TChangeLink* aLink);

 protected:
  virtual void Change();  // every change link

 private:
  void CreateList();

  int fWidth = 16, fHeight = 16;
  HIMAGELIST fHandle = nullptr;
  std::vector<TChangeLink*> fLinks;
};

class TImageList : public TCustomImageList {
 public:
  using TCustomImageList::TCustomImageList;
};
