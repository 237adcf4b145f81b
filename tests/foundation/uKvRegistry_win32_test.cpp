/*
 * Runs TKvRegistry against the real registry, below one test key of the current user. The fixture
 * deletes that tree before and after each test, so a test starts empty even if an earlier run
 * broke off, and it keeps the application info alive around the test. Many checks read through raw
 * Windows calls instead of the class, so that an error in its path handling cannot confirm itself.
 * A path with a leading backslash starts at the root key, any other at the key now open.
 */
#include "uKvRegistry.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "uKvApplicationInfo.h"

namespace {
const String kTestRoot = u"\\Software\\Kelvora\\RavloFoundationTests";
// The same key without the leading backslash, the form that CurrentPath returns and the raw
// Windows calls expect.
const String kTestPath = kTestRoot.substr(1);

class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    KvInitializeApplicationInfo();
    // The tree is normally absent at this point, so the result is not looked at.
    TKvRegistry().DeleteTree(kTestRoot);
  }
  void TearDown() override {
    TKvRegistry().DeleteTree(kTestRoot);
    KvFinalizeApplicationInfo();
  }
};

// Whether a value exists, read past the class under test.
bool RawValueExists(const String& aKeyPath, const String& aName) {
  // With null for type, buffer and size the call only reports whether the value is there.
  return RegGetValueW(HKEY_CURRENT_USER, WidePtr(aKeyPath), WidePtr(aName), RRF_RT_ANY, nullptr, nullptr, nullptr) ==
         ERROR_SUCCESS;
}

// Opening the key is the test itself. Any failure counts as absent, a refused access too, and the
// handle is closed at once.
bool RawKeyExists(const String& aKeyPath) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, WidePtr(aKeyPath), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}
}  // namespace

TEST_F(Registry, ValuesRoundTripByType) {
  {
    TKvRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kTestRoot + u"\\Values", true));
    reg.WriteInteger(u"Integer", -123456);
    reg.WriteBool(u"Bool", true);
    reg.WriteFloat(u"Float", 2.5e-3);
    reg.WriteString(u"String", u"Gr\u00FC\u00DFe");
    reg.WriteString(u"Empty", u"");
    reg.WriteInt64(u"Big", 0x123456789ABCDEF0);
    reg.WriteInt64(u"Negative", -5000000000);
  }
  // A second object with read access only, made after the writer has gone, so the values must come
  // from the registry and reading may not depend on write access.
  TKvRegistry reg(KEY_READ);
  ASSERT_TRUE(reg.OpenKey(kTestRoot + u"\\Values", false));
  EXPECT_EQ(reg.ReadInteger(u"Integer"), -123456);
  EXPECT_TRUE(reg.ReadBool(u"Bool"));
  EXPECT_EQ(reg.ReadFloat(u"Float"), 2.5e-3);
  EXPECT_EQ(reg.ReadString(u"String"), u"Gr\u00FC\u00DFe");
  EXPECT_EQ(reg.ReadString(u"Empty"), u"");
  EXPECT_EQ(reg.ReadInt64(u"Big"), 0x123456789ABCDEF0);
  EXPECT_EQ(reg.ReadInt64Def(u"Negative", 0), -5000000000);
  EXPECT_EQ(reg.GetDataType(u"Big"), rdInt64);
  EXPECT_EQ(reg.GetDataType(u"Integer"), rdInteger);
  auto names = reg.GetValueNames();
  // The registry promises no order for value names, so they are sorted before the comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<String>{u"Big", u"Bool", u"Empty", u"Float", u"Integer", u"Negative", u"String"}));
}

TEST_F(Registry, DefaultingReadsAnswerTheDefaultForMissingAndMistypedValues) {
  TKvRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kTestRoot, true));
  reg.WriteString(u"Text", u"12");
  reg.WriteInteger(u"Number", 7);
  reg.WriteInt64(u"Wide", 9);
  // The stored type decides, not the content: the text "12" and the 32-bit 7 both give the
  // default, and of these values only Wide is read.
  EXPECT_EQ(reg.ReadInt64Def(u"Text", -1), -1);
  EXPECT_EQ(reg.ReadInt64Def(u"Number", -1), -1);
  EXPECT_EQ(reg.ReadInt64Def(u"Missing", -1), -1);
  EXPECT_EQ(reg.ReadInt64Def(u"Wide", -1), 9);
  EXPECT_EQ(reg.ReadIntegerDef(u"Text", 3), 3);
  EXPECT_EQ(reg.ReadIntegerDef(u"Wide", 3), 3);
  EXPECT_EQ(reg.ReadIntegerDef(u"Number", 3), 7);
  EXPECT_EQ(reg.ReadStringDef(u"Number", u"def"), u"def");
  EXPECT_EQ(reg.ReadStringDef(u"Missing", u"def"), u"def");
  EXPECT_EQ(reg.ReadStringDef(u"Text", u"def"), u"12");
  EXPECT_FALSE(reg.ReadBoolDef(u"Text", false));  // a text is no Boolean, whatever it says
  // A Boolean is read from an integer value, and 7 counts as true.
  EXPECT_TRUE(reg.ReadBoolDef(u"Number", false));
  EXPECT_EQ(reg.ReadFloatDef(u"Number", 1.5), 1.5);
  EXPECT_THROW(reg.ReadInteger(u"Missing"), ERegistryException);
  EXPECT_THROW(reg.ReadInteger(u"Text"), ERegistryException);
}

