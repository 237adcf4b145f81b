#include "uArPlotterInfo.h"

#include "rtl/SafeCall.h"

// ---- IUnknown

HRESULT __stdcall TArPlotterInfo::QueryInterface(REFIID aIid, void** aObject) {
  if (aObject == nullptr) return E_POINTER;
  *aObject = nullptr;
  if (IsEqualGUID(aIid, IID_IUnknown) || IsEqualGUID(aIid, IID_IArPlotterInfo)) {
    *aObject = static_cast<IArPlotterInfo*>(this);
    AddRef();
    return S_OK;
  }
  return E_NOINTERFACE;
}

ULONG __stdcall TArPlotterInfo::AddRef() { return ++fRefCount; }

ULONG __stdcall TArPlotterInfo::Release() {
  ULONG count = --fRefCount;
  if (count == 0) delete this;
  return count;
}

// ---- properties: the getters and setters only read and write the field

#define AR_PLOTTER_DEFINE(Name, Type, Default)                          \
  HRESULT __stdcall TArPlotterInfo::Get##Name(Type* aResult) {          \
    if (aResult == nullptr) return E_POINTER;                           \
    *aResult = the##Name;                                               \
    return S_OK;                                                        \
  }                                                                     \
  HRESULT __stdcall TArPlotterInfo::Set##Name(Type aValue) {            \
    the##Name = aValue;                                                 \
    return S_OK;                                                        \
  }
AR_PLOTTER_PROPERTIES(AR_PLOTTER_DEFINE)
#undef AR_PLOTTER_DEFINE

// ---- copying

void TArPlotterInfo::AssignFrom(IArPlotterInfo* aOther) {
  if (aOther == nullptr) throw Exception(u"No plotter description to copy from");
#define AR_PLOTTER_READ(Name, Type, Default) SafeCall(aOther->Get##Name(&the##Name));
  AR_PLOTTER_PROPERTIES(AR_PLOTTER_READ)
#undef AR_PLOTTER_READ
}

HRESULT __stdcall TArPlotterInfo::Assign(IArPlotterInfo* aOther) {
  try {
    TInterfacePtr<IArPlotterInfo> other(aOther);  // held for the call
    AssignFrom(other.Get());
    return S_OK;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

TInterfacePtr<IArPlotterInfo> TArPlotterInfo::Copy(IArPlotterInfo* aOther) {
  TInterfacePtr<TArPlotterInfo> result(new TArPlotterInfo);
  result->AssignFrom(aOther);
  return TInterfacePtr<IArPlotterInfo>(result.Get());
}
