// Ravlo.dll as the host reaches it: LoadLibrary, the exported entry, then slots only.
#include <gtest/gtest.h>

#include <cstring>

#include "TestHost.h"
#include "rtl/WideString.h"
#include "uIArPlugin.h"

namespace {

using TArpInitializeV2 = void(__stdcall*)(IArPlugin**, const wchar_t*, int32_t, IArdeno*);

class RavloDll : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fLibrary = LoadLibraryW(L"" RAVLO_DLL_PATH);
    ASSERT_NE(fLibrary, nullptr) << "cannot load " << RAVLO_DLL_PATH;
    fEntry = reinterpret_cast<TArpInitializeV2>(reinterpret_cast<void*>(GetProcAddress(fLibrary, "ArpInitializeV2")));
    ASSERT_NE(fEntry, nullptr);
  }

  void SetUp() override {
    fArdeno = TInterfacePtr<TTestArdeno>(new TTestArdeno(fRecord));
    fEntry(fPlugin.OutArg(), L"Software\\RavloTest", 1031, fArdeno.Get());
    ASSERT_TRUE(fPlugin);
  }

  static std::string Text(HRESULT (__stdcall IArPlugin::*aSlot)(BSTR*), IArPlugin* aPlugin) {
    BSTR text = reinterpret_cast<BSTR>(1);  // the slot must set it before use
    EXPECT_EQ((aPlugin->*aSlot)(&text), S_OK);
    std::string result = Utf8(text);
    SysFreeString(text);
    return result;
  }

  static inline HMODULE fLibrary = nullptr;
  static inline TArpInitializeV2 fEntry = nullptr;
  THostRecord fRecord;
  TInterfacePtr<TTestArdeno> fArdeno;
  TInterfacePtr<IArPlugin> fPlugin;
};

// Calls a slot whose arguments are aArgCount 32-bit zeros and a result pointer, and
// answers how far the stack pointer moved across the call: 0 when the callee took
// exactly its arguments off the stack.
int StackDeltaOfCall(IArPlugin* aPlugin, int aSlot, int aArgCount, TArpResult* aResult) {
  struct {
    void* Function;
    void* Self;
    int ArgCount;
    void* Result;
    int Delta;
  } frame = {(*reinterpret_cast<void***>(aPlugin))[aSlot], aPlugin, aArgCount, aResult, -1};
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "pushl 12(%%ebx)\n\t"
      "movl 8(%%ebx), %%ecx\n"
      "1:\n\t"
      "testl %%ecx, %%ecx\n\t"
      "jz 2f\n\t"
      "pushl $0\n\t"
      "decl %%ecx\n\t"
      "jmp 1b\n"
      "2:\n\t"
      "pushl 4(%%ebx)\n\t"
      "call *(%%ebx)\n\t"
      "movl %%esp, %%eax\n\t"
      "subl %%esi, %%eax\n\t"
      "movl %%eax, 16(%%ebx)\n\t"
      "movl %%esi, %%esp\n\t"
      :
      : "b"(&frame)
      : "eax", "ecx", "edx", "esi", "memory", "cc");
  return frame.Delta;
}

}  // namespace

TEST_F(RavloDll, AnswersItsIdentity) {
  int32_t version = 0;
  EXPECT_EQ(fPlugin->GetInterfaceVersion(&version), S_OK);
  EXPECT_EQ(version, 24);
  EXPECT_EQ(Text(&IArPlugin::GetName, fPlugin.Get()), "Ravlo");
  EXPECT_EQ(Text(&IArPlugin::GetTitle, fPlugin.Get()), "Ravlo");

  // Out arguments have their declared widths: the bytes behind them stay untouched.
  uint8_t professional[4] = {0xCC, 0xCC, 0xCC, 0xCC};
  EXPECT_EQ(fPlugin->GetProfessional(reinterpret_cast<Boolean*>(professional)), S_OK);
  EXPECT_EQ(professional[0], 1);
  EXPECT_EQ(professional[1], 0xCC);
  uint8_t features[4] = {0xCC, 0xCC, 0xCC, 0xCC};
  EXPECT_EQ(fPlugin->GetFeatures(reinterpret_cast<TArpFeatures*>(features)), S_OK);
  EXPECT_EQ(features[0] | features[1] << 8, 2049);
  EXPECT_EQ(features[2], 0xCC);
}

