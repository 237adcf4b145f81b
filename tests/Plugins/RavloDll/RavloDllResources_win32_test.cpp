#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

uint32_t BigEndian32(const unsigned char* aBytes) {
  return uint32_t{aBytes[0]} << 24 | uint32_t{aBytes[1]} << 16 | uint32_t{aBytes[2]} << 8 | aBytes[3];
}

struct LogoCase {
  const wchar_t* name;
  uint32_t width;
  uint32_t height;
};

// The import wizard's header logo and the about box's logo travel inside the library as
// true-colour PNGs with alpha of their own sizes.
TEST(RavloDllResources, CarriesItsLogosAsTrueColourPngsWithAlpha) {
  HMODULE library = LoadLibraryExW(L"" RAVLO_DLL_PATH, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(library, nullptr);
  for (const LogoCase& logo : {LogoCase{L"IMPORTLOGO", 141, 55}, LogoCase{L"ABOUTLOGO", 80, 57}}) {
    SCOPED_TRACE(logo.width);
    HRSRC resource = FindResourceW(library, logo.name, MAKEINTRESOURCEW(10));  // RT_RCDATA
    ASSERT_NE(resource, nullptr);
    const DWORD size = SizeofResource(library, resource);
    const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(library, resource)));
    ASSERT_NE(bytes, nullptr);
    ASSERT_GE(size, 33u);
    EXPECT_EQ(std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8), 0);
    EXPECT_EQ(std::memcmp(bytes + 12, "IHDR", 4), 0);
    EXPECT_EQ(BigEndian32(bytes + 16), logo.width);
    EXPECT_EQ(BigEndian32(bytes + 20), logo.height);
    EXPECT_EQ(bytes[24], 8);  // bits per channel
    EXPECT_EQ(bytes[25], 6);  // RGBA
  }
  FreeLibrary(library);
}

}  // namespace
