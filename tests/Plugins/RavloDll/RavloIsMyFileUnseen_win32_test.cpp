// Recognition through Ravlo.dll's IsMyFile slot of cutting lists as a host may hand them
// over, unlike the fixtures they come from: saved again by a third writer, LibreOffice
// Calc (tests/fixtures/libreoffice/cutting-lists), each getting the answer of its
// xlsxwriter original; under a name of any script; held open by the program that wrote it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestHost.h"
#include "rtl/WideString.h"
#include "uIArPlugin.h"

namespace {

using TArpInitializeV2 = void(__stdcall*)(IArPlugin**, const wchar_t*, int32_t, IArdeno*);

class RavloIsMyFileUnseen : public ::testing::Test {
 protected:
  void SetUp() override {
    fLibrary = LoadLibraryW(L"" RAVLO_DLL_PATH);
    ASSERT_NE(fLibrary, nullptr);
    auto entry = reinterpret_cast<TArpInitializeV2>(reinterpret_cast<void*>(GetProcAddress(fLibrary, "ArpInitializeV2")));
    ASSERT_NE(entry, nullptr);
    fArdeno = TInterfacePtr<TTestArdeno>(new TTestArdeno(fRecord));
    entry(fPlugin.OutArg(), L"Software\\RavloTest", 1033, fArdeno.Get());
    ASSERT_TRUE(fPlugin);
  }
  void TearDown() override {
    fPlugin.Reset();
    fArdeno.Reset();
    if (fLibrary != nullptr) FreeLibrary(fLibrary);
  }

  TArpResult IsMyFile(const std::string& aFileName) { return IsMyFile(Utf8ToString(aFileName)); }
  TArpResult IsMyFile(const String& aFileName) {
    TWideString fileName(aFileName);
    TArpResult result = aprOK;
    EXPECT_EQ(fPlugin->IsMyFile(fileName.Get(), &result), S_OK) << StringToUtf8(aFileName);
    return result;
  }

  HMODULE fLibrary = nullptr;
  THostRecord fRecord;
  TInterfacePtr<TTestArdeno> fArdeno;
  TInterfacePtr<IArPlugin> fPlugin;
};

}  // namespace

TEST_F(RavloIsMyFileUnseen, CalcsCuttingListsAnswerAsTheOriginals) {
  const struct {
    const char* File;
    TArpResult Expected;
  } cases[] = {
      {"layout-a.xlsx", aprOK},
      {"layout-b.xlsx", aprOK},
      {"layout-c.xlsx", aprOK},
      {"layout-d.xlsx", aprOK},
      {"layout-d-bad-integer.xlsx", aprOK},
      {"number-key.xlsx", aprOK},
      {"wrong-cell.xlsx", aprOK},
      {"rows-5.xlsx", aprOK},
      {"rows-4.xlsx", aprNo},
      {"two-sheets.xlsx", aprNo},
      {"plain.xlsx", aprNo},
      // Calc writes the merged range at (1, 9) after the sheet data, where recognition
      // does not read: the span stays 1 as in the original.
      {"second-pattern.xlsx", aprNo},
      {"second-pattern-short-row.xlsx", aprFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    EXPECT_EQ(IsMyFile(RAVLO_FIXTURES_DIR "/cutting-lists/" + std::string(c.File)), c.Expected);
    EXPECT_EQ(IsMyFile(RAVLO_FIXTURES_DIR "/libreoffice/cutting-lists/" + std::string(c.File)), c.Expected);
  }
}

TEST_F(RavloIsMyFileUnseen, ANameOfAnyScriptAndAFileHeldOpenByItsWriter) {
  const std::filesystem::path copy =
      std::filesystem::temp_directory_path() /
      std::filesystem::path(u"\u5207\u5272 K\u00fcche " + AsciiToString(std::to_string(GetCurrentProcessId())) + u".Xlsx");
  std::filesystem::copy_file(RAVLO_FIXTURES_DIR "/cutting-lists/layout-b.xlsx", copy,
                             std::filesystem::copy_options::overwrite_existing);
  const String name(copy.u16string());
  EXPECT_EQ(IsMyFile(name), aprOK);
  // A spreadsheet program keeps the file open for writing and lets others read it.
  HANDLE held = CreateFileW(copy.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(IsMyFile(name), aprOK);
  CloseHandle(held);
  std::filesystem::remove(copy);
  EXPECT_EQ(IsMyFile(name), aprFailed);
}
