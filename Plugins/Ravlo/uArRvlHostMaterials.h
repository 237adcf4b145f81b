#pragma once
// The host's materials and edge bands as the import wizard offers them: their captions,
// the ones that fit a row's thickness, the one that auto-assignment picks, and the ones
// remembered by identifier. Every look-up asks the host afresh, since the host's lists
// change while the wizard shows (the user may have it create a material).
#include <cstdint>
#include <vector>

#include "rtl/InterfacePtr.h"
#include "rtl/RtlString.h"
#include "uIArdeno.h"

// "name (thickness with unit)", for a material of kind mk1D "name (width x thickness with
// unit)"; empty for nil. The host's hundredths are passed as they are.
String GetMaterialCaption(IArdeno& aArdeno, IMaterial* aMaterial);
// "name (width with unit)"; empty for nil.
String GetBandCaption(IArdeno& aArdeno, IBand* aBand);

template <typename TInterface>
struct TArRvlHostEntry {
  String Caption;
  TInterfacePtr<TInterface> Item;
};
using TArRvlMaterialEntries = std::vector<TArRvlHostEntry<IMaterial>>;
using TArRvlBandEntries = std::vector<TArRvlHostEntry<IBand>>;

// In the host's order: the materials of thickness aThickness (hundredths), and the bands
// made for boards of at least aThickness.
TArRvlMaterialEntries MaterialsForThickness(IArdeno& aArdeno, int32_t aThickness);
TArRvlBandEntries BandsForThickness(IArdeno& aArdeno, int32_t aThickness);

// The one material named exactly aColor of thickness aThickness; nil when there is none
// or more than one.
TInterfacePtr<IMaterial> AutoAssignMaterial(IArdeno& aArdeno, const String& aColor, int32_t aThickness);
// The one band named exactly aColor for boards of at least aThickness and at most
// aThickness + 400 wide; nil when there is none or more than one.
TInterfacePtr<IBand> AutoAssignBand(IArdeno& aArdeno, const String& aColor, int32_t aThickness);

// The host's material or band with identifier aId, or nil.
TInterfacePtr<IMaterial> FindMaterialById(IArdeno& aArdeno, int64_t aId);
TInterfacePtr<IBand> FindBandById(IArdeno& aArdeno, int64_t aId);
