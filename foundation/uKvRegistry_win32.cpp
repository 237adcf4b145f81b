#include <windows.h>

#include <exception>

#include "uKvApplicationInfo.h"
#include "uKvRegistry.h"
#include "uKvWindows.h"

namespace {
// Reads through aRead when the value exists; any failure answers aDefault.
template <class T, class R>
T ReadOr(TKvRegistry& aRegistry, const String& aKey, T aDefault, R aRead) {
  try {
    if (!aRegistry.ValueExists(aKey)) return aDefault;
    return aRead();
  } catch (const std::exception&) {
    return aDefault;
  }
}

bool ParseNonNegative(const String& aText, int& aValue) {
  if (aText.empty() || aText.size() > 9) return false;
  int value = 0;
  for (char16_t c : aText) {
    if (c < u'0' || c > u'9') return false;
    value = value * 10 + (c - u'0');
  }
  aValue = value;
  return true;
}
}  // namespace

bool KvParseBaseVersion(const String& aText, int& aMajor, int& aMinor) {
  const size_t point = aText.find(u'.');
  if (point == String::npos) return false;
  return ParseNonNegative(aText.substr(0, point), aMajor) && ParseNonNegative(aText.substr(point + 1), aMinor);
}

int32_t TKvRegistry::ReadIntegerDef(const String& aKey, int32_t aDefault) {
  return ReadOr(*this, aKey, aDefault, [&] { return ReadInteger(aKey); });
}

double TKvRegistry::ReadFloatDef(const String& aKey, double aDefault) {
  return ReadOr(*this, aKey, aDefault, [&] { return ReadFloat(aKey); });
}

bool TKvRegistry::ReadBoolDef(const String& aKey, bool aDefault) {
  return ReadOr(*this, aKey, aDefault, [&] { return ReadBool(aKey); });
}

String TKvRegistry::ReadStringDef(const String& aKey, const String& aDefault) {
  return ReadOr(*this, aKey, aDefault, [&] { return ReadString(aKey); });
}

int64_t TKvRegistry::ReadInt64Def(const String& aKey, int64_t aDefault) {
  return ReadOr(*this, aKey, aDefault, [&] { return ReadInt64(aKey); });
}

bool TKvRegistry::OpenAppRootKey(const String& aAppBaseRootKey, String& aVersion) {
  const String baseVersion = KvApplicationInfo != nullptr ? KvApplicationInfo->BaseVersion() : String(u"0.0");
  aVersion = baseVersion;
  if (!OpenKey(aAppBaseRootKey, false)) return false;
  if (OpenKey(baseVersion, false)) return true;
  if (!OpenKey(aAppBaseRootKey, false)) return false;
  int moduleMajor = 0, moduleMinor = 0;
  KvParseBaseVersion(baseVersion, moduleMajor, moduleMinor);
  bool found = false;
  int bestMajor = 0, bestMinor = 0;
  String bestName;
  for (const String& name : GetKeyNames()) {
    int major = 0, minor = 0;
    if (!KvParseBaseVersion(name, major, minor)) continue;
    const bool belowModule = major < moduleMajor || (major == moduleMajor && minor < moduleMinor);
    const bool aboveBest = !found || major > bestMajor || (major == bestMajor && minor > bestMinor);
    if (belowModule && aboveBest) {
      found = true;
      bestMajor = major;
      bestMinor = minor;
      bestName = name;
    }
  }
  if (!found) return false;
  aVersion = bestName;
  return OpenKey(aAppBaseRootKey + u"\\" + bestName, false);
}

bool TKvRegistry::DeleteTree(const String& aKey) {
  if (!IsRelativeKey(aKey)) return TKvWindows::SHDeleteKey(RootKey(), aKey.substr(1), nullptr);
  return TKvWindows::SHDeleteKey(CurrentKey() != nullptr ? CurrentKey() : RootKey(), aKey, nullptr);
}
