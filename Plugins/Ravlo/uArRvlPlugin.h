#pragma once
// The Ravlo cutting-list import plug-in.
#include "uArPluginBase.h"
#include "uArRvlGroup.h"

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
  // aprOK for a cutting list, aprNo for another workbook, aprFailed when the file is
  // missing or cannot be read.
  TArpResult DoIsMyFile(const String& aFileName) override;
};
