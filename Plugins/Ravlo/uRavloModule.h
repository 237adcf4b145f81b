#pragma once
// The module-wide objects, created in one ordered start-up before the first host call
// is served and freed in reverse order when the library unloads. Neither runs inside
// DllMain's loader lock except the shut-down of plain objects.
void RavloModuleStartup();
void RavloModuleShutdown();
