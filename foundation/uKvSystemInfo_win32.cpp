#include <windows.h>
#include <psapi.h>

#include <cmath>
#include <memory>
#include <vector>

#include "uKvApplicationInfo.h"
#include "rtl/OSError.h"
#include "uKvRegistry.h"
#include "uKvSystemInfo.h"

TKvSystemInfo* KvSystemInfo = nullptr;

namespace {
std::unique_ptr<TKvSystemInfo> gOwnedSystemInfo;
int gSystemInfoInitCount = 0;

String WithTrailingBackslash(String aPath) {
  if (!aPath.empty() && aPath.back() != u'\\') aPath += u'\\';
  return aPath;
}

// The variable's text; empty when it does not exist. aExists tells the two apart.
String EnvironmentVariable(const wchar_t* aName, bool& aExists) {
  SetLastError(ERROR_SUCCESS);
  DWORD size = GetEnvironmentVariableW(aName, nullptr, 0);
  aExists = size != 0 || GetLastError() != ERROR_ENVVAR_NOT_FOUND;
  if (size == 0) return String();
  std::vector<wchar_t> buffer(size);
  DWORD length = GetEnvironmentVariableW(aName, buffer.data(), size);
  if (length == 0 || length >= size) return String();
  return FromWide(buffer.data(), length);
}

String ShellFolder(const String& aValueName) {
  TKvRegistry registry(KEY_READ);
  registry.SetRootKey(HKEY_CURRENT_USER);
  if (!registry.OpenKey(u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", false)) {
    return String();
  }
  return registry.ReadStringDef(aValueName, String());
}

String ExecutableFolder() {
  wchar_t buffer[MAX_PATH + 1] = {};
  DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  String path = FromWide(buffer, length);
  return path.substr(0, path.find_last_of(u"\\:") + 1);
}

// A per-user folder from its environment variable, else from the shell's folder list.
String UserFolder(const wchar_t* aVariable, const String& aShellValue) {
  bool exists = false;
  String path = EnvironmentVariable(aVariable, exists);
  if (!exists) path = ShellFolder(aShellValue);
  return path;
}
}  // namespace

bool IsRunningUnderWow64() {
  using TIsWow64Process = BOOL(WINAPI*)(HANDLE, PBOOL);
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  auto isWow64Process =
      kernel ? reinterpret_cast<TIsWow64Process>(reinterpret_cast<void*>(GetProcAddress(kernel, "IsWow64Process")))
             : nullptr;
  if (isWow64Process == nullptr) return false;
  BOOL wow64 = FALSE;
  if (!isWow64Process(GetCurrentProcess(), &wow64)) throw Exception(std::string_view("Invalid handle"));
  return wow64 != FALSE;
}

int32_t GetProcessorCoreCount() {
  DWORD size = 0;
  if (GetLogicalProcessorInformationEx(RelationProcessorCore, nullptr, &size)) {
    throw Exception(std::string_view("Unexpected success when querying buffer size."));
  }
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) RaiseLastOSError();
  std::vector<uint8_t> buffer(size);
  auto* first = reinterpret_cast<SYSTEM_LOGICAL_PROCESSOR_INFORMATION_EX*>(buffer.data());
  if (!GetLogicalProcessorInformationEx(RelationProcessorCore, first, &size)) RaiseLastOSError();
  int32_t count = 0;
  for (DWORD offset = 0; offset < size;) {
    if (size - offset < offsetof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION_EX, Processor)) break;
    const auto* record = reinterpret_cast<const SYSTEM_LOGICAL_PROCESSOR_INFORMATION_EX*>(buffer.data() + offset);
    if (record->Size == 0) throw Exception(std::string_view("Invalid processor information block size."));
    ++count;
    offset += record->Size;
  }
  return count;
}

TKvPlatform KvPlatformFromId(uint32_t aPlatformId) {
  switch (aPlatformId) {
    case VER_PLATFORM_WIN32s: return kvpWindows31;
    case VER_PLATFORM_WIN32_WINDOWS: return kvpWindows95;
    case VER_PLATFORM_WIN32_NT: return kvpWindowsNT;
    default: throw EKvSystemInfo(std::string_view("Unknown platform id!"));
  }
}

