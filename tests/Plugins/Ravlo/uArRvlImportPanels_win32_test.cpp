/*
 * Follows cutting-list rows on their way into the host. MaterialKey joins thickness and colour,
 * CollectImportPanels turns the rows with a ticked key into panels, and ImportPanels creates one
 * format per panel and remembers the identifiers of the material and bands it used. The fixture's
 * Import runs the last two steps in that order. fRecord logs the host calls, which lets a test
 * compare their sequence or make a named call fail.
 */
#include "uArRvlImportPanels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestHost.h"
#include "rtl/SafeCall.h"

namespace {

// A host with two materials and a band, and a cutting list whose rows the tests pick.
class ImportPanelsTest : public ::testing::Test {
 protected:
  ImportPanelsTest()
      : fArdeno(new TTestArdeno(fRecord)), fFormats(new TTestFormats(fRecord)), fProjects(new TTestProjects(fRecord)) {
    fBoard = fArdeno->AddMaterial(L"White", 1800);
    fThin = fArdeno->AddMaterial(L"Oak", 300);
    fBand = fArdeno->AddBand(L"White", 2200, 2500);
  }

  // The returned reference stays valid when more groups are added, because the list holds pointers
  // and each group has its own allocation.
  TArRvlGroup& AddGroup(const String& aSymbol, int32_t aQuantity) {
    auto& group = fGroups.emplace_back(std::make_unique<TArRvlGroup>(aSymbol));
    group->SetQuantity(aQuantity);
    return *group;
  }
  static TArRvlItem& AddItem(TArRvlGroup& aGroup, const String& aName, double aLength, double aWidth,
                             double aThickness, const String& aColor, int32_t aQuantity) {
    auto& item = aGroup.Items().emplace_back(std::make_unique<TArRvlItem>(aName));
    item->SetLength(aLength);
    item->SetWidth(aWidth);
    item->SetThickness(aThickness);
    item->SetColor(aColor);
    item->SetQuantity(aQuantity);
    return *item;
  }
  std::vector<const TArRvlGroup*> AllGroups() const {
    std::vector<const TArRvlGroup*> groups;
    for (const auto& group : fGroups) groups.push_back(group.get());
    return groups;
  }
  // Imports every group with every key that aExist ticks, the board for each key, the band for "18:White".
  void Import(const TArRvlExistMap& aExist, const TArRvlProjectData* aProject) {
    TArRvlMaterialMap materials;
    // "3:Oak" gets the 3 mm material and other keys the 18 mm board. Unticked keys are mapped as
    // well, but CollectImportPanels has left their rows out.
    for (const auto& [key, ticked] : aExist) materials[key] = key.starts_with(u"3:") ? fThin : fBoard;
    TArRvlBandMap bands{{u"18:White", fBand}};
    auto panels = CollectImportPanels(*fArdeno.Get(), AllGroups(), aExist);
    ImportPanels(*fArdeno.Get(), fProjects.Get(), *fFormats.Get(), panels, materials, bands, aProject, fMaterialIds, fBandIds);
  }

