#include "TestHost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "rtl/WideString.h"

namespace {
bool BeginsWith(const std::string& aText, const std::string& aPrefix) { return aText.compare(0, aPrefix.size(), aPrefix) == 0; }
}  // namespace

HRESULT THostRecord::Add(const std::string& aCall) {
  fCalls.push_back(aCall);
  return Failing(aCall) ? E_FAIL : S_OK;
}

bool THostRecord::Failing(const std::string& aCall) const {
  for (const auto& prefix : fFailing)
    if (BeginsWith(aCall, prefix)) return true;
  return false;
}

std::vector<std::string> THostRecord::Matching(const std::string& aPrefix) const {
  std::vector<std::string> result;
  for (const auto& call : fCalls)
    if (BeginsWith(call, aPrefix)) result.push_back(call);
  return result;
}

std::string Utf8(BSTR aText) { return StringToUtf8(BstrToString(aText)); }

namespace {
std::string Quoted(BSTR aText) { return "\"" + Utf8(aText) + "\""; }
std::wstring WideText(BSTR aText) { return aText ? std::wstring(aText, SysStringLen(aText)) : std::wstring(); }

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

HRESULT __stdcall TTestMaterial::GetId(int64_t* aResult) { return Answer("GetId", Id, aResult); }
HRESULT __stdcall TTestMaterial::GetName(BSTR* aResult) { return AnswerText("GetName", MaterialName, aResult); }
HRESULT __stdcall TTestMaterial::GetKind(TMaterialKind* aResult) { return Answer("GetKind", Kind, aResult); }
HRESULT __stdcall TTestMaterial::GetWidth(uint32_t* aResult) { return Answer("GetWidth", Width, aResult); }
HRESULT __stdcall TTestMaterial::GetThickness(uint32_t* aResult) { return Answer("GetThickness", Thickness, aResult); }

HRESULT __stdcall TTestMaterials::GetCount(int32_t* aResult) {
  return Answer("GetCount", static_cast<int32_t>(Items.size()), aResult);
}

HRESULT __stdcall TTestMaterials::GetItem(int32_t aIndex, IMaterial** aResult) {
  const std::string call = "GetItem(" + std::to_string(aIndex) + ")";
  if (aIndex < 0 || aIndex >= static_cast<int32_t>(Items.size())) {
    Note(call);
    return E_INVALIDARG;
  }
  return Answer<IMaterial*>(call, Items[aIndex].Get(), aResult);
}

HRESULT __stdcall TTestMaterials::FindById(int64_t aId, IMaterial** aResult) {
  IMaterial* found = nullptr;
  for (auto& item : Items)
    if (item->Id == aId) {
      found = item.Get();
      break;
    }
  return Answer("FindById(" + std::to_string(aId) + ")", found, aResult);
}

// ---- bands

TTestBand::TTestBand(THostRecord& aRecord, int64_t aId, std::wstring aName, uint32_t aWidth, uint32_t aMaxThickness)
    : THostObject(aRecord, "Band" + std::to_string(aId)),
      Id(aId), BandName(std::move(aName)), Width(aWidth), MaxThickness(aMaxThickness) {}

HRESULT __stdcall TTestBand::GetId(int64_t* aResult) { return Answer("GetId", Id, aResult); }
HRESULT __stdcall TTestBand::GetName(BSTR* aResult) { return AnswerText("GetName", BandName, aResult); }
HRESULT __stdcall TTestBand::GetWidth(uint32_t* aResult) { return Answer("GetWidth", Width, aResult); }
HRESULT __stdcall TTestBand::GetMaxThickness(uint32_t* aResult) { return Answer("GetMaxThickness", MaxThickness, aResult); }

HRESULT __stdcall TTestBands::GetCount(int32_t* aResult) {
  return Answer("GetCount", static_cast<int32_t>(Items.size()), aResult);
}

HRESULT __stdcall TTestBands::GetItem(int32_t aIndex, IBand** aResult) {
  const std::string call = "GetItem(" + std::to_string(aIndex) + ")";
  if (aIndex < 0 || aIndex >= static_cast<int32_t>(Items.size())) {
    Note(call);
    return E_INVALIDARG;
  }
  return Answer<IBand*>(call, Items[aIndex].Get(), aResult);
}

HRESULT __stdcall TTestBands::FindById(int64_t aId, IBand** aResult) {
  IBand* found = nullptr;
  for (auto& item : Items)
    if (item->Id == aId) {
      found = item.Get();
      break;
    }
  return Answer("FindById(" + std::to_string(aId) + ")", found, aResult);
}

// ---- projects

HRESULT __stdcall TTestProject::SetName(BSTR aName) {
  ProjectName = WideText(aName);
  return Note("SetName(" + Quoted(aName) + ")");
}

HRESULT __stdcall TTestProject::SetDueDate(double aDate) {
  DueDate = aDate;
  return Note("SetDueDate(" + Number(aDate) + ")");
}

HRESULT __stdcall TTestProjects::NewProject(IProject** aResult) {
  const std::string name = "Project" + std::to_string(Created + 1);
  TInterfacePtr<IProject> project(new TTestProject(fRecord, name));
  const HRESULT result = Answer("NewProject=" + name, project.Get(), aResult);
  if (SUCCEEDED(result)) ++Created;
  return result;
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
  FormatName = WideText(aName);
  return Note("SetName(" + Quoted(aName) + ")");
}
HRESULT __stdcall TTestFormat::SetMaterial(IMaterial* aMaterial) {
  Material = aMaterial;
  return Note("SetMaterial(" + NameOf(aMaterial) + ")");
}
HRESULT __stdcall TTestFormat::GetBanding(IBanding** aResult) {
  return Answer<IBanding*>("GetBanding", Banding.Get(), aResult);
}

HRESULT __stdcall TTestFormats::NewFormat(IFormat** aResult) {
  TInterfacePtr<TTestFormat> format(new TTestFormat(fRecord, "Format" + std::to_string(Created + 1)));
  const HRESULT result = Answer<IFormat*>("NewFormat=" + format->Name(), format.Get(), aResult);
  if (SUCCEEDED(result)) ++Created;
  return result;
}

HRESULT __stdcall TTestFormats::AddFormat(IFormat* aFormat) {
  Items.emplace_back(static_cast<TTestFormat*>(aFormat));
  return Note("AddFormat(" + NameOf(aFormat) + ")");
}

// ---- the host

TTestArdeno::TTestArdeno(THostRecord& aRecord, std::wstring aRegRoot)
    : THostObject(aRecord, "Ardeno"),
      RegRoot(std::move(aRegRoot)),
      Materials(new TTestMaterials(aRecord)), Bands(new TTestBands(aRecord)), Projects(new TTestProjects(aRecord)) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, RegRoot.c_str(), 0, nullptr, 0, KEY_READ, nullptr, &key, nullptr) ==
      ERROR_SUCCESS)
    RegCloseKey(key);
}

