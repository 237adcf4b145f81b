#include "PKWLinkLabel.h"

std::unique_ptr<TControlActionLink> TPKWLinkLabel::CreateActionLink() {
  return std::make_unique<TPKWLinkLabelActionLink>(this);
}
