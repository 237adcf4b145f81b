#include "uKvApplicationInfo.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "rtl/ArgumentException.h"
#include "rtl/OSError.h"
#include "uKvRegistry.h"
#include "uKvSystemInfo.h"

namespace {
// CurrentPath reports a key without the leading backslash, so comparisons with it cut the first
// character off.
const String kTestRoot = u"\\Software\\Kelvora\\RavloFoundationTests";

class ApplicationInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    KvInitializeApplicationInfo();
    // Also removes keys left behind by a run that stopped before its TearDown.
    TKvRegistry().DeleteTree(kTestRoot);
  }
  void TearDown() override {
    TKvRegistry().DeleteTree(kTestRoot);
    KvFinalizeApplicationInfo();
  }
};

// Removes whatever stands at the path but does not create the folder, so a caller that needs it to
// exist creates it.
std::filesystem::path TestFolder(const char* aName) {
  // Named for this run, so that test programs running side by side never share a folder.
  static const std::string run = std::to_string(std::random_device{}());
  auto folder = std::filesystem::temp_directory_path() / ("ravlo-foundation-" + run + "-" + aName);
  std::filesystem::remove_all(folder);
  return folder;
}
}  // namespace

TEST(GetProductVersion, ReadsTheFourPartsOfTheVersionResource) {
  uint16_t major = 0, minor = 0, release = 0, build = 0;
  TKvApplicationInfo::GetProductVersion(KvModuleFileName(), major, minor, release, build);
  EXPECT_EQ(major, 2);
  EXPECT_EQ(minor, 11);
  EXPECT_EQ(release, 3);
  EXPECT_EQ(build, 4);
}

TEST(GetProductVersion, FileWithoutVersionResourceOrMissingFileGivesZeros) {
  const auto plain = TestFolder("plain");
  std::filesystem::create_directories(plain);
  std::ofstream(plain / "plain.dll") << "not a module";
  for (const String& file : {(plain / "plain.dll").u16string(), String(u"Z:\\no\\such\\file.dll")}) {
    // Starting at 9 shows that the call wrote the zeros and did not just leave the variables
    // alone.
    uint16_t major = 9, minor = 9, release = 9, build = 9;
    TKvApplicationInfo::GetProductVersion(file, major, minor, release, build);
    // The parts are unsigned, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(major + minor + release + build, 0);
  }
  std::filesystem::remove_all(plain);
}

TEST(KvModuleFileName, NamesTheModuleThatHoldsTheCode) {
  String name = KvModuleFileName();
  // For a name shorter than four characters, size() - 4 would wrap around and substr would throw.
  ASSERT_GT(name.size(), 4u);
  EXPECT_EQ(name.substr(name.size() - 4), u".exe");
}

TEST_F(ApplicationInfo, StartUpCreatesTheObjectWithItsLoggerAtWarningAndNoOutput) {
  ASSERT_NE(KvApplicationInfo, nullptr);
  ASSERT_NE(KvSystemInfo, nullptr);
  EXPECT_EQ(KvApplicationInfo->ModuleName(), KvModuleFileName());
  EXPECT_EQ(KvApplicationInfo->BaseVersion(), u"2.11");
  EXPECT_EQ(KvApplicationInfo->VersionRelease(), 3);
  EXPECT_EQ(KvApplicationInfo->VersionBuild(), 4);
  EXPECT_EQ(KvApplicationInfo->Log().LogLevel(), llWarning);
  EXPECT_EQ(KvApplicationInfo->Log().OutputCount(), 0u);
  EXPECT_EQ(KvApplicationInfo->CodePage().CodePage(), 0u);
  EXPECT_TRUE(KvApplicationInfo->Name().empty());
  EXPECT_TRUE(KvApplicationInfo->Id().empty());
  const String& appPath = KvApplicationInfo->AppPath();
  // back() on an empty string is undefined, so the test has to stop here if the path is empty.
  ASSERT_FALSE(appPath.empty());
  EXPECT_EQ(appPath.back(), u'\\');
  // A reverse search from position 0 can only match at the start, so this checks that the path is
  // a prefix of the module name.
  EXPECT_EQ(KvModuleFileName().rfind(appPath, 0), 0u);
}

// SetUp made the first start-up, so the second one only nests: the first shut-down keeps the same
// object and the second destroys it.
TEST_F(ApplicationInfo, StartUpAndShutDownNest) {
  TKvApplicationInfo* first = KvApplicationInfo;
  KvInitializeApplicationInfo();
  EXPECT_EQ(KvApplicationInfo, first);
  KvFinalizeApplicationInfo();
  EXPECT_EQ(KvApplicationInfo, first);
  KvFinalizeApplicationInfo();
  EXPECT_EQ(KvApplicationInfo, nullptr);
  EXPECT_EQ(KvSystemInfo, nullptr);
  KvFinalizeApplicationInfo();  // one too many does nothing
  // Gives TearDown a start-up to undo and shows that the object can be created again after a full
  // shut-down.
  KvInitializeApplicationInfo();
  EXPECT_NE(KvApplicationInfo, nullptr);
}

