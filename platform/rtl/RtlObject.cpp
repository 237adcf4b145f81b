/*
 * A class is identified by its TClassInfo address; InheritsFrom follows Parent upwards, counting
 * the class itself.
 */
#include "RtlObject.h"

const TClassInfo TObject::ClassInfo{"TObject", nullptr, &ConstructInstanceOf<TObject>};

bool TClassInfo::InheritsFrom(const TClassInfo& aClass) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    if (c == &aClass) return true;
  return false;
}

String TClassInfo::ClassName() const { return AsciiToString(Name); }
