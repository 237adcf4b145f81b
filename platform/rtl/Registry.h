#pragma once
// The registry class of the run-time library (Windows only): a root key, one open
// current key, and typed reads and writes of its values. A key name that begins with
// a backslash is taken from the root key, any other from the key that is open (from
// the root when none is).
#include <cstdint>
#include <vector>

#include "Exception.h"
#include "RtlString.h"

struct HKEY__;
typedef HKEY__* HKEY;

class ERegistryException : public Exception { using Exception::Exception; };

enum TRegDataType : uint8_t { rdUnknown = 0, rdString = 1, rdExpandString = 2, rdInteger = 3, rdBinary = 4, rdInt64 = 5 };

class TRegistry {
 public:
  TRegistry();  // all access
  explicit TRegistry(uint32_t aAccess);
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;
  virtual ~TRegistry();

  HKEY RootKey() const { return fRootKey; }
  void SetRootKey(HKEY aRootKey);  // closes the current key
  HKEY CurrentKey() const { return fCurrentKey; }
  const String& CurrentPath() const { return fCurrentPath; }
  uint32_t Access() const { return fAccess; }
  void SetAccess(uint32_t aAccess) { fAccess = aAccess; }

  bool OpenKey(const String& aKey, bool aCanCreate);
  void CloseKey();
  bool KeyExists(const String& aKey);
  bool ValueExists(const String& aName);
  bool DeleteValue(const String& aName);
  // Copies aOldName with its values and subkeys to aNewName (which must not exist);
  // with aDelete the source is removed afterwards.
  void MoveKey(const String& aOldName, const String& aNewName, bool aDelete);

  std::vector<String> GetKeyNames();
  std::vector<String> GetValueNames();
  TRegDataType GetDataType(const String& aName);

  // Reads raise ERegistryException for a missing value or one of another type;
  // ReadString answers empty for a missing value. Writes raise when they fail.
  int32_t ReadInteger(const String& aName);
  bool ReadBool(const String& aName);
  double ReadFloat(const String& aName);  // 8-byte binary
  String ReadString(const String& aName);
  int64_t ReadInt64(const String& aName);  // REG_QWORD
  void WriteInteger(const String& aName, int32_t aValue);
  void WriteBool(const String& aName, bool aValue);
  void WriteFloat(const String& aName, double aValue);
  void WriteString(const String& aName, const String& aValue);
  void WriteInt64(const String& aName, int64_t aValue);

 protected:
  static bool IsRelativeKey(const String& aKey) { return aKey.empty() || aKey[0] != u'\\'; }
  // Opens aKey (relative or absolute) without changing the current key; nullptr when it fails.
  HKEY OpenSubKey(const String& aKey, uint32_t aAccess, bool aCanCreate);

 private:
  void ReadData(const String& aName, uint32_t aType, void* aBuffer, uint32_t aSize);
  void WriteData(const String& aName, uint32_t aType, const void* aBuffer, uint32_t aSize);
  HKEY BaseKey(bool aRelative) const;

  HKEY fRootKey;
  HKEY fCurrentKey = nullptr;
  String fCurrentPath;
  uint32_t fAccess;
};
