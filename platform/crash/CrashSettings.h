#pragma once
// The crash reporter's settings of this module: the texts its dialogs show. The
// reporter keeps whatever it is given and shows it as it stands (it replaces
// %appname% and %modname% itself when it shows a text).
#include "rtl/RtlString.h"

// The texts, in the order the settings interface lists them.
#define RAVLO_CRASH_SETTING_TEXTS(X)                                                                            \
  X(TitleBar) X(ExceptMsg) X(FrozenMsg) X(BitFaultMsg) X(SendBtnCaption) X(SaveBtnCaption) X(PrintBtnCaption) \
  X(ShowBtnCaption) X(ContinueBtnCaption) X(RestartBtnCaption) X(CloseBtnCaption) X(OkBtnCaption)             \
  X(DetailsBtnCaption) X(PleaseWaitTitle) X(PleaseWaitText) X(MailSubject) X(MailBody) X(SendBoxTitle)         \
  X(PrepareAttachMsg) X(MxLookupMsg) X(ConnectMsg) X(SendMailMsg) X(FieldsMsg) X(SendAttachMsg)               \
  X(SendFinalizeMsg) X(SendFailureMsg)

class TCrashModuleSettings {
 public:
#define RAVLO_CRASH_SETTING_ACCESS(Name)                              \
  const String& Name() const { return f##Name; }                      \
  void Set##Name(const String& aValue) { f##Name = aValue; }
  RAVLO_CRASH_SETTING_TEXTS(RAVLO_CRASH_SETTING_ACCESS)
#undef RAVLO_CRASH_SETTING_ACCESS

 private:
#define RAVLO_CRASH_SETTING_FIELD(Name) String f##Name;
  RAVLO_CRASH_SETTING_TEXTS(RAVLO_CRASH_SETTING_FIELD)
#undef RAVLO_CRASH_SETTING_FIELD
};

// The settings of the calling module.
TCrashModuleSettings& CrashModuleSettings();
