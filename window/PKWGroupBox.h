#pragma once
// The language-bound group box: a hot key focuses it.
#include "PKWActionLink.h"
#include "PKWControl.h"
#include "ui/GroupBox.h"

class TPKWGroupBox : public TPKWControl<TGroupBox> {
 public:
  explicit TPKWGroupBox(TComponent* aOwner) : TPKWControl(aOwner) {}

 protected:
  std::unique_ptr<TControlActionLink> CreateActionLink() override;
};

using TPKWGroupBoxActionLink = TPKWActionLinkOf<TControlActionLink, TPKWGroupBox>;
