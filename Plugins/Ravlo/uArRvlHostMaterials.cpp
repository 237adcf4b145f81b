/*
 * Asks the host for its materials and bands and turns the answers into captions, selection lists
 * and single picks. ForEachHostItem walks a host list by index and hands each item to a visitor:
 * the look-ups by thickness collect what fits, while auto-assignment feeds its hits into
 * TSingleMatch, which yields a result just when exactly one came. Nothing is cached between calls,
 * and the result of each host call goes through SafeCall.
 */
#include "uArRvlHostMaterials.h"

#include "rtl/SafeCall.h"
#include "rtl/WideString.h"

namespace {

String LengthText(IArdeno& aArdeno, uint32_t aHundredths, bool aWithUnit) {
  TWideString text;
  SafeCall(aWithUnit ? aArdeno.FormatLengthWithUnit(aHundredths, 1, text.OutArg())
                     : aArdeno.FormatLength(aHundredths, 1, text.OutArg()));
  return text.ToString();
}

template <typename TItem>
String NameOf(TItem& aItem) {
  TWideString name;
  SafeCall(aItem.GetName(name.OutArg()));
  return name.ToString();
}

TInterfacePtr<IMaterials> Materials(IArdeno& aArdeno) {
  TInterfacePtr<IMaterials> materials;
  SafeCall(aArdeno.GetMaterials(materials.OutArg()));
  if (!materials) throw Exception(u"The host gave no material list");
  return materials;
}

TInterfacePtr<IBands> Bands(IArdeno& aArdeno) {
  TInterfacePtr<IBands> bands;
  SafeCall(aArdeno.GetBands(bands.OutArg()));
  if (!bands) throw Exception(u"The host gave no band list");
  return bands;
}

// Calls aVisit with every item of the list that aList gives, asking for a fresh list for
// the count and for each item; an item the host does not give is passed over. aVisit
// answers False to end the walk.
template <typename TInterface, typename TList, typename TVisit>
void ForEachHostItem(TList aList, TVisit aVisit) {
  // Taken once, before the walk: an item that the host appends meanwhile is not visited.
  int32_t count = 0;
  SafeCall(aList()->GetCount(&count));
  for (int32_t i = 0; i < count; ++i) {
    TInterfacePtr<TInterface> item;
    SafeCall(aList()->GetItem(i, item.OutArg()));
    if (item && !aVisit(item)) return;
  }
}

// Keeps the hit of a scan while it is the only one: after A the result is A, after A and B it is
// nil, since the scan has no ground to prefer either.
template <typename TInterface>
class TSingleMatch {
 public:
  // False once a second match has come: the scan ends without a result.
  bool Add(const TInterfacePtr<TInterface>& aItem) {
    // The first hit is dropped too, and the False ends the walk in ForEachHostItem, so no further
    // host calls are spent on a lost case.
    if (fFound) {
      fFound.Reset();
      fAmbiguous = true;
      return false;
    }
    fFound = aItem;
    return true;
  }
  TInterfacePtr<TInterface> Result() const { return fAmbiguous ? TInterfacePtr<TInterface>() : fFound; }

 private:
  TInterfacePtr<TInterface> fFound;
  bool fAmbiguous = false;
};

}  // namespace

String GetMaterialCaption(IArdeno& aArdeno, IMaterial* aMaterial) {
  if (!aMaterial) return String();
  TMaterialKind kind = mkUnknown;
  uint32_t thickness = 0;
  SafeCall(aMaterial->GetKind(&kind));
  SafeCall(aMaterial->GetThickness(&thickness));
  String caption = NameOf(*aMaterial) + u" (";
  // The width goes without a unit because the thickness after it carries one, as in "name (40 x 18
  // mm)".
  if (kind == mk1D) {
    uint32_t width = 0;
    SafeCall(aMaterial->GetWidth(&width));
    caption += LengthText(aArdeno, width, false) + u" x ";
  }
  return caption + LengthText(aArdeno, thickness, true) + u")";
}

