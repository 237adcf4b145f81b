#pragma once
// The Ravlo cutting-list import plug-in.
#include <memory>

#include "uArPluginBase.h"
#include "uArRvlGroup.h"
#include "udmArRvlMain.h"

class TExportWorkSheet;

class TArRvlPlugin : public TArPluginBase {
 public:
  TArRvlPlugin();

  // Reads the groups and panel rows of a cutting list into aGroups, in whichever of the
  // four layouts the sheet has. False when the workbook has not exactly one sheet, or
  // when reading fails; a failure's message goes to the application's log, and the
  // groups read until then stay in aGroups.
  bool ReadWorkbook(TArRvlGroups& aGroups, const String& aFileName);

  // The layout readers: from row 3 on, a row whose key cell is bold starts a group and
  // the rows after it are its panels; the first row without a text key ends the list.
  // Each answers True when it reaches that end; a wrongly typed or missing cell raises.
  static bool ReadLayoutWithBands(TArRvlGroups& aGroups, TExportWorkSheet& aSheet);     // A
  static bool ReadLayoutDimsInCol2(TArRvlGroups& aGroups, TExportWorkSheet& aSheet);    // B
  static bool ReadLayoutDimsInCol3(TArRvlGroups& aGroups, TExportWorkSheet& aSheet);    // C
  static bool ReadLayoutDimsSeparate(TArRvlGroups& aGroups, TExportWorkSheet& aSheet);  // D

 protected:
  // Besides keeping what the host gives, takes this object's use of the library's data
  // module (created by the first use), selects the host's language and makes a new
  // plotter description; Finalize lets both go.
  TArpResult DoInitialize(const String& aRegRoot, int32_t aLanguageId, IArdeno* aArdeno) override;
  TArpResult DoFinalize() override;
  // Selects the language anew while the object is initialised; otherwise only keeps the
  // identifier.
  void DoSetLanguageId(int32_t aLanguageId) override;
  // Nil before Initialize and after Finalize.
  IArPlotterInfo* DoGetPlotterInfo() override;
  // For etImport hands the host ".xlsx" with the plug-in's title in the current language
  // as its description;
  // other types get nothing. A failing host call raises.
  TArpResult DoEnumExtensions(TArpExtensionType aType, IArEnumExtensionsCallback* aEnumCb) override;

  // The data module's configuration maps in the registry below aKey, and as JSON text.
  TArpResult DoLoadConfig(const String& aKey, const String& aVersion) override;
  TArpResult DoSaveConfig(const String& aKey) override;
  // aprException when the text cannot be made; no report.
  TArpResult DoBackupConfig(String& aBackup) override;
  // aprOK when restored (or outside aScope); aprException, the maps unchanged, for text
  // that is not JSON (when aScope holds cpData), JSON that is no object, and maps with a
  // value that is no 64-bit integer or a key that comes twice. No report.
  TArpResult DoRestoreConfig(const String& aBackup, TConfigurationParts aScope) override;

  // aprOK for a cutting list, aprNo for another workbook, aprFailed when the file is
  // missing or cannot be read.
  TArpResult DoIsMyFile(const String& aFileName) override;
  // Reads the cutting list and shows the import wizard over aWindow: aprOK after an
  // import, aprCancel when the wizard closed without one, aprFailed when the file cannot
  // be read. Like the about box, it needs an initialised plug-in (else aprException).
  TArpResult DoLoadFile(uint32_t aWindow, const String& aFileName, IDevices* aDevices, IMaterials* aMaterials,
                        IBands* aBands, IProjects* aProjects, IFormats* aFormats, ISheets* aSheets) override;

  // Shows the about box modally, owned by the host's window aWindow; aprOK once it closes.
  TArpResult DoAbout(uint32_t aWindow) override;

 private:
  // The language of theLanguageId, else the language file's default; the title follows it.
  void SelectLanguage();
  // Raises before Initialize and after Finalize, when there is no language manager.
  void CheckInitialized() const;

  TInterfacePtr<IArPlotterInfo> thePlotterInfo;
  std::unique_ptr<TArRvlMainUse> theMainUse;
};
