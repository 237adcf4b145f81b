#pragma once
// The module-wide application object: the module's file name and version, the logger,
// the code-page helper and (on Windows) the data folder and the window-placement memory.
#include <cstdint>
#include <memory>

#include "rtl/Exception.h"
#include "rtl/RtlString.h"
#include "uKvCodePage.h"
#include "uKvLog.h"

#ifdef _WIN32
struct HWND__;
typedef HWND__* HWND;  // as <windows.h> declares it
class TKvRegistry;

// What the window memory needs of a form beside its window: the form's name (its
// registry subkey) and the pixels per inch it is drawn at now.
struct TKvWindowForm {
  HWND Handle;
  String Name;
  int PixelsPerInch;
};
#endif

class EKvApplicationInfo : public Exception { using Exception::Exception; };

class TKvApplicationInfo {
 public:
  TKvApplicationInfo();
  TKvApplicationInfo(const TKvApplicationInfo&) = delete;
  TKvApplicationInfo& operator=(const TKvApplicationInfo&) = delete;
  ~TKvApplicationInfo();

  const String& Name() const { return theName; }
  void SetName(const String& aName) { theName = aName; }
  const String& Id() const { return theId; }
  void SetId(const String& aId) { theId = aId; }
  const String& AppPath() const { return theAppPath; }  // the executable's folder, with trailing delimiter
  uint16_t VersionMajor() const { return theVersionMajor; }
  uint16_t VersionMinor() const { return theVersionMinor; }
  uint16_t VersionRelease() const { return theVersionRelease; }
  uint16_t VersionBuild() const { return theVersionBuild; }
  const String& VersionSuffix() const { return theVersionSuffix; }
  void SetVersionSuffix(const String& aSuffix) { theVersionSuffix = aSuffix; }
  const String& ModuleName() const { return theModuleName; }
  const String& BaseVersion() const { return theBaseVersion; }  // "major.minor"
  TKvLog& Log() { return *theLog; }
  TKvCodePage& CodePage() { return *theCodePage; }
  bool DataPathWritable() const { return true; }

  void LogToDebugView();

  // File version of any module file from its version resource; all four are 0
  // when the file has none or the query fails. Never raises.
  static void GetProductVersion(const String& aFileName, uint16_t& aMajor, uint16_t& aMinor, uint16_t& aRelease,
                                uint16_t& aBuild);

#ifdef _WIN32
  // AppDataPath + "Kelvora\" + Id + "\", built and created on first read; raises
  // EKvApplicationInfo without an Id.
  const String& DataPath();
  void SetDataPath(const String& aPath) { theDataPath = aPath; }
  // Proves that an absolute folder can be written, creating it first; raises when not.
  static void EnsureWritableDataDirectory(const String& aDirectory);
  void LogToFile();  // DataPath + "Log.txt"

  // Window memory: HKEY_CURRENT_USER\aRegKey\Window Sizes\<form name>, sizes at 96 PPI.
  // Storing writes nothing when a key cannot be opened; restoring never raises and
  // centres the window on its monitor when nothing usable is stored.
  void SaveWindowRect(const TKvWindowForm& aForm, const String& aRegKey);
  void JustReadWindowRect(const TKvWindowForm& aForm, const String& aRegKey);
  void JustReadWindowDims(const TKvWindowForm& aForm, const String& aRegKey);
  void ReadWindowRect(const TKvWindowForm& aForm, const String& aBaseRegKey, bool aAllowMinimized);

  // Opens aAppBaseRootKey\<BaseVersion>[\aSubKey] when it exists (holding aReqValue when
  // one is named), else the same below the highest older version.
  bool OpenAppRootKey(TKvRegistry& aReg, const String& aAppBaseRootKey, const String& aSubKey,
                      const String& aReqValue, String& aVersion);
  bool OpenAppRootKey(TKvRegistry& aReg, const String& aAppBaseRootKey, const String& aReqValue, String& aVersion);
  bool OpenAppRootKey(TKvRegistry& aReg, const String& aAppBaseRootKey, String& aVersion);
#endif

 private:
  String theName;
  String theId;
  String theDataPath;
  String theAppPath;
  uint16_t theVersionMajor = 0, theVersionMinor = 0, theVersionRelease = 0, theVersionBuild = 0;
  String theVersionSuffix;
  String theModuleName;
  String theBaseVersion;
  std::unique_ptr<TKvLog> theLog;
  std::unique_ptr<TKvCodePage> theCodePage;
};

// Path of the module that holds this code: the plug-in library, not the host executable.
String KvModuleFileName();
// Path of the process's executable.
String KvExecutableFileName();

// The module-wide instance; nullptr outside KvInitializeApplicationInfo ...
// KvFinalizeApplicationInfo. Initialising also initialises the system information
// (Windows) first; the logger starts at warning level with no output. Calls nest.
extern TKvApplicationInfo* KvApplicationInfo;
void KvInitializeApplicationInfo();
void KvFinalizeApplicationInfo();
