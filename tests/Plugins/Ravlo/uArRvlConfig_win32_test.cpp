/*
 * Exercises two identifier maps that are kept in the registry and in JSON. The registry tests
 * check the class from outside: the Raw helpers call the Win32 functions directly, so an error
 * that Save and Load share cannot cancel itself out. The JSON tests pin down which input replaces
 * a map, which is ignored and which is refused as a whole. The suite starts the module once, and
 * the fixture deletes the test key before and after each test.
 */
#include "uArRvlConfig.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uKvRegistry.h"
#include "uRavloModule.h"

namespace {

const String kKey = u"\\Software\\Kelvora\\RavloConfigTests";
// The Win32 calls take a path relative to HKEY_CURRENT_USER without the leading backslash that
// kKey carries. Defined after kKey because it is computed from it at start-up.
const String kKeyPath = kKey.substr(1);

// One value of a key as the registry holds it, read past the class under test.
struct TRawValue {
  String Name;
  DWORD Type;
  std::vector<BYTE> Data;
};

// Gives an empty list both for a missing key and for a key without values; use RawKeyExists to
// tell them apart. Enumeration ends at the first error, so names must stay below 256 characters
// and data within 64 bytes.
std::vector<TRawValue> RawValues(const String& aKeyPath) {
  std::vector<TRawValue> values;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, WidePtr(aKeyPath), 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    // Set anew on each pass, because the call overwrites both lengths with the sizes it found.
    DWORD nameLength = 256, type = 0, size = 64;
    BYTE data[64];
    if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS) break;
    values.push_back({FromWide(name, nameLength), type, std::vector<BYTE>(data, data + size)});
  }
  RegCloseKey(key);
  return values;
}

bool RawKeyExists(const String& aKeyPath) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, WidePtr(aKeyPath), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// Creates the key along with any missing parents, so a test can write below kKeyPath without
// calling CreateKey first. A failed ASSERT leaves only this helper, not the test that called it.
void RawWrite(const String& aKeyPath, const String& aName, DWORD aType, const void* aData, DWORD aSize) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, WidePtr(aKeyPath), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(key, WidePtr(aName), 0, aType, static_cast<const BYTE*>(aData), aSize), ERROR_SUCCESS);
  RegCloseKey(key);
}

void RawWriteQword(const String& aKeyPath, const String& aName, int64_t aValue) {
  RawWrite(aKeyPath, aName, REG_QWORD, &aValue, sizeof aValue);
}

// The value's bytes in memory order, which is how the registry stores a REG_QWORD on Windows.
std::vector<BYTE> Qword(int64_t aValue) {
  const BYTE* bytes = reinterpret_cast<const BYTE*>(&aValue);
  return std::vector<BYTE>(bytes, bytes + 8);
}

// Text that does not parse fails the test and yields a default value, so no null pointer is
// dereferenced.
TJSONValue Json(const char* aText) {
  auto value = ParseJSONValue(Utf8ToString(aText));
  EXPECT_NE(value, nullptr) << aText;
  return value ? *value : TJSONValue();
}

constexpr TConfigurationParts kData{cpData};

class ArRvlConfig : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RavloModuleStartup(); }
  static void TearDownTestSuite() { RavloModuleShutdown(); }
  // Also clears what an aborted earlier run may have left behind.
  void SetUp() override { TKvRegistry().DeleteTree(kKey); }
  void TearDown() override { TKvRegistry().DeleteTree(kKey); }

  void CreateKey(DWORD aOptions = 0) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, WidePtr(kKeyPath), 0, nullptr, aOptions, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }

  TArRvlConfig fConfig;
};

}  // namespace

