#include <windows.h>
#include <objbase.h>
#include <wbemidl.h>

#include <vector>

#include "rtl/ComScope.h"
#include "rtl/InterfacePtr.h"
#include "uKvSystemInfo.h"

namespace {
class TBstr {
 public:
  explicit TBstr(const wchar_t* aText) : fText(SysAllocString(aText)) {}
  ~TBstr() { SysFreeString(fText); }
  TBstr(const TBstr&) = delete;
  TBstr& operator=(const TBstr&) = delete;
  operator BSTR() const { return fText; }

 private:
  BSTR fText;
};

bool ReadUnsigned(IWbemClassObject* aObject, const wchar_t* aName, uint32_t& aValue) {
  VARIANT value;
  VariantInit(&value);
  if (FAILED(aObject->Get(aName, 0, &value, nullptr, nullptr))) return false;
  VARIANT asInteger;
  VariantInit(&asInteger);
  const bool ok = SUCCEEDED(VariantChangeType(&asInteger, &value, 0, VT_UI4));
  if (ok) aValue = asInteger.ulVal;
  VariantClear(&asInteger);
  VariantClear(&value);
  return ok;
}
}  // namespace

bool KvQueryProcessorSpeeds(std::vector<TKvProcessorSpeed>& aProcessors) {
  aProcessors.clear();
  TComScope com;
  if (!com.Usable()) return false;
  TInterfacePtr<IWbemLocator> locator;
  if (FAILED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                              reinterpret_cast<void**>(locator.OutArg())))) {
    return false;
  }
  TInterfacePtr<IWbemServices> services;
  TBstr ns(L"ROOT\\CIMV2");
  if (FAILED(locator->ConnectServer(ns, nullptr, nullptr, nullptr, 0, nullptr, nullptr, services.OutArg()))) {
    return false;
  }
  CoSetProxyBlanket(services.Get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_CALL,
                    RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);
  TInterfacePtr<IEnumWbemClassObject> instances;
  TBstr language(L"WQL");
  TBstr query(L"SELECT MaxClockSpeed, NumberOfCores FROM Win32_Processor");
  if (FAILED(services->ExecQuery(language, query, WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr,
                                 instances.OutArg()))) {
    return false;
  }
  // A machine has a handful of packages; the bound keeps a broken provider from looping.
  for (int i = 0; i < 256; ++i) {
    TInterfacePtr<IWbemClassObject> instance;
    ULONG returned = 0;
    if (instances->Next(10000, 1, instance.OutArg(), &returned) != WBEM_S_NO_ERROR || returned == 0) break;
    TKvProcessorSpeed processor{};
    if (!ReadUnsigned(instance.Get(), L"MaxClockSpeed", processor.MaxClockSpeed) ||
        !ReadUnsigned(instance.Get(), L"NumberOfCores", processor.NumberOfCores)) {
      return false;
    }
    aProcessors.push_back(processor);
  }
  return true;
}
