#pragma once
// Forms with a window panel and language-bound controls for the tests: the window layer
// and the theme library started around each test, a language manager with two languages
// made in memory, and the input a person gives, as window messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "PKWMain.h"
#include "rtl/RtlString.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "uPKUxTheme.h"
#include "WindowScreenshot.h"
#include "uPKWLangData.h"
#include "uPKWWindow.h"

inline constexpr int32_t kEnglish = 0x0409;
inline constexpr int32_t kGerman = 0x0407;

// Caption identifier -> (English, German); an empty word means none in that language.
struct TCaptionRow {
  int32_t Id;
  const char16_t* English;
  const char16_t* German;
};

// The window layer, the theme library and a language manager, for as long as it lives.
class TBoundFormEnvironment {
 public:
  TBoundFormEnvironment() {
    InitializePKUxTheme();
    InitializeForms();
    fMain = std::make_unique<TPKWMain>(nullptr);
  }
  ~TBoundFormEnvironment() {
    while (Application != nullptr && Application->ComponentCount() > 0) delete Application->Components(0);
    fMain.reset();
    FinalizeForms();
    FinalizePKUxTheme();
  }
  TBoundFormEnvironment(const TBoundFormEnvironment&) = delete;
  TBoundFormEnvironment& operator=(const TBoundFormEnvironment&) = delete;

  TPKWMain& Main() { return *fMain; }

  // Fills the manager's translations with English (the default) and German and makes
  // English current.
  void LoadLanguages(const std::vector<TCaptionRow>& aRows) {
    TPKWTranslations& translations = fMain->Translations();
    TPKWLanguageList& languages = translations.Languages();
    languages.AddLanguage(std::make_unique<TPKWLanguage>(languages, u"English", "ENU", "en_US", kEnglish, true));
    languages.AddLanguage(std::make_unique<TPKWLanguage>(languages, u"Deutsch", "DEU", "de_DE", kGerman, false));
    for (const TCaptionRow& row : aRows) {
      auto caption = std::make_unique<TPKWCaption>(translations.Captions(), std::string(), row.Id);
      if (*row.English) caption->AddWord(languages.LanguageById(kEnglish), row.English);
      if (*row.German) caption->AddWord(languages.LanguageById(kGerman), row.German);
      translations.Captions().AddCaption(std::move(caption));
    }
    SelectLanguage(kEnglish);
  }
  void SelectLanguage(int32_t aId) { fMain->SetCurrentLanguage(fMain->Translations().Languages().LanguageById(aId)); }

 private:
  std::unique_ptr<TPKWMain> fMain;
};

class BoundFormFixture : public ::testing::Test {
 protected:
  void SetUp() override { fEnvironment = std::make_unique<TBoundFormEnvironment>(); }
  void TearDown() override {
    SetKeys(false, false);
    fEnvironment.reset();
  }

  TPKWMain& Main() { return fEnvironment->Main(); }
  void LoadLanguages(const std::vector<TCaptionRow>& aRows) { fEnvironment->LoadLanguages(aRows); }
  void SelectLanguage(int32_t aId) { fEnvironment->SelectLanguage(aId); }

 public:
  static void Pump() {
    for (int i = 0; i < 5; ++i) Application->ProcessMessages();
  }

  static String WindowText(HWND aWindow) {
    wchar_t buffer[512];
    const int length = GetWindowTextW(aWindow, buffer, 512);
    return FromWide(buffer, static_cast<size_t>(length));
  }

  // Ctrl and Shift as the thread's keyboard state says them (what GetKeyState reads).
  static void SetKeys(bool aCtrl, bool aShift) {
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_CONTROL] = state[VK_LCONTROL] = aCtrl ? 0x80 : 0;
    state[VK_SHIFT] = state[VK_LSHIFT] = aShift ? 0x80 : 0;
    SetKeyboardState(state);
  }
  // A key pressed and released where the focus is, through the message loop as typed.
  static void Type(WORD aKey, bool aCtrl = false, bool aShift = false) {
    SetKeys(aCtrl, aShift);
    const UINT scan = MapVirtualKeyW(aKey, MAPVK_VK_TO_VSC);
    PostMessageW(GetFocus(), WM_KEYDOWN, aKey, 1 | (scan << 16));
    Pump();
    PostMessageW(GetFocus(), WM_KEYUP, aKey, 1 | (scan << 16) | 0xC0000000u);
    Pump();
    SetKeys(false, false);
  }

  // The window as it is on the screen, as a BMP file in the folder that RAVLO_SHOTS names
  // (nothing when it is not set), for a person to look at.
  static void SaveScreenshot(HWND aWindow, const char* aName) {
    const char* folder = ScreenshotFolder();
    if (!folder) return;
    Pump();
    SaveWindowScreenshot(aWindow, folder, aName);
  }

 private:
  std::unique_ptr<TBoundFormEnvironment> fEnvironment;
};

// Records the senders of a notify event, in order.
struct TSenderRecord {
  std::vector<TObject*> Senders;
  void Handle(TObject* aSender) { Senders.push_back(aSender); }
  TNotifyEvent Event() { return TNotifyEvent::Of<&TSenderRecord::Handle>(this); }
};
