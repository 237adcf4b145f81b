#pragma once
// The language manager: one current language for a whole program. It owns the
// translations read from the language file, answers text look-ups by caption
// identifier or caption name, and pushes a language change to the window panels and
// language-bound controls of the forms that the application object owns. It owns the
// user profile on which the controls' rights are evaluated, and hooks the application's
// exception event and the screen's active-control and active-form events, each time
// calling the handler that was there before and putting it back when it goes (a manager
// that goes while a later one still hooks hands that one its own predecessors instead).
//
// Outside Windows there are no application, screen or control objects: nothing is
// hooked, and the language change reaches only the manager's own events.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/Component.h"
#include "ui/Events.h"
#include "uKvMulticastEvent.h"
#include "uPKWLangData.h"
#include "uPKWTypes.h"
#include "uPKWUserRights.h"

#ifdef _WIN32
#include <exception>
#include <initializer_list>

#include "rtl/Format.h"
#include "ui/Application.h"
#endif

// A bound text of a control: the caption identifier (-1: none), the text the control was
// designed with, and what the control adds after the language file's text.
struct TPKWTextData {
  int32_t Id = -1;
  String DefText;
  String Suffix;
};

class TPKWMain : public TComponent {
 public:
  explicit TPKWMain(TComponent* aOwner);
  ~TPKWMain() override;
  void BeforeDestruction() override;  // puts the platform's handlers back

  // The text of a caption in the current language: empty when the identifier or name is
  // unknown, when the caption has no word in that language and when none is current.
  String GetCaption(int32_t aId) const;
  String GetCaption(const std::string& aName) const;
  // The same in the system's ANSI code page.
  std::string GetAnsiCaption(int32_t aId) const;
  std::string GetAnsiCaption(const std::string& aName) const;
#ifdef _WIN32
  // A message box of the application with the texts of two captions; the button that
  // closed it. An unknown identifier gives an empty text; the box is shown all the same.
  int MessageBox(int32_t aCaptionId, int32_t aTitleId, int32_t aFlags);
  // As MessageBox, with the text formatted with aArgs first.
  int FormatMessageBox(int32_t aCaptionId, std::initializer_list<TVarRec> aArgs, int32_t aTitleId, int32_t aFlags);
#endif
  // The identifier of the numeral form of a caption for aNumber (the search of
  // TPKWTranslations::FindNumeral); -1 when none.
  int32_t FindNumeralId(const std::string& aCaptionName, int32_t aNumber) const;
  String FindNumeral(const std::string& aCaptionName, int32_t aNumber) const;
  // Expands $(NAME) by the environment variable NAME; a name that is not absolute (it
  // begins neither with a backslash nor with a drive letter and a colon) is taken in
  // the folder of this module.
  static String DecodeFileName(const String& aFileName);

  // Re-texts the forms that the application owns, then fires OnUpdateLanguage and
  // invokes OnUpdateCaptions.
  void UpdateLanguage();
  // Sends PKW_UPDATELANGUAGE to every window panel and language-bound control that
  // aParent owns; every other component's name goes to the debugger output.
  void UpdateChildrenLanguage(TComponent* aParent);

  // --- the language file and the current language
  const String& LanguageFile() const { return fLanguageFile; }
  // Reads the file (keeping the old data and name when it cannot be read) and selects a
  // language again; see the source for the steps.
  void SetLanguageFile(const String& aValue);
  String RealLanguageFile() const { return DecodeFileName(fLanguageFile); }
  TPKWLanguage* CurrentLanguage() const { return fCurrentLanguage; }
  void SetCurrentLanguage(TPKWLanguage* aValue);  // nil allowed; always updates
  TPKWTranslations& Translations() const { return *theTranslations; }
  bool TranslationsLoaded() const { return theTranslations->Captions().Count() > 0; }
  TKvMulticastEvent<TNotifyEvent>& OnUpdateCaptions() const { return *theOnUpdateCaptions; }

  // --- what the bound controls copy
  uint8_t Charset() const { return fCharset; }
  void SetCharset(uint8_t aValue);
  TPKWUserProfile& UserProfile() const { return *fUserProfile; }
  void SetUserProfile(const TPKWUserProfile& aValue) { fUserProfile->Assign(aValue); }

