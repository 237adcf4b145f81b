#pragma once
// What the plug-in remembers between imports: for every material key of a cutting list
// (thickness as the host formats it, ":" and the colour), the host material and the host
// edge band that the user chose, by the host's 64-bit identifiers. Kept in the registry
// below a key that the host names, and moved between installations as JSON text.
#include <cstdint>
#include <map>

#include "rtl/Json.h"
#include "rtl/RtlString.h"
#include "uIArPluginCommon.h"

// Material key to host identifier; keys are compared exactly.
using TArRvlIdMap = std::map<String, int64_t>;

class TArRvlConfig {
 public:
  TArRvlIdMap& MaterialIdMap() { return theMaterialIdMap; }
  TArRvlIdMap& BandIdMap() { return theBandIdMap; }

  // Adds (or replaces) every entry stored under aKey\MaterialMap and aKey\BandMap of the
  // current user's registry; entries already in the maps stay. Values that are missing,
  // not 64-bit or negative are skipped; keys that do not exist read nothing. aVersion is
  // not used.
  void Load(const String& aKey, const String& aVersion);
  // Rebuilds aKey\MaterialMap and aKey\BandMap with one REG_QWORD value per entry. Writes
  // nothing when aKey does not exist; raises ERegistryException when a subkey cannot be
  // created or a value cannot be written.
  void Save(const String& aKey);

  // Outside the data part of the configuration (cpData not in aScope) answers True and
  // changes nothing. Else replaces each map whose member ("MaterialIdMap", "BandIdMap")
  // of aJson is an object by that object's members; a missing member, or one that is no
  // object, leaves its map as it is. Raises, changing neither map, when aJson is nil,
  // when a member value is not a 64-bit integer or when a key comes twice.
  bool LoadFromJson(const TJSONValue* aJson, TConfigurationParts aScope);
  // Adds "MaterialIdMap" and then "BandIdMap" to aJson, each an object of key: identifier.
  void SaveToJson(TJSONValue& aJson) const;

 private:
  TArRvlIdMap theMaterialIdMap;
  TArRvlIdMap theBandIdMap;
};
