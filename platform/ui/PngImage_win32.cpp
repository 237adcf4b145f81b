#include "PngImage.h"

#include <objbase.h>
#include <wincodec.h>

#include <cstring>
#include <vector>

#include "rtl/ComScope.h"
#include "rtl/InterfacePtr.h"
#include "rtl/Stream.h"

RAVLO_DEFINE_CLASS(TPngImage, TGraphic);

namespace {
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A picture whose pixels would take more than this is refused (a logo or glyph takes kilobytes).
constexpr uint64_t kMaxPixelBytes = 256u * 1024u * 1024u;

void Check(HRESULT aResult, const char* aWhat) {
  if (FAILED(aResult)) throw EPngError(std::string_view(aWhat));
}
}  // namespace

TPngImage::TPngImage() : fBitmap(std::make_unique<TBitmap>()) {}

TPngImage::~TPngImage() = default;

std::unique_ptr<TGraphic> TPngImage::Clone() const {
  auto copy = std::make_unique<TPngImage>();
  copy->Assign(*this);
  return copy;
}

void TPngImage::Assign(const TPersistent& aSource) {
  const auto* other = dynamic_cast<const TPngImage*>(&aSource);
  if (other == nullptr) {
    TGraphic::Assign(aSource);
    return;
  }
  if (other == this) return;
  fBitmap->Assign(*other->fBitmap);
  Changed();
}

void TPngImage::AssignTo(TPersistent& aDest) const {
  if (auto* bitmap = dynamic_cast<TBitmap*>(&aDest)) {
    bitmap->Assign(*fBitmap);
    return;
  }
  TGraphic::AssignTo(aDest);
}

void TPngImage::LoadFromResourceName(HINSTANCE aInstance, const String& aName) {
  HRSRC resource = FindResourceW(aInstance, WidePtr(aName), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (resource == nullptr) throw EPngError(u"The picture " + aName + u" is missing");
  HGLOBAL loaded = LoadResource(aInstance, resource);
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) throw EPngError(u"The picture " + aName + u" cannot be read");
  LoadFromMemory(data, SizeofResource(aInstance, resource));
}

void TPngImage::LoadFromStream(TStream& aStream) {
  const int64_t rest = aStream.Size() - aStream.Position();
  if (rest < 0 || static_cast<uint64_t>(rest) > kMaxPixelBytes) throw EPngError(std::string_view("Not a PNG picture"));
  std::vector<unsigned char> data(static_cast<size_t>(rest));
  if (!data.empty()) aStream.ReadBuffer(data.data(), static_cast<int32_t>(data.size()));
  LoadFromMemory(data.data(), data.size());
}

void TPngImage::LoadFromMemory(const void* aData, size_t aSize) {
  if (aSize < sizeof kSignature || std::memcmp(aData, kSignature, sizeof kSignature) != 0 || aSize > MAXDWORD) {
    throw EPngError(std::string_view("Not a PNG picture"));
  }
  TComScope com;
  TInterfacePtr<IWICImagingFactory> factory;
  Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                         reinterpret_cast<void**>(factory.OutArg())),
        "The imaging component is not available");
  TInterfacePtr<IWICStream> stream;
  Check(factory->CreateStream(stream.OutArg()), "The imaging component is not available");
  Check(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(aData)), static_cast<DWORD>(aSize)),
        "Damaged PNG picture");
  TInterfacePtr<IWICBitmapDecoder> decoder;
  Check(factory->CreateDecoder(GUID_ContainerFormatPng, nullptr, decoder.OutArg()),
        "The imaging component reads no PNG");
  Check(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand), "Damaged PNG picture");
  TInterfacePtr<IWICBitmapFrameDecode> frame;
  Check(decoder->GetFrame(0, frame.OutArg()), "Damaged PNG picture");
  TInterfacePtr<IWICFormatConverter> converter;
  Check(factory->CreateFormatConverter(converter.OutArg()), "The imaging component is not available");
  Check(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                              WICBitmapPaletteTypeCustom),
        "Damaged PNG picture");
  UINT width = 0, height = 0;
  Check(converter->GetSize(&width, &height), "Damaged PNG picture");
  const uint64_t bytes = uint64_t{width} * height * 4;
  if (width == 0 || height == 0 || width > 0x7FFF || height > 0x7FFF || bytes > kMaxPixelBytes) {
    throw EPngError(std::string_view("PNG picture too large"));
  }
  // Decoded into a bitmap of its own first: a picture that fails leaves this one as it was.
  auto pixels = std::make_unique<TBitmap>(static_cast<int>(width), static_cast<int>(height), pf32bit);
  const UINT stride = width * 4;
  Check(converter->CopyPixels(nullptr, stride, static_cast<UINT>(bytes), static_cast<BYTE*>(pixels->ScanLine(0))),
        "Damaged PNG picture");
  pixels->SetAlphaFormat(afDefined);
  pixels->SetAlphaFormat(afPremultiplied);  // as AlphaBlend draws them
  fBitmap = std::move(pixels);
  Changed();
}

bool TPngImage::Empty() const { return fBitmap->Empty(); }

int TPngImage::Width() const { return fBitmap->Width(); }

int TPngImage::Height() const { return fBitmap->Height(); }

void TPngImage::SetWidth(int aWidth) {
  fBitmap->SetWidth(aWidth);
  Changed();
}

void TPngImage::SetHeight(int aHeight) {
  fBitmap->SetHeight(aHeight);
  Changed();
}

void TPngImage::Draw(TCanvas& aCanvas, const TRect& aRect, uint8_t aOpacity) {
  aCanvas.StretchDraw(aRect, *fBitmap, aOpacity);
}