TEST_F(ApplicationInfo, DataPathNeedsAnIdAndIsMadeBelowTheUsersAppData) {
  try {
    KvApplicationInfo->DataPath();
    FAIL() << "no exception";
  } catch (const EKvApplicationInfo& e) {
    EXPECT_EQ(e.Message(), u"Application id is not set!");
  }
  KvApplicationInfo->SetId(u"RavloFoundationTest");
  // A copy, because the path is still used after the object has been finalized.
  const String path = KvApplicationInfo->DataPath();
  EXPECT_EQ(path, KvSystemInfo->AppDataPath() + u"Kelvora\\RavloFoundationTest\\");
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(path)));
  KvApplicationInfo->LogToFile();
  EXPECT_EQ(KvApplicationInfo->Log().OutputCount(), 1u);
  KvApplicationInfo->Log().Error(u"written");
  KvFinalizeApplicationInfo();  // closes the log file
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(path + u"Log.txt")));
  // Has to follow the shut-down, since Windows normally refuses to delete a file that is still
  // open.
  std::filesystem::remove_all(std::filesystem::path(path));
  KvInitializeApplicationInfo();
}

TEST(EnsureWritableDataDirectory, CreatesAndProbesAnAbsoluteFolder) {
  // Neither level exists yet, so the call has to create the parent as well.
  const auto folder = TestFolder("writable") / "deeper";
  TKvApplicationInfo::EnsureWritableDataDirectory(folder.u16string());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_empty(folder));  // the probe vanished
  std::filesystem::remove_all(folder.parent_path());
}

TEST(EnsureWritableDataDirectory, RefusesRelativeInvalidAndUncreatableFolders) {
  try {
    TKvApplicationInfo::EnsureWritableDataDirectory(u"relative\\data");
    FAIL() << "no exception";
  } catch (const EKvApplicationInfo& e) {
    EXPECT_EQ(e.Message(), u"Application data directory must be absolute: relative\\data");
  }
  // A bar is not allowed in a Windows file name. Such a path raises a different exception type
  // from the relative and the uncreatable one.
  EXPECT_THROW(TKvApplicationInfo::EnsureWritableDataDirectory(u"C:\\bad|name"), EArgumentException);
  const auto folder = TestFolder("blocked");
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "file") << "a file, not a folder";
  // The path leads through a regular file, so no directory can be created there.
  const String below = (folder / "file" / "data").u16string();
  try {
    TKvApplicationInfo::EnsureWritableDataDirectory(below);
    FAIL() << "no exception";
  } catch (const EKvApplicationInfo& e) {
    EXPECT_EQ(e.Message(), u"Cannot create application data directory: " + below);
  }
  std::filesystem::remove_all(folder);
}

TEST_F(ApplicationInfo, OpenAppRootKeyPrefersThisVersionThenTheHighestOlderOneWithTheSubkeyAndValue) {
  {
    TKvRegistry reg;
    // The running version is 2.11. The candidates are two older versions with the subkey, one
    // older without it, one newer, and a name that is no version at all.
    for (const char16_t* key : {u"\\1.9\\Window Sizes", u"\\2.9\\Window Sizes", u"\\2.10", u"\\3.0\\Window Sizes",
                                u"\\backup\\Window Sizes"}) {
      ASSERT_TRUE(reg.OpenKey(kTestRoot + key, true));
    }
    ASSERT_TRUE(reg.OpenKey(kTestRoot + u"\\1.9\\Window Sizes", false));
    reg.WriteInteger(u"Marker", 1);
  }
  TKvRegistry reg;
  String version;
  EXPECT_TRUE(KvApplicationInfo->OpenAppRootKey(reg, kTestRoot, u"Window Sizes", String(), version));
  EXPECT_EQ(version, u"2.9");  // 2.10 has no such subkey, 3.0 is newer
  EXPECT_EQ(reg.CurrentPath(), kTestRoot.substr(1) + u"\\2.9\\Window Sizes");
  // Only 1.9 holds the value, so the search has to pass over the higher 2.9.
  EXPECT_TRUE(KvApplicationInfo->OpenAppRootKey(reg, kTestRoot, u"Window Sizes", u"Marker", version));
  EXPECT_EQ(version, u"1.9");
  // Without a subkey 2.10 qualifies too. It wins over 2.9 because the parts compare as numbers; as
  // text 2.9 would come last.
  EXPECT_TRUE(KvApplicationInfo->OpenAppRootKey(reg, kTestRoot, version));
  EXPECT_EQ(version, u"2.10");
  // Once the key of the running version exists, it is taken before any older one.
  ASSERT_TRUE(reg.OpenKey(kTestRoot + u"\\2.11", true));
  EXPECT_TRUE(KvApplicationInfo->OpenAppRootKey(reg, kTestRoot, version));
  EXPECT_EQ(version, u"2.11");
  EXPECT_FALSE(KvApplicationInfo->OpenAppRootKey(reg, kTestRoot, u"Nothing", String(), version));
  EXPECT_FALSE(KvApplicationInfo->OpenAppRootKey(reg, kTestRoot + u"\\missing", version));
}
