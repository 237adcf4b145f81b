#include "uArPlotterInfo.h"

#include "rtl/SafeCall.h"
#include "uKvStreamHelper.h"

namespace {
// The value type of a getter slot's out argument.
template <typename TGetter>
struct TOutArgument;
template <typename TValue>
struct TOutArgument<HRESULT (__stdcall IArPlotterInfo::*)(TValue*)> {
  using Type = TValue;
};
}  // namespace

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

// ---- the stream record

void TArPlotterInfo::SaveToStream(TStream& aStream, IArPlotterInfo* aPlotterInfo) {
  if (aPlotterInfo == nullptr) throw Exception(u"No plotter description to save");
  TKvStreamHelper stream(aStream);
  auto get = [aPlotterInfo](auto aGetter) {
    typename TOutArgument<decltype(aGetter)>::Type value{};
    SafeCall((aPlotterInfo->*aGetter)(&value));
    return value;
  };
  stream.WriteInteger(get(&IArPlotterInfo::GetPlotterType));
  stream.WriteByte(get(&IArPlotterInfo::GetMaterialKinds).Bits());
  stream.WriteInteger(get(&IArPlotterInfo::GetAxisX));
  stream.WriteInteger(get(&IArPlotterInfo::GetAxisY));
  stream.WriteCardinal(get(&IArPlotterInfo::GetSizeX));
  stream.WriteCardinal(get(&IArPlotterInfo::GetSizeY));
  stream.WriteBoolean(get(&IArPlotterInfo::GetCanCrossCuts) != 0);
  stream.WriteBoolean(get(&IArPlotterInfo::GetFullCutsOnly) != 0);
  stream.WriteByte(get(&IArPlotterInfo::GetStripCuts));
  stream.WriteInteger(get(&IArPlotterInfo::GetMaxStripeWidth));
  stream.WriteBoolean(get(&IArPlotterInfo::GetCutsDepthOn) != 0);
  stream.WriteCardinal(get(&IArPlotterInfo::GetCutsDepth));
  stream.WriteBoolean(get(&IArPlotterInfo::GetCutsDepthIncMargins) != 0);
  stream.WriteBoolean(get(&IArPlotterInfo::GetTwoDimensionMoves) != 0);
  stream.WriteInteger(get(&IArPlotterInfo::GetPrefferedDirection));
  stream.WriteCardinal(get(&IArPlotterInfo::GetMarginWest));
  stream.WriteCardinal(get(&IArPlotterInfo::GetMarginNorth));
  stream.WriteCardinal(get(&IArPlotterInfo::GetMarginEast));
  stream.WriteCardinal(get(&IArPlotterInfo::GetMarginSouth));
  stream.WriteInteger(get(&IArPlotterInfo::GetBridgeMoveDirection));
  stream.WriteCardinal(get(&IArPlotterInfo::GetBridgeSize));
  stream.WriteCardinal(get(&IArPlotterInfo::GetHeadSize));
  stream.WriteCardinal(get(&IArPlotterInfo::GetHeadKnifeSpace));
  stream.WriteInteger(get(&IArPlotterInfo::GetDefaultRotation));
  stream.WriteInteger(get(&IArPlotterInfo::GetDefaultMirror).Bits());
}

void TArPlotterInfo::LoadFromStream(int32_t aFileVersion, TStream& aStream, IArPlotterInfo* aPlotterInfo) {
  if (aPlotterInfo == nullptr) throw Exception(u"No plotter description to load");
  TKvStreamHelper stream(aStream);
  IArPlotterInfo& info = *aPlotterInfo;
  auto boolean = [&stream] { return static_cast<Boolean>(stream.ReadBoolean() ? 1 : 0); };
  auto integer = [&stream] { return stream.ReadInteger(); };
  auto cardinal = [&stream] { return static_cast<uint32_t>(stream.ReadInteger()); };
  auto axis = [&stream] { return static_cast<TArAxisDirection>(stream.ReadInteger()); };
  auto move = [&stream] { return static_cast<TArMoveDirection>(stream.ReadInteger()); };

  SafeCall(info.SetPlotterType(static_cast<TArPlotterType>(integer())));
  if (aFileVersion >= 42) SafeCall(info.SetMaterialKinds(TMaterialKinds::FromBits(stream.ReadByte())));
  SafeCall(info.SetAxisX(axis()));
  SafeCall(info.SetAxisY(axis()));
  SafeCall(info.SetSizeX(cardinal()));
  SafeCall(info.SetSizeY(cardinal()));
  SafeCall(info.SetCanCrossCuts(boolean()));
  if (aFileVersion >= 24) {
    SafeCall(info.SetFullCutsOnly(boolean()));
    if (aFileVersion >= 45)
      SafeCall(info.SetStripCuts(static_cast<TStripCutting>(stream.ReadByte())));
    else  // the older form knew only the direction
      SafeCall(info.SetStripCuts(stream.ReadBoolean() ? scByLength : scByWidth));
    if (aFileVersion >= 58) SafeCall(info.SetMaxStripeWidth(integer()));
    SafeCall(info.SetCutsDepthOn(boolean()));
    SafeCall(info.SetCutsDepth(cardinal()));
    SafeCall(info.SetCutsDepthIncMargins(boolean()));
  }
  SafeCall(info.SetTwoDimensionMoves(boolean()));
  if (aFileVersion < 45 || aFileVersion >= 48) SafeCall(info.SetPrefferedDirection(move()));
  SafeCall(info.SetMarginWest(cardinal()));
  SafeCall(info.SetMarginNorth(cardinal()));
  SafeCall(info.SetMarginEast(cardinal()));
  SafeCall(info.SetMarginSouth(cardinal()));
  SafeCall(info.SetBridgeMoveDirection(move()));
  SafeCall(info.SetBridgeSize(cardinal()));
  SafeCall(info.SetHeadSize(cardinal()));
  SafeCall(info.SetHeadKnifeSpace(cardinal()));
  if (aFileVersion >= 7) {
    SafeCall(info.SetDefaultRotation(integer()));
    SafeCall(info.SetDefaultMirror(TMirrors::FromBits(static_cast<uint8_t>(integer()))));
  } else {
    SafeCall(info.SetDefaultRotation(0));
    SafeCall(info.SetDefaultMirror(TMirrors()));
  }
}
