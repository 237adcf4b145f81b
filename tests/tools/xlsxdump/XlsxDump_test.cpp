/*
 * Runs the dump in-process through RunXlsxDump, with string streams in place of the console, and
 * checks the exit code, the printed lines and the error text. Run does this for each test and
 * splits the output into lines, while Fixture turns a bare file name into a full path. The
 * expected lines come from a .expect file beside each workbook or stand in the test itself. One
 * TXlsxDumpModule is created before the first test and deleted after the last, so the tests share
 * it.
 */
#include "XlsxDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The trailing slash lets a file name be appended directly, both here and for the .expect files.
const std::string kFixtures = std::string(RAVLO_FIXTURES_DIR) + "/xlsx/";

class XlsxDump : public ::testing::Test {
 protected:
  // No test reads the module through this pointer; it only has to exist while RunXlsxDump is
  // called.
  static void SetUpTestSuite() { fModule = new TXlsxDumpModule; }
  static void TearDownTestSuite() {
    delete fModule;
    fModule = nullptr;
  }

  // The tests expect exit code 0 for a dump, 1 for a file that cannot be read and 2 for unusable
  // arguments.
  struct TResult {
    int ExitCode;
    std::vector<std::string> Lines;
    std::string Error;
  };
  static TResult Run(std::vector<String> aArguments) {
    std::ostringstream out, err;
    // Braces evaluate their items from left to right, so the dump has finished writing to err
    // before err.str() copies it.
    TResult result{RunXlsxDump(aArguments, out, err), {}, err.str()};
    std::istringstream lines(out.str());
    // getline drops the newline, and a final one adds no empty entry: "a\nb\n" gives two lines.
    for (std::string line; std::getline(lines, line);) result.Lines.push_back(line);
    return result;
  }
  static String Fixture(const std::string& aName) { return Utf8ToString(kFixtures + aName); }

 private:
  static TXlsxDumpModule* fModule;
};
TXlsxDumpModule* XlsxDump::fModule = nullptr;

