#pragma once
// PNG pictures (the logos and glyphs are PNG resources of the module), decoded by the
// Windows imaging component into 32-bit pixels with premultiplied alpha and drawn with it.
// A picture that cannot be read (not a PNG, damaged, larger than 32767 pixels a side or
// 256 MiB of pixels) raises EPngError and leaves the image as it was.
#include <windows.h>

#include <memory>

#include "Bitmap.h"
#include "Graphic.h"
#include "rtl/Exception.h"
#include "rtl/RtlString.h"

class TStream;

// A PNG that cannot be read: missing resource, damaged or not a PNG.
class EPngError : public Exception { using Exception::Exception; };

class TPngImage : public TGraphic {
 public:
  RAVLO_CLASS_INFO()
  TPngImage();
  ~TPngImage() override;

  void Assign(const TPersistent& aSource) override;  // another PNG image
  std::unique_ptr<TGraphic> Clone() const override;

  // The RCDATA resource aName of aInstance; EPngError when there is none or it is no PNG.
  void LoadFromResourceName(HINSTANCE aInstance, const String& aName);
  void LoadFromStream(TStream& aStream);  // the rest of the stream
  void LoadFromMemory(const void* aData, size_t aSize);

  bool Empty() const override;
  int Width() const override;
  int Height() const override;
  void SetWidth(int aWidth) override;    // pixels outside the new size are lost
  void SetHeight(int aHeight) override;

  // The decoded pixels: 32 bits, premultiplied alpha.
  TBitmap& Bitmap() { return *fBitmap; }

 protected:
  void Draw(TCanvas& aCanvas, const TRect& aRect, uint8_t aOpacity) override;
  void AssignTo(TPersistent& aDest) const override;  // into a bitmap

 private:
  std::unique_ptr<TBitmap> fBitmap;
};