TEST_F(ArRvlConfig, SaveWritesOneQwordPerEntryUnderEachSubkeyAndLoadReadsThemBack) {
  CreateKey();
  // Covers both ends of the range that Load accepts, 0 and INT64_MAX, a name outside ASCII and a
  // key with nothing after the colon.
  fConfig.MaterialIdMap() = {{u"18:White", 7}, {u"18:Wei\u00DF", 0}, {u"25:", INT64_MAX}};
  fConfig.BandIdMap() = {{u"18:White", 12}};
  fConfig.Save(kKey);

  const std::vector<TRawValue> materials = RawValues(kKeyPath + u"\\MaterialMap");
  ASSERT_EQ(materials.size(), 3u);
  // Looks each value up by name, since the registry promises no enumeration order. Names within a
  // key are unique, so three values that are all found in the map are exactly its three entries.
  for (const TRawValue& value : materials) {
    SCOPED_TRACE(StringToUtf8(value.Name));
    EXPECT_EQ(value.Type, static_cast<DWORD>(REG_QWORD));
    EXPECT_EQ(value.Data, Qword(fConfig.MaterialIdMap().at(value.Name)));
  }
  const std::vector<TRawValue> bands = RawValues(kKeyPath + u"\\BandMap");
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].Name, u"18:White");
  EXPECT_EQ(bands[0].Type, static_cast<DWORD>(REG_QWORD));
  EXPECT_EQ(bands[0].Data, Qword(12));
  // Nothing lands in the key itself.
  EXPECT_TRUE(RawValues(kKeyPath).empty());

  TArRvlConfig loaded;
  loaded.Load(kKey, u"1.0");
  EXPECT_EQ(loaded.MaterialIdMap(), fConfig.MaterialIdMap());
  EXPECT_EQ(loaded.BandIdMap(), fConfig.BandIdMap());
}

TEST_F(ArRvlConfig, SaveRebuildsTheSubkeysSoThatRemovedEntriesLeaveTheRegistry) {
  CreateKey();
  fConfig.MaterialIdMap() = {{u"a", 1}, {u"b", 2}};
  fConfig.BandIdMap() = {{u"c", 3}};
  // A nested key makes sure that the whole subtree goes, as RegDeleteKey refuses a key that still
  // has subkeys.
  RawWriteQword(kKeyPath + u"\\MaterialMap\\Deeper", u"x", 9);
  fConfig.Save(kKey);
  fConfig.MaterialIdMap().erase(u"a");
  fConfig.BandIdMap().clear();
  fConfig.Save(kKey);

  const std::vector<TRawValue> materials = RawValues(kKeyPath + u"\\MaterialMap");
  ASSERT_EQ(materials.size(), 1u);
  EXPECT_EQ(materials[0].Name, u"b");
  EXPECT_FALSE(RawKeyExists(kKeyPath + u"\\MaterialMap\\Deeper"));
  // An emptied map still gets its subkey, only without values.
  EXPECT_TRUE(RawKeyExists(kKeyPath + u"\\BandMap"));
  EXPECT_TRUE(RawValues(kKeyPath + u"\\BandMap").empty());
}

// Save does not create the key it is given; a missing one makes it return quietly, without an
// exception.
TEST_F(ArRvlConfig, SaveBelowAKeyThatDoesNotExistWritesNothing) {
  fConfig.MaterialIdMap() = {{u"a", 1}};
  fConfig.Save(kKey);
  EXPECT_FALSE(RawKeyExists(kKeyPath));
}

TEST_F(ArRvlConfig, SaveThatCannotCreateASubkeyRaisesAndWritesNothingIntoTheKey) {
  // Below a volatile key only volatile keys can be made, so creating the subkeys fails.
  CreateKey(REG_OPTION_VOLATILE);
  fConfig.MaterialIdMap() = {{u"a", 1}};
  fConfig.BandIdMap() = {{u"b", 2}};
  EXPECT_THROW(fConfig.Save(kKey), ERegistryException);
  EXPECT_TRUE(RawValues(kKeyPath).empty());
  EXPECT_FALSE(RawKeyExists(kKeyPath + u"\\BandMap"));
}

