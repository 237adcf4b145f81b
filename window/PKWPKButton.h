#pragma once
// The language-bound in-house push button: a hot key focuses and clicks it; its action
// link takes the action's image into an empty glyph when the action list's image list
// changes.
#include "PKWActionLink.h"
#include "PKWControl.h"
#include "uPKGlyphButton.h"

class TPKWPKButton : public TPKWControl<TPKGlyphButton, true> {
 public:
  explicit TPKWPKButton(TComponent* aOwner) : TPKWControl(aOwner) {}

  // An empty glyph gets the linked action's image from its action list's image list, as a
  // 32-bit bitmap with alpha; in any other case nothing changes.
  void UpdateGlyphFromAction();

 protected:
  std::unique_ptr<TControlActionLink> CreateActionLink() override;
};

class TPKWPKButtonActionLink : public TPKWActionLinkOf<TPKGlyphButtonActionLink, TPKWPKButton> {
 public:
  using TPKWActionLinkOf::TPKWActionLinkOf;
  void ImageListChanged() override { BoundClient()->UpdateGlyphFromAction(); }
};
