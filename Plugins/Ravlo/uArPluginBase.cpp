#include "uArPluginBase.h"

#include <utility>

#include "crash/CrashReporter.h"
#include "rtl/WideString.h"
#include "uKvApplicationInfo.h"
#include "uKvAutoScalingForm.h"

namespace {

// Hands the exception being handled to the crash reporter, which lets the program go on.
void ReportHandledException() noexcept { HandleException(etNormal, nullptr, nullptr, true); }

// An operation slot: the result argument receives the operation's answer, or
// aprException when it raised; the host always sees S_OK.
template <typename TOperation>
HRESULT GuardOperation(TArpResult* aResult, TOperation&& aOperation) noexcept {
  if (aResult == nullptr) return E_POINTER;
  try {
    *aResult = aOperation();
  } catch (...) {
    ReportHandledException();
    *aResult = aprException;
  }
  return S_OK;
}

// An accessor slot: a raised exception is reported and the host sees E_UNEXPECTED.
template <typename TAccessor>
HRESULT GuardAccessor(TAccessor&& aAccessor) noexcept {
  try {
    aAccessor();
    return S_OK;
  } catch (...) {
    ReportHandledException();
    return E_UNEXPECTED;
  }
}

int64_t PackVersion(uint16_t aMajor, uint16_t aMinor, uint16_t aRelease, uint16_t aBuild) {
  return (static_cast<int64_t>(aMajor) << 48) | (static_cast<int64_t>(aMinor) << 32) |
         (static_cast<int64_t>(aRelease) << 16) | static_cast<int64_t>(aBuild);
}

}  // namespace

TArPluginBase::TArPluginBase(const String& aName, const String& aTitle, bool aProfessional,
                             TArpFeatures aFeatures)
    : theName(aName), theTitle(aTitle), theProfessional(aProfessional), theFeatures(aFeatures) {
  uint16_t major, minor, release, build;
  TKvApplicationInfo::GetProductVersion(KvModuleFileName(), major, minor, release, build);
  theVersion = PackVersion(major, minor, release, build);
}

// ---- IUnknown

HRESULT __stdcall TArPluginBase::QueryInterface(REFIID aIid, void** aObject) {
  if (aObject == nullptr) return E_POINTER;
  *aObject = nullptr;
  if (IsEqualGUID(aIid, IID_IUnknown) || IsEqualGUID(aIid, IID_IArPlugin)) {
    *aObject = static_cast<IArPlugin*>(this);
    AddRef();
    return S_OK;
  }
  return E_NOINTERFACE;
}

ULONG __stdcall TArPluginBase::AddRef() { return ++fRefCount; }

ULONG __stdcall TArPluginBase::Release() {
  ULONG count = --fRefCount;
  if (count == 0) {
    try {
      delete this;
    } catch (...) {
      ReportHandledException();
    }
  }
  return count;
}

// ---- accessors

HRESULT __stdcall TArPluginBase::GetInterfaceVersion(int32_t* aResult) {
  if (aResult == nullptr) return E_POINTER;
  return GuardAccessor([&] { *aResult = DoGetInterfaceVersion(); });
}

HRESULT __stdcall TArPluginBase::GetName(BSTR* aResult) {
  if (aResult == nullptr) return E_POINTER;
  *aResult = nullptr;
  return GuardAccessor([&] { *aResult = StringToBstr(DoGetName()); });
}

HRESULT __stdcall TArPluginBase::GetVersion(int64_t* aResult) {
  if (aResult == nullptr) return E_POINTER;
  return GuardAccessor([&] { *aResult = DoGetVersion(); });
}

HRESULT __stdcall TArPluginBase::GetTitle(BSTR* aResult) {
  if (aResult == nullptr) return E_POINTER;
  *aResult = nullptr;
  return GuardAccessor([&] { *aResult = StringToBstr(DoGetTitle()); });
}

HRESULT __stdcall TArPluginBase::GetProfessional(Boolean* aResult) {
  if (aResult == nullptr) return E_POINTER;
  return GuardAccessor([&] { *aResult = DoGetProfessional() ? 1 : 0; });
}

HRESULT __stdcall TArPluginBase::GetRegRoot(BSTR* aResult) {
  if (aResult == nullptr) return E_POINTER;
  *aResult = nullptr;
  return GuardAccessor([&] { *aResult = StringToBstr(DoGetRegRoot()); });
}

HRESULT __stdcall TArPluginBase::GetLanguageId(int32_t* aResult) {
  if (aResult == nullptr) return E_POINTER;
  return GuardAccessor([&] { *aResult = DoGetLanguageId(); });
}

HRESULT __stdcall TArPluginBase::SetLanguageId(int32_t aLanguageId) {
  return GuardAccessor([&] { DoSetLanguageId(aLanguageId); });
}

