/*
 * Asks Windows about the running module: its file name and version, its data folder and its
 * versioned registry key. The file name and version functions report failure as empty text or
 * zeros, while the data folder functions can raise. DataPath builds the folder path on first use
 * and LogToFile relies on it; the registry lookup falls back from the module's own version to the
 * newest older one.
 */
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <vector>

#include "rtl/ArgumentException.h"
#include "rtl/OSError.h"
#include "uKvApplicationInfo.h"
#include "uKvRegistry.h"
#include "uKvSystemInfo.h"

void TKvApplicationInfo::GetProductVersion(const String& aFileName, uint16_t& aMajor, uint16_t& aMinor,
                                           uint16_t& aRelease, uint16_t& aBuild) {
  aMajor = aMinor = aRelease = aBuild = 0;
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeW(WidePtr(aFileName), &handle);
  if (size == 0) return;
  std::vector<uint8_t> block(size);
  if (!GetFileVersionInfoW(WidePtr(aFileName), 0, size, block.data())) return;
  VS_FIXEDFILEINFO* info = nullptr;
  UINT infoLength = 0;
  if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&info), &infoLength)) return;
  if (info == nullptr || infoLength < sizeof(VS_FIXEDFILEINFO)) return;
  // Each 32-bit half packs two numbers: 0x00020005 in the upper half gives major 2 and minor 5.
  aMajor = HIWORD(info->dwFileVersionMS);
  aMinor = LOWORD(info->dwFileVersionMS);
  aRelease = HIWORD(info->dwFileVersionLS);
  aBuild = LOWORD(info->dwFileVersionLS);
}

String KvModuleFileName() {
  HMODULE module = nullptr;
  // The address of this function lies inside whichever module the code was linked into.
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&KvModuleFileName), &module)) {
    // A null handle makes the next call name the process's executable instead.
    module = nullptr;
  }
  wchar_t buffer[MAX_PATH + 1] = {};
  DWORD length = GetModuleFileNameW(module, buffer, MAX_PATH);
  return FromWide(buffer, length);
}

String KvExecutableFileName() {
  wchar_t buffer[MAX_PATH + 1] = {};
  DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  return FromWide(buffer, length);
}

const String& TKvApplicationInfo::DataPath() {
  // The path is kept once built, so a later SetId does not move it; setting an empty path makes
  // the next read build it anew.
  if (theDataPath.empty()) {
    if (theId.empty()) throw EKvApplicationInfo(std::string_view("Application id is not set!"));
    // A temporary object serves when the module-wide system information is not initialised.
    const String appData = KvSystemInfo != nullptr ? KvSystemInfo->AppDataPath() : TKvSystemInfo().AppDataPath();
    theDataPath = appData + u"Kelvora\\" + theId + u"\\";
    // A folder that cannot be made shows up when the path is used.
    SHCreateDirectoryExW(nullptr, WidePtr(theDataPath), nullptr);
  }
  return theDataPath;
}

