// The configuration maps as the host reaches them: LoadConfig, SaveConfig, BackupConfig
// and RestoreConfig through the slots of Ravlo.dll, the registry read past the plug-in.
#include <gtest/gtest.h>

#include <string>

#include "LoadedRavlo.h"

namespace {

// Exercises the two configuration maps by pushing JSON text in through one slot and reading it
// back through another, with the registry as the store between library instances. The fixture
// loads a plug-in per test, and its helpers turn a slot call into a single value to compare. The
// slots are expected to return S_OK even when the operation fails, so the outcome is read from the
// TArpResult out argument. A test normally restores a known state, performs one operation, then
// compares the whole backup text, which also shows entries that should not have changed.
const wchar_t kKeyPath[] = L"Software\\Kelvora\\RavloDllConfigTests";
// The same key as kKeyPath, in the form handed to the plug-in's slots, with a leading backslash.
// The Win32 calls here take kKeyPath, relative to HKEY_CURRENT_USER. Change both together, or the
// tests would inspect a different key from the one the plug-in is given.
const wchar_t kKey[] = L"\\Software\\Kelvora\\RavloDllConfigTests";

using TArpInitializeV2 = void(__stdcall*)(IArPlugin**, const wchar_t*, int32_t, IArdeno*);

class RavloDllConfig : public TLoadedRavloTest {
 protected:
  // Clears the key before loading, because a run that was aborted before TearDown may have left
  // values behind.
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, kKeyPath);
    TLoadedRavloTest::SetUp();
  }
  void TearDown() override {
    TLoadedRavloTest::TearDown();
    RegDeleteTreeW(HKEY_CURRENT_USER, kKeyPath);
  }

  // Static with an explicit plug-in so that a test holding two objects can choose which one to
  // address; the overloads below go to fPlugin. The result starts as aprFailed, so a slot that
  // returns S_OK without writing its answer does not pass for aprOK.
  static TArpResult Restore(IArPlugin* aPlugin, const String& aText, TConfigurationParts aScope = {cpData}) {
    TWideString text(aText);
    TArpResult result = aprFailed;
    EXPECT_EQ(aPlugin->RestoreConfig(text.Get(), aScope, &result), S_OK);
    return result;
  }
  TArpResult Restore(const String& aText, TConfigurationParts aScope = {cpData}) {
    return Restore(fPlugin.Get(), aText, aScope);
  }
  TArpResult Restore(const char* aText, TConfigurationParts aScope = {cpData}) {
    return Restore(Utf8ToString(aText), aScope);
  }

  // The backup text, or "aprX" when BackupConfig does not answer aprOK.
  static std::string Backup(IArPlugin* aPlugin) {
    // Starting from null keeps the SysFreeString below valid when the slot hands out no text,
    // since freeing a null BSTR does nothing.
    BSTR text = nullptr;
    TArpResult result = aprFailed;
    EXPECT_EQ(aPlugin->BackupConfig(&text, &result), S_OK);
    std::string backup = result == aprOK ? Utf8(text) : "apr" + std::to_string(result);
    SysFreeString(text);
    return backup;
  }
  std::string Backup() { return Backup(fPlugin.Get()); }

  // Takes the slot as a member pointer, so any slot with this signature can be passed; the call
  // still dispatches through the vtable.
  TArpResult Operation(HRESULT (__stdcall IArPlugin::*aSlot)(BSTR, TArpResult*), const wchar_t* aKey) {
    TWideString key(FromWide(aKey));
    TArpResult result = aprFailed;
    EXPECT_EQ((fPlugin.Get()->*aSlot)(key.Get(), &result), S_OK);
    return result;
  }
  TArpResult Load(const wchar_t* aKey) {
    TWideString key(FromWide(aKey)), version(u"1.0");
    TArpResult result = aprFailed;
    EXPECT_EQ(fPlugin->LoadConfig(key.Get(), version.Get(), &result), S_OK);
    return result;
  }
};

