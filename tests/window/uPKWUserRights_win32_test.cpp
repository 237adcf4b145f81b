// The rights of a control: every change reaches the control itself, windowed or graphic.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CustomControl.h"
#include "FormFixture.h"
#include "GraphicControl.h"
#include "PKWTestControls.h"
#include "rtl/Exception.h"
#include "uPKWUserRights.h"

namespace {
// Notes, for every PKW_UPDATERIGHTS, the rights its control holds at that moment.
template <class TBase>
std::unique_ptr<TPKWControlRights> WatchedRights(TPKWTestControl<TBase>& aControl, std::string& aLog,
                                                 TPKWControlRights*& aRights) {
  auto rights = std::make_unique<TPKWControlRights>(&aControl, PKWAllUserGroups, PKWAllUserGroups);
  aRights = rights.get();
  aControl.OnPKWMessage = [&aLog, &aRights](TControl& aSender, UINT aMsg) {
    aLog += StringToUtf8(aSender.Name()) + (aMsg == PKW_UPDATERIGHTS ? " rights " : " other ") +
            std::to_string(aRights->VisibleRight().Bits()) + "/" + std::to_string(aRights->EnabledRight().Bits()) +
            "; ";
  };
  return rights;
}
}  // namespace

using TPKWControlRightsTest = FormFixture;

TEST_F(TPKWControlRightsTest, OnlyAChangeOrAnAssignmentTellsTheControl) {
  auto* windowed = new TPKWTestControl<TCustomControl>(&Form(), u"windowed");
  windowed->SetParent(&Form());
  auto* graphic = new TPKWTestControl<TGraphicControl>(&Form(), u"graphic");
  graphic->SetParent(&Form());
  std::string log;
  TPKWControlRights* windowedRights = nullptr;
  TPKWControlRights* graphicRights = nullptr;
  auto a = WatchedRights(*windowed, log, windowedRights);
  auto b = WatchedRights(*graphic, log, graphicRights);
  EXPECT_EQ(a->Control(), windowed);
  EXPECT_EQ(a->VisibleRight(), PKWAllUserGroups);
  EXPECT_EQ(a->EnabledRight(), PKWAllUserGroups);

  a->SetVisibleRight(PKWAllUserGroups);  // the same: nothing
  a->SetEnabledRight(PKWAllUserGroups);
  EXPECT_EQ(log, "");
  a->SetVisibleRight(TPKWUserGroups{ugAdministrators});
  a->SetEnabledRight(TPKWUserGroups{ugAdministrators, ugUser});
  a->SetEnabledRight(TPKWUserGroups{ugAdministrators, ugUser});
  EXPECT_EQ(log, "windowed rights 1/127; windowed rights 1/9; ");

  log.clear();
  b->Assign(*a);  // graphic control: through its own dispatch as well
  b->Assign(*a);  // equal rights: told all the same
  EXPECT_EQ(log, "graphic rights 1/9; graphic rights 1/9; ");
}

TEST_F(TPKWControlRightsTest, AnotherKindOfSourceIsRefused) {
  auto* control = new TPKWTestControl<TCustomControl>(&Form(), u"control");
  std::string log;
  TPKWControlRights* rights = nullptr;
  auto watched = WatchedRights(*control, log, rights);
  TPKWUserProfile profile;
  EXPECT_THROW(watched->Assign(profile), EConvertError);
  EXPECT_EQ(watched->VisibleRight(), PKWAllUserGroups);
  EXPECT_EQ(log, "");
}
