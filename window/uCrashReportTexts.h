#pragma once
// The crash reporter's dialog texts in the user's language. Each text has an 8-bit key
// beginning with "cLangMad"; its text is the bound language manager's caption of that
// name, or, while no manager is bound, the built-in English default.
#include <span>
#include <string>

#include "CrashAssistant.h"
#include "CrashSettings.h"
#include "rtl/RtlString.h"

class TPKWMain;

struct TCrashReportText {
  const char* Key;
  const char16_t* Default;
  void (TCrashModuleSettings::*Setter)(const String&);  // nil: the text appears only in assistants
};

// The 42 keys, in table order.
std::span<const TCrashReportText> CrashReportDefaults();

// With a bound manager its caption of that name in the current language (empty when the
// file has none); without one the key's default, or the key itself when it is none.
// Never raises.
String GetCrashReportText(const std::string& aName);

// Binds aManager until it is freed (or another is bound; nil unbinds) and installs
// TranslateCrashAssistant as the crash reporter's assistant hook.
void BindCrashReportTexts(TPKWMain* aManager);

// Passes the text of each of the 26 keys that have a setter to the crash reporter's
// settings of this module, in table order.
void ApplyCrashReportTexts();

// Gives the assistant's title, its forms' titles and the captions of their buttons,
// labels and check boxes the texts of the keys they hold; edit fields and images keep
// theirs. A text that is no key stays as it is while no manager is bound.
void TranslateCrashAssistant(TCrashAssistant& aAssistant);
