#pragma once
// The base of the masked edits. This system never gives an edit a mask, and without a
// mask a masked edit is the plain edit; the class is where the in-house edit stands.
#include "Edit.h"

class TCustomMaskEdit : public TCustomEdit {
 public:
  using TCustomEdit::TCustomEdit;
};
