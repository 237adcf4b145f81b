// xlsxdump over packages of a third writer, LibreOffice Calc (tests/fixtures/libreoffice,
// made by make_libreoffice_fixtures.py): its shared strings with runs, styles with cell
// style records and an explicit "General" format, plain rgb colours, boolean and date
// formats of its own, rows that carry every attribute.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "XlsxDump.h"

namespace {

const std::string kFixtures = std::string(RAVLO_FIXTURES_DIR) + "/";

std::vector<std::string> Lines(const std::string& aText) {
  std::vector<std::string> lines;
  std::istringstream in(aText);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> ReadLines(const std::string& aPath) {
  std::ifstream file(aPath, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return Lines(text.str());
}

// Calc names "General" where the other writers leave the format empty; both mean the same.
std::string WithoutGeneralFormat(std::string aLine) {
  const std::string general = ",\"numfmt\":\"General\"";
  for (size_t at; (at = aLine.find(general)) != std::string::npos;) aLine.erase(at, general.size());
  return aLine;
}

class XlsxDumpLibreOffice : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fModule = new TXlsxDumpModule; }
  static void TearDownTestSuite() {
    delete fModule;
    fModule = nullptr;
  }

  // The printed lines; a failure fails the test with its message.
  static std::vector<std::string> Dump(const std::string& aPath, std::vector<String> aOptions = {}) {
    std::ostringstream out, err;
    aOptions.push_back(Utf8ToString(aPath));
    EXPECT_EQ(RunXlsxDump(aOptions, out, err), 0) << aPath << ": " << err.str();
    return Lines(out.str());
  }

 private:
  static TXlsxDumpModule* fModule;
};
TXlsxDumpModule* XlsxDumpLibreOffice::fModule = nullptr;

}  // namespace

// Every line, and nothing else: fonts (the title in U+5B8B U+4F53, 28 points, bold), the
// fill, percentages, dates and date-times in both date systems, [h]:mm, a euro currency,
// fractions, scientific and grouped numbers, a text format, formulas with their cached
// results, booleans, texts with runs, breaks and entities, a merged range, empty rows,
// a hidden sheet, and a CSV text that Calc typed itself.
TEST_F(XlsxDumpLibreOffice, PrintsEveryLineThatCalcWasToldToWrite) {
  for (const char* name : {"calc-formats", "calc-1904", "calc-csv"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> expected = ReadLines(kFixtures + "libreoffice/" + name + ".expect");
    ASSERT_GT(expected.size(), 2u);
    EXPECT_EQ(Dump(kFixtures + "libreoffice/" + name + ".xlsx"), expected);
  }
}

// The cutting lists that Calc loaded and saved again read as the originals do, in full
// and the way recognition reads them.
TEST_F(XlsxDumpLibreOffice, CalcsCuttingListsReadAsTheOriginals) {
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kFixtures + "libreoffice/cutting-lists")) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ++files;
    for (const std::vector<String>& options : {std::vector<String>{}, {u"--max-rows", u"10", u"--ignore-other-data"}}) {
      const std::vector<std::string> original = Dump(kFixtures + "cutting-lists/" + name, options);
      std::vector<std::string> calc = Dump(entry.path().string(), options);
      for (std::string& line : calc) line = WithoutGeneralFormat(line);
      ASSERT_GT(original.size(), 2u);
      EXPECT_EQ(calc, original);
    }
  }
  EXPECT_EQ(files, 13u);
}
