#pragma once
// What the base library needs to know about the machine, collected once per module
// (Windows only).
#include <cstdint>
#include <vector>

#include "rtl/Exception.h"
#include "rtl/RtlString.h"

enum TKvPlatform : uint8_t { kvpWindows31, kvpWindows95, kvpWindowsNT };
enum TKvArchitecture : uint8_t { kvaWin32, kvaWin64 };

class EKvSystemInfo : public Exception { using Exception::Exception; };

class TKvSystemInfo {
 public:
  // Raises EKvSystemInfo for a platform identifier it does not know, and the errors of
  // IsRunningUnderWow64 and GetProcessorCoreCount. A failed version query leaves the
  // version record empty (platform identifier 0), a failed memory query sizes 0.
  TKvSystemInfo();
  TKvSystemInfo(const TKvSystemInfo&) = delete;
  TKvSystemInfo& operator=(const TKvSystemInfo&) = delete;

  uint32_t MajorVersion() const { return theMajorVersion; }
  uint32_t MinorVersion() const { return theMinorVersion; }
  uint32_t BuildNumber() const { return theBuildNumber; }
  TKvPlatform Platform() const { return thePlatform; }
  TKvArchitecture Architecture() const { return theArchitecture; }
  const String& Description() const { return theDescription; }  // the service-pack text
  int32_t NumberOfCPUs() const { return theNumberOfCPUs; }
  uint64_t TotalPhysicalMemory() const { return theTotalPhysicalMemory; }
  uint64_t TotalVirtualMemory() const { return theTotalVirtualMemory; }

  // Folders with a trailing backslash, found on first read and then kept; writing
  // stores the text as given.
  const String& AppDataPath();
  void SetAppDataPath(const String& aPath) { theAppDataPath = aPath; }
  const String& LocalAppDataPath();
  void SetLocalAppDataPath(const String& aPath) { theLocalAppDataPath = aPath; }
  const String& SystemPath();  // raises EKvSystemInfo when the system folder is not known
  void SetSystemPath(const String& aPath) { theSystemPath = aPath; }
  // The sum over the processor packages of maximum clock speed / 100 MHz times the
  // cores; 0 when the query fails.
  int32_t CpuSpeedIndex();

  bool IsProcessRunning(const String& aName);

 private:
  uint32_t theMajorVersion = 0;
  uint32_t theMinorVersion = 0;
  uint32_t theBuildNumber = 0;
  TKvPlatform thePlatform = kvpWindowsNT;
  TKvArchitecture theArchitecture = kvaWin32;
  String theDescription;
  int32_t theNumberOfCPUs = 1;
  uint64_t theTotalPhysicalMemory = 0;
  uint64_t theTotalVirtualMemory = 0;
  String theAppDataPath;
  String theLocalAppDataPath;
  String theSystemPath;
  int32_t theCpuSpeedIndex = -1;
};

// Platform identifier 0 is Windows 3.1 (Win32s), 1 Windows 95, 2 Windows NT; any other
// raises EKvSystemInfo "Unknown platform id!".
TKvPlatform KvPlatformFromId(uint32_t aPlatformId);

// Raise a plain Exception or the operating system's error when the query fails.
bool IsRunningUnderWow64();
int32_t GetProcessorCoreCount();

// One package of processors as the management interface reports it.
struct TKvProcessorSpeed {
  uint32_t MaxClockSpeed;  // MHz
  uint32_t NumberOfCores;
};
// Asks the Win32_Processor instances; false when any step of the query fails.
bool KvQueryProcessorSpeeds(std::vector<TKvProcessorSpeed>& aProcessors);
// Round(MaxClockSpeed / 100 * NumberOfCores) summed over the packages, halves to even.
int32_t KvCpuSpeedIndex(const std::vector<TKvProcessorSpeed>& aProcessors);

// The module-wide instance; nullptr until KvInitializeSystemInfo.
extern TKvSystemInfo* KvSystemInfo;
// Creates KvSystemInfo unless it exists; the matching finalisation frees it only when
// that initialisation created it. Calls nest; a creation that raises counts no call.
void KvInitializeSystemInfo();
void KvFinalizeSystemInfo();
