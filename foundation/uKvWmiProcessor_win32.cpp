#include <windows.h>
#include <objbase.h>
#include <wbemidl.h>

#include <vector>

#include "uKvSystemInfo.h"

namespace {
template <class T>
class TComPtr {
 public:
  TComPtr() = default;
  TComPtr(const TComPtr&) = delete;
  TComPtr& operator=(const TComPtr&) = delete;
  ~TComPtr() {
    if (fPtr) fPtr->Release();
  }
  T** operator&() { return &fPtr; }
  T* operator->() const { return fPtr; }
  T* get() const { return fPtr; }

 private:
  T* fPtr = nullptr;
};

// COM on this thread for the length of one query; a thread that already runs COM in
// another apartment model keeps it.
class TComScope {
 public:
  TComScope() : fResult(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~TComScope() {
    if (SUCCEEDED(fResult)) CoUninitialize();
  }
  bool Usable() const { return SUCCEEDED(fResult) || fResult == RPC_E_CHANGED_MODE; }

 private:
  HRESULT fResult;
};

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
  TComPtr<IWbemLocator> locator;
  if (FAILED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                              reinterpret_cast<void**>(&locator)))) {
    return false;
  }
  TComPtr<IWbemServices> services;
  TBstr ns(L"ROOT\\CIMV2");
  if (FAILED(locator->ConnectServer(ns, nullptr, nullptr, nullptr, 0, nullptr, nullptr, &services))) return false;
  CoSetProxyBlanket(services.get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_CALL,
                    RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);
  TComPtr<IEnumWbemClassObject> instances;
  TBstr language(L"WQL");
  TBstr query(L"SELECT MaxClockSpeed, NumberOfCores FROM Win32_Processor");
  if (FAILED(services->ExecQuery(language, query, WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr,
                                 &instances))) {
    return false;
  }
  // A machine has a handful of packages; the bound keeps a broken provider from looping.
  for (int i = 0; i < 256; ++i) {
    TComPtr<IWbemClassObject> instance;
    ULONG returned = 0;
    if (instances->Next(10000, 1, &instance, &returned) != WBEM_S_NO_ERROR || returned == 0) break;
    TKvProcessorSpeed processor{};
    if (!ReadUnsigned(instance.get(), L"MaxClockSpeed", processor.MaxClockSpeed) ||
        !ReadUnsigned(instance.get(), L"NumberOfCores", processor.NumberOfCores)) {
      return false;
    }
    aProcessors.push_back(processor);
  }
  return true;
}
