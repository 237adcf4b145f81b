#pragma once
// A test that loads Ravlo.dll for itself, initialises the plug-in through the exported
// entry with a recording host, and frees the library again afterwards.
#include <gtest/gtest.h>

#include <string>

#include "TestHost.h"
#include "rtl/WideString.h"
#include "uIArPlugin.h"

class TLoadedRavloTest : public ::testing::Test {
 protected:
  using TArpInitializeV2 = void(__stdcall*)(IArPlugin**, const wchar_t*, int32_t, IArdeno*);

  void SetUp() override { Load(L"" RAVLO_DLL_PATH, 1033); }
  void TearDown() override { Unload(); }

  // The library at aPath, initialised through its entry with aLanguageId.
  void Load(const std::wstring& aPath, int32_t aLanguageId) {
    fLibrary = LoadLibraryW(aPath.c_str());
    ASSERT_NE(fLibrary, nullptr);
    auto entry = reinterpret_cast<TArpInitializeV2>(reinterpret_cast<void*>(GetProcAddress(fLibrary, "ArpInitializeV2")));
    ASSERT_NE(entry, nullptr);
    fArdeno = TInterfacePtr<TTestArdeno>(new TTestArdeno(fRecord));
    entry(fPlugin.OutArg(), fArdeno->RegRoot.c_str(), aLanguageId, fArdeno.Get());
    ASSERT_TRUE(fPlugin);
  }
  void Unload() {
    fPlugin.Reset();
    fArdeno.Reset();
    if (fLibrary != nullptr) FreeLibrary(fLibrary);
    fLibrary = nullptr;
  }

  // The plug-in's answer through its IsMyFile slot; the slot itself must answer S_OK.
  TArpResult IsMyFile(const std::string& aFileName) { return IsMyFile(Utf8ToString(aFileName)); }
  TArpResult IsMyFile(const String& aFileName) {
    TWideString fileName(aFileName);
    TArpResult result = aprOK;
    EXPECT_EQ(fPlugin->IsMyFile(fileName.Get(), &result), S_OK) << StringToUtf8(aFileName);
    return result;
  }

  HMODULE fLibrary = nullptr;
  THostRecord fRecord;
  TInterfacePtr<TTestArdeno> fArdeno;
  TInterfacePtr<IArPlugin> fPlugin;
};
