// Recognition of cutting lists as the host asks for it: through the IsMyFile slot of
// the plug-in that Ravlo.dll's entry hands out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LoadedRavlo.h"
#include "TestHost.h"
#include "rtl/WideString.h"
#include "uIArPlugin.h"

namespace {

class RavloIsMyFile : public TLoadedRavloTest {};

std::string Fixture(const std::string& aName) { return RAVLO_FIXTURES_DIR "/" + aName; }

}  // namespace

TEST_F(RavloIsMyFile, AnswersOkForCuttingListsAndNoForOtherWorkbooks) {
  const struct {
    const char* File;
    TArpResult Expected;
  } cases[] = {
      {"layout-a.xlsx", aprOK},
      {"layout-b.xlsx", aprOK},
      {"layout-c.xlsx", aprOK},
      {"layout-d.xlsx", aprOK},
      {"wrong-cell.xlsx", aprOK},  // recognition looks at the title only
      {"rows-5.xlsx", aprOK},
      {"rows-4.xlsx", aprNo},
      {"two-sheets.xlsx", aprNo},
      {"plain.xlsx", aprNo},
      // Title in another font with the header colours: the span at (1, 9) is never read
      // (merged ranges come after the sheet data), so it stays 1 and the file is no list.
      {"second-pattern.xlsx", aprNo},
      // The same with a row 1 too short to hold (1, 9): reaching it fails the check.
      {"second-pattern-short-row.xlsx", aprFailed},
  };
  for (const auto& c : cases) EXPECT_EQ(IsMyFile(Fixture(std::string("cutting-lists/") + c.File)), c.Expected) << c.File;
}

TEST_F(RavloIsMyFile, AMissingFileOrAFolderAnswersFailed) {
  EXPECT_EQ(IsMyFile(Fixture("cutting-lists/missing.xlsx")), aprFailed);
  EXPECT_EQ(IsMyFile(Fixture("cutting-lists")), aprFailed);
  EXPECT_EQ(IsMyFile(""), aprFailed);
}

TEST_F(RavloIsMyFile, FilesThatOnlyPretendToBeWorkbooksAnswerFailedOrNo) {
  std::vector<std::string> files;
  for (const char* folder : {"cutting-lists/hostile", "zip/hostile"})
    for (const auto& entry : std::filesystem::directory_iterator(Fixture(folder))) files.push_back(entry.path().string());
  for (const char* name : {"not-a-zip.xlsx", "truncated.xlsx", "damaged-deflate.xlsx", "no-workbook.xlsx",
                           "unclosed-string.xlsx"})
    files.push_back(Fixture(std::string("xlsx/") + name));
  ASSERT_GT(files.size(), 30u);
  for (const auto& file : files) {
    TArpResult result = IsMyFile(file);
    EXPECT_TRUE(result == aprFailed || result == aprNo) << file << " answered " << int(result);
  }
  // The plug-in still answers afterwards.
  EXPECT_EQ(IsMyFile(Fixture("cutting-lists/layout-a.xlsx")), aprOK);
}

TEST_F(RavloIsMyFile, SmallWorkbooksThatInflateToWhatNoWriterWritesAnswerFailedOrNo) {
  // Written into the build tree by the fixture script (make_xlsx_fixtures.py --large).
  const struct {
    const char* File;
    TArpResult Expected;
  } cases[] = {
      {"strings-bomb.xlsx", aprFailed},      // the shared strings are more than a load may cut
      {"empty-strings-bomb.xlsx", aprFailed},
      {"loose-cells-bomb.xlsx", aprFailed},  // sheet data of nothing but cells outside rows
      {"wide-row-bomb.xlsx", aprFailed},     // a row of more cells than a sheet has columns
      {"repeated-cell-bomb.xlsx", aprFailed},  // the same, going back to A1 again and again
      {"deep-cell-bomb.xlsx", aprNo},        // a cell too large to read ends the rows: an empty row
      {"styles-bomb.xlsx", aprFailed},       // a styles part of millions of empty elements
      {"many-sheets.xlsx", aprNo},           // read whole: a hundred thousand sheets are no cutting list
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsMyFile(std::string(RAVLO_LARGE_FIXTURES_DIR "/") + c.File), c.Expected) << c.File;
  EXPECT_EQ(IsMyFile(Fixture("cutting-lists/layout-a.xlsx")), aprOK);
}
