#pragma once
// Pictures: the graphic base class and the picture that holds one graphic of any kind.
#include <memory>

#include "Events.h"
#include "Types.h"
#include "rtl/Exception.h"
#include "rtl/Persistent.h"

class TCanvas;
class TBitmap;

// The system could not give a GDI object (a bitmap of that size, for instance).
class EOutOfResources : public Exception { using Exception::Exception; };

class TGraphic : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
  TGraphic() = default;
  TGraphic(const TGraphic&) = delete;
  TGraphic& operator=(const TGraphic&) = delete;

  virtual bool Empty() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int aWidth) = 0;
  virtual void SetHeight(int aHeight) = 0;
  virtual void SetSize(int aWidth, int aHeight);
  // Drawn with a transparent colour (bitmaps) or with its alpha (32-bit bitmaps, PNG).
  bool Transparent() const { return fTransparent; }
  virtual void SetTransparent(bool aTransparent);
  // A copy of the graphic of the same class.
  virtual std::unique_ptr<TGraphic> Clone() const = 0;

  const TNotifyEvent& OnChange() const { return fOnChange; }
  void SetOnChange(TNotifyEvent aHandler) { fOnChange = std::move(aHandler); }

 protected:
  friend class TCanvas;
  // Draws the graphic stretched into aRect of aCanvas, at aOpacity (255 = opaque).
  virtual void Draw(TCanvas& aCanvas, const TRect& aRect, uint8_t aOpacity) = 0;
  virtual void Changed();  // fires OnChange

 private:
  bool fTransparent = false;
  TNotifyEvent fOnChange;
};

// Holds one graphic (owned), a copy of whatever is assigned to it; tells OnChange when
// the graphic or its contents change.
class TPicture : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
  TPicture() = default;
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;
  ~TPicture() override;

  // A picture copies the other's graphic, a graphic is copied in; nothing else is accepted.
  void Assign(const TPersistent& aSource) override;
  void Assign(std::nullptr_t);  // empties the picture

  TGraphic* Graphic() const { return fGraphic.get(); }
  void SetGraphic(const TGraphic* aGraphic);  // copies it; nullptr empties the picture
  // The graphic as a bitmap: when it is another kind (or none) it is replaced by an empty bitmap.
  TBitmap& Bitmap();
  int Width() const;   // 0 without a graphic
  int Height() const;

  const TNotifyEvent& OnChange() const { return fOnChange; }
  void SetOnChange(TNotifyEvent aHandler) { fOnChange = std::move(aHandler); }

 protected:
  void AssignTo(TPersistent& aDest) const override;  // to a graphic of the same class

 private:
  void Take(std::unique_ptr<TGraphic> aGraphic);
  void Changed();

  std::unique_ptr<TGraphic> fGraphic;
  TNotifyEvent fOnChange;
};
