#include "Export_Vcl.h"

// Without a screen to measure on, the fixed metrics stand in.
TExportTextMeasuring PlatformTextMeasuring() { return FixedTextMeasuring(); }

void ReleasePlatformTextMeasuring() {}
