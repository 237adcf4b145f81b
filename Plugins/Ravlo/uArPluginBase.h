#pragma once
// The base of every plug-in object: implements IArPlugin, keeps what the host hands
// to Initialize, and makes sure that no exception ever leaves an interface slot.
#include <atomic>

#include "rtl/InterfacePtr.h"
#include "rtl/RtlString.h"
#include "uIArPlugin.h"

class TArPluginBase : public IArPlugin {
 public:
  TArPluginBase(const String& aName, const String& aTitle, bool aProfessional, TArpFeatures aFeatures);
  TArPluginBase(const TArPluginBase&) = delete;
  TArPluginBase& operator=(const TArPluginBase&) = delete;
  virtual ~TArPluginBase() = default;

  // IUnknown
  HRESULT __stdcall QueryInterface(REFIID aIid, void** aObject) override;
  ULONG __stdcall AddRef() override;
  ULONG __stdcall Release() override;

  // IArPlugin: accessors (a failure answers E_UNEXPECTED)
  HRESULT __stdcall GetInterfaceVersion(int32_t* aResult) override;
  HRESULT __stdcall GetName(BSTR* aResult) override;
  HRESULT __stdcall GetVersion(int64_t* aResult) override;
  HRESULT __stdcall GetTitle(BSTR* aResult) override;
  HRESULT __stdcall GetProfessional(Boolean* aResult) override;
  HRESULT __stdcall GetRegRoot(BSTR* aResult) override;
  HRESULT __stdcall GetLanguageId(int32_t* aResult) override;
  HRESULT __stdcall SetLanguageId(int32_t aLanguageId) override;
  HRESULT __stdcall GetScaleFactor(float* aResult) override;
  HRESULT __stdcall SetScaleFactor(float aFactor) override;
  HRESULT __stdcall GetArdeno(IArdeno** aResult) override;
  HRESULT __stdcall GetFeatures(TArpFeatures* aResult) override;
  HRESULT __stdcall GetPlotterInfo(IArPlotterInfo** aResult) override;

  // IArPlugin: operations (always S_OK; a failure answers aprException)
  HRESULT __stdcall Initialize(BSTR aRegRoot, int32_t aLanguageId, IArdeno* aArdeno, TArpResult* aResult) override;
  HRESULT __stdcall Finalize(TArpResult* aResult) override;
  HRESULT __stdcall Configure(int32_t aArg, TArpResult* aResult) override;
  HRESULT __stdcall About(uint32_t aWindow, TArpResult* aResult) override;
  HRESULT __stdcall LoadConfig(BSTR aKey, BSTR aVersion, TArpResult* aResult) override;
  HRESULT __stdcall SaveConfig(BSTR aKey, TArpResult* aResult) override;
  HRESULT __stdcall BackupConfig(BSTR* aBackup, TArpResult* aResult) override;
  HRESULT __stdcall RestoreConfig(BSTR aBackup, TConfigurationParts aScope, TArpResult* aResult) override;
  HRESULT __stdcall EnumExtensions(TArpExtensionType aType, IArEnumExtensionsCallback* aEnumCb,
                                   TArpResult* aResult) override;
  HRESULT __stdcall IsMyFile(BSTR aFileName, TArpResult* aResult) override;
  HRESULT __stdcall LoadFile(uint32_t aWindow, BSTR aFileName, IDevices* aDevices, IMaterials* aMaterials,
                             IBands* aBands, IProjects* aProjects, IFormats* aFormats, ISheets* aSheets,
                             TArpResult* aResult) override;
  HRESULT __stdcall SaveFile(int32_t, int32_t, int32_t, int32_t, TArpResult* aResult) override;
  HRESULT __stdcall SaveResult(int32_t, int32_t, int32_t, TArpResult* aResult) override;
  HRESULT __stdcall BatchSaveResult(int32_t, int32_t, int32_t, int32_t, TArpResult* aResult) override;
  HRESULT __stdcall Plot(int32_t, int32_t, TArpResult* aResult) override;
  HRESULT __stdcall BatchPlot(int32_t, int32_t, TArpResult* aResult) override;
  HRESULT __stdcall SavePlot(int32_t, int32_t, int32_t, TArpResult* aResult) override;
  HRESULT __stdcall BatchSavePlot(int32_t, int32_t, int32_t, int32_t, TArpResult* aResult) override;

 protected:
  // The overridable operations behind the slots, with the defaults of a plug-in that offers nothing.
  virtual TArpResult DoInitialize(const String& aRegRoot, int32_t aLanguageId, IArdeno* aArdeno);
  virtual TArpResult DoFinalize();
  virtual String DoGetName();
  virtual int64_t DoGetVersion();
  virtual int32_t DoGetInterfaceVersion();
  virtual String DoGetTitle();
  virtual String DoGetRegRoot();
  virtual int32_t DoGetLanguageId();
  virtual void DoSetLanguageId(int32_t aLanguageId);
  virtual bool DoGetProfessional();
  virtual float DoGetScaleFactor();
  virtual void DoSetScaleFactor(float aFactor);
  virtual IArdeno* DoGetArdeno();
  virtual TArpFeatures DoGetFeatures();
  virtual IArPlotterInfo* DoGetPlotterInfo();
  virtual TArpResult DoConfigure();
  virtual TArpResult DoAbout(uint32_t aWindow);
  virtual TArpResult DoLoadConfig(const String& aKey, const String& aVersion);
  virtual TArpResult DoSaveConfig(const String& aKey);
  virtual TArpResult DoBackupConfig(String& aBackup);
  virtual TArpResult DoRestoreConfig(const String& aBackup, TConfigurationParts aScope);
  virtual TArpResult DoEnumExtensions(TArpExtensionType aType, IArEnumExtensionsCallback* aEnumCb);
  virtual TArpResult DoIsMyFile(const String& aFileName);
  virtual TArpResult DoLoadFile(uint32_t aWindow, const String& aFileName, IDevices* aDevices,
                                IMaterials* aMaterials, IBands* aBands, IProjects* aProjects, IFormats* aFormats,
                                ISheets* aSheets);
  virtual TArpResult DoSaveFile();
  virtual TArpResult DoSaveResult();
  virtual TArpResult DoBatchSaveResult();
  virtual TArpResult DoPlot();
  virtual TArpResult DoBatchPlot();
  virtual TArpResult DoSavePlot();
  virtual TArpResult DoBatchSavePlot();

  String theRegRoot;
  int32_t theLanguageId = 0;
  int64_t theVersion = 0;
  TInterfacePtr<IArdeno> theArdeno;
  String theName;
  String theTitle;
  bool theProfessional;
  TArpFeatures theFeatures;

 private:
  std::atomic<ULONG> fRefCount{0};
};
