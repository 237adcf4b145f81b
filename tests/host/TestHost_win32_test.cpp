// The recording host answers as a real host would where the plug-in's tests lean on it:
// its registry key exists, it creates what it is asked to (or declines, or fails when
// told to), and it shows lengths in millimetres.
#include <gtest/gtest.h>

#include "TestHost.h"
#include "rtl/WideString.h"

namespace {

class TestHost : public ::testing::Test {
 protected:
  TInterfacePtr<IMaterial> NewMaterial(const char16_t* aName, int32_t aThickness, HRESULT aExpected = S_OK) {
    TInterfacePtr<IMaterial> material;
    EXPECT_EQ(fArdeno->NewMaterial(TWideString(aName).Get(), 2, 0, aThickness, material.OutArg()), aExpected);
    return material;
  }
  TInterfacePtr<IBand> NewBand(const char16_t* aName, int32_t aWidth) {
    TInterfacePtr<IBand> band;
    EXPECT_EQ(fArdeno->NewBand(TWideString(aName).Get(), 0, 0, aWidth, 0, band.OutArg()), S_OK);
    return band;
  }
  std::string Length(HRESULT(__stdcall IArdeno::*aSlot)(double, int32_t, BSTR*), double aValue) {
    BSTR text = nullptr;
    EXPECT_EQ((fArdeno.Get()->*aSlot)(aValue, 1, &text), S_OK);
    std::string result = Utf8(text);
    SysFreeString(text);
    return result;
  }

  THostRecord fRecord;
  TInterfacePtr<TTestArdeno> fArdeno{new TTestArdeno(fRecord, L"Software\\RavloTestHost")};
};

TEST_F(TestHost, ItsRegistryKeyExistsAsTheRealHostsDoes) {
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\RavloTestHost");
  TInterfacePtr<TTestArdeno> host(new TTestArdeno(fRecord, L"Software\\RavloTestHost"));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, host->RegRoot.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\RavloTestHost");
}

TEST_F(TestHost, ANewMaterialIsFoundByItsIdentifierWithTheNameAndThicknessAsked) {
  TInterfacePtr<IMaterial> material = NewMaterial(u"Grey", 1600);
  ASSERT_TRUE(material);
  int64_t id = 0;
  material->GetId(&id);
  TInterfacePtr<IMaterial> found;
  ASSERT_EQ(fArdeno->Materials->FindById(id, found.OutArg()), S_OK);
  EXPECT_EQ(found.Get(), material.Get());
  uint32_t thickness = 0;
  found->GetThickness(&thickness);
  EXPECT_EQ(thickness, 1600u);
  EXPECT_EQ(fArdeno->Materials->Items[0]->MaterialName, L"Grey");
}

TEST_F(TestHost, ANewBandCoversBoardsUpToItsWidth) {
  TInterfacePtr<IBand> band = NewBand(u"Oak", 1900);
  ASSERT_TRUE(band);
  uint32_t width = 0, maxThickness = 0;
  band->GetWidth(&width);
  band->GetMaxThickness(&maxThickness);
  EXPECT_EQ(width, 1900u);
  EXPECT_EQ(maxThickness, 1900u);
}

TEST_F(TestHost, ADeclinedOrFailedCreationCreatesNothingButIsNoted) {
  fArdeno->NewMaterialGivesNil = true;
  EXPECT_FALSE(NewMaterial(u"Declined", 1800));
  fArdeno->NewMaterialGivesNil = false;
  fRecord.FailOn("Ardeno.NewMaterial");
  EXPECT_FALSE(NewMaterial(u"Failed", 1800, E_FAIL));
  fArdeno->NewBandGivesNil = true;
  EXPECT_FALSE(NewBand(u"Declined", 2200));
  EXPECT_TRUE(fArdeno->Materials->Items.empty());
  EXPECT_TRUE(fArdeno->Bands->Items.empty());
  ASSERT_EQ(fArdeno->NewItemRequests.size(), 3u);
  EXPECT_EQ(fArdeno->NewItemRequests[1].Name, L"Failed");
  EXPECT_EQ(fArdeno->NewItemRequests[2].Kind, TNewItemRequest::nrBand);
  EXPECT_EQ(fArdeno->NewItemRequests[2].Size, 2200);
  EXPECT_EQ(fRecord.Matching("Ardeno.New"),
            (std::vector<std::string>{R"(Ardeno.NewMaterial("Declined",2,0,1800))",
                                      R"(Ardeno.NewMaterial("Failed",2,0,1800))",
                                      R"(Ardeno.NewBand("Declined",0,0,2200,0))"}));
}

TEST_F(TestHost, LengthsShowInMillimetres) {
  const struct {
    double Hundredths;
    const char* Text;
  } cases[] = {{1800, "18"}, {1850, "18.5"}, {1825, "18.25"}, {0, "0"}, {60000, "600"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Length(&IArdeno::FormatLength, c.Hundredths), c.Text);
    EXPECT_EQ(Length(&IArdeno::FormatLengthWithUnit, c.Hundredths), std::string(c.Text) + " mm");
  }
}

}  // namespace
