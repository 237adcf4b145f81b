/*
 * Wraps the Windows registry calls around a root key and at most one open current key. BaseKey
 * picks the handle a name is resolved against, and OpenSubKey returns a new handle that its caller
 * must close or, as OpenKey does, keep as the current key. Numeric reads and writes pass through
 * ReadData and WriteData, which turn failures into ERegistryException. Strings have their own read
 * loop because their size is not known beforehand.
 */
#include <windows.h>

#include "Registry.h"

namespace {
String Quoted(const char* aText, const String& aName) {
  return AsciiToString(aText) + u"'" + aName + u"'";
}

// Strips one backslash, since the registry calls take subkey names relative to a handle.
String WithoutLeadingBackslash(const String& aKey) {
  return (!aKey.empty() && aKey[0] == u'\\') ? aKey.substr(1) : aKey;
}
}  // namespace

TRegistry::TRegistry() : TRegistry(KEY_ALL_ACCESS) {}

// The access mask is applied by later OpenKey calls; changing it does not alter a key already
// open.
TRegistry::TRegistry(uint32_t aAccess) : fRootKey(HKEY_CURRENT_USER), fAccess(aAccess) {}

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(HKEY aRootKey) {
  // The current key and its path belong to the old root, so they go before the root changes.
  CloseKey();
  fRootKey = aRootKey;
}

HKEY TRegistry::BaseKey(bool aRelative) const {
  return (fCurrentKey != nullptr && aRelative) ? fCurrentKey : fRootKey;
}

HKEY TRegistry::OpenSubKey(const String& aKey, uint32_t aAccess, bool aCanCreate) {
  const String path = WithoutLeadingBackslash(aKey);
  // Tested on aKey, not on path, because path has already lost the backslash that marks an
  // absolute name.
  HKEY base = BaseKey(IsRelativeKey(aKey));
  HKEY key = nullptr;
  LONG rc;
  // An empty path means the base key itself, which is opened even when creation is allowed.
  if (!aCanCreate || path.empty()) {
    rc = RegOpenKeyExW(base, WidePtr(path), 0, aAccess, &key);
  } else {
    rc = RegCreateKeyExW(base, WidePtr(path), 0, nullptr, REG_OPTION_NON_VOLATILE, aAccess, nullptr, &key, nullptr);
  }
  return rc == ERROR_SUCCESS ? key : nullptr;
}

bool TRegistry::OpenKey(const String& aKey, bool aCanCreate) {
  const bool relative = IsRelativeKey(aKey);
  // The old key stays open here because a relative name is resolved against it. A failure leaves
  // the current key and path untouched.
  HKEY key = OpenSubKey(aKey, fAccess, aCanCreate);
  if (key == nullptr) return false;
  String path = WithoutLeadingBackslash(aKey);
  // With Software open, the relative name Demo gives Software\Demo, while \Other gives just Other.
  // An empty name keeps the current path.
  if (relative && fCurrentKey != nullptr && !path.empty()) path = fCurrentPath + u"\\" + path;
  else if (relative && fCurrentKey != nullptr) path = fCurrentPath;
  // CloseKey clears both fields, so the new path is computed before it and stored after it.
  CloseKey();
  fCurrentKey = key;
  fCurrentPath = path;
  return true;
}

void TRegistry::CloseKey() {
  if (fCurrentKey != nullptr) RegCloseKey(fCurrentKey);
  fCurrentKey = nullptr;
  fCurrentPath.clear();
}

bool TRegistry::KeyExists(const String& aKey) {
  // Asks for read rights instead of fAccess. A key that cannot be opened with these rights counts
  // as absent.
  HKEY key = OpenSubKey(aKey, STANDARD_RIGHTS_READ | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS, false);
  if (key == nullptr) return false;
  RegCloseKey(key);
  return true;
}

