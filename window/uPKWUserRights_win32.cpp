#include "uPKWUserRights.h"

#include "ui/Control.h"
#include "uPKWTypes.h"

// Made only with its control, never from the class alone.
RAVLO_DEFINE_ABSTRACT_CLASS(TPKWControlRights, TPersistent);

TPKWControlRights::TPKWControlRights(TControl* aControl, TPKWUserGroups aVisibleRight, TPKWUserGroups aEnabledRight)
    : fControl(aControl), fVisibleRight(aVisibleRight), fEnabledRight(aEnabledRight) {}

void TPKWControlRights::Changed() {
  if (fControl) fControl->Perform(PKW_UPDATERIGHTS, 0, 0);
}

void TPKWControlRights::SetVisibleRight(TPKWUserGroups aValue) {
  if (aValue == fVisibleRight) return;
  fVisibleRight = aValue;
  Changed();
}

void TPKWControlRights::SetEnabledRight(TPKWUserGroups aValue) {
  if (aValue == fEnabledRight) return;
  fEnabledRight = aValue;
  Changed();
}

void TPKWControlRights::Assign(const TPersistent& aSource) {
  auto* source = dynamic_cast<const TPKWControlRights*>(&aSource);
  if (!source) return TPersistent::Assign(aSource);
  fVisibleRight = source->fVisibleRight;
  fEnabledRight = source->fEnabledRight;
  Changed();
}
