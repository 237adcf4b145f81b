#pragma once
// The language-bound in-house label: as the language-bound label, over the themed label.
#include "PKWActionLink.h"
#include "PKWControl.h"
#include "uPKLinkLabel.h"

class TPKWPKLabel : public TPKWControl<TPKLabel> {
 public:
  explicit TPKWPKLabel(TComponent* aOwner) : TPKWControl(aOwner) {}

 protected:
  std::unique_ptr<TControlActionLink> CreateActionLink() override;
};

using TPKWPKLabelActionLink = TPKWActionLinkOf<TControlActionLink, TPKWPKLabel>;
