#include "CrashSettings.h"

namespace {
TCrashModuleSettings gSettings;
}  // namespace

TCrashModuleSettings& CrashModuleSettings() { return gSettings; }