HRESULT __stdcall TTestArdeno::GetMaterials(IMaterials** aResult) { return Answer<IMaterials*>("GetMaterials", Materials.Get(), aResult); }
HRESULT __stdcall TTestArdeno::GetBands(IBands** aResult) { return Answer<IBands*>("GetBands", Bands.Get(), aResult); }
HRESULT __stdcall TTestArdeno::GetProjects(IProjects** aResult) { return Answer<IProjects*>("GetProjects", Projects.Get(), aResult); }
HRESULT __stdcall TTestArdeno::GetUseProjects(Boolean* aResult) { return Answer<Boolean>("GetUseProjects", UseProjects ? 1 : 0, aResult); }

HRESULT __stdcall TTestArdeno::NewMaterial(BSTR aName, int32_t aKind, int32_t aFlags, int32_t aThickness,
                                           IMaterial** aResult) {
  const std::string call = "NewMaterial(" + Quoted(aName) + "," + std::to_string(aKind) + "," +
                           std::to_string(aFlags) + "," + std::to_string(aThickness) + ")";
  NewItemRequests.push_back({TNewItemRequest::nrMaterial, WideText(aName), aThickness});
  if (aResult == nullptr || NewMaterialGivesNil || fRecord.Failing(Name() + "." + call))
    return Answer<IMaterial*>(call, nullptr, aResult);
  auto* material = AddMaterial(WideText(aName), static_cast<uint32_t>(aThickness));
  return Answer<IMaterial*>(call, material, aResult);
}

// A new band is as wide as asked and covers boards up to that width.
HRESULT __stdcall TTestArdeno::NewBand(BSTR aName, int32_t aArg2, int32_t aArg3, int32_t aWidth, int32_t aArg5,
                                       IBand** aResult) {
  const std::string call = "NewBand(" + Quoted(aName) + "," + std::to_string(aArg2) + "," + std::to_string(aArg3) +
                           "," + std::to_string(aWidth) + "," + std::to_string(aArg5) + ")";
  NewItemRequests.push_back({TNewItemRequest::nrBand, WideText(aName), aWidth});
  if (aResult == nullptr || NewBandGivesNil || fRecord.Failing(Name() + "." + call))
    return Answer<IBand*>(call, nullptr, aResult);
  auto* band = AddBand(WideText(aName), static_cast<uint32_t>(aWidth), static_cast<uint32_t>(aWidth));
  return Answer<IBand*>(call, band, aResult);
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
  return AnswerText("FormatLength(" + Number(aValue) + "," + std::to_string(aMode) + ")", Millimetres(aValue), aResult);
}

HRESULT __stdcall TTestArdeno::FormatLengthWithUnit(double aValue, int32_t aMode, BSTR* aResult) {
  return AnswerText("FormatLengthWithUnit(" + Number(aValue) + "," + std::to_string(aMode) + ")",
                    Millimetres(aValue) + L" mm", aResult);
}

namespace {
int64_t TakeId(int64_t& aNextId, int64_t aId) {
  if (aId == 0) return ++aNextId;
  aNextId = std::max(aNextId, aId);
  return aId;
}
}  // namespace

TTestMaterial* TTestArdeno::AddMaterial(std::wstring aName, uint32_t aThickness, uint32_t aWidth,
                                        TMaterialKind aKind, int64_t aId) {
  auto* material = new TTestMaterial(fRecord, TakeId(NextId, aId), std::move(aName), aKind, aWidth, aThickness);
  Materials->Items.emplace_back(material);
  return material;
}

TTestBand* TTestArdeno::AddBand(std::wstring aName, uint32_t aWidth, uint32_t aMaxThickness, int64_t aId) {
  auto* band = new TTestBand(fRecord, TakeId(NextId, aId), std::move(aName), aWidth, aMaxThickness);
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
