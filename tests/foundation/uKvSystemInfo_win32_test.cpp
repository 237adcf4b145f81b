/*
 * Compares what TKvSystemInfo and its helper functions report with what Windows itself answers:
 * the registry, GetSystemDirectoryW and the process's own environment. Expected values are
 * computed at run time, so the tests hold on machines with other folders and core counts. The
 * folder tests change environment variables of the whole process and rely on TScopedVariable to
 * restore them. The last test drives the shared KvSystemInfo pointer through its counted set-up
 * and tear-down.
 */
#include "uKvSystemInfo.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "uKvRegistry.h"

namespace {
// Sets or removes an environment variable for one test and puts it back afterwards.
class TScopedVariable {
 public:
  TScopedVariable(const wchar_t* aName, const wchar_t* aValue) : fName(aName) {
    wchar_t buffer[1024];
    const DWORD length = GetEnvironmentVariableW(aName, buffer, 1024);
    // GetEnvironmentVariableW returns 0 when there is nothing to read and the needed size, 1024 or
    // more, when the buffer is too small; between those limits the buffer holds exactly length
    // characters.
    fHad = length > 0 && length < 1024;
    if (fHad) fOld.assign(buffer, length);
    SetEnvironmentVariableW(aName, aValue);
  }
  // A null value deletes the variable, so one that was absent before the test is absent again
  // after it.
  ~TScopedVariable() { SetEnvironmentVariableW(fName, fHad ? fOld.c_str() : nullptr); }

 private:
  // Kept as a pointer and used again by the destructor, so the name must outlive this object; the
  // tests pass literals.
  const wchar_t* fName;
  bool fHad = false;
  std::wstring fOld;
};

String ShellFolderValue(const String& aName) {
  TKvRegistry reg(KEY_READ);
  if (!reg.OpenKey(u"\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", false)) return String();
  return reg.ReadStringDef(aName, String());
}
}  // namespace

TEST(TKvSystemInfo, CollectsVersionPlatformArchitectureCoresAndMemory) {
  TKvSystemInfo info;
  EXPECT_EQ(info.Platform(), kvpWindowsNT);
  EXPECT_GT(info.MajorVersion(), 3u);
  EXPECT_EQ(info.Architecture(), IsRunningUnderWow64() ? kvaWin64 : kvaWin32);
  EXPECT_EQ(info.NumberOfCPUs(), GetProcessorCoreCount());
  EXPECT_GE(info.NumberOfCPUs(), 1);
  EXPECT_GT(info.TotalPhysicalMemory(), 0u);
  EXPECT_GT(info.TotalVirtualMemory(), 0u);
}

TEST(KvPlatformFromId, KnowsTheThreePlatformsAndRaisesForAnyOther) {
  EXPECT_EQ(KvPlatformFromId(VER_PLATFORM_WIN32s), kvpWindows31);
  EXPECT_EQ(KvPlatformFromId(VER_PLATFORM_WIN32_WINDOWS), kvpWindows95);
  EXPECT_EQ(KvPlatformFromId(VER_PLATFORM_WIN32_NT), kvpWindowsNT);
  // The three known ids are 0, 1 and 2, so 3 is the first value past them and 0xFFFFFFFF the last
  // possible one.
  for (uint32_t id : {3u, 0xFFFFFFFFu}) {
    try {
      KvPlatformFromId(id);
      ADD_FAILURE() << "accepted " << id;
    } catch (const EKvSystemInfo& e) {
      EXPECT_EQ(e.Message(), u"Unknown platform id!");
    }
  }
}

TEST(TKvSystemInfo, AppDataPathComesFromTheVariableElseFromTheShellFolders) {
  {
    TScopedVariable appData(L"AppData", L"C:\\Users\\u\\AppData\\Roaming");
    EXPECT_EQ(TKvSystemInfo().AppDataPath(), u"C:\\Users\\u\\AppData\\Roaming\\");
  }
  {
    // A value that already ends in a backslash must not gain a second one.
    TScopedVariable appData(L"AppData", L"C:\\Already\\");
    EXPECT_EQ(TKvSystemInfo().AppDataPath(), u"C:\\Already\\");
  }
  const String shellValue = ShellFolderValue(u"AppData");
  ASSERT_FALSE(shellValue.empty());
  // With the variable gone, the path has to come from the registry value read above.
  TScopedVariable removed(L"AppData", nullptr);
  EXPECT_EQ(TKvSystemInfo().AppDataPath(), shellValue + u"\\");
}