TKvSystemInfo::TKvSystemInfo() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  GetVersionExW(&version);
#pragma GCC diagnostic pop
  theMajorVersion = version.dwMajorVersion;
  theMinorVersion = version.dwMinorVersion;
  theBuildNumber = version.dwBuildNumber;
  thePlatform = KvPlatformFromId(version.dwPlatformId);
  theArchitecture = IsRunningUnderWow64() ? kvaWin64 : kvaWin32;
  theDescription = FromWide(version.szCSDVersion, wcsnlen(version.szCSDVersion, 128));
  theNumberOfCPUs = GetProcessorCoreCount();
  MEMORYSTATUSEX memory{};
  memory.dwLength = sizeof memory;
  if (GlobalMemoryStatusEx(&memory)) {
    theTotalPhysicalMemory = memory.ullTotalPhys;
    theTotalVirtualMemory = memory.ullTotalVirtual;
  }
}

const String& TKvSystemInfo::AppDataPath() {
  if (theAppDataPath.empty()) {
    theAppDataPath = UserFolder(L"AppData", u"AppData");
    if (theAppDataPath.empty()) theAppDataPath = ExecutableFolder();
    theAppDataPath = WithTrailingBackslash(theAppDataPath);
  }
  return theAppDataPath;
}

const String& TKvSystemInfo::LocalAppDataPath() {
  if (theLocalAppDataPath.empty()) {
    theLocalAppDataPath = UserFolder(L"LocalAppData", u"Local AppData");
    if (theLocalAppDataPath.empty()) theLocalAppDataPath = AppDataPath();
    theLocalAppDataPath = WithTrailingBackslash(theLocalAppDataPath);
  }
  return theLocalAppDataPath;
}

const String& TKvSystemInfo::SystemPath() {
  if (theSystemPath.empty()) {
    const UINT size = GetSystemDirectoryW(nullptr, 0);
    if (size < 1) {
      throw EKvSystemInfo(u"GetSystemDirectory() failed with error " +
                          AsciiToString(std::to_string(GetLastError())) + u"!");
    }
    std::vector<wchar_t> buffer(size);
    const UINT length = GetSystemDirectoryW(buffer.data(), size);
    if (length == 0 || length >= size) {
      throw EKvSystemInfo(u"GetSystemDirectory() failed with error " +
                          AsciiToString(std::to_string(GetLastError())) + u"!");
    }
    theSystemPath = WithTrailingBackslash(FromWide(buffer.data(), length));
  }
  return theSystemPath;
}

int32_t KvCpuSpeedIndex(const std::vector<TKvProcessorSpeed>& aProcessors) {
  int32_t index = 0;
  for (const auto& processor : aProcessors) {
    index += static_cast<int32_t>(std::nearbyint(processor.MaxClockSpeed / 100.0 * processor.NumberOfCores));
  }
  return index;
}

int32_t TKvSystemInfo::CpuSpeedIndex() {
  if (theCpuSpeedIndex < 0) {
    std::vector<TKvProcessorSpeed> processors;
    theCpuSpeedIndex = KvQueryProcessorSpeeds(processors) ? KvCpuSpeedIndex(processors) : 0;
  }
  return theCpuSpeedIndex;
}

bool TKvSystemInfo::IsProcessRunning(const String& aName) {
  DWORD ids[1024] = {};
  DWORD bytes = 0;
  if (!EnumProcesses(ids, sizeof ids, &bytes) || bytes < sizeof(DWORD)) return false;
  const DWORD count = bytes / sizeof(DWORD);
  for (DWORD i = 0; i < count; ++i) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ids[i]);
    if (process == nullptr) continue;
    HMODULE module = nullptr;
    DWORD needed = 0;
    wchar_t path[MAX_PATH + 1] = {};
    DWORD length = 0;
    if (EnumProcessModules(process, &module, sizeof module, &needed)) {
      length = GetModuleFileNameExW(process, module, path, MAX_PATH);
    }
    CloseHandle(process);
    if (length == 0) continue;
    const String fullPath = FromWide(path, length);
    OutputDebugStringW(WidePtr(u"  + " + fullPath + u"\r\n"));
    const String fileName = fullPath.substr(fullPath.find_last_of(u"\\/:") + 1);
    if (CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, WidePtr(fileName), static_cast<int>(fileName.size()),
                       WidePtr(aName), static_cast<int>(aName.size())) == CSTR_EQUAL) {
      return true;
    }
  }
  return false;
}

void KvInitializeSystemInfo() {
  if (gSystemInfoInitCount == 0 && KvSystemInfo == nullptr) {
    gOwnedSystemInfo = std::make_unique<TKvSystemInfo>();
    KvSystemInfo = gOwnedSystemInfo.get();
  }
  ++gSystemInfoInitCount;
}

void KvFinalizeSystemInfo() {
  if (gSystemInfoInitCount == 0 || --gSystemInfoInitCount > 0) return;
  if (gOwnedSystemInfo) {
    KvSystemInfo = nullptr;
    gOwnedSystemInfo.reset();
  }
}
