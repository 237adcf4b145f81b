#pragma once
// The language-bound link label: a hot key focuses it.
#include "PKWActionLink.h"
#include "PKWControl.h"
#include "uPKLinkLabel.h"

class TPKWLinkLabel : public TPKWControl<TPKLinkLabel> {
 public:
  explicit TPKWLinkLabel(TComponent* aOwner) : TPKWControl(aOwner) {}

 protected:
  std::unique_ptr<TControlActionLink> CreateActionLink() override;
};

using TPKWLinkLabelActionLink = TPKWActionLinkOf<TControlActionLink, TPKWLinkLabel>;
