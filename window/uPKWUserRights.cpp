#include "uPKWUserRights.h"

RAVLO_DEFINE_CLASS(TPKWUserProfile, TPersistent);

void TPKWUserProfile::Changed() {
  if (OnProfileChange) OnProfileChange(this);
}

void TPKWUserProfile::SetGroup(TPKWUserGroup aValue) {
  if (aValue == fGroup) return;
  fGroup = aValue;
  Changed();
}

void TPKWUserProfile::SetName(const String& aValue) {
  if (aValue == fName) return;
  fName = aValue;
  Changed();
}

void TPKWUserProfile::SetLogin(const String& aValue) {
  if (aValue == fLogin) return;
  fLogin = aValue;
  Changed();
}

void TPKWUserProfile::Assign(const TPersistent& aSource) {
  auto* source = dynamic_cast<const TPKWUserProfile*>(&aSource);
  if (!source) return TPersistent::Assign(aSource);
  fGroup = source->fGroup;
  fName = source->fName;
  fLogin = source->fLogin;
  Changed();
}
