/*
 * Lets host and plug-in exchange a cutting machine's description as a table of typed properties,
 * each a getter followed by its setter. The host gets a pointer to it from
 * IArPlugin::GetPlotterInfo and calls by slot, so the declaration order is the binary contract.
 * IUnknown fills slots 0 to 2, twenty-six pairs fill 3 to 54, and Assign closes the table by
 * copying one description into another. Values travel in exactly the width declared here, while
 * the HRESULT carries only success or failure.
 */
#pragma once
// The description of a cutting machine that the host asks every plug-in for. Safecall:
// slot 3 + 2k reads property k into its out argument, slot 4 + 2k writes it.
#include "uICommon.h"

// Declared without an identifier of its own, so the null identifier names it.
inline constexpr GUID IID_IArPlotterInfo = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// Property 4, SizeX, gives 3 + 2 * 4 = 11 for its getter and 12 for its setter. Inserting,
// removing or swapping a method shifts others, and only one added after Assign leaves the existing
// slots in place.
struct IArPlotterInfo : public IUnknown {
  virtual HRESULT __stdcall GetPlotterType(TArPlotterType* aResult) = 0;              // 3
  virtual HRESULT __stdcall SetPlotterType(TArPlotterType aValue) = 0;                // 4
  // The out argument is a one-byte set of kinds, not a single TMaterialKind, so a machine can
  // report several at once.
  virtual HRESULT __stdcall GetMaterialKinds(TMaterialKinds* aResult) = 0;            // 5
  virtual HRESULT __stdcall SetMaterialKinds(TMaterialKinds aValue) = 0;              // 6
  virtual HRESULT __stdcall GetAxisX(TArAxisDirection* aResult) = 0;                  // 7
  virtual HRESULT __stdcall SetAxisX(TArAxisDirection aValue) = 0;                    // 8
  virtual HRESULT __stdcall GetAxisY(TArAxisDirection* aResult) = 0;                  // 9
  virtual HRESULT __stdcall SetAxisY(TArAxisDirection aValue) = 0;                    // 10
  virtual HRESULT __stdcall GetSizeX(uint32_t* aResult) = 0;                          // 11
  virtual HRESULT __stdcall SetSizeX(uint32_t aValue) = 0;                            // 12
  virtual HRESULT __stdcall GetSizeY(uint32_t* aResult) = 0;                          // 13
  virtual HRESULT __stdcall SetSizeY(uint32_t aValue) = 0;                            // 14
  // A Boolean counts as true for any non-zero byte, so test it against zero rather than comparing
  // it with 1.
  virtual HRESULT __stdcall GetCanCrossCuts(Boolean* aResult) = 0;                    // 15
  virtual HRESULT __stdcall SetCanCrossCuts(Boolean aValue) = 0;                      // 16
  virtual HRESULT __stdcall GetFullCutsOnly(Boolean* aResult) = 0;                    // 17
  virtual HRESULT __stdcall SetFullCutsOnly(Boolean aValue) = 0;                      // 18
  virtual HRESULT __stdcall GetCanCutAnyShapes(Boolean* aResult) = 0;                 // 19
  virtual HRESULT __stdcall SetCanCutAnyShapes(Boolean aValue) = 0;                   // 20
  // This is a three-way choice, not a flag: scByLength (1) and scByWidth (2) are both non-zero, so
  // compare with the named values.
  virtual HRESULT __stdcall GetStripCuts(TStripCutting* aResult) = 0;                 // 21
  virtual HRESULT __stdcall SetStripCuts(TStripCutting aValue) = 0;                   // 22
  // Signed, unlike the uint32_t sizes and margins, so a mixed comparison turns a negative value
  // into a huge one: -1 becomes 4294967295.
  virtual HRESULT __stdcall GetMaxStripeWidth(int32_t* aResult) = 0;                  // 23
  virtual HRESULT __stdcall SetMaxStripeWidth(int32_t aValue) = 0;                    // 24
  // The on/off state and the depth travel separately, so a caller that wants both makes two calls.
  virtual HRESULT __stdcall GetCutsDepthOn(Boolean* aResult) = 0;                     // 25
  virtual HRESULT __stdcall SetCutsDepthOn(Boolean aValue) = 0;                       // 26
  virtual HRESULT __stdcall GetCutsDepth(uint32_t* aResult) = 0;                      // 27
  virtual HRESULT __stdcall SetCutsDepth(uint32_t aValue) = 0;                        // 28
  virtual HRESULT __stdcall GetCutsDepthIncMargins(Boolean* aResult) = 0;             // 29
  virtual HRESULT __stdcall SetCutsDepthIncMargins(Boolean aValue) = 0;               // 30
  virtual HRESULT __stdcall GetTwoDimensionMoves(Boolean* aResult) = 0;               // 31
  virtual HRESULT __stdcall SetTwoDimensionMoves(Boolean aValue) = 0;                 // 32
  virtual HRESULT __stdcall GetPrefferedDirection(TArMoveDirection* aResult) = 0;     // 33
  virtual HRESULT __stdcall SetPrefferedDirection(TArMoveDirection aValue) = 0;       // 34
  // The margins follow the order of TArAxisDirection, west, north, east, south; slots 35, 37, 39
  // and 41 read them.
  virtual HRESULT __stdcall GetMarginWest(uint32_t* aResult) = 0;                     // 35
  virtual HRESULT __stdcall SetMarginWest(uint32_t aValue) = 0;                       // 36
  virtual HRESULT __stdcall GetMarginNorth(uint32_t* aResult) = 0;                    // 37
  virtual HRESULT __stdcall SetMarginNorth(uint32_t aValue) = 0;                      // 38
  virtual HRESULT __stdcall GetMarginEast(uint32_t* aResult) = 0;                     // 39
  virtual HRESULT __stdcall SetMarginEast(uint32_t aValue) = 0;                       // 40
  virtual HRESULT __stdcall GetMarginSouth(uint32_t* aResult) = 0;                    // 41
  virtual HRESULT __stdcall SetMarginSouth(uint32_t aValue) = 0;                      // 42
  virtual HRESULT __stdcall GetBridgeMoveDirection(TArMoveDirection* aResult) = 0;    // 43
  virtual HRESULT __stdcall SetBridgeMoveDirection(TArMoveDirection aValue) = 0;      // 44
  virtual HRESULT __stdcall GetBridgeSize(uint32_t* aResult) = 0;                     // 45
  virtual HRESULT __stdcall SetBridgeSize(uint32_t aValue) = 0;                       // 46
  virtual HRESULT __stdcall GetHeadSize(uint32_t* aResult) = 0;                       // 47
  virtual HRESULT __stdcall SetHeadSize(uint32_t aValue) = 0;                         // 48
  virtual HRESULT __stdcall GetHeadKnifeSpace(uint32_t* aResult) = 0;                 // 49
  virtual HRESULT __stdcall SetHeadKnifeSpace(uint32_t aValue) = 0;                   // 50
  // The only int32_t property besides MaxStripeWidth, so the out variable must be signed too.
  virtual HRESULT __stdcall GetDefaultRotation(int32_t* aResult) = 0;                 // 51
  virtual HRESULT __stdcall SetDefaultRotation(int32_t aValue) = 0;                   // 52
  // A set, so an empty value means no mirroring and both mirrors can be given together.
  virtual HRESULT __stdcall GetDefaultMirror(TMirrors* aResult) = 0;                  // 53
  virtual HRESULT __stdcall SetDefaultMirror(TMirrors aValue) = 0;                    // 54
  // Copies every property of aOther, read through its getters in property order.
  virtual HRESULT __stdcall Assign(IArPlotterInfo* aOther) = 0;                       // 55
};