HRESULT __stdcall TArPluginBase::GetScaleFactor(float* aResult) {
  if (aResult == nullptr) return E_POINTER;
  return GuardAccessor([&] { *aResult = DoGetScaleFactor(); });
}

HRESULT __stdcall TArPluginBase::SetScaleFactor(float aFactor) {
  return GuardAccessor([&] { DoSetScaleFactor(aFactor); });
}

HRESULT __stdcall TArPluginBase::GetArdeno(IArdeno** aResult) {
  if (aResult == nullptr) return E_POINTER;
  *aResult = nullptr;
  return GuardAccessor([&] { *aResult = TInterfacePtr<IArdeno>(DoGetArdeno()).Detach(); });
}

HRESULT __stdcall TArPluginBase::GetFeatures(TArpFeatures* aResult) {
  if (aResult == nullptr) return E_POINTER;
  return GuardAccessor([&] { *aResult = DoGetFeatures(); });
}

HRESULT __stdcall TArPluginBase::GetPlotterInfo(IArPlotterInfo** aResult) {
  if (aResult == nullptr) return E_POINTER;
  *aResult = nullptr;
  return GuardAccessor([&] { *aResult = TInterfacePtr<IArPlotterInfo>(DoGetPlotterInfo()).Detach(); });
}

// ---- operations

HRESULT __stdcall TArPluginBase::Initialize(BSTR aRegRoot, int32_t aLanguageId, IArdeno* aArdeno,
                                            TArpResult* aResult) {
  return GuardOperation(aResult, [&] {
    TInterfacePtr<IArdeno> ardeno(aArdeno);
    return DoInitialize(BstrToString(aRegRoot), aLanguageId, ardeno.Get());
  });
}

HRESULT __stdcall TArPluginBase::Finalize(TArpResult* aResult) {
  return GuardOperation(aResult, [&] { return DoFinalize(); });
}

HRESULT __stdcall TArPluginBase::Configure(int32_t, TArpResult* aResult) {
  return GuardOperation(aResult, [&] { return DoConfigure(); });
}

HRESULT __stdcall TArPluginBase::About(uint32_t aWindow, TArpResult* aResult) {
  return GuardOperation(aResult, [&] { return DoAbout(aWindow); });
}

HRESULT __stdcall TArPluginBase::LoadConfig(BSTR aKey, BSTR aVersion, TArpResult* aResult) {
  return GuardOperation(aResult, [&] { return DoLoadConfig(BstrToString(aKey), BstrToString(aVersion)); });
}

HRESULT __stdcall TArPluginBase::SaveConfig(BSTR aKey, TArpResult* aResult) {
  return GuardOperation(aResult, [&] { return DoSaveConfig(BstrToString(aKey)); });
}

HRESULT __stdcall TArPluginBase::BackupConfig(BSTR* aBackup, TArpResult* aResult) {
  return GuardOperation(aResult, [&] {
    if (aBackup == nullptr) throw Exception(u"BackupConfig needs a text argument");
    String backup = BstrToString(*aBackup);
    TArpResult result = DoBackupConfig(backup);
    BSTR text = StringToBstr(backup);
    SysFreeString(*aBackup);
    *aBackup = text;
    return result;
  });
}

HRESULT __stdcall TArPluginBase::RestoreConfig(BSTR aBackup, TConfigurationParts aScope, TArpResult* aResult) {
  return GuardOperation(aResult, [&] { return DoRestoreConfig(BstrToString(aBackup), aScope); });
}

HRESULT __stdcall TArPluginBase::EnumExtensions(TArpExtensionType aType, IArEnumExtensionsCallback* aEnumCb,
                                                TArpResult* aResult) {
  return GuardOperation(aResult, [&] {
    TInterfacePtr<IArEnumExtensionsCallback> callback(aEnumCb);
    return DoEnumExtensions(aType, callback.Get());
  });
}

HRESULT __stdcall TArPluginBase::IsMyFile(BSTR aFileName, TArpResult* aResult) {
  return GuardOperation(aResult, [&] { return DoIsMyFile(BstrToString(aFileName)); });
}

HRESULT __stdcall TArPluginBase::LoadFile(uint32_t aWindow, BSTR aFileName, IDevices* aDevices,
                                          IMaterials* aMaterials, IBands* aBands, IProjects* aProjects,
                                          IFormats* aFormats, ISheets* aSheets, TArpResult* aResult) {
  return GuardOperation(aResult, [&] {
    TInterfacePtr<IDevices> devices(aDevices);
    TInterfacePtr<IMaterials> materials(aMaterials);
    TInterfacePtr<IBands> bands(aBands);
    TInterfacePtr<IProjects> projects(aProjects);
    TInterfacePtr<IFormats> formats(aFormats);
    TInterfacePtr<ISheets> sheets(aSheets);
    return DoLoadFile(aWindow, BstrToString(aFileName), devices.Get(), materials.Get(), bands.Get(),
                      projects.Get(), formats.Get(), sheets.Get());
  });
}

