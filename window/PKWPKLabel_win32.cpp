#include "PKWPKLabel.h"

std::unique_ptr<TControlActionLink> TPKWPKLabel::CreateActionLink() {
  return std::make_unique<TPKWPKLabelActionLink>(this);
}
