// Start-up and shut-down as the host sees them through Ravlo.dll's slots: the plotter
// description's life, the extension list, and the references the plug-in keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadedRavlo.h"

namespace {

class RavloDllStartup : public TLoadedRavloTest {
 protected:
  TInterfacePtr<IArPlotterInfo> PlotterInfo() {
    TInterfacePtr<IArPlotterInfo> info;
    EXPECT_EQ(fPlugin->GetPlotterInfo(info.OutArg()), S_OK);
    return info;
  }
  TArpResult Initialize() {
    TWideString regRoot(u"Software\\RavloTest");
    TArpResult result = aprFailed;
    EXPECT_EQ(fPlugin->Initialize(regRoot.Get(), 1033, fArdeno.Get(), &result), S_OK);
    return result;
  }
  TArpResult Finalize() {
    TArpResult result = aprFailed;
    EXPECT_EQ(fPlugin->Finalize(&result), S_OK);
    return result;
  }
};

}  // namespace

TEST_F(RavloDllStartup, ThePlotterDescriptionLivesFromInitializeToFinalize) {
  TInterfacePtr<IArPlotterInfo> first = PlotterInfo();
  ASSERT_TRUE(first);
  uint32_t sizeX = 0;
  EXPECT_EQ(first->GetSizeX(&sizeX), S_OK);
  EXPECT_EQ(sizeX, 133u);  // its defaults
  EXPECT_EQ(PlotterInfo().Get(), first.Get());

  EXPECT_EQ(Finalize(), aprOK);
  EXPECT_FALSE(PlotterInfo());
  // The host's own reference keeps the old description usable.
  EXPECT_EQ(first->SetSizeX(7), S_OK);

  EXPECT_EQ(Initialize(), aprOK);
  TInterfacePtr<IArPlotterInfo> second = PlotterInfo();
  ASSERT_TRUE(second);
  EXPECT_NE(second.Get(), first.Get());
  EXPECT_EQ(second->GetSizeX(&sizeX), S_OK);
  EXPECT_EQ(sizeX, 133u);
}

TEST_F(RavloDllStartup, FinalizeThenReleaseLeavesNoReferenceOnTheHost) {
  EXPECT_EQ(Finalize(), aprOK);
  EXPECT_EQ(fArdeno->RefCount(), 1u);
  EXPECT_EQ(fPlugin.Detach()->Release(), 0u);
  EXPECT_EQ(fArdeno->RefCount(), 1u);
  EXPECT_TRUE(fRecord.Calls().empty());
}
