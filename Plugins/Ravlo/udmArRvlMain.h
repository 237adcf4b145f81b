#pragma once
// The library's one data module, owned by the application object: the configuration maps
// and the language manager PKWM with the plug-in's language file. Every initialised
// plug-in object uses it; it is created for the first and freed when the last lets it go,
// so a second plug-in object never orphans it nor frees it under another's feet.
#include <memory>

#include "PKWMain.h"
#include "uArRvlConfig.h"
#include "ui/DataModule.h"

class TdmArRvlMain : public TDataModule {
 public:
  // PKWM is built "loading" with the stored settings; completing the module (CreateComponent)
  // loads it, which sets the language file, then OnCreate makes the configuration.
  explicit TdmArRvlMain(TComponent* aOwner);
  ~TdmArRvlMain() override;

  TArRvlConfig& Config() const { return *theConfig; }
  TPKWMain& PKWM() const { return *fPKWM; }

 private:
  void DataModuleCreate(TObject* aSender);
  void DataModuleDestroy(TObject* aSender);
  // The crash reporter's texts come from the manager from now on; the language file lies
  // beside this module.
  void PKWMLangFileNeeded(TObject* aSender);
  // The Boolean words and the crash reporter's texts of the new language.
  void PKWMUpdateLanguage(TObject* aSender);

  std::unique_ptr<TArRvlConfig> theConfig;
  TPKWMain* fPKWM;  // owned as a component
};

// The data module while one exists, else nil.
extern TdmArRvlMain* dmArRvlMain;

// One plug-in object's use of the data module: the first use creates it, the end of the
// last frees it.
class TArRvlMainUse {
 public:
  TArRvlMainUse();
  TArRvlMainUse(const TArRvlMainUse&) = delete;
  TArRvlMainUse& operator=(const TArRvlMainUse&) = delete;
  ~TArRvlMainUse();
};