  // --- the names of the window panel's states
  const TPKWStateIndices& RawStateIndices() const { return fStateIndices; }
  void SetRawStateIndices(const TPKWStateIndices& aValue);
  int32_t StateIndices(TPKWState aState) const { return fStateIndices[aState]; }
  void SetStateIndices(TPKWState aState, int32_t aValue);
  // The caption of the state's identifier, else the state's default name.
  String StateNames(TPKWState aState) const;
  // The five identifiers as decimal integers joined by ";". A text of exactly five
  // integers (a ";" after the last is allowed) replaces them and updates the language;
  // any other text is ignored.
  String StateNamesLangData() const;
  void SetStateNamesLangData(const String& aValue);

  // --- events
  const TNotifyEvent& OnGetUserProfile() const { return fOnGetUserProfile; }
  void SetOnGetUserProfile(TNotifyEvent aHandler) { fOnGetUserProfile = std::move(aHandler); }
  const TNotifyEvent& OnUserProfileChange() const { return fOnUserProfileChange; }
  void SetOnUserProfileChange(TNotifyEvent aHandler) { fOnUserProfileChange = std::move(aHandler); }
  const TNotifyEvent& OnActiveControlChange() const { return fOnActiveControlChange; }
  void SetOnActiveControlChange(TNotifyEvent aHandler) { fOnActiveControlChange = std::move(aHandler); }
  const TNotifyEvent& OnActiveFormChange() const { return fOnActiveFormChange; }
  void SetOnActiveFormChange(TNotifyEvent aHandler) { fOnActiveFormChange = std::move(aHandler); }
#ifdef _WIN32
  const TExceptionEvent& OnException() const { return fOnException; }
  void SetOnException(TExceptionEvent aHandler) { fOnException = std::move(aHandler); }
#endif
  const TNotifyEvent& OnUpdateLanguage() const { return fOnUpdateLanguage; }
  void SetOnUpdateLanguage(TNotifyEvent aHandler) { fOnUpdateLanguage = std::move(aHandler); }
  // Fired by Loaded instead of applying the stored LanguageFile.
  const TNotifyEvent& OnLangFileNeeded() const { return fOnLangFileNeeded; }
  void SetOnLangFileNeeded(TNotifyEvent aHandler) { fOnLangFileNeeded = std::move(aHandler); }

 protected:
  void Loaded() override;

 private:
  // The platform's side (PKWMain_win32.cpp; nothing outside Windows).
  void InstallHooks();
  void RemoveHooks();
  void UpdateApplicationForms();
  // PKW_UPDATELANGUAGE through the component's own message dispatch when it is a window
  // panel or a language-bound control; False for any other component.
  static bool SendUpdateLanguage(TComponent* aComponent);
  void ActiveControlChanged(TObject* aSender);
  void ActiveFormChanged(TObject* aSender);
#ifdef _WIN32
  void ApplicationException(TObject* aSender, const std::exception& aException);
#endif

  TNotifyEvent fOnGetUserProfile;
  TNotifyEvent fOnUserProfileChange;
  TNotifyEvent fOnActiveControlChange;
  TNotifyEvent fOnActiveFormChange;
#ifdef _WIN32
  TExceptionEvent fOnException;
#endif
  TNotifyEvent fOnUpdateLanguage;
  TNotifyEvent fOnLangFileNeeded;
  uint8_t fCharset = 1;  // DEFAULT_CHARSET
  std::unique_ptr<TPKWUserProfile> fUserProfile;
  TNotifyEvent fOldActiveControlChange;
  TNotifyEvent fOldActiveFormChange;
#ifdef _WIN32
  TExceptionEvent fOldOnException;
#endif
  bool fHooked = false;
  // The managers hooked right before and right after this one (nil: none), so that one
  // that goes before a later one leaves the chain without a handler pointing at it.
  TPKWMain* fHookedBefore = nullptr;
  TPKWMain* fHookedAfter = nullptr;
  String fLanguageFile;
  TPKWLanguage* fCurrentLanguage = nullptr;
  std::unique_ptr<TPKWTranslations> theTranslations;
  TPKWStateIndices fStateIndices{-1, -1, -1, -1, -1};
  std::unique_ptr<TKvMulticastEvent<TNotifyEvent>> theOnUpdateCaptions;
};

// True when aObject is a control that answers PKW_QUERYCONTROL with 1288, as window
// panels and language-bound controls do; False for nil and every other object.
bool IsPKWControl(TObject* aObject);

// The user's default locale (LCID). Outside Windows it is the locale the environment
// names (LC_ALL, LC_MESSAGES, LANG) when the built-in language table knows its tag, else 0.
int32_t PKWUserDefaultLCID();

// The value of an environment variable; empty when it does not exist.
String PKWEnvironmentVariable(const String& aName);
