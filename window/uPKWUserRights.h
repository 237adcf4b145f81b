#pragma once
// User groups, the user profile that says which group the current user belongs to, and
// (on Windows) the rights object with which a language-bound control says for which
// groups it is visible and for which it may be enabled.
#include <cstdint>

#include "ui/Events.h"
#include "rtl/Persistent.h"
#include "rtl/RtlString.h"
#include "rtl/SmallSet.h"

enum TPKWUserGroup : uint8_t {
  ugAdministrators = 0,
  ugPriviligedUser = 1,
  ugAdvancedUser = 2,
  ugUser = 3,
  ugGuest = 4,
  ugBackupOperator = 5,
  ugDataControler = 6,
};
using TPKWUserGroups = TSmallSet<TPKWUserGroup, uint8_t>;
inline constexpr TPKWUserGroups PKWAllUserGroups{ugAdministrators, ugPriviligedUser, ugAdvancedUser, ugUser,
                                                 ugGuest,          ugBackupOperator, ugDataControler};

class TPKWUserProfile : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
  TPKWUserProfile() = default;

  // Fired after every change.
  TNotifyEvent OnProfileChange;

  TPKWUserGroup Group() const { return fGroup; }
  const String& Name() const { return fName; }
  const String& Login() const { return fLogin; }
  // Each stores a different value and fires OnProfileChange; an equal one changes nothing.
  void SetGroup(TPKWUserGroup aValue);
  void SetName(const String& aValue);
  void SetLogin(const String& aValue);

  // From another profile: copies group, name and login and fires OnProfileChange even
  // when nothing changed (the handler is not copied). Any other source raises
  // EConvertError.
  void Assign(const TPersistent& aSource) override;

 private:
  void Changed();

  TPKWUserGroup fGroup = ugGuest;
  String fName;
  String fLogin;
};

#ifdef _WIN32
class TControl;

// For which groups a control is visible and for which it may be enabled. The control is
// told of every change with PKW_UPDATERIGHTS through its own message dispatch (windowed or
// graphic alike) and then sets its Visible and Enabled itself.
class TPKWControlRights : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
  TPKWControlRights(TControl* aControl, TPKWUserGroups aVisibleRight, TPKWUserGroups aEnabledRight);

  TControl* Control() const { return fControl; }
  TPKWUserGroups VisibleRight() const { return fVisibleRight; }
  TPKWUserGroups EnabledRight() const { return fEnabledRight; }
  // Each stores a different value and tells the control; an equal one changes nothing.
  void SetVisibleRight(TPKWUserGroups aValue);
  void SetEnabledRight(TPKWUserGroups aValue);

  // From other rights: copies both and tells the control even when nothing changed. Any
  // other source raises EConvertError.
  void Assign(const TPersistent& aSource) override;

 private:
  void Changed();

  TControl* fControl;
  TPKWUserGroups fVisibleRight;
  TPKWUserGroups fEnabledRight;
};
#endif
