// ArdenoDemo [options] workbook.xlsx: a host that loads Ravlo.dll the way Ardeno does and
// imports the cutting list with it: IsMyFile, then LoadFile with the import wizard, which
// a person works (under Xvfb the demo is that person), then what the host received, as
// JSON lines on standard output. Pictures of the wizard's pages and every failure go to
// standard error.
//
//   --plugin FILE    the plug-in (default: Ravlo.dll beside the demo)
//   --host FILE      the host's materials and bands (JSON; default: a small built-in set)
//   --no-projects    a host that does not work with projects
//   --language LCID  the host's language (default 1045, Polish; 1033 English, 1031 German)
//   --pictures DIR   where the pictures of the pages go (default: demo-pictures)
//   --interactive    leave the wizard to the person at the display
#include <windows.h>

#include <cstdio>
#include <string>

#include "HostDescription.h"
#include "HostReport.h"
#include "TestHost.h"
#include "WizardPerson.h"
#include "rtl/WideString.h"
#include "uIArPlugin.h"

namespace {

using TArpInitializeV2 = void(__stdcall*)(IArPlugin**, const wchar_t*, int32_t, IArdeno*);

// An empty HostFile selects the built-in description. An empty Plugin is filled in by
// ParseOptions, which fails when Workbook stays empty.
struct TOptions {
  std::wstring Plugin, HostFile, Workbook, Pictures = L"demo-pictures";
  bool Projects = true, Interactive = false;
  int32_t Language = 1045;
};

const char kUsage[] =
    "usage: ArdenoDemo [--plugin FILE] [--host FILE] [--no-projects] [--language LCID] [--pictures DIR]\n"
    "                  [--interactive] workbook.xlsx\n";

std::string Utf8Of(const std::wstring& aText) { return StringToUtf8(FromWide(aText.c_str(), aText.size())); }
String TextOf(const std::wstring& aText) { return FromWide(aText.c_str(), aText.size()); }

// Keeps the trailing separator, so that a file name can be appended directly: "C:\jobs\list.xlsx"
// gives "C:\jobs\", and a bare "list.xlsx" gives an empty text.
std::wstring Folder(const std::wstring& aFile) {
  const size_t slash = aFile.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : aFile.substr(0, slash + 1);
}

// Cuts only the last extension: "C:\jobs\kitchen.v2.xlsx" gives "kitchen.v2". A name whose only
// dot comes first, such as ".xlsx", stays whole.
std::wstring BaseName(const std::wstring& aFile) {
  std::wstring name = aFile.substr(Folder(aFile).size());
  const size_t dot = name.find_last_of(L'.');
  return dot == std::wstring::npos || dot == 0 ? name : name.substr(0, dot);
}

// Returns false when the usage text is due. An option that lacks its value matches no branch
// before the last one and is refused there, as are an unknown option and a second workbook. When
// an option is repeated, the last value wins.
bool ParseOptions(int aCount, wchar_t** aArguments, TOptions& aOptions) {
  for (int i = 1; i < aCount; ++i) {
    const std::wstring argument = aArguments[i];
    const bool hasValue = i + 1 < aCount;
    if (argument == L"--plugin" && hasValue) aOptions.Plugin = aArguments[++i];
    else if (argument == L"--host" && hasValue) aOptions.HostFile = aArguments[++i];
    else if (argument == L"--pictures" && hasValue) aOptions.Pictures = aArguments[++i];
    else if (argument == L"--language" && hasValue) {
      wchar_t* end = nullptr;
      const long language = std::wcstol(aArguments[++i], &end, 10);
      // An unmoved end means no digits were found, and a character left at end means trailing
      // text, so "1045x" is refused. A number too large for long is clamped by wcstol and then
      // fails the range check.
      if (end == aArguments[i] || *end != 0 || language <= 0 || language > 0xFFFF) return false;
      aOptions.Language = static_cast<int32_t>(language);
    } else if (argument == L"--no-projects") aOptions.Projects = false;
    else if (argument == L"--interactive") aOptions.Interactive = true;
    else if (argument.rfind(L"--", 0) != 0 && aOptions.Workbook.empty()) aOptions.Workbook = argument;
    else return false;
  }
  if (aOptions.Plugin.empty()) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    aOptions.Plugin = Folder(self) + L"Ravlo.dll";
  }
  return !aOptions.Workbook.empty();
}

