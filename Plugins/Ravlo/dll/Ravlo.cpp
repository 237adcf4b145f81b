// The library's one entry of its own, and its load and unload.
#include <windows.h>

#include <new>

#include "uArPluginEntry.h"
#include "uArRvlPlugin.h"
#include "uRavloModule.h"

extern "C" __declspec(dllexport) void __stdcall ArpInitializeV2(IArPlugin** aPlugin, const wchar_t* aRegRoot,
                                                                int32_t aLanguageId, IArdeno* aArdeno) {
  TArRvlPlugin* plugin = nullptr;
  try {
    RavloModuleStartup();
    plugin = new TArRvlPlugin();
  } catch (...) {
    plugin = nullptr;
  }
  ArpInitializePlugin(plugin, aPlugin, aRegRoot, aLanguageId, aArdeno);
}

BOOL WINAPI DllMain(HINSTANCE aInstance, DWORD aReason, LPVOID aReserved) {
  if (aReason == DLL_PROCESS_ATTACH) {
    DisableThreadLibraryCalls(aInstance);
  } else if (aReason == DLL_PROCESS_DETACH && aReserved == nullptr) {
    // Unloaded by FreeLibrary (not process exit): free what the start-up created.
    try {
      RavloModuleShutdown();
    } catch (...) {
    }
  }
  return TRUE;
}