std::vector<std::string> ExpectedLines(const std::string& aName) {
  // Binary mode keeps each byte as stored, so a carriage return would stay in the line and count
  // in the comparison.
  std::ifstream file(kFixtures + aName + ".expect", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// Every line the writer fixed is printed, in the writer's order.
TEST_F(XlsxDump, PrintsWhatEachWriterPutIn) {
  for (const char* name : {"openpyxl-basic", "openpyxl-1904", "xlsxwriter-basic", "xlsxwriter-1904", "handmade-cells",
                           "handmade-numbers", "handmade-strings", "handmade-styles", "handmade-package", "handmade-limits",
                           "handmade-rows", "handmade-otherdata", "xlsxwriter-otherdata"}) {
    SCOPED_TRACE(name);
    const TResult result = Run({Fixture(std::string(name) + ".xlsx")});
    ASSERT_EQ(result.ExitCode, 0) << result.Error;
    const std::vector<std::string> expected = ExpectedLines(name);
    // A missing .expect file reads as no lines, and the loop below would then pass without
    // checking anything.
    ASSERT_FALSE(expected.empty());
    // This index only moves forward, so the expected lines must appear in order, with other lines
    // allowed between them. With output A B C D, expecting B then D matches at 1 and 3, but
    // expecting D then B fails, as the search for B starts at 4.
    size_t at = 0;
    for (const std::string& line : expected) {
      while (at < result.Lines.size() && result.Lines[at] != line) ++at;
      EXPECT_LT(at, result.Lines.size()) << "missing or out of order: " << line;
      // Once the output is used up, every further expected line would fail too, so one report is
      // enough.
      if (at == result.Lines.size()) break;
      ++at;
    }
  }
}

// A number is printed as the shortest text that reads back to the same double.
TEST_F(XlsxDump, NumbersReadBackToTheSameDouble) {
  const TResult result = Run({Fixture("handmade-numbers.xlsx")});
  ASSERT_EQ(result.ExitCode, 0) << result.Error;
  const struct {
    int Col;
    const char* Text;
    double Value;
  } cases[] = {{0, "9007199254740992", 9007199254740992.0}, {1, "100.0000000000001", 100.0000000000001},
               {2, "0.30000000000000004", 0.1 + 0.2},      {3, "1e+16", 1e16},
               {6, "5e-324", 5e-324},                      {8, "-2.5", -2.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    // The closing comma makes the number match as a whole: "1e+16," does not accept a cell printed
    // as 1e+160.
    const std::string start = "{\"sheet\":0,\"row\":0,\"col\":" + std::to_string(c.Col) +
                              ",\"class\":\"TExportCellNumber\",\"value\":" + c.Text + ",";
    EXPECT_NE(std::find_if(result.Lines.begin(), result.Lines.end(),
                           [&](const std::string& aLine) { return aLine.rfind(start, 0) == 0; }),
              result.Lines.end());
    // Ties the text to the double it stands for; 0.1 + 0.2, for instance, is not the double
    // nearest to 0.3.
    EXPECT_EQ(std::strtod(c.Text, nullptr), c.Value);
  }
}

TEST_F(XlsxDump, QuietPrintsTheWorkbookLineOnly) {
  const TResult result = Run({u"--quiet", Fixture("xlsxwriter-basic.xlsx")});
  ASSERT_EQ(result.ExitCode, 0);
  ASSERT_EQ(result.Lines.size(), 1u);
  EXPECT_EQ(result.Lines[0], "{\"workbook\":{\"sheets\":2,\"use1904\":false}}");
}

TEST_F(XlsxDump, MaxRowsAndIgnoreOtherData) {
  const TResult result = Run({u"--max-rows", u"10", u"--ignore-other-data", Fixture("handmade-rows.xlsx")});
  ASSERT_EQ(result.ExitCode, 0) << result.Error;
  EXPECT_NE(std::find(result.Lines.begin(), result.Lines.end(),
                      "{\"sheet\":0,\"title\":\"Full\",\"rows\":10,\"visibility\":\"ewvVisible\"}"),
            result.Lines.end());
  // The second sheet's row 15 lies past the limit: padding stops at ten rows.
  EXPECT_NE(std::find(result.Lines.begin(), result.Lines.end(),
                      "{\"sheet\":1,\"title\":\"Gap\",\"rows\":10,\"visibility\":\"ewvVisible\"}"),
            result.Lines.end());
  // Row numbers start at 0, so ten rows end at row 9 and row 10 is the first past the limit.
  for (const std::string& line : result.Lines) EXPECT_EQ(line.find("\"row\":10,"), std::string::npos) << line;
}

TEST_F(XlsxDump, BrokenPackagesEndInTheReadersMessage) {
  const struct {
    const char* Name;
    const char* Message;  // the start of the message, or nullptr for any
  } cases[] = {
      {"not-a-zip.xlsx", "The file is not a valid XLSX (Excel 2007) file."},
      {"truncated.xlsx", "The file is not a valid XLSX (Excel 2007) file."},
      {"no-workbook.xlsx", "The file is not a valid XLSX (Excel 2007) file."},
      {"unclosed-string.xlsx", "The file is not a valid XLSX (Excel 2007) file."},
      {"damaged-deflate.xlsx", nullptr},
      {"padding-bomb.xlsx", "The workbook holds more cells than can be read."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TResult result = Run({Fixture(c.Name)});
    EXPECT_EQ(result.ExitCode, 1);
    // A package that fails must leave no partial dump behind, not even the workbook line.
    EXPECT_TRUE(result.Lines.empty());
    EXPECT_FALSE(result.Error.empty());
    if (c.Message) {
      EXPECT_EQ(result.Error, std::string(c.Message) + "\n");
    }
  }
}

TEST_F(XlsxDump, ASheetCutInARowKeepsTheRowsBeforeIt) {
  const TResult result = Run({Fixture("cut-sheet.xlsx")});
  ASSERT_EQ(result.ExitCode, 0) << result.Error;
  // Stops the test here when there are fewer lines, since index 2 below would read past the end.
  ASSERT_GE(result.Lines.size(), 3u);
  EXPECT_EQ(result.Lines[2].rfind("{\"sheet\":0,\"row\":0,\"col\":0,\"class\":\"TExportCellNumber\",\"value\":1,", 0), 0u);
}

TEST_F(XlsxDump, AMissingFileAndUnusableArguments) {
  const TResult missing = Run({Fixture("no-such-file.xlsx")});
  EXPECT_EQ(missing.ExitCode, 1);
  EXPECT_FALSE(missing.Error.empty());
  EXPECT_EQ(Run({}).ExitCode, 2);
  // The option stands last, with no number after it.
  EXPECT_EQ(Run({u"--max-rows"}).ExitCode, 2);
  EXPECT_EQ(Run({u"--bogus", Fixture("handmade-cells.xlsx")}).ExitCode, 2);
  // Adding to the name makes it end in .xlsx.csvx. The arguments themselves are well formed, so
  // the exit code is 1 and not 2.
  const TResult unknown = Run({Fixture("../cutting-lists/layout-a.xlsx") + u".csvx"});
  EXPECT_EQ(unknown.ExitCode, 1);
  EXPECT_EQ(unknown.Error.rfind("The file \"", 0), 0u);
}

}  // namespace
