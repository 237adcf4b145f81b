#pragma once
// The Ravlo cutting-list import plug-in.
#include "uArPluginBase.h"

class TArRvlPlugin : public TArPluginBase {
 public:
  TArRvlPlugin();
};