bool TRegistry::ValueExists(const String& aName) {
  // With null for type, data and size the query only tests that the value is there.
  return RegQueryValueExW(BaseKey(true), WidePtr(aName), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool TRegistry::DeleteValue(const String& aName) {
  return RegDeleteValueW(BaseKey(true), WidePtr(aName)) == ERROR_SUCCESS;
}

void TRegistry::MoveKey(const String& aOldName, const String& aNewName, bool aDelete) {
  // A missing source or an existing target ends the call silently, without an exception.
  if (!KeyExists(aOldName) || KeyExists(aNewName)) return;
  HKEY source = OpenSubKey(aOldName, KEY_READ, false);
  if (source == nullptr) return;
  HKEY target = OpenSubKey(aNewName, KEY_ALL_ACCESS, true);
  if (target == nullptr) {
    RegCloseKey(source);
    throw ERegistryException(Quoted("Failed to create key ", aNewName));
  }
  LONG rc = RegCopyTreeW(source, nullptr, target);
  // Both handles are released before the result is checked, so the throw below does not leak them.
  RegCloseKey(target);
  RegCloseKey(source);
  // Throwing here keeps the source in place when the copy failed, whatever aDelete says.
  if (rc != ERROR_SUCCESS) throw ERegistryException(Quoted("Failed to copy key ", aOldName));
  if (aDelete) {
    const String path = WithoutLeadingBackslash(aOldName);
    RegDeleteTreeW(BaseKey(IsRelativeKey(aOldName)), WidePtr(path));
  }
}

namespace {
// Names of the subkeys or values of a key, bounded by what the key reports.
std::vector<String> EnumNames(HKEY aKey, bool aValues) {
  std::vector<String> names;
  // Without an open key the list is empty; enumeration does not fall back to the root as value
  // access does.
  if (aKey == nullptr) return names;
  DWORD count = 0, maxLength = 0;
  LONG rc = aValues ? RegQueryInfoKeyW(aKey, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &maxLength,
                                       nullptr, nullptr, nullptr)
                    : RegQueryInfoKeyW(aKey, nullptr, nullptr, nullptr, &count, &maxLength, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr);
  if (rc != ERROR_SUCCESS) return names;
  // The reported maximum excludes the terminating zero: a longest name of 12 characters needs a
  // buffer of 13.
  std::wstring buffer(maxLength + 1, L'\0');
  for (DWORD i = 0; i < count; ++i) {
    // Reset on each pass, because the call takes the buffer size in length and replaces it with
    // the length of the name.
    DWORD length = static_cast<DWORD>(buffer.size());
    rc = aValues ? RegEnumValueW(aKey, i, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr)
                 : RegEnumKeyExW(aKey, i, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr);
    // The key may have lost entries since they were counted. Other errors skip just the one entry.
    if (rc == ERROR_NO_MORE_ITEMS) break;
    if (rc != ERROR_SUCCESS) continue;
    names.push_back(FromWide(buffer.data(), length));
  }
  return names;
}
}  // namespace

std::vector<String> TRegistry::GetKeyNames() { return EnumNames(fCurrentKey, false); }

std::vector<String> TRegistry::GetValueNames() { return EnumNames(fCurrentKey, true); }

TRegDataType TRegistry::GetDataType(const String& aName) {
  DWORD type = REG_NONE;
  // A missing value answers rdUnknown, the same as a type without a counterpart in the
  // enumeration.
  if (RegQueryValueExW(BaseKey(true), WidePtr(aName), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS) {
    return rdUnknown;
  }
  switch (type) {
    case REG_SZ: return rdString;
    case REG_EXPAND_SZ: return rdExpandString;
    case REG_DWORD: return rdInteger;
    case REG_BINARY: return rdBinary;
    case REG_QWORD: return rdInt64;
    default: return rdUnknown;
  }
}

void TRegistry::ReadData(const String& aName, uint32_t aType, void* aBuffer, uint32_t aSize) {
  DWORD type = REG_NONE;
  DWORD size = 0;
  // The first query fetches type and size only, so a mismatch is refused before aBuffer is
  // written.
  if (RegQueryValueExW(BaseKey(true), WidePtr(aName), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
    throw ERegistryException(Quoted("Failed to get data for ", aName));
  }
  if (type != aType || size != aSize) throw ERegistryException(Quoted("Invalid data type for ", aName));
  // The value may change between the queries. The size passed in equals aSize, which keeps the
  // write inside aBuffer, and both properties are checked again afterwards.
  if (RegQueryValueExW(BaseKey(true), WidePtr(aName), nullptr, &type, static_cast<BYTE*>(aBuffer), &size) !=
          ERROR_SUCCESS ||
      type != aType || size != aSize) {
    throw ERegistryException(Quoted("Failed to get data for ", aName));
  }
}

void TRegistry::WriteData(const String& aName, uint32_t aType, const void* aBuffer, uint32_t aSize) {
  if (RegSetValueExW(BaseKey(true), WidePtr(aName), 0, aType, static_cast<const BYTE*>(aBuffer), aSize) !=
      ERROR_SUCCESS) {
    throw ERegistryException(Quoted("Failed to set data for ", aName));
  }
}

int32_t TRegistry::ReadInteger(const String& aName) {
  int32_t value = 0;
  ReadData(aName, REG_DWORD, &value, sizeof value);
  return value;
}

bool TRegistry::ReadBool(const String& aName) { return ReadInteger(aName) != 0; }

double TRegistry::ReadFloat(const String& aName) {
  double value = 0;
  ReadData(aName, REG_BINARY, &value, sizeof value);
  return value;
}

int64_t TRegistry::ReadInt64(const String& aName) {
  int64_t value = 0;
  ReadData(aName, REG_QWORD, &value, sizeof value);
  return value;
}

String TRegistry::ReadString(const String& aName) {
  HKEY key = BaseKey(true);
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (RegQueryValueExW(key, WidePtr(aName), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return String();
  if (type != REG_SZ && type != REG_EXPAND_SZ) throw ERegistryException(Quoted("Invalid data type for ", aName));
  // The value may change between the two queries: retry with the size the second one reports.
  for (int attempt = 0; attempt < 4; ++attempt) {
    // Another program may have stored an odd number of bytes: room for the last half character too.
    std::wstring buffer((size + 1) / sizeof(wchar_t) + 1, L'\0');
    // One character is held back from the call so that a zero stays at the end. A size of 7 bytes
    // gives 5 characters, of which 8 bytes are offered.
    DWORD got = static_cast<DWORD>((buffer.size() - 1) * sizeof(wchar_t));
    LONG rc = RegQueryValueExW(key, WidePtr(aName), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &got);
    if (rc == ERROR_MORE_DATA) {
      // On ERROR_MORE_DATA the call leaves the needed size in got, which sizes the next buffer.
      size = got;
      continue;
    }
    if (rc != ERROR_SUCCESS) throw ERegistryException(Quoted("Failed to get data for ", aName));
    if (type != REG_SZ && type != REG_EXPAND_SZ) throw ERegistryException(Quoted("Invalid data type for ", aName));
    // The division drops an odd last byte: 7 bytes count as 3 characters.
    size_t length = got / sizeof(wchar_t);
    // Stored strings need not carry their terminating zero, and may carry several.
    while (length > 0 && buffer[length - 1] == L'\0') --length;
    return FromWide(buffer.data(), length);
  }
  throw ERegistryException(Quoted("Failed to get data for ", aName));
}

void TRegistry::WriteInteger(const String& aName, int32_t aValue) { WriteData(aName, REG_DWORD, &aValue, sizeof aValue); }

void TRegistry::WriteBool(const String& aName, bool aValue) { WriteInteger(aName, aValue ? 1 : 0); }

void TRegistry::WriteFloat(const String& aName, double aValue) { WriteData(aName, REG_BINARY, &aValue, sizeof aValue); }

void TRegistry::WriteInt64(const String& aName, int64_t aValue) { WriteData(aName, REG_QWORD, &aValue, sizeof aValue); }

void TRegistry::WriteString(const String& aName, const String& aValue) {
  // The size is in bytes and includes the terminating zero, so a text of two characters stores 6
  // bytes.
  WriteData(aName, REG_SZ, aValue.c_str(), static_cast<uint32_t>((aValue.size() + 1) * sizeof(char16_t)));
}
