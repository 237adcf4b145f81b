/*
 * Makes the plug-in's shared data module and wires its configuration and language manager through
 * events. A TArRvlMainUse creates the module on demand; the manager then asks for its language
 * file, and a language update refreshes the Boolean words and the crash reporter's texts.
 */
#include "udmArRvlMain.h"

#include "rtl/BoolStrs.h"
#include "rtl/FileName.h"
#include "uCrashReportTexts.h"
#include "uKvApplicationInfo.h"
#include "ui/Application.h"

TdmArRvlMain* dmArRvlMain = nullptr;

namespace {
int gUses = 0;

constexpr int32_t kTrueCaption = 425;
constexpr int32_t kFalseCaption = 426;
}  // namespace

TdmArRvlMain::TdmArRvlMain(TComponent* aOwner) : TDataModule(aOwner) {
  SetName(u"dmArRvlMain");
  fPKWM = new TPKWMain(this);
  fPKWM->SetName(u"PKWM");
  // Its stored state names (none), character set (the default) and user group (guest) are
  // the manager's own defaults.
  fPKWM->SetOnLangFileNeeded(TNotifyEvent::Of<&TdmArRvlMain::PKWMLangFileNeeded>(this));
  fPKWM->SetOnUpdateLanguage(TNotifyEvent::Of<&TdmArRvlMain::PKWMUpdateLanguage>(this));
  SetOnCreate(TNotifyEvent::Of<&TdmArRvlMain::DataModuleCreate>(this));
  SetOnDestroy(TNotifyEvent::Of<&TdmArRvlMain::DataModuleDestroy>(this));
}

TdmArRvlMain::~TdmArRvlMain() {
  // The application owns the module and may free it before the last use ends; clearing the global
  // here lets the later delete in ~TArRvlMainUse meet null, which does nothing.
  if (dmArRvlMain == this) dmArRvlMain = nullptr;
}

void TdmArRvlMain::DataModuleCreate(TObject*) { theConfig = std::make_unique<TArRvlConfig>(); }

void TdmArRvlMain::DataModuleDestroy(TObject*) { theConfig.reset(); }

void TdmArRvlMain::PKWMLangFileNeeded(TObject*) {
  BindCrashReportTexts(fPKWM);
  fPKWM->SetLanguageFile(ExtractFilePath(KvModuleFileName()) + u"Ravlo.mld");
}

void TdmArRvlMain::PKWMUpdateLanguage(TObject*) {
  TrueBoolStrs = {fPKWM->GetCaption(kTrueCaption)};
  FalseBoolStrs = {fPKWM->GetCaption(kFalseCaption)};
  ApplyCrashReportTexts();
}

TArRvlMainUse::TArRvlMainUse() {
  // The count rises only after creation, so a constructor that throws leaves it unchanged.
  if (dmArRvlMain == nullptr) dmArRvlMain = CreateComponent<TdmArRvlMain>(Application);
  ++gUses;
}

TArRvlMainUse::~TArRvlMainUse() {
  if (--gUses == 0) delete dmArRvlMain;
}
