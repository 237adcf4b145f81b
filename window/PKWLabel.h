#pragma once
// The language-bound label: a hot key focuses its FocusControl; it acts while enabled and
// visible, and never with hksActiveWhenFocused (a label has no focus).
#include "PKWActionLink.h"
#include "PKWControl.h"
#include "ui/Label.h"

class TPKWLabel : public TPKWControl<TLabel> {
 public:
  explicit TPKWLabel(TComponent* aOwner) : TPKWControl(aOwner) {}

 protected:
  std::unique_ptr<TControlActionLink> CreateActionLink() override;
};

using TPKWLabelActionLink = TPKWActionLinkOf<TControlActionLink, TPKWLabel>;