// Turns an exception raised inside the entry point into a line on standard error. Only the one
// code with at least two parameters is taken: the first is read as the address of the message, the
// second as its length in characters. Continuing execution lets the entry point run on after the
// raise and return, so Load must still check whether it received an interface. Other exceptions
// pass on to the next handler.
LONG CALLBACK ReportEntryFailure(EXCEPTION_POINTERS* aInfo) {
  const EXCEPTION_RECORD* record = aInfo->ExceptionRecord;
  if (record->ExceptionCode != 0xE0417270 || record->NumberParameters < 2) return EXCEPTION_CONTINUE_SEARCH;
  std::wstring message(reinterpret_cast<const wchar_t*>(record->ExceptionInformation[0]),
                       record->ExceptionInformation[1]);
  std::fprintf(stderr, "ArpInitializeV2 raised: %s\n", Utf8Of(message).c_str());
  return EXCEPTION_CONTINUE_EXECUTION;
}

// The host's main window, which owns the plug-in's windows. The demo closes it itself.
LRESULT CALLBACK HostWindowProc(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM aLParam) {
  // DefWindowProcW would destroy the window here, while the plug-in may still use it as owner;
  // ~TDemo destroys it.
  if (aMessage == WM_CLOSE) return 0;
  return DefWindowProcW(aWindow, aMessage, aWParam, aLParam);
}

HWND CreateHostWindow() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = HostWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour index given in place of a brush must be raised by one.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  windowClass.lpszClassName = L"ArdenoDemoHost";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"ArdenoDemoHost", L"Ardeno Demo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1000, 720,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  UpdateWindow(window);
  return window;
}

// Holds one run of the demo: the loaded library, the plug-in's interface, the host objects handed
// to it and the host window. Run is meant to be called once, and the destructor takes down
// whatever was reached.
class TDemo {
 public:
  explicit TDemo(const TOptions& aOptions) : fOptions(aOptions) {}
  // The order matters: the plug-in is finalized while its interface is still held, and both
  // interfaces are released before FreeLibrary, because the plug-in's code lives in that module.
  // The window goes last. Each step is guarded, since Run may have stopped early.
  ~TDemo() {
    if (fPlugin) {
      TArpResult result = aprFailed;
      fPlugin->Finalize(&result);
    }
    fPlugin.Reset();
    fArdeno.Reset();
    if (fModule) FreeLibrary(fModule);
    if (fHostWindow) DestroyWindow(fHostWindow);
  }

