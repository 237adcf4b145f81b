#include "TestHost.h"

#include <cmath>
#include <cstdio>

#include "rtl/WideString.h"

std::vector<std::string> THostRecord::Matching(const std::string& aPrefix) const {
  std::vector<std::string> result;
  for (const auto& call : fCalls)
    if (call.compare(0, aPrefix.size(), aPrefix) == 0) result.push_back(call);
  return result;
}

std::string Utf8(BSTR aText) { return StringToUtf8(BstrToString(aText)); }

namespace {
std::string Quoted(BSTR aText) { return "\"" + Utf8(aText) + "\""; }

BSTR NewBstr(const std::wstring& aText) { return SysAllocStringLen(aText.c_str(), static_cast<UINT>(aText.size())); }

template <typename T>
HRESULT GiveOut(T* aObject, T** aResult) {
  if (aResult == nullptr) return E_POINTER;
  *aResult = aObject;
  if (aObject) aObject->AddRef();
  return S_OK;
}

std::string NameOf(IUnknown* aObject);

std::string Number(double aValue) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", aValue);
  return text;
}
}  // namespace

// ---- materials

TTestMaterial::TTestMaterial(THostRecord& aRecord, int64_t aId, std::wstring aName, TMaterialKind aKind,
                             uint32_t aWidth, uint32_t aThickness)
    : THostObject(aRecord, "Material" + std::to_string(aId)),
      Id(aId), MaterialName(std::move(aName)), Kind(aKind), Width(aWidth), Thickness(aThickness) {}

HRESULT __stdcall TTestMaterial::GetId(int64_t* aResult) { *aResult = Id; return Note("GetId"); }
HRESULT __stdcall TTestMaterial::GetName(BSTR* aResult) { *aResult = NewBstr(MaterialName); return Note("GetName"); }
HRESULT __stdcall TTestMaterial::GetKind(TMaterialKind* aResult) { *aResult = Kind; return Note("GetKind"); }
HRESULT __stdcall TTestMaterial::GetWidth(uint32_t* aResult) { *aResult = Width; return Note("GetWidth"); }
HRESULT __stdcall TTestMaterial::GetThickness(uint32_t* aResult) { *aResult = Thickness; return Note("GetThickness"); }

HRESULT __stdcall TTestMaterials::GetCount(int32_t* aResult) {
  *aResult = static_cast<int32_t>(Items.size());
  return Note("GetCount");
}

HRESULT __stdcall TTestMaterials::GetItem(int32_t aIndex, IMaterial** aResult) {
  Note("GetItem(" + std::to_string(aIndex) + ")");
  if (aIndex < 0 || aIndex >= static_cast<int32_t>(Items.size())) return E_INVALIDARG;
  return GiveOut<IMaterial>(Items[aIndex].Get(), aResult);
}

HRESULT __stdcall TTestMaterials::FindById(int64_t aId, IMaterial** aResult) {
  Note("FindById(" + std::to_string(aId) + ")");
  for (auto& item : Items)
    if (item->Id == aId) return GiveOut<IMaterial>(item.Get(), aResult);
  return GiveOut<IMaterial>(nullptr, aResult);
}

// ---- bands

TTestBand::TTestBand(THostRecord& aRecord, int64_t aId, std::wstring aName, uint32_t aWidth, uint32_t aMaxThickness)
    : THostObject(aRecord, "Band" + std::to_string(aId)),
      Id(aId), BandName(std::move(aName)), Width(aWidth), MaxThickness(aMaxThickness) {}

HRESULT __stdcall TTestBand::GetId(int64_t* aResult) { *aResult = Id; return Note("GetId"); }
HRESULT __stdcall TTestBand::GetName(BSTR* aResult) { *aResult = NewBstr(BandName); return Note("GetName"); }
HRESULT __stdcall TTestBand::GetWidth(uint32_t* aResult) { *aResult = Width; return Note("GetWidth"); }
HRESULT __stdcall TTestBand::GetMaxThickness(uint32_t* aResult) { *aResult = MaxThickness; return Note("GetMaxThickness"); }

HRESULT __stdcall TTestBands::GetCount(int32_t* aResult) {
  *aResult = static_cast<int32_t>(Items.size());
  return Note("GetCount");
}

HRESULT __stdcall TTestBands::GetItem(int32_t aIndex, IBand** aResult) {
  Note("GetItem(" + std::to_string(aIndex) + ")");
  if (aIndex < 0 || aIndex >= static_cast<int32_t>(Items.size())) return E_INVALIDARG;
  return GiveOut<IBand>(Items[aIndex].Get(), aResult);
}

