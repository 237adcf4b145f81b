#pragma once
// The language-bound edit: hint, text hint and hot name from the language manager (it has
// no caption of its own); window colour when enabled, button face when disabled; a hot key
// focuses it.
#include "PKWActionLink.h"
#include "PKWControl.h"
#include "ui/Edit.h"

class TPKWEdit : public TPKWControl<TEdit> {
 public:
  explicit TPKWEdit(TComponent* aOwner) : TPKWControl(aOwner) {}

 protected:
  std::unique_ptr<TControlActionLink> CreateActionLink() override;
};

using TPKWEditActionLink = TPKWActionLinkOf<TControlActionLink, TPKWEdit>;
