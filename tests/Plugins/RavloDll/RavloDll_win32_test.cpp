// Ravlo.dll as the host reaches it: LoadLibrary, the exported entry, then slots only.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "TestHost.h"
#include "rtl/WideString.h"
#include "uIArPlugin.h"

namespace {

using TArpInitializeV2 = void(__stdcall*)(IArPlugin**, const wchar_t*, int32_t, IArdeno*);

// Drives the plug-in through its exported entry and its interface slots, some by normal C++ calls
// and some by hand-built stack frames. The library is loaded once for the suite, while each test
// gets a new host object and a new plug-in from the entry. Module-wide state therefore outlives a
// test, and a test that changes it has to put it back. The members are destroyed in reverse order,
// so the plug-in is released while the host object and its record still exist. CallSlot is for
// what a C++ call hides: stack clean-up, raw argument words and stack alignment.
class RavloDll : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fLibrary = LoadLibraryW(L"" RAVLO_DLL_PATH);
    ASSERT_NE(fLibrary, nullptr) << "cannot load " << RAVLO_DLL_PATH;
    // Fetched once here; the address stays valid because the library is not freed before
    // TearDownTestSuite.
    fEntry = reinterpret_cast<TArpInitializeV2>(reinterpret_cast<void*>(GetProcAddress(fLibrary, "ArpInitializeV2")));
    ASSERT_NE(fEntry, nullptr);
  }
  static void TearDownTestSuite() {
    if (fLibrary != nullptr) FreeLibrary(fLibrary);
    fLibrary = nullptr;
    fEntry = nullptr;
  }

  void SetUp() override {
    fArdeno = TInterfacePtr<TTestArdeno>(new TTestArdeno(fRecord));
    // 1031 is German, which is why the titles expected below are German.
    fEntry(fPlugin.OutArg(), fArdeno->RegRoot.c_str(), 1031, fArdeno.Get());
    ASSERT_TRUE(fPlugin);
  }

  // Works for any slot that hands out one BSTR. The caller owns the text and frees it after
  // copying it into the result.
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

// What a raw slot call left behind: its HRESULT, and how far the stack pointer moved
// across the call (0 when the callee took exactly its arguments off the stack).
struct TRawCall {
  HRESULT Result;
  int StackDelta;
};

// Calls a slot as a host that is not C++ would: the 32-bit arguments pushed last to
// first, then the interface, with the stack aMisalignment bytes below a 16-byte
// boundary (such a host keeps only 4-byte alignment).
TRawCall CallSlot(IArPlugin* aPlugin, int aSlot, const std::vector<uint32_t>& aArgs, int aMisalignment = 0) {
  // The assembly reads these fields by fixed offsets, with 4-byte pointers: Function 0, Self 4,
  // Args 8, ArgCount 12, Misalignment 16, Delta 20, Result 24. Reordering or resizing a field
  // means changing the offsets too. The function address comes from the vtable, whose pointer is
  // the first word of the object; slots count from 0, QueryInterface.
  struct {
    void* Function;
    void* Self;
    const uint32_t* Args;
    int ArgCount;
    int Misalignment;
    int Delta;
    HRESULT Result;
  } frame = {(*reinterpret_cast<void***>(aPlugin))[aSlot], aPlugin, aArgs.data(), static_cast<int>(aArgs.size()),
             aMisalignment, -1, E_FAIL};
  // esi keeps the original stack pointer and edi the one before the pushes; with ebx they survive
  // the call, as the calling convention requires. The loop counts ecx down: with three arguments
  // it pushes Args[2], Args[1], Args[0], then Self. The HRESULT is stored first because eax is
  // reused for the difference. A callee that left Self and two arguments behind would give -12.
  // Restoring esp from esi lets the test go on after such a mismatch.
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "andl $-16, %%esp\n\t"
      "subl 16(%%ebx), %%esp\n\t"
      "movl %%esp, %%edi\n\t"
      "movl 12(%%ebx), %%ecx\n"
      "1:\n\t"
      "testl %%ecx, %%ecx\n\t"
      "jz 2f\n\t"
      "movl 8(%%ebx), %%eax\n\t"
      "pushl -4(%%eax,%%ecx,4)\n\t"
      "decl %%ecx\n\t"
      "jmp 1b\n"
      "2:\n\t"
      "pushl 4(%%ebx)\n\t"
      "call *(%%ebx)\n\t"
      "movl %%eax, 24(%%ebx)\n\t"
      "movl %%esp, %%eax\n\t"
      "subl %%edi, %%eax\n\t"
      "movl %%eax, 20(%%ebx)\n\t"
      "movl %%esi, %%esp\n\t"
      :
      : "b"(&frame)
      : "eax", "ecx", "edx", "esi", "edi", "memory", "cc");
  return {frame.Result, frame.Delta};
}

// Loses nothing only where pointers are 32 bits wide, as the assembly above requires anyway.
uint32_t Arg(const void* aPointer) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(aPointer)); }

}  // namespace

