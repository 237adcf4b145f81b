// Outside Windows there are no application, screen or control objects.
#include <cstdlib>

#include "PKWMain.h"
#include "uPKWLanguageInfos.h"

void TPKWMain::InstallHooks() {}
void TPKWMain::RemoveHooks() {}
void TPKWMain::UpdateApplicationForms() {}
void TPKWMain::ActiveControlChanged(TObject*) {}
void TPKWMain::ActiveFormChanged(TObject*) {}
bool TPKWMain::SendUpdateLanguage(TComponent*) { return false; }

bool IsPKWControl(TObject*) { return false; }

int32_t PKWUserDefaultLCID() {
  const char* locale = nullptr;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = std::getenv(variable);
    if (locale && *locale) break;
  }
  if (!locale) return 0;
  std::string tag(locale);
  tag = tag.substr(0, tag.find_first_of(".@"));
  for (const TPKWLanguageInfo& info : PKWLanguageInfos())
    if (tag == info.Tag) return info.LCID;
  return 0;
}

String PKWEnvironmentVariable(const String& aName) {
  const char* value = std::getenv(StringToUtf8(aName).c_str());
  return value ? Utf8ToString(value) : String();
}
