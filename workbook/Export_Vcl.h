#pragma once
// The reader class that the plug-in names, the registration of the XLSX, XLS and ODS
// readers and the installation of the platform's text-measuring service.
#include "ExportTextMeasure.h"
#include "ExporterXLSX.h"

class TExporterXLSX : public TCustomExporterXLSX {
 public:
  RAVLO_CLASS_INFO()
};

// Registers the XLSX reader at index 0, XLS at 1 and ODS at 2 and installs the
// platform's text measuring.
void InitializeExportVcl();
// Puts the fixed stand-in back and forgets the measured fonts.
void FinalizeExportVcl();
// The platform's service: a screen font measured on a bitmap canvas where the
// platform has one, the fixed stand-in elsewhere.
TExportTextMeasuring PlatformTextMeasuring();
// Releases what the platform's service keeps.
void ReleasePlatformTextMeasuring();
