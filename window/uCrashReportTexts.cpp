#include "uCrashReportTexts.h"

#include "PKWMain.h"
#include "rtl/Encoding.h"

namespace {

using S = TCrashModuleSettings;
constexpr TCrashReportText kTexts[] = {
    {"cLangMadTitleBar", u"%appname%", &S::SetTitleBar},
    {"cLangMadExceptMsg", u"An application error occurred.", &S::SetExceptMsg},
    {"cLangMadFrozenMsg", u"The application seems to be frozen.", &S::SetFrozenMsg},
    {"cLangMadBitFaultMsg", u"It seems that the file \"%modname%\" is damaged!", &S::SetBitFaultMsg},
    {"cLangMadSendBtnCaption", u"REPORT THE ERROR", &S::SetSendBtnCaption},
    {"cLangMadSaveBtnCaption", u"Save", &S::SetSaveBtnCaption},
    {"cLangMadPrintBtnCaption", u"Print", &S::SetPrintBtnCaption},
    {"cLangMadShowBtnCaption", u"Show details", &S::SetShowBtnCaption},
    {"cLangMadContinueBtnCaption", u"Continue using the application", &S::SetContinueBtnCaption},
    {"cLangMadRestartBtnCaption", u"Restart application", &S::SetRestartBtnCaption},
    {"cLangMadCloseBtnCaption", u"Close application", &S::SetCloseBtnCaption},
    {"cLangMadOkBtnCaption", u"&OK", &S::SetOkBtnCaption},
    {"cLangMadDetailsBtnCaption", u"&Details", &S::SetDetailsBtnCaption},
    {"cLangMadPleaseWaitTitle", u"Please wait...", &S::SetPleaseWaitTitle},
    {"cLangMadPleaseWaitText", u"Please wait a moment...", &S::SetPleaseWaitText},
    {"cLangMadMailSubject", u"Bug report", &S::SetMailSubject},
    {"cLangMadMailBody", u"Please find the bug report attached.", &S::SetMailBody},
    {"cLangMadSendBoxTitle", u"Sending bug report...", &S::SetSendBoxTitle},
    {"cLangMadPrepareAttachMsg", u"Preparing attachments...", &S::SetPrepareAttachMsg},
    {"cLangMadMxLookupMsg", u"Searching for mail server...", &S::SetMxLookupMsg},
    {"cLangMadConnectMsg", u"Connecting to server...", &S::SetConnectMsg},
    {"cLangMadAuthMsg", u"Authenticating...", nullptr},
    {"cLangMadSendMailMsg", u"Sending...", &S::SetSendMailMsg},
    {"cLangMadFieldsMsg", u"Setting up connection...", &S::SetFieldsMsg},
    {"cLangMadSendAttachMsg", u"Sending attachments...", &S::SetSendAttachMsg},
    {"cLangMadSendFinalizeMsg", u"Finalizing...", &S::SetSendFinalizeMsg},
    {"cLangMadSendFailureMsg",
     u"We are sorry but sending the bug report has failed. Please check your Internet connection.",
     &S::SetSendFailureMsg},
    {"cLangMadSendAssistant", u"Send bug report", nullptr},
    {"cLangMadSaveAssistant", u"Save bug report", nullptr},
    {"cLangMadPrintAssistant", u"Print bug report", nullptr},
    {"cLangMadContactForm", u"Contact details", nullptr},
    {"cLangMadContinue", u"Next >>", nullptr},
    {"cLangMadSkip", u"Skip >>", nullptr},
    {"cLangMadCancel", u"Cancel", nullptr},
    {"cLangMadYourName", u"Your name:", nullptr},
    {"cLangMadYourEmail", u"Your e-mail address:", nullptr},
    {"cLangMadRememberMe", u"Remember me", nullptr},
    {"cLangMadDetailsForm", u"Error details", nullptr},
    {"cLangMadDetails", u"In what situation did the error occur?", nullptr},
    {"cLangMadScrShotForm", u"The screen view at the time the error occurred", nullptr},
    {"cLangMadAttachCheck", u"Attach a screenshot to the bug report", nullptr},
    {"cLangMadEditImage", u"(click image to edit it)", nullptr},
};
static_assert(std::size(kTexts) == 42);

TPKWMain* gManager = nullptr;

// Owned by the bound manager, so that the binding goes when the manager goes.
class TCrashTextsBinding : public TComponent {
 public:
  explicit TCrashTextsBinding(TPKWMain* aManager) : TComponent(aManager), theManager(aManager) { gManager = aManager; }
  ~TCrashTextsBinding() override {
    if (gManager == theManager) gManager = nullptr;
  }

 private:
  TPKWMain* theManager;
};

const TCrashReportText* FindDefault(const std::string& aName) {
  for (const TCrashReportText& text : kTexts)
    if (aName == text.Key) return &text;
  return nullptr;
}

// The text of the key aText holds; while no manager is bound a text that is no key
// stays as it is.
String Translate(const String& aText) {
  const std::string name = TEncoding::ANSI().Encode(aText);
  if (gManager) return gManager->GetCaption(name);
  const TCrashReportText* text = FindDefault(name);
  return text ? String(text->Default) : aText;
}

}  // namespace

std::span<const TCrashReportText> CrashReportDefaults() { return kTexts; }

String GetCrashReportText(const std::string& aName) {
  if (gManager) return gManager->GetCaption(aName);
  const TCrashReportText* text = FindDefault(aName);
  return text ? String(text->Default) : TEncoding::ANSI().GetString(aName);
}

void BindCrashReportTexts(TPKWMain* aManager) {
  if (gManager) {
    // The binding component of the manager bound before.
    for (int i = gManager->ComponentCount() - 1; i >= 0; --i)
      if (auto* binding = dynamic_cast<TCrashTextsBinding*>(gManager->Components(i))) delete binding;
  }
  if (aManager) new TCrashTextsBinding(aManager);
  SetCrashAssistantHook(&TranslateCrashAssistant);
}

void ApplyCrashReportTexts() {
  TCrashModuleSettings& settings = CrashModuleSettings();
  for (const TCrashReportText& text : kTexts)
    if (text.Setter) (settings.*text.Setter)(GetCrashReportText(text.Key));
}

void TranslateCrashAssistant(TCrashAssistant& aAssistant) {
  aAssistant.Title = Translate(aAssistant.Title);
  for (TCrashAssistantForm& form : aAssistant.Forms) {
    form.Title = Translate(form.Title);
    for (TCrashAssistantItem& item : form.Items)
      if (item.Kind == ckButton || item.Kind == ckLabel || item.Kind == ckCheckBox) item.Caption = Translate(item.Caption);
  }
}
