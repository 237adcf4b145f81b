#pragma once
// The library's one data module: it owns the configuration maps. Every initialised plug-in
// object uses it; it is created for the first and freed when the last lets it go, so a
// second plug-in object never orphans it nor frees it under another's feet.
#include <memory>

#include "uArRvlConfig.h"

class TdmArRvlMain {
 public:
  TdmArRvlMain();
  TdmArRvlMain(const TdmArRvlMain&) = delete;
  TdmArRvlMain& operator=(const TdmArRvlMain&) = delete;
  ~TdmArRvlMain();

  TArRvlConfig& Config() { return *theConfig; }

 private:
  std::unique_ptr<TArRvlConfig> theConfig;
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
