#include "udmArRvlMain.h"

TdmArRvlMain* dmArRvlMain = nullptr;

namespace {
int gUses = 0;
}

TdmArRvlMain::TdmArRvlMain() : theConfig(std::make_unique<TArRvlConfig>()) {}

TdmArRvlMain::~TdmArRvlMain() {
  if (dmArRvlMain == this) dmArRvlMain = nullptr;
}

TArRvlMainUse::TArRvlMainUse() {
  if (dmArRvlMain == nullptr) dmArRvlMain = new TdmArRvlMain();
  ++gUses;
}

TArRvlMainUse::~TArRvlMainUse() {
  if (--gUses == 0) delete dmArRvlMain;
}
