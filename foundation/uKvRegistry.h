#pragma once
// The registry class of the base library (Windows only): reads that fall back to a
// default instead of raising, the versioned opening of an application's root key and
// the deletion of a whole subtree.
#include "rtl/Registry.h"

class TKvRegistry : public TRegistry {
 public:
  using TRegistry::TRegistry;

  // Each answers the stored value when it exists under the current key and reads as
  // that type, else aDefault; no exception leaves them.
  int32_t ReadIntegerDef(const String& aKey, int32_t aDefault);
  double ReadFloatDef(const String& aKey, double aDefault);
  bool ReadBoolDef(const String& aKey, bool aDefault);
  String ReadStringDef(const String& aKey, const String& aDefault);
  int64_t ReadInt64Def(const String& aKey, int64_t aDefault);

  // Opens aAppBaseRootKey\<module's base version>, else the key of the highest version
  // below the module's (names that are no "major.minor" are passed over). aVersion is
  // the version found; False when neither exists.
  bool OpenAppRootKey(const String& aAppBaseRootKey, String& aVersion);
  // Deletes aKey with all its subkeys and values: from the root key when it begins with
  // a backslash, else below the open key.
  bool DeleteTree(const String& aKey);
};

// "major.minor" as two integers; False for any other text.
bool KvParseBaseVersion(const String& aText, int& aMajor, int& aMinor);
