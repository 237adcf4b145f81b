// Ravlo.dll unloaded by the host after Finalize and the last Release: the library leaves
// nothing behind in the process, and loads and serves again afterwards.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TestHost.h"
#include "rtl/WideString.h"
#include "uIArPlugin.h"

namespace {

using TArpInitializeV2 = void(__stdcall*)(IArPlugin**, const wchar_t*, int32_t, IArdeno*);

constexpr DWORD kHostException = 0xE0484F53;

// The host's own structured exceptions, which it handles itself.
LONG CALLBACK ContinueHostException(EXCEPTION_POINTERS* aInfo) {
  return aInfo->ExceptionRecord->ExceptionCode == kHostException ? EXCEPTION_CONTINUE_EXECUTION
                                                                  : EXCEPTION_CONTINUE_SEARCH;
}

// One host session: load, initialise, recognise a cutting list, finalise, release, unload.
// Answers the entry's address so that the caller can see whether its module is still mapped.
void* RunSession(TArpResult& aIsMyFile) {
  HMODULE library = LoadLibraryW(L"" RAVLO_DLL_PATH);
  EXPECT_NE(library, nullptr);
  if (library == nullptr) return nullptr;
  void* entryAddress = reinterpret_cast<void*>(GetProcAddress(library, "ArpInitializeV2"));
  EXPECT_NE(entryAddress, nullptr);
  if (entryAddress != nullptr) {
    THostRecord record;
    TInterfacePtr<TTestArdeno> ardeno(new TTestArdeno(record));
    TInterfacePtr<IArPlugin> plugin;
    reinterpret_cast<TArpInitializeV2>(entryAddress)(plugin.OutArg(), L"Software\\RavloTest", 1033, ardeno.Get());
    EXPECT_TRUE(plugin);
    if (plugin) {
      TWideString fileName(Utf8ToString(RAVLO_FIXTURES_DIR "/cutting-lists/layout-a.xlsx"));
      aIsMyFile = aprFailed;
      EXPECT_EQ(plugin->IsMyFile(fileName.Get(), &aIsMyFile), S_OK);
      TArpResult result = aprFailed;
      EXPECT_EQ(plugin->Finalize(&result), S_OK);
      EXPECT_EQ(result, aprOK);
      EXPECT_EQ(plugin.Detach()->Release(), 0u);
    }
    EXPECT_EQ(ardeno->RefCount(), 1u) << "the plug-in keeps no reference to the host";
  }
  EXPECT_TRUE(FreeLibrary(library));
  return entryAddress;
}

bool IsMapped(void* aAddress) {
  HMODULE module = nullptr;
  return GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(aAddress), &module) != FALSE;
}

}  // namespace

TEST(RavloDllUnload, LeavesNothingBehindAndServesAgainWhenLoadedAgain) {
  for (int session = 1; session <= 2; ++session) {
    SCOPED_TRACE("session " + std::to_string(session));
    TArpResult isMyFile = aprFailed;
    void* entry = RunSession(isMyFile);
    EXPECT_EQ(isMyFile, aprOK);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(IsMapped(entry)) << "the last FreeLibrary unloads the library";

    // Exceptions the host raises and handles after the unload reach no handler of the
    // library's: a handler left registered would run code that is gone.
    PVOID handler = AddVectoredExceptionHandler(0, ContinueHostException);
    RaiseException(kHostException, 0, 0, nullptr);
    RemoveVectoredExceptionHandler(handler);
    EXPECT_THROW(throw std::runtime_error("host"), std::runtime_error);
  }
}