HRESULT __stdcall TTestBands::FindById(int64_t aId, IBand** aResult) {
  Note("FindById(" + std::to_string(aId) + ")");
  for (auto& item : Items)
    if (item->Id == aId) return GiveOut<IBand>(item.Get(), aResult);
  return GiveOut<IBand>(nullptr, aResult);
}

// ---- projects

HRESULT __stdcall TTestProject::SetName(BSTR aName) {
  ProjectName = aName ? std::wstring(aName, SysStringLen(aName)) : std::wstring();
  return Note("SetName(" + Quoted(aName) + ")");
}

HRESULT __stdcall TTestProject::SetDueDate(double aDate) {
  DueDate = aDate;
  return Note("SetDueDate(" + Number(aDate) + ")");
}

HRESULT __stdcall TTestProjects::NewProject(IProject** aResult) {
  auto* project = new TTestProject(fRecord, "Project" + std::to_string(++Created));
  Note("NewProject=" + project->Name());
  return GiveOut<IProject>(project, aResult);
}

HRESULT __stdcall TTestProjects::AddProject(IProject* aProject) {
  Items.emplace_back(aProject);
  return Note("AddProject(" + NameOf(aProject) + ")");
}

// ---- formats

HRESULT __stdcall TTestBanding::SetTop(IBand* aBand) { Top = aBand; return Note("SetTop(" + NameOf(aBand) + ")"); }
HRESULT __stdcall TTestBanding::SetBottom(IBand* aBand) { Bottom = aBand; return Note("SetBottom(" + NameOf(aBand) + ")"); }
HRESULT __stdcall TTestBanding::SetLeft(IBand* aBand) { Left = aBand; return Note("SetLeft(" + NameOf(aBand) + ")"); }
HRESULT __stdcall TTestBanding::SetRight(IBand* aBand) { Right = aBand; return Note("SetRight(" + NameOf(aBand) + ")"); }

TTestFormat::TTestFormat(THostRecord& aRecord, std::string aName)
    : THostObject(aRecord, aName), Banding(new TTestBanding(aRecord, aName + ".Banding")) {}

HRESULT __stdcall TTestFormat::SetProject(IProject* aProject) {
  Project = aProject;
  return Note("SetProject(" + NameOf(aProject) + ")");
}
HRESULT __stdcall TTestFormat::SetLength(int32_t aLength) { Length = aLength; return Note("SetLength(" + std::to_string(aLength) + ")"); }
HRESULT __stdcall TTestFormat::SetWidth(int32_t aWidth) { Width = aWidth; return Note("SetWidth(" + std::to_string(aWidth) + ")"); }
HRESULT __stdcall TTestFormat::SetQuantity(int32_t aQuantity) { Quantity = aQuantity; return Note("SetQuantity(" + std::to_string(aQuantity) + ")"); }
HRESULT __stdcall TTestFormat::SetActive(Boolean aActive) { Active = aActive != 0; return Note(std::string("SetActive(") + (Active ? "True" : "False") + ")"); }
HRESULT __stdcall TTestFormat::SetName(BSTR aName) {
  FormatName = aName ? std::wstring(aName, SysStringLen(aName)) : std::wstring();
  return Note("SetName(" + Quoted(aName) + ")");
}
HRESULT __stdcall TTestFormat::SetMaterial(IMaterial* aMaterial) {
  Material = aMaterial;
  return Note("SetMaterial(" + NameOf(aMaterial) + ")");
}
HRESULT __stdcall TTestFormat::GetBanding(IBanding** aResult) {
  Note("GetBanding");
  return GiveOut<IBanding>(Banding.Get(), aResult);
}

HRESULT __stdcall TTestFormats::NewFormat(IFormat** aResult) {
  auto* format = new TTestFormat(fRecord, "Format" + std::to_string(++Created));
  Note("NewFormat=" + format->Name());
  return GiveOut<IFormat>(format, aResult);
}

HRESULT __stdcall TTestFormats::AddFormat(IFormat* aFormat) {
  Items.emplace_back(static_cast<TTestFormat*>(aFormat));
  return Note("AddFormat(" + NameOf(aFormat) + ")");
}

// ---- the host

TTestArdeno::TTestArdeno(THostRecord& aRecord)
    : THostObject(aRecord, "Ardeno"),
      Materials(new TTestMaterials(aRecord)), Bands(new TTestBands(aRecord)), Projects(new TTestProjects(aRecord)) {}

