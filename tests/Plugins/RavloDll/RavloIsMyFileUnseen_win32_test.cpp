// Recognition through Ravlo.dll's IsMyFile slot of cutting lists as a host may hand them
// over, unlike the fixtures they come from: saved again by a third writer, LibreOffice
// Calc (tests/fixtures/libreoffice/cutting-lists), each getting the answer of its
// xlsxwriter original; under a name of any script; held open by the program that wrote it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LoadedRavlo.h"
#include "TestHost.h"
#include "rtl/WideString.h"
#include "uIArPlugin.h"

namespace {

class RavloIsMyFileUnseen : public TLoadedRavloTest {};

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
