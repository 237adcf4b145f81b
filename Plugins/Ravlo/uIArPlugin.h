/*
 * Defines the binary contract through which the host drives a plug-in: accessors in slots 3 to 15,
 * operations in 16 to 26, then seven slots not offered. An operation answers twice: the HRESULT
 * tells whether the call itself went through, and aResult holds the outcome, such as aprCancel.
 * Initialize must come before About and LoadFile, and Finalize ends that state. Because the host
 * calls by slot, neither the order nor an argument list may change.
 */
#pragma once
// The plug-in interface as the host calls it: slots in order, safecall (stdcall, HRESULT
// result, the declared result as a trailing out argument). Its identifier is all zeros.
#include "uIArEnumExtensionsCallback.h"
#include "uIArPlotterInfo.h"
#include "uIArPluginCommon.h"
#include "uIArdeno.h"
#include "uIBands.h"
#include "uIDevices.h"
#include "uIFormats.h"
#include "uIMaterials.h"
#include "uIProjects.h"
#include "uISheets.h"

inline constexpr GUID IID_IArPlugin = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

struct IArPlugin : public IUnknown {
  // Accessors.
  virtual HRESULT __stdcall GetInterfaceVersion(int32_t* aResult) = 0;  // 3
  // By COM convention the caller owns the returned BSTR and releases it with SysFreeString.
  virtual HRESULT __stdcall GetName(BSTR* aResult) = 0;                 // 4
  virtual HRESULT __stdcall GetVersion(int64_t* aResult) = 0;           // 5
  virtual HRESULT __stdcall GetTitle(BSTR* aResult) = 0;                // 6
  virtual HRESULT __stdcall GetProfessional(Boolean* aResult) = 0;      // 7
  virtual HRESULT __stdcall GetRegRoot(BSTR* aResult) = 0;              // 8
  virtual HRESULT __stdcall GetLanguageId(int32_t* aResult) = 0;        // 9
  virtual HRESULT __stdcall SetLanguageId(int32_t aLanguageId) = 0;     // 10
  virtual HRESULT __stdcall GetScaleFactor(float* aResult) = 0;         // 11
  virtual HRESULT __stdcall SetScaleFactor(float aFactor) = 0;          // 12
  virtual HRESULT __stdcall GetArdeno(IArdeno** aResult) = 0;           // 13
  virtual HRESULT __stdcall GetFeatures(TArpFeatures* aResult) = 0;     // 14
  // Yields null before Initialize and after Finalize, so check the pointer and not only the
  // HRESULT.
  virtual HRESULT __stdcall GetPlotterInfo(IArPlotterInfo** aResult) = 0;  // 15
  // Operations.
  virtual HRESULT __stdcall Initialize(BSTR aRegRoot, int32_t aLanguageId, IArdeno* aArdeno,
                                       TArpResult* aResult) = 0;                             // 16
  virtual HRESULT __stdcall Finalize(TArpResult* aResult) = 0;                               // 17
  virtual HRESULT __stdcall Configure(int32_t aArg, TArpResult* aResult) = 0;                // 18
  // The window handle travels as 32 bits; Windows handles have only 32 significant bits even in
  // 64-bit processes, so the narrowing loses nothing.
  virtual HRESULT __stdcall About(uint32_t aWindow, TArpResult* aResult) = 0;                // 19
  virtual HRESULT __stdcall LoadConfig(BSTR aKey, BSTR aVersion, TArpResult* aResult) = 0;   // 20
  virtual HRESULT __stdcall SaveConfig(BSTR aKey, TArpResult* aResult) = 0;                  // 21
  // Has two out arguments, the text first and the outcome last; the text is in the form
  // RestoreConfig takes back.
  virtual HRESULT __stdcall BackupConfig(BSTR* aBackup, TArpResult* aResult) = 0;            // 22
  virtual HRESULT __stdcall RestoreConfig(BSTR aBackup, TConfigurationParts aScope,
                                          TArpResult* aResult) = 0;                          // 23
  virtual HRESULT __stdcall EnumExtensions(TArpExtensionType aType, IArEnumExtensionsCallback* aEnumCb,
                                           TArpResult* aResult) = 0;                         // 24
  virtual HRESULT __stdcall IsMyFile(BSTR aFileName, TArpResult* aResult) = 0;               // 25
  // By COM rules the six interface pointers are borrowed for the length of the call; keeping one
  // longer needs an AddRef.
  virtual HRESULT __stdcall LoadFile(uint32_t aWindow, BSTR aFileName, IDevices* aDevices, IMaterials* aMaterials,
                                     IBands* aBands, IProjects* aProjects, IFormats* aFormats, ISheets* aSheets,
                                     TArpResult* aResult) = 0;                               // 26
  // Slots this plug-in does not offer; only their 32-bit argument count is fixed.
  virtual HRESULT __stdcall SaveFile(int32_t, int32_t, int32_t, int32_t, TArpResult* aResult) = 0;         // 27
  // Under 32-bit stdcall the callee pops its arguments, so the count must match the caller's:
  // this, three values and aResult make 5 * 4 = 20 bytes, and another count would unbalance the
  // host's stack.
  virtual HRESULT __stdcall SaveResult(int32_t, int32_t, int32_t, TArpResult* aResult) = 0;                // 28
  virtual HRESULT __stdcall BatchSaveResult(int32_t, int32_t, int32_t, int32_t, TArpResult* aResult) = 0;  // 29
  virtual HRESULT __stdcall Plot(int32_t, int32_t, TArpResult* aResult) = 0;                               // 30
  virtual HRESULT __stdcall BatchPlot(int32_t, int32_t, TArpResult* aResult) = 0;                          // 31
  virtual HRESULT __stdcall SavePlot(int32_t, int32_t, int32_t, TArpResult* aResult) = 0;                  // 32
  virtual HRESULT __stdcall BatchSavePlot(int32_t, int32_t, int32_t, int32_t, TArpResult* aResult) = 0;    // 33
};
