/*
 * Turns the rows of the ticked groups into host panels in two steps. CollectImportPanels first
 * computes each panel's name, total quantity and material key without creating anything in the
 * host, so an overflowing quantity raises before the first panel exists. ImportPanels then creates
 * the panels one by one, looking up material and band by that key. The collected entries point
 * into the groups' rows, so the groups must outlive the import.
 */
#include "uArRvlImportPanels.h"

#include <cmath>
#include <limits>
#include <string>

#include "rtl/SafeCall.h"
#include "rtl/WideString.h"

namespace {

// Gives a borrowed pointer that the map keeps alive, or null when the key has no entry.
// ImportPanels relies on the null to tell a key without a material or band.
template <typename TValue>
TValue* ValueOf(const std::map<String, TInterfacePtr<TValue>>& aMap, const String& aKey) {
  auto found = aMap.find(aKey);
  return found == aMap.end() ? nullptr : found->second.Get();
}

String Decimal(int aValue) { return AsciiToString(std::to_string(aValue)); }

// Touches just the sides that the row bands; the others keep what the new panel came with. A
// banded side is set even when aBand is null.
void SetBands(IFormat& aFormat, const TArRvlItem& aItem, IBand* aBand) {
  TInterfacePtr<IBanding> banding;
  SafeCall(aFormat.GetBanding(banding.OutArg()));
  if (!banding) throw Exception(u"The host gave a panel without banding");
  if (aItem.BandLeft()) SafeCall(banding->SetLeft(aBand));
  if (aItem.BandTop()) SafeCall(banding->SetTop(aBand));
  if (aItem.BandRight()) SafeCall(banding->SetRight(aBand));
  if (aItem.BandBottom()) SafeCall(banding->SetBottom(aBand));
}

// AddFormat comes last, so the panel is handed over with all its values set, and a setter that
// fails leaves it out of the caller's count.
void ImportPanel(IFormats& aFormats, const TArRvlImportPanel& aPanel, IMaterial* aMaterial,
                 IBand* aBand, IProject* aProject) {
  TInterfacePtr<IFormat> format;
  SafeCall(aFormats.NewFormat(format.OutArg()));
  if (!format) throw Exception(u"The host gave no new panel");
  SafeCall(format->SetActive(1));
  SafeCall(format->SetLength(HostLength(aPanel.Item->Length())));
  SafeCall(format->SetWidth(HostLength(aPanel.Item->Width())));
  SafeCall(format->SetQuantity(aPanel.Quantity));
  TWideString name(aPanel.Name);
  SafeCall(format->SetName(name.Get()));
  SafeCall(format->SetMaterial(aMaterial));
  SetBands(*format.Get(), *aPanel.Item, aBand);
  SafeCall(format->SetProject(aProject));
  SafeCall(aFormats.AddFormat(format.Get()));
}

}  // namespace

// Thicknesses that the host formats to the same text share a key when their colours match, and so
// share one material and band.
String MaterialKey(IArdeno& aArdeno, double aThickness, const String& aColor) {
  TWideString thickness;
  SafeCall(aArdeno.FormatLength(aThickness * 100, 1, thickness.OutArg()));
  return thickness.ToString() + u":" + aColor;
}

std::vector<TArRvlImportPanel> CollectImportPanels(IArdeno& aArdeno, const std::vector<const TArRvlGroup*>& aGroups,
                                                   const TArRvlExistMap& aExistMap) {
  std::vector<TArRvlImportPanel> panels;
  for (const TArRvlGroup* group : aGroups) {
    for (const auto& item : group->Items()) {
      String key = MaterialKey(aArdeno, item->Thickness(), item->Color());
      auto exists = aExistMap.find(key);
      if (exists == aExistMap.end() || !exists->second) continue;
      // Multiplied in 64 bits so that the range check sees the true product: 100000 pieces times
      // 30000 groups is 3000000000, which raises instead of wrapping.
      int64_t quantity = int64_t{item->Quantity()} * group->Quantity();
      if (quantity < std::numeric_limits<int32_t>::min() || quantity > std::numeric_limits<int32_t>::max())
        throw Exception(u"The quantity of panel \"" + item->Name() + u"\" is out of range");
      panels.push_back({item.get(), group->Symbol() + u" - " + item->Name(), static_cast<int32_t>(quantity), key});
    }
  }
  return panels;
}

int32_t HostLength(double aMillimetres) {
  // Rounding comes before the range check, so the value tested is the one cast: 18.125 mm becomes
  // 1812.5 and is stored as 1812.
  double hundredths = std::nearbyint(aMillimetres * 100);
  // Also false for NaN.
  if (!(hundredths >= std::numeric_limits<int32_t>::min() && hundredths <= std::numeric_limits<int32_t>::max()))
    throw Exception(u"A panel length is out of range");
  return static_cast<int32_t>(hundredths);
}

EArRvlImportStopped::EArRvlImportStopped(int aAdded, int aTotal, const String& aCause)
    : Exception(u"The import stopped after " + Decimal(aAdded) + u" of " + Decimal(aTotal) +
                u" panels; the panels imported so far stay in the host. " + aCause),
      fAdded(aAdded),
      fTotal(aTotal),
      fCause(aCause) {}

void ImportPanels(IArdeno& aArdeno, IProjects* aProjects, IFormats& aFormats,
                  const std::vector<TArRvlImportPanel>& aPanels, const TArRvlMaterialMap& aMaterialMap,
                  const TArRvlBandMap& aBandMap, const TArRvlProjectData* aProject, TArRvlIdMap& aMaterialIdMap,
                  TArRvlIdMap& aBandIdMap) {
  TInterfacePtr<IProject> project;
  if (aProject) {
    if (!aProjects) throw Exception(u"The host gave no project collection");
    TInterfacePtr<IProjects> collection;
    SafeCall(aArdeno.GetProjects(collection.OutArg()));
    if (!collection) throw Exception(u"The host gave no project collection");
    SafeCall(collection->NewProject(project.OutArg()));
    if (!project) throw Exception(u"The host gave no new project");
    TWideString name(aProject->Name);
    SafeCall(project->SetName(name.Get()));
    SafeCall(project->SetDueDate(aProject->DueDate));
  }
  int added = 0;
  try {
    for (const TArRvlImportPanel& panel : aPanels) {
      IMaterial* material = ValueOf(aMaterialMap, panel.Key);
      IBand* band = ValueOf(aBandMap, panel.Key);
      ImportPanel(aFormats, panel, material, band, project.Get());
      // Counted as soon as the host has the panel, before the identifiers are read: a failing
      // GetId then still reports this panel as imported.
      ++added;
      int64_t id = 0;
      if (material) {
        SafeCall(material->GetId(&id));
        aMaterialIdMap[panel.Key] = id;
      }
      if (band) {
        SafeCall(band->GetId(&id));
        aBandIdMap[panel.Key] = id;
      }
    }
    // Inside the try, so a failure here after the last panel reports all panels as added.
    if (project) SafeCall(aProjects->AddProject(project.Get()));
  } catch (const Exception& e) {
    // With nothing added the host's own error passes through unchanged.
    if (added == 0) throw;
    throw EArRvlImportStopped(added, static_cast<int>(aPanels.size()), e.Message());
  }
}
