#include "uArRvlPlugin.h"

TArRvlPlugin::TArRvlPlugin() : TArPluginBase(u"Ravlo", u"Ravlo", true, {feImport, feAbout}) {}