TEST_F(RavloDll, AnswersItsIdentity) {
  int32_t version = 0;
  EXPECT_EQ(fPlugin->GetInterfaceVersion(&version), S_OK);
  EXPECT_EQ(version, 24);
  EXPECT_EQ(Text(&IArPlugin::GetName, fPlugin.Get()), "Ravlo");
  EXPECT_EQ(Text(&IArPlugin::GetTitle, fPlugin.Get()), "Import aus Ravlo");  // caption 22 in German

  // Out arguments have their declared widths: the bytes behind them stay untouched.
  uint8_t professional[4] = {0xCC, 0xCC, 0xCC, 0xCC};
  EXPECT_EQ(fPlugin->GetProfessional(reinterpret_cast<Boolean*>(professional)), S_OK);
  EXPECT_EQ(professional[0], 1);
  EXPECT_EQ(professional[1], 0xCC);
  uint8_t features[4] = {0xCC, 0xCC, 0xCC, 0xCC};
  EXPECT_EQ(fPlugin->GetFeatures(reinterpret_cast<TArpFeatures*>(features)), S_OK);
  // The set is two bytes, low byte first: 2049 is 1 + (8 << 8), so the bytes are 1 and 8. The
  // third byte must still hold its filler.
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

  // A non-null start value shows that the slot really writes its out argument; the null check
  // after Finalize relies on the same idea.
  IArdeno* ardeno = reinterpret_cast<IArdeno*>(1);
  EXPECT_EQ(fPlugin->GetArdeno(&ardeno), S_OK);
  EXPECT_EQ(ardeno, static_cast<IArdeno*>(fArdeno.Get()));
  // GetArdeno hands out a counted reference. It has to be given back before the count is taken
  // below.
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
  // Without a Finalize first, so releasing the plug-in alone must drop its hold on the host.
  fPlugin.Reset();
  EXPECT_EQ(fArdeno->RefCount(), held - 1);  // the plug-in's hold on the host went with it
}

TEST_F(RavloDll, ScaleFactorIsModuleWide) {
  float factor = 0;
  EXPECT_EQ(fPlugin->SetScaleFactor(1.25f), S_OK);
  EXPECT_EQ(fPlugin->GetScaleFactor(&factor), S_OK);
  EXPECT_EQ(factor, 1.25f);
  // The library stays loaded for the following tests, and they would otherwise see 1.25.
  EXPECT_EQ(fPlugin->SetScaleFactor(1.0f), S_OK);
}

TEST_F(RavloDll, QueryInterfaceAnswersIUnknownAndThePluginInterfaceOnly) {
  void* object = nullptr;
  EXPECT_EQ(fPlugin->QueryInterface(IID_IUnknown, &object), S_OK);
  EXPECT_EQ(object, fPlugin.Get());
  // A successful QueryInterface adds a reference, so each one is balanced here.
  static_cast<IUnknown*>(object)->Release();
  EXPECT_EQ(fPlugin->QueryInterface(IID_IArPlugin, &object), S_OK);
  static_cast<IUnknown*>(object)->Release();
  EXPECT_EQ(fPlugin->QueryInterface(IID_IDispatch, &object), E_NOINTERFACE);
  // The pointer still held the address from the previous query, so the failing call must have
  // cleared it.
  EXPECT_EQ(object, nullptr);
}

TEST_F(RavloDll, SlotsItDoesNotOfferAnswerNotImplementedAndTakeTheirArgumentsOffTheStack) {
  // ArgCount leaves out the result pointer, which is added as the last argument. SaveFile thus
  // gets four zeros, the result pointer and the interface, and has to take 24 bytes off the stack.
  struct Slot {
    const char* Name;
    int Index;
    int ArgCount;
  };
  const Slot slots[] = {{"Configure", 18, 1}, {"SaveFile", 27, 4},  {"SaveResult", 28, 3},
                        {"BatchSaveResult", 29, 4}, {"Plot", 30, 2}, {"BatchPlot", 31, 2},
                        {"SavePlot", 32, 3},  {"BatchSavePlot", 33, 4}};
  for (const auto& slot : slots) {
    uint8_t result[4] = {aprFailed, 0xCC, 0xCC, 0xCC};  // the result is one byte wide
    std::vector<uint32_t> args(slot.ArgCount, 0);
    args.push_back(Arg(result));
    EXPECT_EQ(CallSlot(fPlugin.Get(), slot.Index, args).StackDelta, 0) << slot.Name;
    EXPECT_EQ(result[0], aprNotImplemented) << slot.Name;
    EXPECT_EQ(result[1], 0xCC) << slot.Name;
  }
}

