/*
 * The source's AssignTo decides the copy; reaching the base version makes the destination raise
 * the error naming both classes.
 */
#include "Persistent.h"

#include "Exception.h"

RAVLO_DEFINE_ABSTRACT_CLASS(TPersistent, TObject);

void TPersistent::Assign(const TPersistent& aSource) { aSource.AssignTo(*this); }

void TPersistent::AssignTo(TPersistent& aDest) const { aDest.AssignError(*this); }

void TPersistent::AssignError(const TPersistent& aSource) const {
  throw EConvertError(u"Cannot assign a " + aSource.ClassName() + u" to a " + ClassName());
}
