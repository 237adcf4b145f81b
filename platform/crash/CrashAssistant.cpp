#include "CrashAssistant.h"

namespace {
TCrashAssistantHook gHook = nullptr;
}  // namespace

void SetCrashAssistantHook(TCrashAssistantHook aHook) { gHook = aHook; }

TCrashAssistantHook CrashAssistantHook() { return gHook; }

TCrashAssistant CreateCrashAssistant(TCrashAssistant aDesign) {
  if (gHook) gHook(aDesign);
  return aDesign;
}
