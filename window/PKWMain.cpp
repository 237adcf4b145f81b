#include "PKWMain.h"

#include <vector>

#include "rtl/Encoding.h"
#include "rtl/FileName.h"
#include "rtl/NumberText.h"
#include "rtl/StrToInt.h"
#include "uKvApplicationInfo.h"
#include "uKvLog.h"

namespace {
// An environment variable may name itself or others again: expansion stops after this
// many, so that such a name ends instead of growing without end.
constexpr int kMaxExpansions = 64;

bool IsAbsolute(const String& aName) {
  if (!aName.empty() && aName[0] == u'\\') return true;
  return aName.size() >= 2 && ((aName[0] >= u'A' && aName[0] <= u'Z') || (aName[0] >= u'a' && aName[0] <= u'z')) &&
         aName[1] == u':';
}

}  // namespace

TPKWMain::TPKWMain(TComponent* aOwner)
    : TComponent(aOwner),
      theTranslations(std::make_unique<TPKWTranslations>()),
      theOnUpdateCaptions(std::make_unique<TKvMulticastEvent<TNotifyEvent>>()) {
  fUserProfile = std::make_unique<TPKWUserProfile>();
  // The profile gets the manager's handler as it is now (empty): profile changes reach
  // nobody, as the window library has always done.
  fUserProfile->OnProfileChange = fOnUserProfileChange;
  InstallHooks();
}

// A manager freed without delete (a member, a local) has not run BeforeDestruction.
TPKWMain::~TPKWMain() { RemoveHooks(); }

void TPKWMain::BeforeDestruction() {
  theOnUpdateCaptions.reset();
  RemoveHooks();
  TComponent::BeforeDestruction();
}

void TPKWMain::Loaded() {
  TComponent::Loaded();
  if (fOnLangFileNeeded)
    fOnLangFileNeeded(this);
  else
    SetLanguageFile(fLanguageFile);
}

String TPKWMain::GetCaption(int32_t aId) const { return theTranslations->Captions().GetCaption(fCurrentLanguage, aId); }

String TPKWMain::GetCaption(const std::string& aName) const {
  return theTranslations->Captions().GetCaption(fCurrentLanguage, aName);
}

std::string TPKWMain::GetAnsiCaption(int32_t aId) const { return TEncoding::ANSI().Encode(GetCaption(aId)); }

std::string TPKWMain::GetAnsiCaption(const std::string& aName) const {
  return TEncoding::ANSI().Encode(GetCaption(aName));
}

int32_t TPKWMain::FindNumeralId(const std::string& aCaptionName, int32_t aNumber) const {
  return theTranslations->FindNumeral(aCaptionName, aNumber);
}

String TPKWMain::FindNumeral(const std::string& aCaptionName, int32_t aNumber) const {
  return GetCaption(FindNumeralId(aCaptionName, aNumber));
}

String TPKWMain::DecodeFileName(const String& aFileName) {
  String result = aFileName;
  size_t start = result.find(u"$(");
  for (int expansions = 0; start != String::npos && expansions < kMaxExpansions; ++expansions) {
    size_t close = result.find(u')', start + 2);
    if (close == String::npos) break;  // the rest stays as it is
    result.replace(start, close - start + 1, PKWEnvironmentVariable(result.substr(start + 2, close - start - 2)));
    start = result.find(u"$(");
  }
  return IsAbsolute(result) ? result : ExtractFilePath(KvModuleFileName()) + result;
}

void TPKWMain::UpdateLanguage() {
  UpdateApplicationForms();
  if (fOnUpdateLanguage) fOnUpdateLanguage(this);
  // Gone while the manager is being freed.
  if (theOnUpdateCaptions) theOnUpdateCaptions->Invoke()(this);
}

void TPKWMain::UpdateChildrenLanguage(TComponent* aParent) {
  for (int i = 0; i < aParent->ComponentCount(); ++i) {
    TComponent* component = aParent->Components(i);
    if (!SendUpdateLanguage(component)) KvDebugOutput(component->Name());
  }
}

void TPKWMain::SetLanguageFile(const String& aValue) {
  if (ComponentState().Contains(csLoading)) {
    fLanguageFile = aValue;
    return;
  }
  const int32_t rememberedId = fCurrentLanguage ? fCurrentLanguage->Id() : -1;
  if (aValue.empty()) {
    fLanguageFile = aValue;
    fCurrentLanguage = nullptr;
    theTranslations->ClearData();
    SetCurrentLanguage(nullptr);
    return;
  }
  if (theTranslations->ReadLangData(DecodeFileName(aValue))) {
    fLanguageFile = aValue;
    fCurrentLanguage = nullptr;  // its object went with the old data; only its id survives
  }
  TPKWLanguageList& languages = theTranslations->Languages();
  if (rememberedId < 0) {
    if (TPKWLanguage* user = languages.LanguageById(PKWUserDefaultLCID()))
      fCurrentLanguage = user;  // chosen without an update
    else
      SetCurrentLanguage(languages.GetDefaultLanguage());
    return;
  }
  TPKWLanguage* same = languages.LanguageById(rememberedId);
  SetCurrentLanguage(same ? same : languages.GetDefaultLanguage());
}

void TPKWMain::SetCurrentLanguage(TPKWLanguage* aValue) {
  fCurrentLanguage = aValue;
  UpdateLanguage();
}

void TPKWMain::SetCharset(uint8_t aValue) {
  if (aValue == fCharset) return;
  fCharset = aValue;
  UpdateLanguage();
}

void TPKWMain::SetRawStateIndices(const TPKWStateIndices& aValue) {
  fStateIndices = aValue;
  UpdateLanguage();
}

void TPKWMain::SetStateIndices(TPKWState aState, int32_t aValue) {
  fStateIndices[aState] = aValue;
  UpdateLanguage();
}

String TPKWMain::StateNames(TPKWState aState) const {
  String name = GetCaption(fStateIndices[aState]);
  return name.empty() ? String(PKWDefaultStateName(aState)) : name;
}

String TPKWMain::StateNamesLangData() const {
  String text;
  for (size_t i = 0; i < fStateIndices.size(); ++i) {
    if (i) text += u';';
    text += IntToStr(fStateIndices[i]);
  }
  return text;
}

void TPKWMain::SetStateNamesLangData(const String& aValue) {
  std::u16string_view text = aValue;
  if (!text.empty() && text.back() == u';') text.remove_suffix(1);
  TPKWStateIndices indices;
  size_t count = 0;
  for (size_t start = 0;; ++count) {
    size_t end = text.find(u';', start);
    if (count == indices.size()) return;  // more than five fields
    try {
      indices[count] = StrToInt(text.substr(start, end == std::u16string_view::npos ? end : end - start));
    } catch (const EConvertError&) {
      return;
    }
    if (end == std::u16string_view::npos) break;
    start = end + 1;
  }
  if (count + 1 != indices.size()) return;
  SetRawStateIndices(indices);
}