TEST_F(RavloDll, ArgumentsNarrowerThan32BitsTakeOneStackSlotEach) {
  // A Single, a one-byte set and a one-byte enumeration, each pushed as one 32-bit slot.
  float factor = 1.5f;
  uint32_t factorBits = 0;
  // Copies the bit pattern; converting the value to an integer would push 1 instead of 1.5.
  std::memcpy(&factorBits, &factor, sizeof factorBits);
  TArpResult result = aprFailed;
  // Zeros stand for null pointers and an empty scope. For these calls the HRESULT and the stack
  // are checked, not the TArpResult.
  const struct {
    const char* Name;
    int Index;
    std::vector<uint32_t> Args;
  } slots[] = {
      {"SetLanguageId", 10, {1033}},
      {"SetScaleFactor", 12, {factorBits}},
      {"RestoreConfig", 23, {0, 0, Arg(&result)}},
      {"EnumExtensions", 24, {etExport, 0, Arg(&result)}},
  };
  for (const auto& slot : slots) {
    const TRawCall call = CallSlot(fPlugin.Get(), slot.Index, slot.Args);
    EXPECT_EQ(call.Result, S_OK) << slot.Name;
    EXPECT_EQ(call.StackDelta, 0) << slot.Name;
  }
  // Reading the factor back shows that the pushed bits arrived as a Single.
  float now = 0;
  EXPECT_EQ(fPlugin->GetScaleFactor(&now), S_OK);
  EXPECT_EQ(now, 1.5f);
  EXPECT_EQ(fPlugin->SetScaleFactor(1.0f), S_OK);
}

TEST_F(RavloDll, ReadsAWorkbookOnAStackWithOnlyFourByteAlignment) {
  TWideString fileName(Utf8ToString(RAVLO_FIXTURES_DIR "/cutting-lists/layout-a.xlsx"));
  // These are the four positions a 4-byte aligned stack can have within 16 bytes. Code that uses
  // aligned SSE access to its locals would fault on some of them unless it realigns the stack on
  // entry.
  for (int misalignment : {0, 4, 8, 12}) {
    TArpResult result = aprFailed;
    const TRawCall call = CallSlot(fPlugin.Get(), 25, {Arg(fileName.Get()), Arg(&result)}, misalignment);
    EXPECT_EQ(call.Result, S_OK) << misalignment;
    EXPECT_EQ(call.StackDelta, 0) << misalignment;
    EXPECT_EQ(result, aprOK) << misalignment;
  }
}

TEST_F(RavloDll, EnumExtensionsHandsTheImportExtensionOnceAndNothingForOtherTypes) {
  TInterfacePtr<TTestEnumExtensionsCallback> callback(new TTestEnumExtensionsCallback(fRecord));
  const struct {
    uint32_t Type;  // as pushed: only the low byte is the type
    std::vector<std::string> Calls;
  } cases[] = {
      {etImport, {"EnumCb.AddExtension(0,\".xlsx\",\"Import aus Ravlo\")"}},
      {etExport, {}},
      {etExportResults, {}},
      {0xABCDEF00u | etImport, {"EnumCb.AddExtension(0,\".xlsx\",\"Import aus Ravlo\")"}},
      {0xFFFFFF00u | etExport, {}},
      {0x00000100u | etExportResults, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Type);
    fRecord.Clear();
    uint8_t result[4] = {aprFailed, 0xCC, 0xCC, 0xCC};
    const TRawCall call = CallSlot(fPlugin.Get(), 24, {c.Type, Arg(callback.Get()), Arg(result)});
    EXPECT_EQ(call.Result, S_OK);
    EXPECT_EQ(call.StackDelta, 0);
    EXPECT_EQ(result[0], aprOK);
    EXPECT_EQ(result[1], 0xCC);
    EXPECT_EQ(fRecord.Calls(), c.Calls);
  }
  // Back to the test's own reference, so the plug-in kept none from the calls above.
  EXPECT_EQ(callback->RefCount(), 1u);
}

TEST_F(RavloDll, EnumExtensionsAnswersAprExceptionWhenTheHostCallFailsOrThereIsNoCallback) {
  TInterfacePtr<TTestEnumExtensionsCallback> callback(new TTestEnumExtensionsCallback(fRecord));
  fRecord.FailOn("EnumCb.AddExtension");
  // Starts as aprOK, so the slot has to write the failure itself.
  TArpResult result = aprOK;
  EXPECT_EQ(fPlugin->EnumExtensions(etImport, callback.Get(), &result), S_OK);
  EXPECT_EQ(result, aprException);
  // The failing call is recorded too, which shows that the host was reached and that the plug-in
  // did not try again.
  EXPECT_EQ(fRecord.Calls(), std::vector<std::string>{"EnumCb.AddExtension(0,\".xlsx\",\"Import aus Ravlo\")"});

  EXPECT_EQ(fPlugin->EnumExtensions(etImport, nullptr, &result), S_OK);
  EXPECT_EQ(result, aprException);
  // Export has no extension to report, so the missing callback is not needed and the answer is
  // aprOK.
  EXPECT_EQ(fPlugin->EnumExtensions(etExport, nullptr, &result), S_OK);
  EXPECT_EQ(result, aprOK);
}