HRESULT __stdcall TTestArdeno::GetMaterials(IMaterials** aResult) { Note("GetMaterials"); return GiveOut<IMaterials>(Materials.Get(), aResult); }
HRESULT __stdcall TTestArdeno::GetBands(IBands** aResult) { Note("GetBands"); return GiveOut<IBands>(Bands.Get(), aResult); }
HRESULT __stdcall TTestArdeno::GetProjects(IProjects** aResult) { Note("GetProjects"); return GiveOut<IProjects>(Projects.Get(), aResult); }
HRESULT __stdcall TTestArdeno::GetUseProjects(Boolean* aResult) { *aResult = UseProjects ? 1 : 0; return Note("GetUseProjects"); }

HRESULT __stdcall TTestArdeno::NewMaterial(BSTR aName, int32_t aKind, int32_t aFlags, int32_t aThickness,
                                           IMaterial** aResult) {
  Note("NewMaterial(" + Quoted(aName) + "," + std::to_string(aKind) + "," + std::to_string(aFlags) + "," +
       std::to_string(aThickness) + ")");
  auto* material = AddMaterial(aName ? std::wstring(aName, SysStringLen(aName)) : std::wstring(),
                               static_cast<uint32_t>(aThickness));
  return GiveOut<IMaterial>(material, aResult);
}

HRESULT __stdcall TTestArdeno::NewBand(BSTR aName, int32_t aArg2, int32_t aArg3, int32_t aWidth, int32_t aArg5,
                                       IBand** aResult) {
  Note("NewBand(" + Quoted(aName) + "," + std::to_string(aArg2) + "," + std::to_string(aArg3) + "," +
       std::to_string(aWidth) + "," + std::to_string(aArg5) + ")");
  auto* band = AddBand(aName ? std::wstring(aName, SysStringLen(aName)) : std::wstring(),
                       static_cast<uint32_t>(aWidth), 0);
  return GiveOut<IBand>(band, aResult);
}

namespace {
// Hundredths of a millimetre as millimetres, without trailing zeros: 1800 gives "18", 1850 "18.5".
std::wstring Millimetres(double aHundredths) {
  wchar_t text[64];
  std::swprintf(text, 64, L"%.2f", aHundredths / 100.0);
  std::wstring result = text;
  while (!result.empty() && result.back() == L'0') result.pop_back();
  if (!result.empty() && result.back() == L'.') result.pop_back();
  return result;
}
}  // namespace

HRESULT __stdcall TTestArdeno::FormatLength(double aValue, int32_t aMode, BSTR* aResult) {
  *aResult = NewBstr(Millimetres(aValue));
  return Note("FormatLength(" + Number(aValue) + "," + std::to_string(aMode) + ")");
}

HRESULT __stdcall TTestArdeno::FormatLengthWithUnit(double aValue, int32_t aMode, BSTR* aResult) {
  *aResult = NewBstr(Millimetres(aValue) + L" mm");
  return Note("FormatLengthWithUnit(" + Number(aValue) + "," + std::to_string(aMode) + ")");
}

TTestMaterial* TTestArdeno::AddMaterial(std::wstring aName, uint32_t aThickness, uint32_t aWidth,
                                        TMaterialKind aKind) {
  auto* material = new TTestMaterial(fRecord, ++NextId, std::move(aName), aKind, aWidth, aThickness);
  Materials->Items.emplace_back(material);
  return material;
}

TTestBand* TTestArdeno::AddBand(std::wstring aName, uint32_t aWidth, uint32_t aMaxThickness) {
  auto* band = new TTestBand(fRecord, ++NextId, std::move(aName), aWidth, aMaxThickness);
  Bands->Items.emplace_back(band);
  return band;
}

HRESULT __stdcall TTestEnumExtensionsCallback::AddExtension(TArpExtensionType aType, BSTR aExtension,
                                                            BSTR aDescription) {
  return Note("AddExtension(" + std::to_string(aType) + "," + Quoted(aExtension) + "," + Quoted(aDescription) + ")");
}

namespace {
// Host objects are named in the record by what they are; anything else is "?".
std::string NameOf(IUnknown* aObject) {
  if (aObject == nullptr) return "nil";
  if (auto* p = dynamic_cast<THostObject<IMaterial>*>(aObject)) return p->Name();
  if (auto* p = dynamic_cast<THostObject<IBand>*>(aObject)) return p->Name();
  if (auto* p = dynamic_cast<THostObject<IProject>*>(aObject)) return p->Name();
  if (auto* p = dynamic_cast<THostObject<IFormat>*>(aObject)) return p->Name();
  return "?";
}
}  // namespace
