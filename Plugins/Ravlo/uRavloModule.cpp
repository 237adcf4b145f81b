#include "uRavloModule.h"

#include "ExportWorkbook.h"
#include "Export_Vcl.h"
#include "uKvApplicationInfo.h"
#include "uKvTimeStamp.h"
#include "uPKUxTheme.h"
#include "ui/Application.h"

namespace {
bool gStarted = false;
}

void RavloModuleStartup() {
  if (gStarted) return;
  // In dependency order; the shut-down frees in reverse. A machine whose system
  // information cannot be collected stops the start-up here, before anything is made.
  KvInitializeApplicationInfo();  // system information, then the application object and its logger
  InitTimeStampFactors();         // logs when the counter has no frequency
  // The scale factor (1) and the list of live auto-scaling forms need no start-up.
  InitializeExportWorkbook();  // the reader registry,
  InitializeExportVcl();       // the XLSX reader first in it, and text measuring on a canvas
  InitializePKUxTheme();       // the theme library, for the in-house controls
  InitializeForms();           // the application and screen objects, before any form or data module
  // Last: new date and time cells show the user's formats; no workbook can be made before.
  ExportDateFormat = u"%sysdate%";
  ExportTimeFormat = u"%systime%";
  gStarted = true;
}

void RavloModuleShutdown() {
  if (!gStarted) return;
  gStarted = false;
  ExportTimeFormat.clear();
  ExportDateFormat.clear();
  FinalizeForms();  // frees forms and a data module still alive
  FinalizePKUxTheme();
  FinalizeExportVcl();
  FinalizeExportWorkbook();
  KvFinalizeApplicationInfo();
}
