#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

uint32_t BigEndian32(const unsigned char* aBytes) {
  return uint32_t{aBytes[0]} << 24 | uint32_t{aBytes[1]} << 16 | uint32_t{aBytes[2]} << 8 | aBytes[3];
}

// The import wizard's header logo travels inside the library as a PNG of 141 x 55 with alpha.
TEST(RavloDllResources, CarriesTheImportLogoAsATrueColourPngWithAlpha) {
  HMODULE library = LoadLibraryExW(L"" RAVLO_DLL_PATH, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(library, nullptr);
  HRSRC resource = FindResourceW(library, L"IMPORTLOGO", MAKEINTRESOURCEW(10));  // RT_RCDATA
  ASSERT_NE(resource, nullptr);
  const DWORD size = SizeofResource(library, resource);
  const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(library, resource)));
  ASSERT_NE(bytes, nullptr);
  ASSERT_GE(size, 33u);
  EXPECT_EQ(std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8), 0);
  EXPECT_EQ(std::memcmp(bytes + 12, "IHDR", 4), 0);
  EXPECT_EQ(BigEndian32(bytes + 16), 141u);
  EXPECT_EQ(BigEndian32(bytes + 20), 55u);
  EXPECT_EQ(bytes[24], 8);  // bits per channel
  EXPECT_EQ(bytes[25], 6);  // RGBA
  FreeLibrary(library);
}

}  // namespace
