/*
 * Checks when a user profile fires its change event and what Assign takes over. A watcher hooked
 * to the event writes down group, name and login at each notification, so the log shows both how
 * often it fired and which state the profile had by then.
 */
#include "uPKWUserRights.h"

#include <gtest/gtest.h>

#include <string>

#include "rtl/Exception.h"

namespace {
// Writes what the profile looked like at each notification.
struct TProfileWatcher : TObject {
  std::string Log;
  void Changed(TObject* aSender) {
    // The cast is unchecked, so the watcher may be attached to profiles alone.
    auto* profile = static_cast<TPKWUserProfile*>(aSender);
    Log += std::to_string(profile->Group()) + ":" + StringToUtf8(profile->Name()) + ":" +
           StringToUtf8(profile->Login()) + " ";
  }
};

class TOtherPersistent : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
};
RAVLO_DEFINE_CLASS(TOtherPersistent, TPersistent);
}  // namespace

TEST(TPKWUserProfile, StartsAsAGuestWithoutNameOrLogin) {
  TPKWUserProfile profile;
  EXPECT_EQ(profile.Group(), ugGuest);
  EXPECT_EQ(profile.Name(), u"");
  EXPECT_EQ(profile.Login(), u"");
  EXPECT_FALSE(profile.OnProfileChange);
  // 127 is the seven lowest bits set, one for each group in the set.
  EXPECT_EQ(PKWAllUserGroups.Bits(), 127);
}

TEST(TPKWUserProfile, OnlyAChangedValueFiresTheEvent) {
  TProfileWatcher watcher;
  TPKWUserProfile profile;
  profile.OnProfileChange = TNotifyEvent::Of<&TProfileWatcher::Changed>(&watcher);
  profile.SetGroup(ugGuest);
  profile.SetName(u"");
  profile.SetLogin(u"");
  EXPECT_EQ(watcher.Log, "");
  profile.SetGroup(ugUser);
  profile.SetName(u"Anna");
  profile.SetLogin(u"anna");
  profile.SetLogin(u"anna");
  // The first entry has group 3 and still no name. The four calls that set a value already there
  // left no entry.
  EXPECT_EQ(watcher.Log, "3:: 3:Anna: 3:Anna:anna ");
}

TEST(TPKWUserProfile, AssignCopiesTheValuesAndAlwaysFires) {
  TProfileWatcher watcher, otherWatcher;
  TPKWUserProfile source, profile;
  source.SetGroup(ugAdministrators);
  source.SetName(u"Root");
  source.SetLogin(u"root");
  source.OnProfileChange = TNotifyEvent::Of<&TProfileWatcher::Changed>(&otherWatcher);
  profile.OnProfileChange = TNotifyEvent::Of<&TProfileWatcher::Changed>(&watcher);

  profile.Assign(source);
  EXPECT_EQ(watcher.Log, "0:Root:root ");
  EXPECT_TRUE(profile.OnProfileChange.SameMethod(TNotifyEvent::Of<&TProfileWatcher::Changed>(&watcher)));  // not copied
  profile.Assign(source);  // nothing changes, it fires all the same
  profile.Assign(profile);
  EXPECT_EQ(watcher.Log, "0:Root:root 0:Root:root 0:Root:root ");
  EXPECT_EQ(otherWatcher.Log, "");

  TOtherPersistent other;
  // An unrelated class is refused with an exception; the values stay and the event does not fire.
  EXPECT_THROW(profile.Assign(other), EConvertError);
  EXPECT_EQ(profile.Name(), u"Root");
  EXPECT_EQ(watcher.Log, "0:Root:root 0:Root:root 0:Root:root ");
}
