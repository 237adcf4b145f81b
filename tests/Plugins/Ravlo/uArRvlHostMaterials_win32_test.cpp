/*
 * Checks how the host's materials and bands are captioned, filtered by board thickness, matched by
 * name and found again by identifier. Lengths are whole hundredths of a millimetre, so 1800 is 18
 * mm. Automatic matching answers only when exactly one item fits; with none or several it returns
 * an empty pointer and leaves the choice open.
 */
#include "uArRvlHostMaterials.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestHost.h"
#include "rtl/SafeCall.h"

namespace {

class HostMaterialsTest : public ::testing::Test {
 protected:
  HostMaterialsTest() : fArdeno(new TTestArdeno(fRecord)) {}
  IArdeno& Ardeno() { return *fArdeno.Get(); }

  template <typename TEntries>
  static std::vector<String> Captions(const TEntries& aEntries) {
    std::vector<String> captions;
    for (const auto& entry : aEntries) captions.push_back(entry.Caption);
    return captions;
  }

  // Declared before fArdeno, whose constructor takes it; members are built in this order and
  // destroyed in reverse.
  THostRecord fRecord;
  TInterfacePtr<TTestArdeno> fArdeno;
};

TEST_F(HostMaterialsTest, CaptionsShowNameAndTheHostsLengths) {
  EXPECT_EQ(GetMaterialCaption(Ardeno(), fArdeno->AddMaterial(L"White", 1800)), u"White (18 mm)");
  // An mk1D material shows two measures, the later argument first: 2050 gives 20.5 and 250 gives
  // 2.5.
  EXPECT_EQ(GetMaterialCaption(Ardeno(), fArdeno->AddMaterial(L"Rod", 250, 2050, mk1D)), u"Rod (20.5 x 2.5 mm)");
  EXPECT_EQ(GetBandCaption(Ardeno(), fArdeno->AddBand(L"White", 2200, 2500)), u"White (22 mm)");
  EXPECT_EQ(GetMaterialCaption(Ardeno(), nullptr), u"");
  EXPECT_EQ(GetBandCaption(Ardeno(), nullptr), u"");
}

TEST_F(HostMaterialsTest, OffersTheMaterialsOfTheThicknessAndTheBandsThickEnoughInHostOrder) {
  fArdeno->AddMaterial(L"Oak", 1800);
  fArdeno->AddMaterial(L"Thin", 300);
  fArdeno->AddMaterial(L"Ash", 1800);
  fArdeno->AddBand(L"Narrow", 2200, 1000);
  fArdeno->AddBand(L"Exact", 2200, 1800);
  fArdeno->AddBand(L"Wide", 4200, 4000);

  EXPECT_EQ(Captions(MaterialsForThickness(Ardeno(), 1800)), (std::vector<String>{u"Oak (18 mm)", u"Ash (18 mm)"}));
  // The last AddBand argument is the thickest board a band covers. 1000 is too little for 1800,
  // while an equal 1800 is enough.
  EXPECT_EQ(Captions(BandsForThickness(Ardeno(), 1800)), (std::vector<String>{u"Exact (22 mm)", u"Wide (42 mm)"}));
  EXPECT_TRUE(MaterialsForThickness(Ardeno(), 2500).empty());
  // A fresh list for the count and for every item.
  EXPECT_EQ(fRecord.Matching("Ardeno.GetMaterials").size(), 1u + 3u + 1u + 3u);
}

TEST_F(HostMaterialsTest, AutoAssignTakesTheOnlyExactMatchAndNothingWhenTwoMatch) {
  TTestMaterial* white = fArdeno->AddMaterial(L"White", 1800);
  // Differs from the first material only in case, and the next one only in thickness, so neither
  // makes "White" ambiguous.
  fArdeno->AddMaterial(L"white", 1800);
  fArdeno->AddMaterial(L"White", 1900);
  fArdeno->AddMaterial(L"Oak", 1800);
  fArdeno->AddMaterial(L"Oak", 1800);
  EXPECT_EQ(AutoAssignMaterial(Ardeno(), u"White", 1800).Get(), white);
  EXPECT_FALSE(AutoAssignMaterial(Ardeno(), u"Oak", 1800));
  EXPECT_FALSE(AutoAssignMaterial(Ardeno(), u"Beech", 1800));
}

TEST_F(HostMaterialsTest, AutoAssignedBandsCoverTheBoardAndAreAtMostFourMillimetresWider) {
  // For a board of 1800 the width may reach 2200, which is 400 more, but not 2201. A maximum
  // thickness of 1799 falls one short of the board.
  struct {
    uint32_t Width, MaxThickness;
    bool Assigned;
  } cases[] = {{2200, 1800, true}, {2200, 2500, true}, {2200, 1799, false}, {2200, 2200, true},
               {2201, 2500, false}};
  for (const auto& c : cases) {
    // A new host per row keeps one candidate at a time; bands from earlier rows would make the
    // match ambiguous.
    THostRecord record;
    TInterfacePtr<TTestArdeno> host(new TTestArdeno(record));
    TTestBand* band = host->AddBand(L"White", c.Width, c.MaxThickness);
    EXPECT_EQ(AutoAssignBand(*host.Get(), u"White", 1800).Get() == band, c.Assigned) << c.Width << " " << c.MaxThickness;
  }
  // Each of these two bands would fit on its own, being 400 and 200 wider than the board, so
  // neither is assigned.
  fArdeno->AddBand(L"White", 2200, 2500);
  fArdeno->AddBand(L"White", 2000, 2500);
  EXPECT_FALSE(AutoAssignBand(Ardeno(), u"White", 1800));
}

TEST_F(HostMaterialsTest, FindsRememberedItemsByIdentifier) {
  TTestMaterial* white = fArdeno->AddMaterial(L"White", 1800);
  TTestBand* band = fArdeno->AddBand(L"White", 2200, 2500);
  EXPECT_EQ(FindMaterialById(Ardeno(), white->Id).Get(), white);
  EXPECT_EQ(FindBandById(Ardeno(), band->Id).Get(), band);
  EXPECT_FALSE(FindMaterialById(Ardeno(), 424242));
  EXPECT_FALSE(FindBandById(Ardeno(), 424242));
}

TEST_F(HostMaterialsTest, AFailingHostCallRaises) {
  fArdeno->AddMaterial(L"White", 1800);
  // The failed call has to surface as an exception and not as an empty list, which would look like
  // a host without fitting materials.
  fRecord.FailOn("Ardeno.GetMaterials");
  EXPECT_THROW(MaterialsForThickness(Ardeno(), 1800), ESafecallException);
}

}  // namespace