TEST(TKvSystemInfo, LocalAppDataPathComesFromItsVariableElseFromTheShellFolders) {
  {
    TScopedVariable local(L"LocalAppData", L"D:\\Local");
    EXPECT_EQ(TKvSystemInfo().LocalAppDataPath(), u"D:\\Local\\");
  }
  const String shellValue = ShellFolderValue(u"Local AppData");
  ASSERT_FALSE(shellValue.empty());
  TScopedVariable removed(L"LocalAppData", nullptr);
  EXPECT_EQ(TKvSystemInfo().LocalAppDataPath(), shellValue + u"\\");
}

TEST(TKvSystemInfo, FoldersKeepWhatIsWritten) {
  TKvSystemInfo info;
  info.SetAppDataPath(u"E:\\Given");
  // A path set by the caller comes back unchanged, without the backslash that looked-up paths
  // receive.
  EXPECT_EQ(info.AppDataPath(), u"E:\\Given");
}

TEST(TKvSystemInfo, SystemPathIsTheSystemFolderWithTrailingBackslash) {
  wchar_t buffer[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
  EXPECT_EQ(TKvSystemInfo().SystemPath(), FromWide(buffer, length) + u"\\");
}

TEST(KvCpuSpeedIndex, SumsClockHundredsTimesCoresPerPackageRoundingHalvesToEven) {
  EXPECT_EQ(KvCpuSpeedIndex({}), 0);
  EXPECT_EQ(KvCpuSpeedIndex({{3600, 8}}), 288);
  // 24.5 goes down to 24 and 25.5 below goes up to 26; rounding halves up would give 25 here.
  EXPECT_EQ(KvCpuSpeedIndex({{2450, 1}}), 24);
  EXPECT_EQ(KvCpuSpeedIndex({{2550, 1}}), 26);
  EXPECT_EQ(KvCpuSpeedIndex({{3000, 4}, {2450, 1}}), 144);
}

TEST(TKvSystemInfo, CpuSpeedIndexIsTheManagementQuerysOrZeroWhenItFails) {
  std::vector<TKvProcessorSpeed> processors;
  const bool answered = KvQueryProcessorSpeeds(processors);
  TKvSystemInfo info;
  const int32_t index = info.CpuSpeedIndex();
  EXPECT_EQ(index, answered ? KvCpuSpeedIndex(processors) : 0);
  EXPECT_EQ(info.CpuSpeedIndex(), index);  // kept
  std::printf("management query %s, %zu package(s), speed index %d\n", answered ? "answered" : "failed",
              processors.size(), index);
}

TEST(TKvSystemInfo, IsProcessRunningFindsThisProgramByFileName) {
  TKvSystemInfo info;
  EXPECT_TRUE(info.IsProcessRunning(u"FOUNDATION_TESTS.EXE"));
  EXPECT_FALSE(info.IsProcessRunning(u"no-such-program.exe"));
}

TEST(KvInitializeSystemInfo, CreatesOnceAndFreesWithTheLastFinalisation) {
  // Needs a process in which nobody holds the object yet. Two initialisations then take two
  // finalisations: the first leaves the pointer as it was, the second resets it to null.
  ASSERT_EQ(KvSystemInfo, nullptr);
  KvInitializeSystemInfo();
  TKvSystemInfo* first = KvSystemInfo;
  ASSERT_NE(first, nullptr);
  KvInitializeSystemInfo();
  EXPECT_EQ(KvSystemInfo, first);
  KvFinalizeSystemInfo();
  EXPECT_EQ(KvSystemInfo, first);
  KvFinalizeSystemInfo();
  EXPECT_EQ(KvSystemInfo, nullptr);
}