TEST_F(ArRvlConfig, LoadSkipsValuesThatAreNegativeOrNotSixtyFourBitAndKeepsWhatTheMapsHeld) {
  const String materialPath = kKeyPath + u"\\MaterialMap";
  RawWriteQword(materialPath, u"good", 42);
  RawWriteQword(materialPath, u"zero", 0);
  // Skipped rather than stored, so the map's own entry of that name keeps its 3.
  RawWriteQword(materialPath, u"negative", -1);
  RawWriteQword(materialPath, u"kept", 5);  // replaces what the map held
  const DWORD dword = 7;
  RawWrite(materialPath, u"dword", REG_DWORD, &dword, sizeof dword);
  const wchar_t text[] = L"8";
  RawWrite(materialPath, u"string", REG_SZ, text, sizeof text);
  const int64_t eight = 8;
  // Eight bytes of the wrong type here, then the right type with only four bytes: a value has to
  // pass both the type and the size check.
  RawWrite(materialPath, u"binary", REG_BINARY, &eight, sizeof eight);
  RawWrite(materialPath, u"short", REG_QWORD, &eight, 4);
  RawWrite(materialPath, u"none", REG_NONE, nullptr, 0);
  RawWriteQword(kKeyPath + u"\\BandMap", u"band", INT64_MAX);

  // Load merges into the maps: "old" and "other" have no registry value and survive, while "kept"
  // goes from 1 to 5.
  fConfig.MaterialIdMap() = {{u"kept", 1}, {u"old", 2}, {u"negative", 3}};
  fConfig.BandIdMap() = {{u"other", 4}};
  fConfig.Load(kKey, u"");
  EXPECT_EQ(fConfig.MaterialIdMap(), (TArRvlIdMap{{u"good", 42}, {u"zero", 0}, {u"kept", 5}, {u"old", 2}, {u"negative", 3}}));
  EXPECT_EQ(fConfig.BandIdMap(), (TArRvlIdMap{{u"other", 4}, {u"band", INT64_MAX}}));
}

TEST_F(ArRvlConfig, LoadOfKeysThatDoNotExistReadsNothing) {
  fConfig.MaterialIdMap() = {{u"a", 1}};
  fConfig.Load(kKey, u"");
  // The missing MaterialMap must not keep BandMap from being read.
  RawWriteQword(kKeyPath + u"\\BandMap", u"b", 2);  // only one of the two subkeys
  fConfig.Load(kKey, u"");
  EXPECT_EQ(fConfig.MaterialIdMap(), (TArRvlIdMap{{u"a", 1}}));
  EXPECT_EQ(fConfig.BandIdMap(), (TArRvlIdMap{{u"b", 2}}));
}

TEST_F(ArRvlConfig, SaveToJsonAddsBothMapsInOrderWithIntegerIdentifiers) {
  TJSONValue empty = TJSONValue::object();
  // Empty maps are written as empty objects. Loading such text therefore clears a map, whereas an
  // absent member would leave it alone.
  fConfig.SaveToJson(empty);
  EXPECT_EQ(JSONText(empty), u"{\"MaterialIdMap\":{},\"BandIdMap\":{}}");

  // JSON takes negative identifiers, unlike Load from the registry, which skips them. The quotes
  // in the second key check the escaping.
  fConfig.MaterialIdMap() = {{u"18:White", 7}, {u"8:\"Oak\"", INT64_MIN}};
  // Passing through a double would turn the last digit into 2.
  fConfig.BandIdMap() = {{u"18:White", 9007199254740993}};  // beyond a double's exact integers
  TJSONValue json = TJSONValue::object();
  fConfig.SaveToJson(json);
  EXPECT_EQ(JSONText(json),
            u"{\"MaterialIdMap\":{\"18:White\":7,\"8:\\\"Oak\\\"\":-9223372036854775808},"
            u"\"BandIdMap\":{\"18:White\":9007199254740993}}");

  TArRvlConfig restored;
  EXPECT_TRUE(restored.LoadFromJson(&json, kData));
  EXPECT_EQ(restored.MaterialIdMap(), fConfig.MaterialIdMap());
  EXPECT_EQ(restored.BandIdMap(), fConfig.BandIdMap());
}

