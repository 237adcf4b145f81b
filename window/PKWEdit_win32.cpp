#include "PKWEdit.h"

std::unique_ptr<TControlActionLink> TPKWEdit::CreateActionLink() {
  return std::make_unique<TPKWEditActionLink>(this);
}
