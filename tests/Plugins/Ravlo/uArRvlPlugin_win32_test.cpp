/*
 * Runs ReadWorkbook on stored cutting lists and ReadLayoutWithBands on a sheet built in memory,
 * and compares the groups, items and log lines with values written in the tests. Read replaces the
 * fixture's groups, then ExpectGroups walks them against the expected tree. The log lines take
 * another path: a listener added once to the application's log appends them to a static vector,
 * which is emptied before each test. Tests that read several files empty it again between reads,
 * so that a count of lines belongs to one file.
 */
#include "uArRvlPlugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ExportCellNumber.h"
#include "ExportCellString.h"
#include "ExportWorkbook.h"
#include "uKvApplicationInfo.h"
#include "uRavloModule.h"

namespace {

// Filled by position, so the order of the fields counts. Trailing band flags may be left out and
// are then off: {"Shelf", 580.5, 540, 16, "", 3} expects no bands and an empty colour.
struct TExpectedItem {
  const char* Name;
  double Length, Width, Thickness;
  const char* Color;
  int32_t Quantity;
  bool BandLeft = false, BandTop = false, BandRight = false, BandBottom = false;
};

struct TExpectedGroup {
  const char* Symbol;
  const char* Title;
  int32_t Quantity;
  std::vector<TExpectedItem> Items;
};

// Keeps the bare messages that reach the application's log.
class TLogCapture : public TKvLogOutput {
 public:
  explicit TLogCapture(std::vector<String>& aLines) : TKvLogOutput(false), fLines(aLines) {}
  void Print(const String& aMessage, TKvLogLevel) override { fLines.push_back(aMessage); }

 private:
  std::vector<String>& fLines;
};

std::string CuttingList(const char* aName) { return std::string(RAVLO_FIXTURES_DIR "/cutting-lists/") + aName; }

class ReadWorkbook : public ::testing::Test {
 protected:
  // The module runs once for the whole suite, not once per test. The log is handed the listener,
  // which holds only a reference to fLog; fLog is static so that it outlives the single fixture
  // objects.
  static void SetUpTestSuite() {
    RavloModuleStartup();
    KvApplicationInfo->Log().AddOutput(std::make_unique<TLogCapture>(fLog));
  }
  static void TearDownTestSuite() { RavloModuleShutdown(); }
  void SetUp() override { fLog.clear(); }

  // Drops the groups of an earlier read but leaves fLog alone, so a second read in one test adds
  // to the lines of the first.
  bool Read(const std::string& aFileName) {
    fGroups.clear();
    return fPlugin.ReadWorkbook(fGroups, Utf8ToString(aFileName));
  }

  // The ASSERT lines check both sizes before anything is indexed; on a mismatch they leave this
  // helper only, and the calling test goes on. Dimensions are compared as exact doubles, which
  // holds for values such as 580.5.
  void ExpectGroups(const std::vector<TExpectedGroup>& aExpected) {
    ASSERT_EQ(fGroups.size(), aExpected.size());
    for (size_t g = 0; g < aExpected.size(); ++g) {
      const TArRvlGroup& group = *fGroups[g];
      const TExpectedGroup& expected = aExpected[g];
      SCOPED_TRACE(expected.Symbol);
      EXPECT_EQ(group.Symbol(), Utf8ToString(expected.Symbol));
      EXPECT_EQ(group.Title(), Utf8ToString(expected.Title));
      EXPECT_EQ(group.Quantity(), expected.Quantity);
      ASSERT_EQ(group.Items().size(), expected.Items.size());
      for (size_t i = 0; i < expected.Items.size(); ++i) {
        const TArRvlItem& item = *group.Items()[i];
        const TExpectedItem& e = expected.Items[i];
        SCOPED_TRACE(e.Name);
        EXPECT_EQ(item.Name(), Utf8ToString(e.Name));
        EXPECT_EQ(item.Length(), e.Length);
        EXPECT_EQ(item.Width(), e.Width);
        EXPECT_EQ(item.Thickness(), e.Thickness);
        EXPECT_EQ(item.Color(), Utf8ToString(e.Color));
        EXPECT_EQ(item.Quantity(), e.Quantity);
        EXPECT_EQ(item.BandLeft(), e.BandLeft);
        EXPECT_EQ(item.BandTop(), e.BandTop);
        EXPECT_EQ(item.BandRight(), e.BandRight);
        EXPECT_EQ(item.BandBottom(), e.BandBottom);
      }
    }
  }

  static inline std::vector<String> fLog;
  TArRvlPlugin fPlugin;
  TArRvlGroups fGroups;
};

}  // namespace

TEST_F(ReadWorkbook, LayoutAReadsNumbersColoursQuantitiesAndBandFlags) {
  ASSERT_TRUE(Read(CuttingList("layout-a.xlsx")));
  // The item row before the first group adds nothing; bands: 1.4 rounds to 1 (on), 0.5 to
  // 0 (off), an unassigned cell leaves the flag off; a quantity of 2.5 rounds to 2.
  ExpectGroups({
      {"A1", "Base cabinet", 2,
       {{"Side", 720, 560, 18, "White", 2, true, true, false, false},
        {"Bottom", 600, 564, 18, "White", 1, true, false, false, true},
        {"Shelf", 580.5, 540, 16, "", 3}}},
      {"B1", "Wall cabinet", 1, {{"Door", 716, 396, 19, "Oak", 2, true, true, true, true}}},
  });
  EXPECT_TRUE(fLog.empty());
}