TEST_F(RavloDll, VersionIsPackedFromTheVersionResource) {
  int64_t version = 0;
  EXPECT_EQ(fPlugin->GetVersion(&version), S_OK);
  const int64_t expected = (int64_t{RAVLO_VERSION_MAJOR} << 48) | (int64_t{RAVLO_VERSION_MINOR} << 32) |
                           (int64_t{RAVLO_VERSION_PATCH} << 16) | int64_t{RAVLO_VERSION_TWEAK};
  EXPECT_EQ(version, expected);
  EXPECT_NE(version, 0);
}

TEST_F(RavloDll, InitializeKeepsWhatTheHostGaveUntilFinalize) {
  EXPECT_EQ(Text(&IArPlugin::GetRegRoot, fPlugin.Get()), "Software\\RavloTest");
  int32_t language = 0;
  EXPECT_EQ(fPlugin->GetLanguageId(&language), S_OK);
  EXPECT_EQ(language, 1031);
  EXPECT_EQ(fPlugin->SetLanguageId(1033), S_OK);
  EXPECT_EQ(fPlugin->GetLanguageId(&language), S_OK);
  EXPECT_EQ(language, 1033);

  IArdeno* ardeno = reinterpret_cast<IArdeno*>(1);
  EXPECT_EQ(fPlugin->GetArdeno(&ardeno), S_OK);
  EXPECT_EQ(ardeno, static_cast<IArdeno*>(fArdeno.Get()));
  ardeno->Release();

  const ULONG held = fArdeno->RefCount();
  TArpResult result = aprFailed;
  EXPECT_EQ(fPlugin->Finalize(&result), S_OK);
  EXPECT_EQ(result, aprOK);
  EXPECT_EQ(fArdeno->RefCount(), held - 1);
  EXPECT_EQ(fPlugin->GetArdeno(&ardeno), S_OK);
  EXPECT_EQ(ardeno, nullptr);
}

TEST_F(RavloDll, ReleasingTheLastReferenceFreesThePlugin) {
  const ULONG held = fArdeno->RefCount();
  fPlugin.Reset();
  EXPECT_EQ(fArdeno->RefCount(), held - 1);  // the plug-in's hold on the host went with it
}

TEST_F(RavloDll, ScaleFactorIsModuleWide) {
  float factor = 0;
  EXPECT_EQ(fPlugin->SetScaleFactor(1.25f), S_OK);
  EXPECT_EQ(fPlugin->GetScaleFactor(&factor), S_OK);
  EXPECT_EQ(factor, 1.25f);
  EXPECT_EQ(fPlugin->SetScaleFactor(1.0f), S_OK);
}

TEST_F(RavloDll, QueryInterfaceAnswersIUnknownAndThePluginInterfaceOnly) {
  void* object = nullptr;
  EXPECT_EQ(fPlugin->QueryInterface(IID_IUnknown, &object), S_OK);
  EXPECT_EQ(object, fPlugin.Get());
  static_cast<IUnknown*>(object)->Release();
  EXPECT_EQ(fPlugin->QueryInterface(IID_IArPlugin, &object), S_OK);
  static_cast<IUnknown*>(object)->Release();
  EXPECT_EQ(fPlugin->QueryInterface(IID_IDispatch, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
}

TEST_F(RavloDll, SlotsItDoesNotOfferAnswerNotImplementedAndTakeTheirArgumentsOffTheStack) {
  struct Slot {
    const char* Name;
    int Index;
    int ArgCount;
  };
  const Slot slots[] = {{"Configure", 18, 1}, {"SaveFile", 27, 4},  {"SaveResult", 28, 3},
                        {"BatchSaveResult", 29, 4}, {"Plot", 30, 2}, {"BatchPlot", 31, 2},
                        {"SavePlot", 32, 3},  {"BatchSavePlot", 33, 4}};
  for (const auto& slot : slots) {
    TArpResult result = aprFailed;
    EXPECT_EQ(StackDeltaOfCall(fPlugin.Get(), slot.Index, slot.ArgCount, &result), 0) << slot.Name;
    EXPECT_EQ(result, aprNotImplemented) << slot.Name;
  }
}

TEST_F(RavloDll, OperationsWithoutTheirFeatureYetAnswerNotImplemented) {
  TArpResult result = aprFailed;
  TWideString key(u"Software\\RavloTest\\Config");
  EXPECT_EQ(fPlugin->SaveConfig(key.Get(), &result), S_OK);
  EXPECT_EQ(result, aprNotImplemented);
  EXPECT_EQ(fPlugin->About(0, &result), S_OK);
  EXPECT_EQ(result, aprNotImplemented);
}