  // Comes first because the test objects below are constructed with it; it is also destroyed after
  // them.
  THostRecord fRecord;
  TInterfacePtr<TTestArdeno> fArdeno;
  TInterfacePtr<TTestFormats> fFormats;
  TInterfacePtr<TTestProjects> fProjects;  // the collection given to the import
  TTestMaterial* fBoard;
  TTestMaterial* fThin;
  TTestBand* fBand;
  TArRvlGroups fGroups;
  TArRvlIdMap fMaterialIds, fBandIds;
};

TEST_F(ImportPanelsTest, KeyIsTheHostsThicknessTextAndTheColourComparedExactly) {
  EXPECT_EQ(MaterialKey(*fArdeno.Get(), 18, u"White"), u"18:White");
  EXPECT_EQ(MaterialKey(*fArdeno.Get(), 18.5, u"white"), u"18.5:white");
  // The 18 mm go to the host as 1800 hundredths, and its text becomes the first half of the key.
  EXPECT_EQ(fRecord.Matching("Ardeno.FormatLength").front(), "Ardeno.FormatLength(1800,1)");
}

TEST_F(ImportPanelsTest, PanelsCarryGroupNamesMultipliedQuantitiesAndOnlyTickedKeys) {
  // Three cabinets with two sides each give 6 panels. "3:Oak" is listed but not ticked and
  // "18:white" is not listed at all, so both rows drop out.
  TArRvlGroup& cabinet = AddGroup(u"K1", 3);
  AddItem(cabinet, u"Side", 720, 560, 18, u"White", 2);
  AddItem(cabinet, u"Back", 716, 596, 3, u"Oak", 1);
  AddItem(cabinet, u"Shelf", 560, 500, 18, u"white", 4);

  auto panels = CollectImportPanels(*fArdeno.Get(), AllGroups(), {{u"18:White", true}, {u"3:Oak", false}});
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(panels[0].Name, u"K1 - Side");
  EXPECT_EQ(panels[0].Quantity, 6);
  EXPECT_EQ(panels[0].Key, u"18:White");
  // The rows as read stay as they were.
  EXPECT_EQ(cabinet.Items()[0]->Name(), u"Side");
  EXPECT_EQ(cabinet.Items()[0]->Quantity(), 2);
}

// 0.125 mm is 12.5 hundredths and goes down to 12, while 0.375 mm is 37.5 and goes up to 38. 3e7
// mm would be 3e9 hundredths, more than an int32_t holds, so it raises instead of wrapping; NaN
// has no integer value and raises too.
TEST_F(ImportPanelsTest, LengthsGoInHundredthsHalvesToEven) {
  struct {
    double Millimetres;
    int32_t Hundredths;
  } cases[] = {{0.125, 12}, {0.375, 38}, {720, 72000}, {0.005, 0}, {-1.5, -150}};
  for (const auto& c : cases) EXPECT_EQ(HostLength(c.Millimetres), c.Hundredths) << c.Millimetres;
  EXPECT_THROW(HostLength(3e7), Exception);
  EXPECT_THROW(HostLength(-3e7), Exception);
  EXPECT_THROW(HostLength(std::nan("")), Exception);
}

TEST_F(ImportPanelsTest, AQuantityBeyondTheHostsRangeRaises) {
  // The product is 10,000,000,000, far above the int32_t maximum of 2,147,483,647, although each
  // factor fits.
  AddItem(AddGroup(u"K1", 100000), u"Side", 720, 560, 18, u"White", 100000);
  EXPECT_THROW(CollectImportPanels(*fArdeno.Get(), AllGroups(), {{u"18:White", true}}), Exception);
}

TEST_F(ImportPanelsTest, HostReceivesEachPanelInOrderWithBandsOnTheFlaggedSidesAndOneProjectLast) {
  TArRvlGroup& cabinet = AddGroup(u"K1", 1);
  TArRvlItem& side = AddItem(cabinet, u"Side", 0.125, 0.375, 18, u"White", 2);
  side.SetBandLeft(true);
  side.SetBandBottom(true);
  AddItem(cabinet, u"Back", 716, 596, 3, u"Oak", 1);
  fArdeno->UseProjects = true;
  // The name reaches the host with its spaces. The log shows the date with six significant digits,
  // hence 46000.2 below.
  TArRvlProjectData project{u" Kitchen ", 46000.25};
  // Empties the log so that the expected list starts with the import's own first call.
  fRecord.Clear();

  Import({{u"18:White", true}, {u"3:Oak", true}}, &project);

  // The project is created and filled before the first panel, since each panel refers to it, but
  // is added after the last one. The identifiers are read only after AddFormat, so a panel that
  // fails earlier leaves none behind. Banding is fetched for the back as well, yet only flagged
  // sides are set.
  std::vector<std::string> expected = {
      "Ardeno.FormatLength(1800,1)", "Ardeno.FormatLength(300,1)",
      "Ardeno.GetProjects", "Projects.NewProject=Project1", "Project1.SetName(\" Kitchen \")", "Project1.SetDueDate(46000.2)",
      "Formats.NewFormat=Format1", "Format1.SetActive(True)", "Format1.SetLength(12)", "Format1.SetWidth(38)",
      "Format1.SetQuantity(2)", "Format1.SetName(\"K1 - Side\")", "Format1.SetMaterial(" + fBoard->Name() + ")",
      "Format1.GetBanding", "Format1.Banding.SetLeft(" + fBand->Name() + ")",
      "Format1.Banding.SetBottom(" + fBand->Name() + ")", "Format1.SetProject(Project1)",
      "Formats.AddFormat(Format1)", fBoard->Name() + ".GetId", fBand->Name() + ".GetId",
      "Formats.NewFormat=Format2", "Format2.SetActive(True)", "Format2.SetLength(71600)", "Format2.SetWidth(59600)",
      "Format2.SetQuantity(1)", "Format2.SetName(\"K1 - Back\")", "Format2.SetMaterial(" + fThin->Name() + ")",
      "Format2.GetBanding", "Format2.SetProject(Project1)", "Formats.AddFormat(Format2)", fThin->Name() + ".GetId",
      "Projects.AddProject(Project1)"};
  EXPECT_EQ(fRecord.Calls(), expected);
  // Made in the host's collection, added to the one the import was given.
  EXPECT_TRUE(fArdeno->Projects->Items.empty());
  EXPECT_EQ(fProjects->Items.size(), 1u);
  EXPECT_EQ(fMaterialIds, (TArRvlIdMap{{u"18:White", fBoard->Id}, {u"3:Oak", fThin->Id}}));
  // The back has no band flags and its key no band: no band identifier for it.
  EXPECT_EQ(fBandIds, (TArRvlIdMap{{u"18:White", fBand->Id}}));
}

TEST_F(ImportPanelsTest, WithoutAProjectEveryPanelGetsNoneAndNoProjectCallIsMade) {
  AddItem(AddGroup(u"K1", 1), u"Side", 720, 560, 18, u"White", 1);
  // SetProject is still called for the panel, with nil.
  Import({{u"18:White", true}}, nullptr);
  EXPECT_TRUE(fRecord.Matching("Projects.").empty());
  EXPECT_TRUE(fRecord.Matching("Ardeno.GetProjects").empty());
  EXPECT_EQ(fRecord.Matching("Format1.SetProject"), std::vector<std::string>{"Format1.SetProject(nil)"});
}

TEST_F(ImportPanelsTest, AFailureAfterSomePanelsSaysSoAndARetryImportsTheSameValues) {
  TArRvlGroup& cabinet = AddGroup(u"K1", 3);
  AddItem(cabinet, u"Side", 720, 560, 18, u"White", 2);
  AddItem(cabinet, u"Top", 600, 560, 18, u"White", 1);
  // The first panel is already in the host when the second one fails on its length.
  fRecord.FailOn("Format2.SetLength");
  try {
    Import({{u"18:White", true}}, nullptr);
    FAIL() << "the host's failure did not raise";
  } catch (const EArRvlImportStopped& e) {
    // Counts the panels the host has accepted, so the one that failed is not included.
    EXPECT_EQ(e.Added(), 1);
    EXPECT_EQ(e.Total(), 2);
    EXPECT_NE(e.Message().find(u"stopped after 1 of 2"), String::npos);
    EXPECT_NE(e.Message().find(u"HRESULT"), String::npos);
  }

  // The retry's panels are Format3 and Format4, which the host no longer refuses.
  Import({{u"18:White", true}}, nullptr);
  // One panel from the stopped attempt and two from the retry: the retry starts from the beginning
  // and adds "K1 - Side" a second time.
  ASSERT_EQ(fFormats->Items.size(), 3u);
  // Starts at 1 to pass over the first attempt's panel. The quantities 6 and 3 show that the rows
  // kept their own values; had the first run stored its product, the side would now come to 18.
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(fFormats->Items[i]->FormatName, i == 1 ? L"K1 - Side" : L"K1 - Top");
    EXPECT_EQ(fFormats->Items[i]->Quantity, i == 1 ? 6 : 3);
  }
}

TEST_F(ImportPanelsTest, AFailureBeforeAnyPanelReachedTheHostIsThePlainHostFailure) {
  AddItem(AddGroup(u"K1", 1), u"Side", 720, 560, 18, u"White", 1);
  // Fails at the first panel's creation, when no panel has been added and there is no partial
  // import to report.
  fRecord.FailOn("Formats.NewFormat");
  // The inner catch reports EArRvlImportStopped with a message of its own; other exceptions pass
  // through to EXPECT_THROW, which wants ESafecallException.
  EXPECT_THROW(
      {
        try {
          Import({{u"18:White", true}}, nullptr);
        } catch (const EArRvlImportStopped&) {
          FAIL() << "nothing reached the host";
        }
      },
      ESafecallException);
}

}  // namespace
