// The language manager's side of the platform: the hooks of the application and screen
// objects, the forms the application owns, the bound controls' message and the message box.
#include <windows.h>

#include "PKWMain.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/Screen.h"
#include "ui/WinControl.h"
#include "uPKWWindow.h"

namespace {
constexpr LRESULT kPKWControlAnswer = 1288;  // what a bound control answers PKW_QUERYCONTROL

// The manager whose hooks are installed now; the others chain to it.
TPKWMain* gLastHookedManager = nullptr;
}  // namespace

bool IsPKWControl(TObject* aObject) {
  auto* control = dynamic_cast<TControl*>(aObject);
  return control && control->Perform(PKW_QUERYCONTROL, 0, 0) == kPKWControlAnswer;
}

bool TPKWMain::SendUpdateLanguage(TComponent* aComponent) {
  if (!IsPKWControl(aComponent)) return false;
  static_cast<TControl*>(aComponent)->Perform(PKW_UPDATELANGUAGE, 0, 0);
  return true;
}

void TPKWMain::InstallHooks() {
  if (!Application || !Screen) return;
  fOldOnException = Application->OnException();
  Application->SetOnException(TExceptionEvent::Of<&TPKWMain::ApplicationException>(this));
  fOldActiveControlChange = Screen->OnActiveControlChange();
  Screen->SetOnActiveControlChange(TNotifyEvent::Of<&TPKWMain::ActiveControlChanged>(this));
  fOldActiveFormChange = Screen->OnActiveFormChange();
  Screen->SetOnActiveFormChange(TNotifyEvent::Of<&TPKWMain::ActiveFormChanged>(this));
  fHooked = true;
  fHookedBefore = gLastHookedManager;
  if (fHookedBefore) fHookedBefore->fHookedAfter = this;
  gLastHookedManager = this;
}

void TPKWMain::RemoveHooks() {
  if (!fHooked) return;
  fHooked = false;
  if (fHookedAfter) {
    // A later manager calls our handlers as its previous ones: it calls ours instead.
    fHookedAfter->fOldOnException = fOldOnException;
    fHookedAfter->fOldActiveControlChange = fOldActiveControlChange;
    fHookedAfter->fOldActiveFormChange = fOldActiveFormChange;
    fHookedAfter->fHookedBefore = fHookedBefore;
  } else {
    // Put back whatever is installed now: a later hook that did not restore us is dropped too.
    if (Screen) {
      Screen->SetOnActiveFormChange(fOldActiveFormChange);
      Screen->SetOnActiveControlChange(fOldActiveControlChange);
    }
    if (Application) Application->SetOnException(fOldOnException);
    gLastHookedManager = fHookedBefore;
  }
  if (fHookedBefore) fHookedBefore->fHookedAfter = fHookedAfter;
  fHookedBefore = fHookedAfter = nullptr;
}

void TPKWMain::UpdateApplicationForms() {
  if (!Application) return;
  // The application's list is read afresh at each step: a form may come or go meanwhile.
  for (int i = 0; i < Application->ComponentCount(); ++i)
    if (auto* form = dynamic_cast<TWinControl*>(Application->Components(i))) UpdateChildrenLanguage(form);
}

void TPKWMain::ActiveControlChanged(TObject*) {
  if (fOldActiveControlChange) fOldActiveControlChange(Screen);
  if (fOnActiveControlChange) fOnActiveControlChange(this);
  TCustomForm* form = Screen != nullptr ? Screen->ActiveForm() : nullptr;
  if (form == nullptr) return;
  // The form's list is read afresh at each step: a panel's handler may change it.
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* panel = dynamic_cast<TPKWCustomWindow*>(form->Components(i));
    if (panel != nullptr && panel->Parent() != nullptr) SendMessageW(panel->Handle(), PKW_ACTIVECONTROLCHANGED, 0, 0);
  }
}

void TPKWMain::ActiveFormChanged(TObject*) {
  if (fOldActiveFormChange) fOldActiveFormChange(Screen);
  if (fOnActiveFormChange) fOnActiveFormChange(this);
}

void TPKWMain::ApplicationException(TObject* aSender, const std::exception& aException) {
  if (fOldOnException) fOldOnException(aSender, aException);
  if (fOnException) fOnException(aSender, aException);
  // With nobody to hear of it the exception goes where it would without the hook.
  if (!fOldOnException && !fOnException) TApplication::DebugOutputException(aException);
}

int TPKWMain::MessageBox(int32_t aCaptionId, int32_t aTitleId, int32_t aFlags) {
  String title = GetCaption(aTitleId);
  String text = GetCaption(aCaptionId);
  return Application->MessageBox(text, title, static_cast<UINT>(aFlags));
}

int TPKWMain::FormatMessageBox(int32_t aCaptionId, std::initializer_list<TVarRec> aArgs, int32_t aTitleId,
                               int32_t aFlags) {
  String title = GetCaption(aTitleId);
  String text = Format(GetCaption(aCaptionId), aArgs);
  return Application->MessageBox(text, title, static_cast<UINT>(aFlags));
}

int32_t PKWUserDefaultLCID() { return static_cast<int32_t>(GetUserDefaultLCID()); }

String PKWEnvironmentVariable(const String& aName) {
  DWORD size = GetEnvironmentVariableW(WidePtr(aName), nullptr, 0);
  if (size == 0) return String();
  String value(size, u'\0');
  DWORD length = GetEnvironmentVariableW(WidePtr(aName), reinterpret_cast<wchar_t*>(value.data()), size);
  value.resize(length < size ? length : 0);
  return value;
}
