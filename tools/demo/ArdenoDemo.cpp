// ArdenoDemo [Ravlo.dll] [workbook.xlsx]: loads the plug-in, initialises it, prints its
// answers, asks about the workbook, and finalises it again.
#include <windows.h>

#include <cstdio>
#include <string>

#include "HostReport.h"
#include "TestHost.h"
#include "rtl/WideString.h"
#include "uIArPlugin.h"

namespace {

using TArpInitializeV2 = void(__stdcall*)(IArPlugin**, const wchar_t*, int32_t, IArdeno*);

std::string Text(IArPlugin* aPlugin, HRESULT (__stdcall IArPlugin::*aSlot)(BSTR*)) {
  TWideString text;
  if (FAILED((aPlugin->*aSlot)(text.OutArg()))) return "(failed)";
  return StringToUtf8(text.ToString());
}

std::wstring Beside(const wchar_t* aFile) {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  folder.erase(folder.find_last_of(L"\\/") + 1);
  return folder + aFile;
}

LONG CALLBACK ReportEntryFailure(EXCEPTION_POINTERS* aInfo) {
  const EXCEPTION_RECORD* record = aInfo->ExceptionRecord;
  if (record->ExceptionCode != 0xE0417270 || record->NumberParameters < 2) return EXCEPTION_CONTINUE_SEARCH;
  std::wstring message(reinterpret_cast<const wchar_t*>(record->ExceptionInformation[0]),
                       record->ExceptionInformation[1]);
  std::printf("ArpInitializeV2 raised: %s\n", StringToUtf8(FromWide(message.c_str(), message.size())).c_str());
  return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring library = argc > 1 ? argv[1] : Beside(L"Ravlo.dll");
  std::wstring workbook = argc > 2 ? argv[2] : L"";

  HMODULE module = LoadLibraryW(library.c_str());
  if (module == nullptr) {
    std::fprintf(stderr, "cannot load the plug-in (error %lu)\n", GetLastError());
    return 1;
  }
  auto entry = reinterpret_cast<TArpInitializeV2>(reinterpret_cast<void*>(GetProcAddress(module, "ArpInitializeV2")));
  if (entry == nullptr) {
    std::fprintf(stderr, "the library exports no ArpInitializeV2\n");
    return 1;
  }

  THostRecord record;
  TInterfacePtr<TTestArdeno> ardeno(new TTestArdeno(record));
  TInterfacePtr<IArPlugin> plugin;
  PVOID handler = AddVectoredExceptionHandler(1, ReportEntryFailure);
  entry(plugin.OutArg(), L"Software\\Ardeno Demo", 1033, ardeno.Get());
  RemoveVectoredExceptionHandler(handler);
  if (!plugin) {
    std::fprintf(stderr, "the plug-in handed back no interface\n");
    return 1;
  }

  int32_t interfaceVersion = 0;
  int64_t version = 0;
  TArpFeatures features;
  Boolean professional = 0;
  plugin->GetInterfaceVersion(&interfaceVersion);
  plugin->GetVersion(&version);
  plugin->GetFeatures(&features);
  plugin->GetProfessional(&professional);
  std::printf("name: %s\n", Text(plugin.Get(), &IArPlugin::GetName).c_str());
  std::printf("title: %s\n", Text(plugin.Get(), &IArPlugin::GetTitle).c_str());
  std::printf("version: %u.%u.%u.%u\n", unsigned(version >> 48 & 0xFFFF), unsigned(version >> 32 & 0xFFFF),
              unsigned(version >> 16 & 0xFFFF), unsigned(version & 0xFFFF));
  std::printf("interface version: %d\n", interfaceVersion);
  std::printf("professional: %s\n", professional ? "True" : "False");
  std::printf("features: %u%s%s\n", features.Bits(), features.Contains(feImport) ? " import" : "",
              features.Contains(feAbout) ? " about" : "");

  TInterfacePtr<TTestEnumExtensionsCallback> callback(new TTestEnumExtensionsCallback(record));
  TArpResult result = aprFailed;
  plugin->EnumExtensions(etImport, callback.Get(), &result);
  std::printf("import extensions: %s\n", ResultName(result));
  for (const auto& call : record.Matching("EnumCb.")) std::printf("  %s\n", call.c_str());

  if (!workbook.empty()) {
    TWideString fileName(FromWide(workbook.c_str(), workbook.size()));
    plugin->IsMyFile(fileName.Get(), &result);
    std::printf("IsMyFile: %s\n", ResultName(result));
  }

  plugin->Finalize(&result);
  std::printf("Finalize: %s\n", ResultName(result));
  plugin.Reset();
  ardeno.Reset();
  FreeLibrary(module);
  return 0;
}