// Asks for the type alone by passing null for data and size. A missing value or key comes back as
// REG_NONE. aSubKey is appended as it stands, so it must bring its own leading backslash.
DWORD RawValueType(const std::wstring& aSubKey, const wchar_t* aName) {
  DWORD type = REG_NONE;
  if (RegGetValueW(HKEY_CURRENT_USER, (std::wstring(kKeyPath) + aSubKey).c_str(), aName, RRF_RT_ANY, &type, nullptr,
                   nullptr) != ERROR_SUCCESS)
    return REG_NONE;
  return type;
}

}  // namespace

TEST_F(RavloDllConfig, BackupOfEmptyMapsHoldsTwoEmptyObjects) {
  EXPECT_EQ(Backup(), "{\"MaterialIdMap\":{},\"BandIdMap\":{}}");
}

TEST_F(RavloDllConfig, RestoreThenSaveThenLoadRoundTripsThroughTheRegistry) {
  // 1099511627776 is 2 to the power of 40, so a step that narrowed ids to 32 bits would turn it
  // into 0 and fail the comparison.
  ASSERT_EQ(Restore(R"({"MaterialIdMap":{"18:White":7,"25:Eiche":1099511627776},"BandIdMap":{"18:White":12}})"),
            aprOK);
  const std::string backup = Backup();
  EXPECT_EQ(backup, R"({"MaterialIdMap":{"18:White":7,"25:Eiche":1099511627776},"BandIdMap":{"18:White":12}})");

  HKEY key = nullptr;
  // The key has to exist first: saving to a missing key is expected to answer aprOK and write
  // nothing.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(Operation(&IArPlugin::SaveConfig, kKey), aprOK);
  EXPECT_EQ(RawValueType(L"\\MaterialMap", L"25:Eiche"), static_cast<DWORD>(REG_QWORD));
  EXPECT_EQ(RawValueType(L"\\BandMap", L"18:White"), static_cast<DWORD>(REG_QWORD));

  // A new library instance starts empty and reads the same maps back.
  TLoadedRavloTest::TearDown();
  // The base class versions are called on purpose. This fixture's own SetUp and TearDown delete
  // the registry tree, and the saved maps would be gone before Load.
  TLoadedRavloTest::SetUp();
  EXPECT_EQ(Backup(), "{\"MaterialIdMap\":{},\"BandIdMap\":{}}");
  EXPECT_EQ(Load(kKey), aprOK);
  EXPECT_EQ(Backup(), backup);
}

TEST_F(RavloDllConfig, KeysThatDoNotExistLoadAndSaveNothingAndAnswerOk) {
  ASSERT_EQ(Restore(R"({"MaterialIdMap":{"a":1}})"), aprOK);
  // Loading from a missing key must also leave the maps in memory alone, which the last line
  // checks.
  EXPECT_EQ(Load(kKey), aprOK);
  EXPECT_EQ(Operation(&IArPlugin::SaveConfig, kKey), aprOK);
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(Backup(), R"({"MaterialIdMap":{"a":1},"BandIdMap":{}})");
}

TEST_F(RavloDllConfig, ASaveThatCannotCreateItsSubkeysAnswersAprExceptionAndWritesNothingIntoTheKey) {
  HKEY key = nullptr;
  // Windows refuses to create a non-volatile subkey below a volatile key, which makes the save
  // fail although the key itself exists and is writable.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(Restore(R"({"MaterialIdMap":{"a":1},"BandIdMap":{"b":2}})"), aprOK);
  EXPECT_EQ(Operation(&IArPlugin::SaveConfig, kKey), aprException);
  // Both counts start at 1, so the zeros expected below must come from the query.
  DWORD values = 1, subkeys = 1;
  EXPECT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(values, 0u);
  EXPECT_EQ(subkeys, 0u);
  RegCloseKey(key);
}