TEST_F(Registry, ALeadingBackslashOpensFromTheRootAnyOtherPathFromTheOpenKey) {
  TKvRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kTestRoot + u"\\A", true));
  EXPECT_EQ(reg.CurrentPath(), kTestPath + u"\\A");
  ASSERT_TRUE(reg.OpenKey(u"B", true));
  EXPECT_EQ(reg.CurrentPath(), kTestPath + u"\\A\\B");
  reg.WriteInteger(u"Here", 1);
  EXPECT_TRUE(RawValueExists(kTestPath + u"\\A\\B", u"Here"));
  ASSERT_TRUE(reg.OpenKey(kTestRoot + u"\\C", true));
  EXPECT_EQ(reg.CurrentPath(), kTestPath + u"\\C");
  EXPECT_FALSE(reg.OpenKey(u"Absent", false));
  EXPECT_EQ(reg.CurrentPath(), kTestPath + u"\\C");  // a failed open keeps the open key
  EXPECT_TRUE(reg.KeyExists(kTestRoot + u"\\A\\B"));
  // C is open now and B lies below A, so the relative name finds nothing.
  EXPECT_FALSE(reg.KeyExists(u"B"));
  ASSERT_TRUE(reg.OpenKey(kTestRoot, false));
  auto keys = reg.GetKeyNames();
  std::sort(keys.begin(), keys.end());
  // Only direct subkeys are listed: B, one level further down, does not appear.
  EXPECT_EQ(keys, (std::vector<String>{u"A", u"C"}));
}

TEST_F(Registry, DeleteTreeTakesAbsoluteNamesFromTheRootAndRelativeOnesBelowTheOpenKey) {
  TKvRegistry reg;
  // X exists both below the test root and below Open, so deleting the wrong one of the two would
  // show.
  for (const char16_t* key : {u"\\X\\Deep\\Deeper", u"\\Open\\X\\Deep", u"\\Open\\Y"}) {
    ASSERT_TRUE(reg.OpenKey(kTestRoot + key, true));
    reg.WriteInteger(u"V", 1);
  }
  ASSERT_TRUE(reg.OpenKey(kTestRoot + u"\\Open", false));
  EXPECT_TRUE(reg.DeleteTree(kTestRoot + u"\\X"));
  EXPECT_FALSE(RawKeyExists(kTestPath + u"\\X"));
  EXPECT_TRUE(RawKeyExists(kTestPath + u"\\Open\\X\\Deep"));
  EXPECT_TRUE(reg.DeleteTree(u"X"));
  EXPECT_FALSE(RawKeyExists(kTestPath + u"\\Open\\X"));
  EXPECT_TRUE(RawKeyExists(kTestPath + u"\\Open\\Y"));
  EXPECT_FALSE(reg.DeleteTree(u"X"));  // nothing left to delete
}

TEST_F(Registry, OpenAppRootKeyChoosesTheHighestOlderVersionAndPassesOverStrayNames) {
  // The test program's version is 2.11.
  TKvRegistry reg;
  for (const char16_t* key : {u"\\1.9", u"\\2.0", u"\\2.10", u"\\3.0", u"\\Backup", u"\\2.x", u"\\.5"}) {
    ASSERT_TRUE(reg.OpenKey(kTestRoot + key, true));
  }
  String version;
  EXPECT_TRUE(reg.OpenAppRootKey(kTestRoot, version));
  // 3.0 is newer than the program's 2.11 and drops out; of 1.9, 2.0 and 2.10 the last is the
  // highest. Backup, 2.x and .5 are no version numbers.
  EXPECT_EQ(version, u"2.10");
  EXPECT_EQ(reg.CurrentPath(), kTestPath + u"\\2.10");
  // Once a key for the program's own version exists, it wins over the older ones.
  ASSERT_TRUE(reg.OpenKey(kTestRoot + u"\\2.11", true));
  EXPECT_TRUE(reg.OpenAppRootKey(kTestRoot, version));
  EXPECT_EQ(version, u"2.11");
  EXPECT_EQ(reg.CurrentPath(), kTestPath + u"\\2.11");
}

TEST_F(Registry, OpenAppRootKeyWithoutAnOlderVersionOrBaseKeyFails) {
  TKvRegistry reg;
  String version;
  // SetUp has deleted the base key, so there is nothing to search.
  EXPECT_FALSE(reg.OpenAppRootKey(kTestRoot, version));
  ASSERT_TRUE(reg.OpenKey(kTestRoot + u"\\3.0", true));
  EXPECT_FALSE(reg.OpenAppRootKey(kTestRoot, version));
  // The only key, 3.0, is too new. Even though the call fails, version holds the program's own
  // number.
  EXPECT_EQ(version, u"2.11");
}

TEST_F(Registry, MoveKeyCopiesValuesAndSubkeysAndKeepsTheSourceUnlessAsked) {
  TKvRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kTestRoot + u"\\Old\\Sub", true));
  reg.WriteInteger(u"V", 5);
  // The names given to MoveKey are relative, so their parent has to be the open key.
  ASSERT_TRUE(reg.OpenKey(kTestRoot, false));
  reg.MoveKey(u"Old", u"New", false);
  // The value lies in a subkey of the moved key, so finding it proves that the copy goes down the
  // tree.
  EXPECT_TRUE(RawValueExists(kTestPath + u"\\New\\Sub", u"V"));
  EXPECT_TRUE(RawKeyExists(kTestPath + u"\\Old\\Sub"));
  reg.MoveKey(u"Old", u"Moved", true);
  EXPECT_TRUE(RawValueExists(kTestPath + u"\\Moved\\Sub", u"V"));
  EXPECT_FALSE(RawKeyExists(kTestPath + u"\\Old"));
}
