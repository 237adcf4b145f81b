#pragma once
// Objects that can copy their state from another object: Assign asks the source to
// AssignTo this object; a pair that does not know each other raises EConvertError.
#include "RtlObject.h"

class TPersistent : public TObject {
 public:
  RAVLO_CLASS_INFO()
  // Copies aSource into this object.
  virtual void Assign(const TPersistent& aSource);

 protected:
  // Copies this object into aDest; the base refuses with EConvertError.
  virtual void AssignTo(TPersistent& aDest) const;
  // Lets a class reach AssignTo of another object.
  static void AssignToOf(const TPersistent& aSource, TPersistent& aDest) { aSource.AssignTo(aDest); }
  [[noreturn]] void AssignError(const TPersistent& aSource) const;
};
