/*
 * Makes the button's action link one that also carries language-bound properties.
 */
#include "PKWButton.h"

std::unique_ptr<TControlActionLink> TPKWButton::CreateActionLink() {
  return std::make_unique<TPKWButtonActionLink>(this);
}