  int Run() {
    if (fOptions.HostFile.empty()) ReadHostDescription(BuiltInHostDescription, *fArdeno.Get());
    else LoadHostDescription(TextOf(fOptions.HostFile), *fArdeno.Get());
    // Set before Load, because the entry point already receives fArdeno.
    fArdeno->UseProjects = fOptions.Projects;
    if (!Load()) return 1;

    // Starts as a failure, so a call that writes no answer isn't taken for success.
    TArpResult result = aprFailed;
    TWideString fileName(TextOf(fOptions.Workbook));
    fPlugin->IsMyFile(fileName.Get(), &result);
    if (result != aprOK) {
      std::fprintf(stderr, "%s is not a cutting list: IsMyFile answers %s\n", Utf8Of(fOptions.Workbook).c_str(),
                   ResultName(result));
      return 1;
    }

    // Created only after IsMyFile has accepted the workbook, so a refused file opens no window.
    fHostWindow = CreateHostWindow();
    TInterfacePtr<TTestDevices> devices(new TTestDevices(fRecord));
    TInterfacePtr<TTestFormats> formats(new TTestFormats(fRecord));
    TInterfacePtr<TTestSheets> sheets(new TTestSheets(fRecord));
    auto loadFile = [&] {
      // The interface takes the window as 32 bits; Windows handles have no more significant bits
      // than that, even in a 64-bit process. The answer goes into the same result that IsMyFile
      // filled.
      fPlugin->LoadFile(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(fHostWindow)), fileName.Get(),
                        devices.Get(), fArdeno->Materials.Get(), fArdeno->Bands.Get(), fArdeno->Projects.Get(),
                        formats.Get(), sheets.Get(), &result);
    };
    bool worked = true;
    if (fOptions.Interactive) {
      loadFile();
    } else {
      // The captions are read for the same language that the entry point received, from the file
      // beside the plug-in.
      TWizardPerson person{ReadWizardCaptions(TextOf(Folder(fOptions.Plugin) + L"Ravlo.mld"), fOptions.Language),
                           BaseName(fOptions.Workbook), fOptions.Pictures, {}};
      TWindowDriver driver;
      try {
        driver.RunWithPerson(loadFile, [&](TWindowDriver& aDriver) { person.Work(aDriver); });
      } catch (const EWindowDriver& e) {
        // Caught here rather than in wmain, so that the pictures taken so far and the host's
        // report are still printed. The exit code then becomes 1.
        std::fprintf(stderr, "the person at the wizard stopped: %s\n", e.what());
        worked = false;
      }
      for (const auto& picture : person.Pictures) std::fprintf(stderr, "picture: %s\n", Utf8Of(picture).c_str());
    }
    for (const auto& line : HostReport(*fArdeno.Get(), *formats.Get())) std::printf("%s\n", line.c_str());
    std::printf("%s\n", ResultLine(result).c_str());
    // The exit code tells whether the person got through the wizard; what LoadFile answered is in
    // the result line.
    return worked ? 0 : 1;
  }

 private:
  // Loads the library and obtains the plug-in's interface, with the reason on standard error when
  // either fails. A module that was loaded stays in fModule even on failure, and the destructor
  // frees it.
  bool Load() {
    fModule = LoadLibraryW(fOptions.Plugin.c_str());
    if (fModule == nullptr) {
      std::fprintf(stderr, "cannot load %s (error %lu)\n", Utf8Of(fOptions.Plugin).c_str(), GetLastError());
      return false;
    }
    auto entry =
        reinterpret_cast<TArpInitializeV2>(reinterpret_cast<void*>(GetProcAddress(fModule, "ArpInitializeV2")));
    if (entry == nullptr) {
      std::fprintf(stderr, "the library exports no ArpInitializeV2\n");
      return false;
    }
    // The handler is process-wide, so it is registered only around this one call. The 1 puts it
    // ahead of the handlers registered before.
    PVOID handler = AddVectoredExceptionHandler(1, ReportEntryFailure);
    entry(fPlugin.OutArg(), fArdeno->RegRoot.c_str(), fOptions.Language, fArdeno.Get());
    RemoveVectoredExceptionHandler(handler);
    if (!fPlugin) std::fprintf(stderr, "the plug-in handed back no interface\n");
    return static_cast<bool>(fPlugin);
  }

  // A reference, so the options must outlive the demo; wmain keeps them in a local variable.
  const TOptions& fOptions;
  // Must stay declared before fArdeno, whose initializer uses it: members are initialized in order
  // of declaration.
  THostRecord fRecord;
  TInterfacePtr<TTestArdeno> fArdeno{new TTestArdeno(fRecord, L"Software\\Ardeno Demo")};
  HMODULE fModule = nullptr;
  TInterfacePtr<IArPlugin> fPlugin;
  HWND fHostWindow = nullptr;
};

}  // namespace

// Exit codes: 0 when the run went through, 1 when it failed, 2 for wrong arguments or an unusable
// host description.
int wmain(int argc, wchar_t** argv) {
  TOptions options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int exitCode = 1;
  try {
    // The temporary dies at the end of this statement, so its interfaces are released before
    // CoUninitialize.
    exitCode = TDemo(options).Run();
  } catch (const EHostDescription& e) {
    std::fprintf(stderr, "%s\n", e.what());
    exitCode = 2;
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
  CoUninitialize();
  return exitCode;
}