// Each map is handled on its own: an object replaces it completely, while a missing member, an
// array, null or a string leaves it as it was. Member names are compared with case, so
// "materialidmap" is an unknown member, and the contents of unknown members are not checked. Of
// two equal members the second is not even validated, or "no number" would raise.
TEST_F(ArRvlConfig, LoadFromJsonReplacesEachMapThatTheTextHoldsAsAnObject) {
  const struct {
    const char* Text;
    TArRvlIdMap Materials, Bands;
  } cases[] = {
      {R"({"MaterialIdMap":{"18:White":7}})", {{u"18:White", 7}}, {{u"band", 2}}},
      {R"({"BandIdMap":{},"MaterialIdMap":{"x":-3,"y":9223372036854775807}})", {{u"x", -3}, {u"y", INT64_MAX}}, {}},
      {R"({"MaterialIdMap":[1,2],"BandIdMap":{"b":5}})", {{u"old", 1}}, {{u"b", 5}}},
      {R"({"MaterialIdMap":null,"BandIdMap":"b"})", {{u"old", 1}}, {{u"band", 2}}},
      {R"({"materialidmap":{"a":1},"Other":{"a":"x","a":[]}})", {{u"old", 1}}, {{u"band", 2}}},
      // The first of two equal members counts.
      {R"({"MaterialIdMap":{"a":1},"MaterialIdMap":{"b":"no number"}})", {{u"a", 1}}, {{u"band", 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    // Set again for each row, so finding "old" or "band" afterwards means that the map was not
    // touched.
    fConfig.MaterialIdMap() = {{u"old", 1}};
    fConfig.BandIdMap() = {{u"band", 2}};
    const TJSONValue json = Json(c.Text);
    EXPECT_TRUE(fConfig.LoadFromJson(&json, kData));
    EXPECT_EQ(fConfig.MaterialIdMap(), c.Materials);
    EXPECT_EQ(fConfig.BandIdMap(), c.Bands);
  }
}

TEST_F(ArRvlConfig, LoadFromJsonOutsideTheDataPartChangesNothing) {
  fConfig.MaterialIdMap() = {{u"old", 1}};
  // The band value would be refused if it were read, so a result of true shows that the scope is
  // checked before the contents. The same goes for the null pointer below.
  const TJSONValue json = Json(R"({"MaterialIdMap":{"new":2},"BandIdMap":{"x":"bad"}})");
  for (TConfigurationParts scope : {TConfigurationParts{}, TConfigurationParts{cpConfig, cpPaths, cpProfiles, cpInternals}}) {
    EXPECT_TRUE(fConfig.LoadFromJson(&json, scope));
    EXPECT_TRUE(fConfig.LoadFromJson(nullptr, scope));
    EXPECT_EQ(fConfig.MaterialIdMap(), (TArRvlIdMap{{u"old", 1}}));
    EXPECT_TRUE(fConfig.BandIdMap().empty());
  }
}

// Both maps must be read and checked in full before either is assigned, otherwise the last two
// rows would leave "fine" in the material map. The notation counts as well as the value: 7.0 and
// 1e3 are whole numbers but are refused. 9223372036854775808 is one above INT64_MAX and must not
// wrap to a negative identifier.
TEST_F(ArRvlConfig, LoadFromJsonRefusesValuesThatAreNoSixtyFourBitIntegerAndKeysThatComeTwiceChangingNothing) {
  const char* cases[] = {
      R"({"MaterialIdMap":{"a":1.5}})",
      R"({"MaterialIdMap":{"a":7.0}})",
      R"({"MaterialIdMap":{"a":1e3}})",
      R"({"MaterialIdMap":{"a":9223372036854775808}})",
      R"({"MaterialIdMap":{"a":-9223372036854775809}})",
      R"({"MaterialIdMap":{"a":18446744073709551616}})",
      R"({"MaterialIdMap":{"a":"7"}})",
      R"({"MaterialIdMap":{"a":true}})",
      R"({"MaterialIdMap":{"a":null}})",
      R"({"MaterialIdMap":{"a":{}}})",
      R"({"MaterialIdMap":{"a":[7]}})",
      R"({"MaterialIdMap":{"a":1,"b":2,"a":3}})",
      // A map that would be taken is not, when the other one is refused.
      R"({"MaterialIdMap":{"fine":1},"BandIdMap":{"a":2,"a":2}})",
      R"({"MaterialIdMap":{"fine":1},"BandIdMap":{"a":0.5}})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    fConfig.MaterialIdMap() = {{u"old", 1}};
    fConfig.BandIdMap() = {{u"band", 2}};
    const TJSONValue json = Json(text);
    EXPECT_THROW(fConfig.LoadFromJson(&json, kData), Exception);
    EXPECT_EQ(fConfig.MaterialIdMap(), (TArRvlIdMap{{u"old", 1}}));
    EXPECT_EQ(fConfig.BandIdMap(), (TArRvlIdMap{{u"band", 2}}));
  }
  // With the data part in scope a missing document is an error, while the other scopes accept it.
  EXPECT_THROW(fConfig.LoadFromJson(nullptr, kData), Exception);
}
