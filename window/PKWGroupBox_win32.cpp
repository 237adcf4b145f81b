#include "PKWGroupBox.h"

std::unique_ptr<TControlActionLink> TPKWGroupBox::CreateActionLink() {
  return std::make_unique<TPKWGroupBoxActionLink>(this);
}
