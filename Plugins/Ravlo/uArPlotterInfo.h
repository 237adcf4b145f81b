#pragma once
// The plug-in's plotter description: it drives no machine, so it hands the host a
// description with fixed defaults. Also copies descriptions and keeps them in a stream.
#include <atomic>

#include "rtl/InterfacePtr.h"
#include "rtl/Stream.h"
#include "uIArPlotterInfo.h"

// The properties in their order: name, type, default.
#define AR_PLOTTER_PROPERTIES(X)                           \
  X(PlotterType, TArPlotterType, ptUnknown)                \
  X(MaterialKinds, TMaterialKinds, TMaterialKinds({mk1D, mk2D})) \
  X(AxisX, TArAxisDirection, adEast)                       \
  X(AxisY, TArAxisDirection, adSouth)                      \
  X(SizeX, uint32_t, 133)                                  \
  X(SizeY, uint32_t, 100)                                  \
  X(CanCrossCuts, Boolean, 0)                              \
  X(FullCutsOnly, Boolean, 1)                              \
  X(CanCutAnyShapes, Boolean, 1)                           \
  X(StripCuts, TStripCutting, scNone)                      \
  X(MaxStripeWidth, int32_t, 120000)                       \
  X(CutsDepthOn, Boolean, 0)                               \
  X(CutsDepth, uint32_t, 0)                                \
  X(CutsDepthIncMargins, Boolean, 0)                       \
  X(TwoDimensionMoves, Boolean, 1)                         \
  X(PrefferedDirection, TArMoveDirection, mdAny)           \
  X(MarginWest, uint32_t, 5)                               \
  X(MarginNorth, uint32_t, 5)                              \
  X(MarginEast, uint32_t, 5)                               \
  X(MarginSouth, uint32_t, 5)                              \
  X(BridgeMoveDirection, TArMoveDirection, mdAlongX)       \
  X(BridgeSize, uint32_t, 10)                              \
  X(HeadSize, uint32_t, 10)                                \
  X(HeadKnifeSpace, uint32_t, 5)                           \
  X(DefaultRotation, int32_t, 0)                           \
  X(DefaultMirror, TMirrors, TMirrors())

class TArPlotterInfo : public IArPlotterInfo {
 public:
  TArPlotterInfo() = default;  // the defaults
  TArPlotterInfo(const TArPlotterInfo&) = delete;
  TArPlotterInfo& operator=(const TArPlotterInfo&) = delete;
  virtual ~TArPlotterInfo() = default;

  // A new description with every property of aOther; raises when one cannot be read.
  static TInterfacePtr<IArPlotterInfo> Copy(IArPlotterInfo* aOther);

  // Writes aPlotterInfo as the 79-byte record (everything but CanCutAnyShapes).
  static void SaveToStream(TStream& aStream, IArPlotterInfo* aPlotterInfo);
  // Reads the record in the form that aFileVersion wrote and hands every value to
  // aPlotterInfo's setter; values the older forms lack keep what aPlotterInfo held.
  // A short stream raises EKvStreamHelper, a failing setter ESafecallException.
  static void LoadFromStream(int32_t aFileVersion, TStream& aStream, IArPlotterInfo* aPlotterInfo);

  // IUnknown
  HRESULT __stdcall QueryInterface(REFIID aIid, void** aObject) override;
  ULONG __stdcall AddRef() override;
  ULONG __stdcall Release() override;

  // IArPlotterInfo
#define AR_PLOTTER_DECLARE(Name, Type, Default)                 \
  HRESULT __stdcall Get##Name(Type* aResult) override;          \
  HRESULT __stdcall Set##Name(Type aValue) override;
  AR_PLOTTER_PROPERTIES(AR_PLOTTER_DECLARE)
#undef AR_PLOTTER_DECLARE
  HRESULT __stdcall Assign(IArPlotterInfo* aOther) override;

 private:
  void AssignFrom(IArPlotterInfo* aOther);

#define AR_PLOTTER_FIELD(Name, Type, Default) Type the##Name = Default;
  AR_PLOTTER_PROPERTIES(AR_PLOTTER_FIELD)
#undef AR_PLOTTER_FIELD

  std::atomic<ULONG> fRefCount{0};
};