TEST_F(RavloDllConfig, RestoreAnswersByScopeAndByWhatTheTextHolds) {
  const TConfigurationParts all{cpData, cpConfig, cpPaths, cpProfiles, cpInternals};
  const TConfigurationParts withoutData{cpConfig, cpPaths, cpProfiles, cpInternals};
  // A null Backup means the maps stay as restored at the top of the loop. A map present in the
  // text replaces the old one whole, while an absent one, or one that is not an object, is left
  // alone. Text that does not parse fails only when cpData is in scope, but valid JSON whose root
  // is not an object fails in any scope tried here.
  const struct {
    const char* Text;
    TConfigurationParts Scope;
    TArpResult Expected;
    const char* Backup;
  } cases[] = {
      {R"({"MaterialIdMap":{"18:White":7}})", all, aprOK, R"({"MaterialIdMap":{"18:White":7},"BandIdMap":{"b":2}})"},
      {R"({"MaterialIdMap":{"18:White":7}})", withoutData, aprOK, nullptr},
      {R"({"MaterialIdMap":[1]})", {cpData}, aprOK, nullptr},
      {R"({})", {cpData}, aprOK, nullptr},
      {"not JSON", {cpData}, aprException, nullptr},
      {"", {cpData}, aprException, nullptr},
      {"not JSON", withoutData, aprOK, nullptr},
      {"", {}, aprOK, nullptr},
      {"[1,2]", {cpData}, aprException, nullptr},
      {"[1,2]", withoutData, aprException, nullptr},
      {"7", {}, aprException, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    ASSERT_EQ(Restore(R"({"MaterialIdMap":{"a":1},"BandIdMap":{"b":2}})"), aprOK);
    EXPECT_EQ(Restore(c.Text, c.Scope), c.Expected);
    EXPECT_EQ(Backup(), c.Backup ? c.Backup : R"({"MaterialIdMap":{"a":1},"BandIdMap":{"b":2}})");
  }
}

TEST_F(RavloDllConfig, HostileRestoresAnswerAprExceptionAndLeaveBothMapsAsTheyWere) {
  // Restoring is all or nothing. Where "fine":3 comes before a faulty BandIdMap, the valid first
  // map must not be taken over either. The integers tried lie one past each end of the signed
  // 64-bit range, and a repeated key is refused even when both values are equal.
  const std::string kept = R"({"MaterialIdMap":{"a":1},"BandIdMap":{"b":2}})";
  String deep = u"{\"MaterialIdMap\":";
  for (int i = 0; i < 200000; ++i) deep += u"{\"x\":";
  String unclosed = u"{\"MaterialIdMap\":{\"fine\":3},\"BandIdMap\":" + String(4000000, u'[');
  String hugeKeyWithFraction = u"{\"MaterialIdMap\":{\"" + String(2000000, u'k') + u"\":1.25}}";
  const String cases[] = {
      deep,
      unclosed,
      hugeKeyWithFraction,
      u"{\"MaterialIdMap\":{\"fine\":3},\"BandIdMap\":{\"x\":9223372036854775808}}",
      u"{\"MaterialIdMap\":{\"x\":-9223372036854775809}}",
      u"{\"MaterialIdMap\":{\"x\":2.5}}",
      u"{\"MaterialIdMap\":{\"x\":\"7\"}}",
      u"{\"MaterialIdMap\":{\"x\":[]},\"BandIdMap\":{}}",
      u"{\"BandIdMap\":{\"b\":5,\"b\":5}}",
      u"{\"MaterialIdMap\":{\"fine\":3},\"BandIdMap\":{\"b\":5,\"c\":6,\"b\":7}}",
      u"{\"MaterialIdMap\":{\"x\":1}",
      u"{\"MaterialIdMap\":{\"x\":1}}trailing",
  };
  for (const String& text : cases) {
    // Some texts run to millions of characters, so the failure message shows the first 80.
    SCOPED_TRACE(StringToUtf8(text.substr(0, 80)));
    ASSERT_EQ(Restore(Utf8ToString(kept)), aprOK);
    EXPECT_EQ(Restore(text), aprException);
    EXPECT_EQ(Backup(), kept);
  }
}

TEST_F(RavloDllConfig, ALargeBackupRoundTrips) {
  std::string text = "{\"MaterialIdMap\":{";
  // The first entry has no comma: i = 0 gives "0:White":0 and i = 1 gives ,"1:White":1.
  for (int i = 0; i < 20000; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + ":White\":" + std::to_string(i);
  text += "},\"BandIdMap\":{\"" + std::string(100000, 'b') + "\":9223372036854775807}}";
  ASSERT_EQ(Restore(text.c_str()), aprOK);
  const std::string backup = Backup();
  // Against the input only the length is compared; the exact comparison is between the two
  // backups.
  ASSERT_EQ(backup.size(), text.size());
  ASSERT_EQ(Restore(backup.c_str()), aprOK);
  EXPECT_EQ(Backup(), backup);
}

TEST_F(RavloDllConfig, ConfigurationOperationsAfterFinalizeAnswerAprException) {
  TArpResult result = aprFailed;
  EXPECT_EQ(fPlugin->Finalize(&result), S_OK);
  // Backup() puts the numeric answer after "apr" when it is not aprOK.
  EXPECT_EQ(Backup(), "apr3");
  EXPECT_EQ(Restore("{}"), aprException);
  EXPECT_EQ(Operation(&IArPlugin::SaveConfig, kKey), aprException);
  EXPECT_EQ(Load(kKey), aprException);
}

TEST_F(RavloDllConfig, PluginObjectsShareOneDataModuleThatLivesWhileAnyOfThemIsInitialized) {
  ASSERT_EQ(Restore(R"({"MaterialIdMap":{"a":1}})"), aprOK);
  // Uses the library already loaded by the fixture, since sharing is a matter of one module.
  auto entry = reinterpret_cast<TArpInitializeV2>(reinterpret_cast<void*>(GetProcAddress(fLibrary, "ArpInitializeV2")));
  TInterfacePtr<IArPlugin> second;
  entry(second.OutArg(), L"Software\\RavloTest", 1033, fArdeno.Get());
  ASSERT_TRUE(second);
  // The second object sees the same maps, and keeps them when the first one finalises.
  EXPECT_EQ(Backup(second.Get()), R"({"MaterialIdMap":{"a":1},"BandIdMap":{}})");
  TArpResult result = aprFailed;
  EXPECT_EQ(fPlugin->Finalize(&result), S_OK);
  EXPECT_EQ(result, aprOK);
  // fPlugin is finalised by now, so the object is named explicitly.
  EXPECT_EQ(Restore(second.Get(), Utf8ToString(R"({"BandIdMap":{"b":2}})")), aprOK);
  EXPECT_EQ(Backup(second.Get()), R"({"MaterialIdMap":{"a":1},"BandIdMap":{"b":2}})");

  // A second Initialize of one object keeps the data module and its maps.
  TWideString regRoot(u"Software\\RavloTest");
  EXPECT_EQ(second->Initialize(regRoot.Get(), 1033, fArdeno.Get(), &result), S_OK);
  EXPECT_EQ(result, aprOK);
  EXPECT_EQ(Backup(second.Get()), R"({"MaterialIdMap":{"a":1},"BandIdMap":{"b":2}})");

  // With the last one finalised the data module is gone; a new Initialize starts afresh.
  EXPECT_EQ(second->Finalize(&result), S_OK);
  EXPECT_EQ(Backup(second.Get()), "apr3");
  EXPECT_EQ(fPlugin->Initialize(regRoot.Get(), 1033, fArdeno.Get(), &result), S_OK);
  EXPECT_EQ(result, aprOK);
  EXPECT_EQ(Backup(), R"({"MaterialIdMap":{},"BandIdMap":{}})");
}
