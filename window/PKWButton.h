#pragma once
// The language-bound push button: a hot key focuses and clicks it.
#include "PKWActionLink.h"
#include "PKWControl.h"
#include "ui/Button.h"

class TPKWButton : public TPKWControl<TButton, true> {
 public:
  explicit TPKWButton(TComponent* aOwner) : TPKWControl(aOwner) {}

 protected:
  std::unique_ptr<TControlActionLink> CreateActionLink() override;
};

using TPKWButtonActionLink = TPKWActionLinkOf<TButtonActionLink, TPKWButton>;
