#include "uRavloModule.h"

#include "uKvApplicationInfo.h"

namespace {
bool gStarted = false;
}

void RavloModuleStartup() {
  if (gStarted) return;
  gStarted = true;
  // In dependency order; the shut-down frees in reverse.
  KvInitializeApplicationInfo();  // system information, then the application object and its logger
  // The scale factor (1) and the list of live auto-scaling forms need no start-up.
}

void RavloModuleShutdown() {
  if (!gStarted) return;
  gStarted = false;
  KvFinalizeApplicationInfo();
}