HRESULT __stdcall TArPluginBase::SaveFile(int32_t, int32_t, int32_t, int32_t, TArpResult* aResult) {
  return GuardOperation(aResult, [&] { return DoSaveFile(); });
}

HRESULT __stdcall TArPluginBase::SaveResult(int32_t, int32_t, int32_t, TArpResult* aResult) {
  return GuardOperation(aResult, [&] { return DoSaveResult(); });
}

HRESULT __stdcall TArPluginBase::BatchSaveResult(int32_t, int32_t, int32_t, int32_t, TArpResult* aResult) {
  return GuardOperation(aResult, [&] { return DoBatchSaveResult(); });
}

HRESULT __stdcall TArPluginBase::Plot(int32_t, int32_t, TArpResult* aResult) {
  return GuardOperation(aResult, [&] { return DoPlot(); });
}

HRESULT __stdcall TArPluginBase::BatchPlot(int32_t, int32_t, TArpResult* aResult) {
  return GuardOperation(aResult, [&] { return DoBatchPlot(); });
}

HRESULT __stdcall TArPluginBase::SavePlot(int32_t, int32_t, int32_t, TArpResult* aResult) {
  return GuardOperation(aResult, [&] { return DoSavePlot(); });
}

HRESULT __stdcall TArPluginBase::BatchSavePlot(int32_t, int32_t, int32_t, int32_t, TArpResult* aResult) {
  return GuardOperation(aResult, [&] { return DoBatchSavePlot(); });
}

// ---- defaults

TArpResult TArPluginBase::DoInitialize(const String& aRegRoot, int32_t aLanguageId, IArdeno* aArdeno) {
  theRegRoot = aRegRoot;
  theLanguageId = aLanguageId;
  theArdeno = TInterfacePtr<IArdeno>(aArdeno);
  return aprOK;
}

TArpResult TArPluginBase::DoFinalize() {
  theArdeno.Reset();
  return aprOK;
}

String TArPluginBase::DoGetName() { return theName; }
int64_t TArPluginBase::DoGetVersion() { return theVersion; }
int32_t TArPluginBase::DoGetInterfaceVersion() { return 24; }
String TArPluginBase::DoGetTitle() { return theTitle; }
String TArPluginBase::DoGetRegRoot() { return theRegRoot; }
int32_t TArPluginBase::DoGetLanguageId() { return theLanguageId; }
void TArPluginBase::DoSetLanguageId(int32_t aLanguageId) { theLanguageId = aLanguageId; }
bool TArPluginBase::DoGetProfessional() { return theProfessional; }
float TArPluginBase::DoGetScaleFactor() { return AutoScaleFactor(); }
void TArPluginBase::DoSetScaleFactor(float aFactor) { SetAutoScaleFactor(aFactor); }
IArdeno* TArPluginBase::DoGetArdeno() { return theArdeno.Get(); }
TArpFeatures TArPluginBase::DoGetFeatures() { return theFeatures; }
IArPlotterInfo* TArPluginBase::DoGetPlotterInfo() { return nullptr; }
TArpResult TArPluginBase::DoConfigure() { return aprNotImplemented; }
TArpResult TArPluginBase::DoAbout(uint32_t) { return aprNotImplemented; }
TArpResult TArPluginBase::DoLoadConfig(const String&, const String&) { return aprNotImplemented; }
TArpResult TArPluginBase::DoSaveConfig(const String&) { return aprNotImplemented; }
TArpResult TArPluginBase::DoBackupConfig(String&) { return aprNotImplemented; }
TArpResult TArPluginBase::DoRestoreConfig(const String&, TConfigurationParts) { return aprNotImplemented; }
TArpResult TArPluginBase::DoEnumExtensions(TArpExtensionType, IArEnumExtensionsCallback*) { return aprNotImplemented; }
TArpResult TArPluginBase::DoIsMyFile(const String&) { return aprNotImplemented; }
TArpResult TArPluginBase::DoLoadFile(uint32_t, const String&, IDevices*, IMaterials*, IBands*, IProjects*,
                                     IFormats*, ISheets*) {
  return aprNotImplemented;
}
TArpResult TArPluginBase::DoSaveFile() { return aprNotImplemented; }
TArpResult TArPluginBase::DoSaveResult() { return aprNotImplemented; }
TArpResult TArPluginBase::DoBatchSaveResult() { return aprNotImplemented; }
TArpResult TArPluginBase::DoPlot() { return aprNotImplemented; }
TArpResult TArPluginBase::DoBatchPlot() { return aprNotImplemented; }
TArpResult TArPluginBase::DoSavePlot() { return aprNotImplemented; }
TArpResult TArPluginBase::DoBatchSavePlot() { return aprNotImplemented; }
