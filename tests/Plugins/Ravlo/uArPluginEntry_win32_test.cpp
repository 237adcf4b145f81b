/*
 * Checks that the entry function raises a structured exception when a plug-in's initialisation
 * fails and still hands the plug-in to the caller. A vectored handler notes the exception in gSeen
 * and resumes execution, so control comes back to the test. The handler has to be registered
 * before the first entry call, and gSeen is reset for each case.
 */
#include "uArPluginEntry.h"

#include <gtest/gtest.h>

#include "TestHost.h"
#include "rtl/Exception.h"

namespace {

struct TSeenException {
  DWORD Code = 0;
  std::wstring Message;
  int Count = 0;
};
TSeenException gSeen;

// Stands in for a host that catches structured exceptions: notes the entry's
// exception and lets the entry return.
LONG CALLBACK NoteEntryException(EXCEPTION_POINTERS* aInfo) {
  const EXCEPTION_RECORD* record = aInfo->ExceptionRecord;
  // A vectored handler sees other exceptions too, including the C++ throw of the Raise case.
  // Passing those on lets them reach their own catch block.
  if (record->ExceptionCode != ArpInitializeFailedException) return EXCEPTION_CONTINUE_SEARCH;
  gSeen.Code = record->ExceptionCode;
  // The parameters hold a pointer to the text and its length in characters; the text is copied
  // here.
  if (record->NumberParameters >= 2)
    gSeen.Message.assign(reinterpret_cast<const wchar_t*>(record->ExceptionInformation[0]),
                         record->ExceptionInformation[1]);
  ++gSeen.Count;
  return EXCEPTION_CONTINUE_EXECUTION;
}

class TPluginWithInitialize : public TArPluginBase {
 public:
  enum TMode { Succeed, Fail, Raise };
  explicit TPluginWithInitialize(TMode aMode) : TArPluginBase(u"T", u"T", false, {}), fMode(aMode) {}

 protected:
  TArpResult DoInitialize(const String& aRegRoot, int32_t aLanguageId, IArdeno* aArdeno) override {
    // Runs before the mode is looked at, so the registry root is stored even when initialisation
    // then fails.
    TArPluginBase::DoInitialize(aRegRoot, aLanguageId, aArdeno);
    if (fMode == Raise) throw Exception(u"language file is broken");
    return fMode == Succeed ? aprOK : aprFailed;
  }

 private:
  TMode fMode;
};

}  // namespace

TEST(ArpInitializePlugin, RaisesAStructuredExceptionWithTheTextWhenInitializeDoesNotAnswerOk) {
  PVOID handler = AddVectoredExceptionHandler(1, NoteEntryException);
  struct Case {
    TPluginWithInitialize::TMode Mode;
    int Raised;
  };
  for (const Case& c : {Case{TPluginWithInitialize::Succeed, 0}, Case{TPluginWithInitialize::Fail, 1},
                        Case{TPluginWithInitialize::Raise, 1}}) {
    gSeen = {};
    THostRecord record;
    TInterfacePtr<TTestArdeno> ardeno(new TTestArdeno(record));
    IArPlugin* plugin = nullptr;
    ArpInitializePlugin(new TPluginWithInitialize(c.Mode), &plugin, L"Root", 7, ardeno.Get());
    EXPECT_EQ(gSeen.Count, c.Raised) << c.Mode;
    if (c.Raised) {
      EXPECT_EQ(gSeen.Message, L"Failed to initialize the plugin!");
    }
    ASSERT_NE(plugin, nullptr) << "the host holds the plug-in even when it failed to initialise";
    BSTR root = nullptr;
    EXPECT_EQ(plugin->GetRegRoot(&root), S_OK);
    EXPECT_EQ(Utf8(root), "Root");
    SysFreeString(root);
    // A count of 0 shows that the caller held the only reference left.
    EXPECT_EQ(plugin->Release(), 0u);
  }
  RemoveVectoredExceptionHandler(handler);
}
