#include "uKvApplicationInfo.h"

#include <gtest/gtest.h>

TEST(GetProductVersion, ModuleWithoutVersionResourceOrMissingFileGivesZeros) {
  // The test program carries no version resource.
  for (const String& file : {KvModuleFileName(), String(u"Z:\\no\\such\\file.dll")}) {
    uint16_t major = 9, minor = 9, release = 9, build = 9;
    TKvApplicationInfo::GetProductVersion(file, major, minor, release, build);
    EXPECT_EQ(major + minor + release + build, 0);
  }
}

TEST(GetProductVersion, ReadsTheFourPartsOfASystemModule) {
  uint16_t major = 0, minor = 0, release = 0, build = 0;
  TKvApplicationInfo::GetProductVersion(u"C:\\windows\\system32\\kernel32.dll", major, minor, release, build);
  EXPECT_GT(major, 0);
}

TEST(KvModuleFileName, NamesTheModuleThatHoldsTheCode) {
  String name = KvModuleFileName();
  ASSERT_GT(name.size(), 4u);
  EXPECT_EQ(name.substr(name.size() - 4), u".exe");
}