TEST_F(ReadWorkbook, LayoutBSplitsItsDimensionTextAtEitherX) {
  ASSERT_TRUE(Read(CuttingList("layout-b.xlsx")));
  // 600x300 (two parts) and 600xx300x18 (four parts) skip their rows.
  ExpectGroups({
      {"G1", "Carcass", 1, {{"Side", 600, 300, 18, "White", 2}, {"Shelf", 564, 280, 16, "", 3}}},
      {"G2", "Drawers", 2, {{"Front", 396, 140, 19, "Oak", 4}}},
  });
}

TEST_F(ReadWorkbook, LayoutCSplitsOnlyAtTheCapitalX) {
  ASSERT_TRUE(Read(CuttingList("layout-c.xlsx")));
  // 600x300x18 is one part: the shelf is skipped.
  ExpectGroups({
      {"C1", "Wardrobe", 1, {{"Side", 2000, 600, 18, "White", 2}, {"Top", 1000, 600, 18, "White", 1}}},
      {"C2", "Shoe rack", 3, {{"Door", 716, 396, 19, "Oak", 2}}},
  });
}

TEST_F(ReadWorkbook, LayoutDReadsItsDimensionsAsIntegerTexts) {
  ASSERT_TRUE(Read(CuttingList("layout-d.xlsx")));
  ExpectGroups({
      {"D1", "Vanity unit", 1, {{"Side", 720, 560, 18, "White", 2}, {"Bottom", 564, 600, 18, "White", 1}}},
      {"D2", "Mirror cabinet", 1, {{"Door", 716, 396, 19, "Grey", 2}}},
  });
}

// The number in the key column is an end, not an error: the answer is true and the group before it
// is kept with its item.
TEST_F(ReadWorkbook, AKeyCellThatIsANumberEndsTheReading) {
  ASSERT_TRUE(Read(CuttingList("number-key.xlsx")));
  ExpectGroups({{"A1", "Cabinet", 1, {{"Side", 720, 560, 18, "White", 2, true}}}});
}

// Here false comes without a log line, unlike the failures in the tests below, so an empty log
// does not mean that the reading succeeded.
TEST_F(ReadWorkbook, AWorkbookWithTwoSheetsIsNotReadAndNothingIsLogged) {
  EXPECT_FALSE(Read(CuttingList("two-sheets.xlsx")));
  EXPECT_TRUE(fGroups.empty());
  EXPECT_TRUE(fLog.empty());
}

TEST_F(ReadWorkbook, AFailureIsLoggedOnceAndKeepsTheGroupsReadSoFar) {
  const struct {
    const char* File;
    const char16_t* Message;
    size_t Groups;
  } cases[] = {
      {"wrong-cell.xlsx", u"The cutting list holds no number at row 5, column 3", 1},
      {"layout-d-bad-integer.xlsx", u"' 720' is not a valid integer value", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    fLog.clear();
    EXPECT_FALSE(Read(CuttingList(c.File)));
    ASSERT_EQ(fLog.size(), 1u);
    EXPECT_EQ(fLog[0], c.Message);
    ASSERT_EQ(fGroups.size(), c.Groups);
    // The group is in the list before its first item is complete: the failing item row leaves one
    // group without items, not an empty list.
    EXPECT_TRUE(fGroups[0]->Items().empty());
  }
}

TEST_F(ReadWorkbook, AFileThatCannotBeReadAnswersFalseWithALogLine) {
  std::vector<std::string> files = {CuttingList("missing.xlsx")};
  for (const auto& entry : std::filesystem::directory_iterator(CuttingList("hostile")))
    files.push_back(entry.path().string());
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    fLog.clear();
    EXPECT_FALSE(Read(file));
    EXPECT_EQ(fLog.size(), 1u);
  }
}

TEST_F(ReadWorkbook, ABandCellOfANumberBeyondTheIntegerRangeLeavesItsFlagOff) {
  TExportWorkbook workbook;
  TExportWorkSheet& sheet = *workbook.AddWorkSheet(u"Sheet1");
  auto text = [&sheet](int32_t aCol, int32_t aRow, const String& aText) {
    auto* cell = static_cast<TExportCellString*>(sheet.FindCreateCell(aCol, aRow, false, ClassOf<TExportCellString>()));
    cell->SetText(aText);
    return cell;
  };
  auto number = [&sheet](int32_t aCol, int32_t aRow, double aValue) {
    static_cast<TExportCellNumber*>(sheet.FindCreateCell(aCol, aRow, false, ClassOf<TExportCellNumber>()))
        ->SetValue(aValue);
  };
  text(0, 3, u"A1");
  text(1, 3, u"Cabinet")->Font().Style().SetBold(efsYes);
  number(7, 3, 1);
  text(1, 4, u"Side");
  for (int32_t col : {2, 3, 4, 7}) number(col, 4, 10);
  // The cells run left, right, top, bottom, while the expected flags run left, top, right, bottom.
  // 1e10 and 1e300 lie above the 32-bit maximum 2147483647 and -3e9 below the minimum -2147483648,
  // so only column 11 with its 1 switches a flag on: false, true, false, false.
  number(9, 4, 1e10);    // left
  number(10, 4, -3e9);   // right
  number(11, 4, 1);      // top
  number(12, 4, 1e300);  // bottom
  ASSERT_TRUE(TArRvlPlugin::ReadLayoutWithBands(fGroups, sheet));
  ExpectGroups({{"A1", "Cabinet", 1, {{"Side", 10, 10, 10, "", 10, false, true, false, false}}}});
}