String GetBandCaption(IArdeno& aArdeno, IBand* aBand) {
  if (!aBand) return String();
  uint32_t width = 0;
  SafeCall(aBand->GetWidth(&width));
  return NameOf(*aBand) + u" (" + LengthText(aArdeno, width, true) + u")";
}

TArRvlMaterialEntries MaterialsForThickness(IArdeno& aArdeno, int32_t aThickness) {
  TArRvlMaterialEntries entries;
  ForEachHostItem<IMaterial>([&] { return Materials(aArdeno); }, [&](const TInterfacePtr<IMaterial>& aMaterial) {
    uint32_t thickness = 0;
    SafeCall(aMaterial->GetThickness(&thickness));
    // Widened to 64 bits so that the host's unsigned value and the signed argument compare by
    // value: a negative aThickness matches nothing instead of wrapping to a large number.
    if (int64_t{thickness} == aThickness) entries.push_back({GetMaterialCaption(aArdeno, aMaterial.Get()), aMaterial});
    return true;
  });
  return entries;
}

TArRvlBandEntries BandsForThickness(IArdeno& aArdeno, int32_t aThickness) {
  TArRvlBandEntries entries;
  ForEachHostItem<IBand>([&] { return Bands(aArdeno); }, [&](const TInterfacePtr<IBand>& aBand) {
    uint32_t maxThickness = 0;
    SafeCall(aBand->GetMaxThickness(&maxThickness));
    // For a board of 1800, bands made for up to 1800 or 2200 are listed and one for 1600 is not.
    // The band's width plays no part here, unlike in AutoAssignBand.
    if (int64_t{maxThickness} >= aThickness) entries.push_back({GetBandCaption(aArdeno, aBand.Get()), aBand});
    return true;
  });
  return entries;
}

TInterfacePtr<IMaterial> AutoAssignMaterial(IArdeno& aArdeno, const String& aColor, int32_t aThickness) {
  TSingleMatch<IMaterial> match;
  ForEachHostItem<IMaterial>([&] { return Materials(aArdeno); }, [&](const TInterfacePtr<IMaterial>& aMaterial) {
    uint32_t thickness = 0;
    SafeCall(aMaterial->GetThickness(&thickness));
    // True without Add passes the item over and keeps the walk going. The name must match to the
    // letter, case included.
    if (NameOf(*aMaterial.Get()) != aColor || int64_t{thickness} != aThickness) return true;
    return match.Add(aMaterial);
  });
  return match.Result();
}

TInterfacePtr<IBand> AutoAssignBand(IArdeno& aArdeno, const String& aColor, int32_t aThickness) {
  TSingleMatch<IBand> match;
  ForEachHostItem<IBand>([&] { return Bands(aArdeno); }, [&](const TInterfacePtr<IBand>& aBand) {
    uint32_t maxThickness = 0, width = 0;
    SafeCall(aBand->GetMaxThickness(&maxThickness));
    SafeCall(aBand->GetWidth(&width));
    // For a thickness of 1800 a band must be made for at least 1800 and be at most 2200 wide. The
    // sum is formed in 64 bits, so a large thickness cannot overflow it.
    if (NameOf(*aBand.Get()) != aColor || int64_t{maxThickness} < aThickness || int64_t{width} > int64_t{aThickness} + 400)
      return true;
    return match.Add(aBand);
  });
  return match.Result();
}

TInterfacePtr<IMaterial> FindMaterialById(IArdeno& aArdeno, int64_t aId) {
  TInterfacePtr<IMaterial> material;
  SafeCall(Materials(aArdeno)->FindById(aId, material.OutArg()));
  return material;
}

TInterfacePtr<IBand> FindBandById(IArdeno& aArdeno, int64_t aId) {
  TInterfacePtr<IBand> band;
  SafeCall(Bands(aArdeno)->FindById(aId, band.OutArg()));
  return band;
}