void TKvApplicationInfo::EnsureWritableDataDirectory(const String& aDirectory) {
  for (char16_t c : aDirectory) {
    if (c < 32 || c == u'"' || c == u'<' || c == u'>' || c == u'|') {
      throw EArgumentException(std::string_view("Invalid characters in path"));
    }
  }
  if (aDirectory.empty() || PathIsRelativeW(WidePtr(aDirectory))) {
    throw EKvApplicationInfo(u"Application data directory must be absolute: " + aDirectory);
  }
  const int created = SHCreateDirectoryExW(nullptr, WidePtr(aDirectory), nullptr);
  // An existing plain file of this name can also yield an "exists" code, so the attributes have to
  // confirm a folder.
  const DWORD attributes = GetFileAttributesW(WidePtr(aDirectory));
  if ((created != ERROR_SUCCESS && created != ERROR_ALREADY_EXISTS && created != ERROR_FILE_EXISTS) ||
      attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    throw EKvApplicationInfo(u"Cannot create application data directory: " + aDirectory);
  }
  // A fresh GUID in the name keeps the probe clear of existing files and of other processes
  // probing the same folder; CREATE_NEW would fail on a name already taken.
  GUID guid{};
  CoCreateGuid(&guid);
  wchar_t guidText[40] = {};
  StringFromGUID2(guid, guidText, 40);
  String probe = aDirectory;
  if (probe.back() != u'\\' && probe.back() != u'/') probe += u'\\';
  probe += u".write-check-" + FromWide(guidText);
  HANDLE file = CreateFileW(WidePtr(probe), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                            FILE_FLAG_DELETE_ON_CLOSE | FILE_ATTRIBUTE_TEMPORARY, nullptr);
  if (file == INVALID_HANDLE_VALUE) RaiseLastOSError();
  const char zero = 0;
  DWORD written = 0;
  const BOOL ok = WriteFile(file, &zero, 1, &written, nullptr);
  // Taken before CloseHandle, which may overwrite the thread's last error.
  const DWORD error = GetLastError();
  CloseHandle(file);  // the probe vanishes with its handle
  if (!ok) {
    SetLastError(error);
    RaiseLastOSError();
  }
  if (written < 1) throw EKvApplicationInfo(std::string_view("Incomplete application data write probe"));
}

void TKvApplicationInfo::LogToFile() {
  const String& path = DataPath();
  if (path.empty()) throw EKvApplicationInfo(std::string_view("Application data path not set!"));
  theLog->AddOutput(std::make_unique<TKvFileLogOutput>(path + u"Log.txt"));
}

bool TKvApplicationInfo::OpenAppRootKey(TKvRegistry& aReg, const String& aAppBaseRootKey, const String& aSubKey,
                                        const String& aReqValue, String& aVersion) {
  aVersion = theBaseVersion;
  if (!aReg.OpenKey(aAppBaseRootKey, false)) return false;
  const String sub = aSubKey.empty() ? String() : u"\\" + aSubKey;
  // Opens the candidate below the current key, which moves aReg on success; hence the return to
  // the root before the names are read and after each one is tried.
  auto usable = [&](const String& aName) {
    return aReg.OpenKey(aName + sub, false) && (aReqValue.empty() || aReg.ValueExists(aReqValue));
  };
  bool found = usable(theBaseVersion);
  if (!found) {
    if (!aReg.OpenKey(aAppBaseRootKey, false)) return false;
    int bestMajor = 0, bestMinor = 0;
    for (const String& name : aReg.GetKeyNames()) {
      int major = 0, minor = 0;
      const bool isVersion = KvParseBaseVersion(name, major, minor);
      const bool belowModule = major < theVersionMajor || (major == theVersionMajor && minor < theVersionMinor);
      const bool aboveBest = !found || major > bestMajor || (major == bestMajor && minor > bestMinor);
      if (isVersion && belowModule && aboveBest && (sub.empty() || aReg.KeyExists(name + sub)) && usable(name)) {
        found = true;
        bestMajor = major;
        bestMinor = minor;
        aVersion = name;
      }
      if (!aReg.OpenKey(aAppBaseRootKey, false)) return false;
    }
  }
  // Reopened by full path because the search leaves aReg standing on the root.
  return found && aReg.OpenKey(aAppBaseRootKey + u"\\" + aVersion + sub, false);
}

bool TKvApplicationInfo::OpenAppRootKey(TKvRegistry& aReg, const String& aAppBaseRootKey, const String& aReqValue,
                                        String& aVersion) {
  return OpenAppRootKey(aReg, aAppBaseRootKey, String(), aReqValue, aVersion);
}

bool TKvApplicationInfo::OpenAppRootKey(TKvRegistry& aReg, const String& aAppBaseRootKey, String& aVersion) {
  return OpenAppRootKey(aReg, aAppBaseRootKey, String(), String(), aVersion);
}
