// ReadWorkbook over cutting lists as a host may hand them over, unlike the fixtures they
// come from: saved again by a third writer, LibreOffice Calc (tests/fixtures/libreoffice/
// cutting-lists), or under a name of any script with the extension in capitals.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "uArRvlPlugin.h"
#include "uKvApplicationInfo.h"
#include "uRavloModule.h"

namespace {

class TLogLines : public TKvLogOutput {
 public:
  explicit TLogLines(std::vector<String>& aLines) : TKvLogOutput(false), fLines(aLines) {}
  void Print(const String& aMessage, TKvLogLevel) override { fLines.push_back(aMessage); }

 private:
  std::vector<String>& fLines;
};

// What one read gave: its answer, every group and panel row, and the log lines.
struct TReading {
  bool Result;
  size_t Groups;
  std::string Text;
  std::vector<String> Log;
};

class ReadWorkbookUnseen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RavloModuleStartup();
    KvApplicationInfo->Log().AddOutput(std::make_unique<TLogLines>(fLog));
  }
  static void TearDownTestSuite() { RavloModuleShutdown(); }

  TReading Read(const std::string& aFileName) { return Read(Utf8ToString(aFileName)); }
  TReading Read(const String& aFileName) {
    fLog.clear();
    TArRvlGroups groups;
    TArRvlPlugin plugin;
    TReading reading{plugin.ReadWorkbook(groups, aFileName), groups.size(), {}, fLog};
    std::ostringstream text;
    for (const auto& group : groups) {
      text << StringToUtf8(group->Symbol()) << "|" << StringToUtf8(group->Title()) << "|" << group->Quantity() << "\n";
      for (const auto& item : group->Items())
        text << "  " << StringToUtf8(item->Name()) << "|" << item->Length() << "|" << item->Width() << "|"
             << item->Thickness() << "|" << StringToUtf8(item->Color()) << "|" << item->Quantity() << "|"
             << item->BandLeft() << item->BandTop() << item->BandRight() << item->BandBottom() << "\n";
    }
    reading.Text = text.str();
    return reading;
  }

  static inline std::vector<String> fLog;
};

}  // namespace

// Calc leaves the empty colour and band cells at the end of a row out: they read as
// unassigned cells, as the styled empty cells of the originals do.
TEST_F(ReadWorkbookUnseen, CalcsCuttingListsGiveTheGroupsAndFailuresOfTheOriginals) {
  const struct {
    const char* File;
    bool Result;
    size_t Groups;
  } cases[] = {
      {"layout-a.xlsx", true, 2},     {"layout-b.xlsx", true, 2},
      {"layout-c.xlsx", true, 2},     {"layout-d.xlsx", true, 2},
      {"number-key.xlsx", true, 1},   {"two-sheets.xlsx", false, 0},
      {"wrong-cell.xlsx", false, 1},  {"layout-d-bad-integer.xlsx", false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TReading original = Read(RAVLO_FIXTURES_DIR "/cutting-lists/" + std::string(c.File));
    const TReading calc = Read(RAVLO_FIXTURES_DIR "/libreoffice/cutting-lists/" + std::string(c.File));
    EXPECT_EQ(original.Result, c.Result);
    EXPECT_EQ(original.Groups, c.Groups);
    EXPECT_EQ(calc.Result, original.Result);
    EXPECT_EQ(calc.Text, original.Text);
    EXPECT_EQ(calc.Log, original.Log);
  }
}

TEST_F(ReadWorkbookUnseen, ANameOfAnyScriptWithTheExtensionInCapitals) {
  const std::filesystem::path copy =
      std::filesystem::temp_directory_path() /
      std::filesystem::path(u"K\u00fcche \u5b8b\u4f53 " + AsciiToString(std::to_string(GetCurrentProcessId())) + u".XLSX");
  std::filesystem::copy_file(RAVLO_FIXTURES_DIR "/cutting-lists/layout-c.xlsx", copy,
                             std::filesystem::copy_options::overwrite_existing);
  const TReading original = Read(RAVLO_FIXTURES_DIR "/cutting-lists/layout-c.xlsx");
  const TReading renamed = Read(String(copy.u16string()));
  std::filesystem::remove(copy);
  EXPECT_TRUE(renamed.Result);
  EXPECT_EQ(renamed.Groups, 2u);
  EXPECT_EQ(renamed.Text, original.Text);
  EXPECT_TRUE(renamed.Log.empty());
}
