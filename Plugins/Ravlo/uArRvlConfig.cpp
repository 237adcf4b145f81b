#include "uArRvlConfig.h"

#include <windows.h>

#include <optional>

#include "uKvRegistry.h"

namespace {

const String kMaterialMapKey = u"\\MaterialMap";
const String kBandMapKey = u"\\BandMap";
const char kMaterialIdMap[] = "MaterialIdMap";
const char kBandIdMap[] = "BandIdMap";

void LoadMap(TKvRegistry& aRegistry, const String& aPath, TArRvlIdMap& aMap) {
  if (!aRegistry.OpenKey(aPath, false)) return;
  for (const String& name : aRegistry.GetValueNames()) {
    const int64_t id = aRegistry.ReadInt64Def(name, -1);
    if (id >= 0) aMap[name] = id;
  }
}

// The subkey is made anew so that entries removed from the map leave the registry too.
// When it cannot be created nothing is written: the open key would be its parent.
void SaveMap(TKvRegistry& aRegistry, const String& aPath, const TArRvlIdMap& aMap) {
  aRegistry.DeleteTree(aPath);
  if (!aRegistry.OpenKey(aPath, true)) throw ERegistryException(u"Failed to create key '" + aPath + u"'");
  for (const auto& [key, id] : aMap) aRegistry.WriteInt64(key, id);
}

// The map that aJson's member aName holds, or nothing when there is no such member or
// it is no object.
std::optional<TArRvlIdMap> MapFromJson(const TJSONValue& aJson, const char* aName) {
  const auto member = aJson.find(aName);
  if (member == aJson.end() || !member->is_object()) return std::nullopt;
  TArRvlIdMap map;
  for (const auto& [name, value] : member->items()) {
    const String key = Utf8ToString(name);
    const bool isInt64 = value.is_number_integer() &&
                         (!value.is_number_unsigned() || value.get<uint64_t>() <= uint64_t{INT64_MAX});
    if (!isInt64)
      throw Exception(u"The value of '" + key + u"' in " + AsciiToString(aName) + u" is not a 64-bit integer");
    if (!map.emplace(key, value.get<int64_t>()).second)
      throw Exception(u"The key '" + key + u"' comes twice in " + AsciiToString(aName));
  }
  return map;
}

TJSONValue MapToJson(const TArRvlIdMap& aMap) {
  TJSONValue object = TJSONValue::object();
  for (const auto& [key, id] : aMap) object[StringToUtf8(key)] = id;
  return object;
}

}  // namespace

void TArRvlConfig::Load(const String& aKey, const String&) {
  TKvRegistry registry(KEY_READ);
  registry.SetRootKey(HKEY_CURRENT_USER);
  LoadMap(registry, aKey + kMaterialMapKey, theMaterialIdMap);
  LoadMap(registry, aKey + kBandMapKey, theBandIdMap);
}

void TArRvlConfig::Save(const String& aKey) {
  TKvRegistry registry(KEY_READ | KEY_WRITE);
  registry.SetRootKey(HKEY_CURRENT_USER);
  if (!registry.OpenKey(aKey, false)) return;
  SaveMap(registry, aKey + kMaterialMapKey, theMaterialIdMap);
  SaveMap(registry, aKey + kBandMapKey, theBandIdMap);
}

bool TArRvlConfig::LoadFromJson(const TJSONValue* aJson, TConfigurationParts aScope) {
  if (!aScope.Contains(cpData)) return true;
  if (aJson == nullptr) throw Exception(u"The configuration backup is not JSON text");
  // Both members are read in full before either map changes.
  std::optional<TArRvlIdMap> materials = MapFromJson(*aJson, kMaterialIdMap);
  std::optional<TArRvlIdMap> bands = MapFromJson(*aJson, kBandIdMap);
  if (materials) theMaterialIdMap = std::move(*materials);
  if (bands) theBandIdMap = std::move(*bands);
  return true;
}

void TArRvlConfig::SaveToJson(TJSONValue& aJson) const {
  aJson[kMaterialIdMap] = MapToJson(theMaterialIdMap);
  aJson[kBandIdMap] = MapToJson(theBandIdMap);
}
