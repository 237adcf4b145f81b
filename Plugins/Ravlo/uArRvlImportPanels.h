#pragma once
// The panels of one import and their creation in the host. Every panel's name, quantity
// and material key are computed into the import's own values; the rows as read never
// change, so an import that failed runs again exactly as it did the first time.
#include <cstdint>
#include <map>
#include <vector>

#include "rtl/Exception.h"
#include "rtl/InterfacePtr.h"
#include "uArRvlConfig.h"
#include "uArRvlGroup.h"
#include "uIArdeno.h"
#include "uIFormats.h"

// The material key of a panel row: the host's text of its thickness (hundredths of a
// millimetre, unrounded), ":" and its colour. Keys compare exactly.
String MaterialKey(IArdeno& aArdeno, double aThickness, const String& aColor);

// Per material key: whether its row is ticked, and the host material and band chosen for it.
using TArRvlExistMap = std::map<String, bool>;
using TArRvlMaterialMap = std::map<String, TInterfacePtr<IMaterial>>;
using TArRvlBandMap = std::map<String, TInterfacePtr<IBand>>;

struct TArRvlImportPanel {
  const TArRvlItem* Item;
  String Name;       // the group's symbol, " - " and the row's name
  int32_t Quantity;  // the row's quantity times the group's
  String Key;
};

// The panels of aGroups, in order, whose key's row is ticked in aExistMap. Raises when a
// quantity does not fit the host's 32 bits.
std::vector<TArRvlImportPanel> CollectImportPanels(IArdeno& aArdeno, const std::vector<const TArRvlGroup*>& aGroups,
                                                   const TArRvlExistMap& aExistMap);

// A length in millimetres as the host stores it: hundredths, halves to even. Raises when
// it does not fit the host's 32 bits.
int32_t HostLength(double aMillimetres);

// The project of an import: its name as typed and its due date (days since 30 December 1899).
struct TArRvlProjectData {
  String Name;
  double DueDate = 0;
};

// Raised when the host failed after it had received some of the panels: the host's
// interfaces remove nothing, so those stay there.
class EArRvlImportStopped : public Exception {
 public:
  EArRvlImportStopped(int aAdded, int aTotal, const String& aCause);
  int Added() const { return fAdded; }
  int Total() const { return fTotal; }
  const String& Cause() const { return fCause; }

 private:
  int fAdded, fTotal;
  String fCause;
};

// Makes the project (when aProject is given: new in the host's project collection) and one
// host panel per entry of aPanels with the key's material and, on each side that the row
// bands, the key's band; the project goes to aProjects once, after every panel. aMaterialIdMap and aBandIdMap receive each
// key's host identifiers (a key without a band stores none). A host failure raises; once
// a panel has reached the host it raises EArRvlImportStopped.
void ImportPanels(IArdeno& aArdeno, IProjects* aProjects, IFormats& aFormats,
                  const std::vector<TArRvlImportPanel>& aPanels, const TArRvlMaterialMap& aMaterialMap,
                  const TArRvlBandMap& aBandMap, const TArRvlProjectData* aProject, TArRvlIdMap& aMaterialIdMap,
                  TArRvlIdMap& aBandIdMap);
