#include "uArPluginEntry.h"

#include "rtl/WideString.h"

namespace {
const wchar_t kInitializeFailed[] = L"Failed to initialize the plugin!";

void RaiseInitializeFailed() {
  ULONG_PTR arguments[2] = {reinterpret_cast<ULONG_PTR>(kInitializeFailed),
                            sizeof(kInitializeFailed) / sizeof(wchar_t) - 1};
  RaiseException(ArpInitializeFailedException, 0, 2, arguments);
}
}  // namespace

void ArpInitializePlugin(TArPluginBase* aPlugin, IArPlugin** aPluginOut, const wchar_t* aRegRoot,
                         int32_t aLanguageId, IArdeno* aArdeno) noexcept {
  if (aPluginOut == nullptr) {
    delete aPlugin;
    RaiseInitializeFailed();
    return;
  }
  *aPluginOut = nullptr;
  if (aPlugin == nullptr) {
    RaiseInitializeFailed();
    return;
  }
  aPlugin->AddRef();
  *aPluginOut = aPlugin;  // the host now holds the reference

  TArpResult result = aprFailed;
  BSTR regRoot = SysAllocString(aRegRoot != nullptr ? aRegRoot : L"");
  HRESULT hr = regRoot != nullptr ? (*aPluginOut)->Initialize(regRoot, aLanguageId, aArdeno, &result) : E_OUTOFMEMORY;
  SysFreeString(regRoot);
  if (FAILED(hr) || result != aprOK) RaiseInitializeFailed();
}
