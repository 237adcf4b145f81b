#include "PKWLabel.h"

std::unique_ptr<TControlActionLink> TPKWLabel::CreateActionLink() {
  return std::make_unique<TPKWLabelActionLink>(this);
}
