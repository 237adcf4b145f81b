#include "uRavloModule.h"

namespace {
bool gStarted = false;
}

void RavloModuleStartup() {
  if (gStarted) return;
  gStarted = true;
  // The scale factor (1) and the list of live auto-scaling forms need no start-up.
}

void RavloModuleShutdown() {
  if (!gStarted) return;
  gStarted = false;
}
