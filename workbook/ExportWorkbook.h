#pragma once
// The workbook: its sheets, its workbook-level names, its shared font and border
// tables and the reading options; the entry point for reading a workbook file.
#include <cstdint>
#include <functional>

#include "ExportReader.h"
#include "ExportStyleTables.h"
#include "ExportWorkSheet.h"

// The formats that new date and time cells take ("%sysdate%" and "%systime%" mean
// the user's formats). Start-up sets them; a workbook refuses to be created while
// either is empty.
extern String ExportDateFormat;
extern String ExportTimeFormat;

enum TExportProgressNotificationType : uint8_t {
  epnStart = 0, epnSharedString, epnWorksheet, epnRow, epnSave, epnLoad, epnDrawings, epnCompress, epnFinish
};

class TExportWorkbook;
using TExportProgressNotification =
    std::function<void(TExportWorkbook& aSender, TExportProgressNotificationType aType, int32_t aPos, int32_t aCount)>;
using TExportAddWorkSheetEvent =
    std::function<void(TExportWorkbook& aExport, TExportWorkSheet& aWorkSheet, bool& aParseWorkSheet)>;
using TExportLoadRowEvent = std::function<void(TExportWorkbook& aExport, TExportWorkSheet& aWorkSheet,
                                               TExportRow& aRow, bool& aCancelLoading)>;

class TExportWorkbook : public TPersistent, public TExportStyleTables {
 public:
  RAVLO_CLASS_INFO()
  // EExportException while ExportDateFormat or ExportTimeFormat is empty.
  TExportWorkbook();
  ~TExportWorkbook() override;

  // Reads the file with the reader given, with a new reader of the class, or with
  // the registry's reader for the file's extension (EExportFileNameException when
  // there is none).
  bool LoadFromFile(const String& aFileName, TCustomExporter& aExporter);
  bool LoadFromFile(const String& aFileName, TExporterClass aExporterClass);
  bool LoadFromFile(const String& aFileName);
  bool LoadFromStream(TStream& aStream, TCustomExporter& aExporter);
  bool LoadFromStream(TStream& aStream, TExporterClass aExporterClass);

  TExportWorkSheets& WorkSheets() { return fWorkSheets; }
  const TExportWorkSheets& WorkSheets() const { return fWorkSheets; }
  TExportNamedCells& NamedCells() { return fNamedCells; }
  // A new sheet, appended (aPosition below 0) or inserted; it becomes the active one.
  TExportWorkSheet* AddWorkSheet(const String& aTitle = String(), int32_t aPosition = -1);
  // The active sheet: the stored one, else the last (a first sheet is made in an
  // empty workbook). The setter takes only a sheet of this workbook.
  TExportWorkSheet* ActiveWorkSheet();
  void SetActiveWorkSheet(TExportWorkSheet* aWorkSheet);
  // The sheet shown on opening: the stored one, else the first.
  TExportWorkSheet* OpenWorkSheet();
  void SetOpenWorkSheet(TExportWorkSheet* aWorkSheet);
  // The workbook's names for -1, a sheet's for its index, nil for anything else.
  TExportNamedCells* GetScopeNamedCells(int32_t aIndex);

  const String& DefaultFontName() const { return fDefaultFontName; }
  void SetDefaultFontName(const String& aValue) { fDefaultFontName = aValue; }
  const String& Title() const { return fTitle; }
  void SetTitle(const String& aValue) { fTitle = aValue; }
  const String& WorkbookCodeName() const { return fWorkbookCodeName; }
  void SetWorkbookCodeName(const String& aValue) { fWorkbookCodeName = aValue; }
  const String& Author() const { return fAuthor; }
  void SetAuthor(const String& aValue) { fAuthor = aValue; }
  const String& Application() const { return fApplication; }
  void SetApplication(const String& aValue) { fApplication = aValue; }
  const String& ApplicationVersion() const { return fApplicationVersion; }
  void SetApplicationVersion(const String& aValue) { fApplicationVersion = aValue; }
  bool Use1904DateSystem() const { return fUse1904DateSystem; }
  void SetUse1904DateSystem(bool aValue) { fUse1904DateSystem = aValue; }
  bool UseProgress() const { return fUseProgress; }
  void SetUseProgress(bool aValue) { fUseProgress = aValue; }
  void SetOnProgress(TExportProgressNotification aHandler) { fOnProgress = std::move(aHandler); }
  bool AutoAdjustFormulas() const { return fAutoAdjustFormulas; }
  void SetAutoAdjustFormulas(bool aValue) { fAutoAdjustFormulas = aValue; }
  // Rows per sheet while reading; 0 or less reads all.
  int32_t MaxRows() const { return fMaxRows; }
  void SetMaxRows(int32_t aValue) { fMaxRows = aValue; }
  bool AutoDeleteEmptyCellsAndRows() const { return fAutoDeleteEmptyCellsAndRows; }
  void SetAutoDeleteEmptyCellsAndRows(bool aValue) { fAutoDeleteEmptyCellsAndRows = aValue; }
  // The sheet reader stops after each sheet's data.
  bool IgnoreOtherData() const { return fIgnoreOtherData; }
  void SetIgnoreOtherData(bool aValue) { fIgnoreOtherData = aValue; }
  bool SaveOnTheFly() const { return fSaveOnTheFly; }
  void SetSaveOnTheFly(bool aValue) { fSaveOnTheFly = aValue; }
  bool LoadOnTheFly() const { return fLoadOnTheFly; }
  void SetLoadOnTheFly(bool aValue) { fLoadOnTheFly = aValue; }
  void SetLoadOnTheFlyOnAddWorkSheet(TExportAddWorkSheetEvent aHandler) { fLoadOnTheFlyOnAddWorkSheet = std::move(aHandler); }
  void SetLoadOnTheFlyOnAddRow(TExportLoadRowEvent aHandler) { fLoadOnTheFlyOnAddRow = std::move(aHandler); }
  void* OnTheFlyParam() const { return fOnTheFlyParam; }
  void SetOnTheFlyParam(void* aValue) { fOnTheFlyParam = aValue; }
  bool IsDestroying() const { return fIsDestroying; }

  // Progress of a read, for the readers.
  void DoProgress(TExportProgressNotificationType aType, int32_t aPos, int32_t aCount, const String& aText = String());
  // Whether the reader is to parse a new sheet (True unless an on-the-fly handler
  // says otherwise).
  void DoLoadOnTheFlyOnAddWorkSheet(TExportWorkSheet& aWorkSheet, bool& aParseWorkSheet);
  // After each row while loading on the fly: the earlier rows lose their cells, then
  // the handler may cancel the load.
  void DoLoadOnTheFlyOnAddRow(TExportWorkSheet& aWorkSheet, TExportRow& aRow, bool& aCancelLoading);

 protected:
  void AssignTo(TPersistent& aDest) const override;

 private:
  void SheetListNotify(TOwnedListObject* aItem, TListNotification aAction);
  bool OwnsSheet(const TExportWorkSheet* aWorkSheet) const;

  String fDefaultFontName = u"Arial";
  TExportWorkSheets fWorkSheets;
  TExportNamedCells fNamedCells;
  String fTitle;
  String fWorkbookCodeName;
  String fAuthor;
  String fApplication = u"Microsoft Excel";
  String fApplicationVersion = u"12.000";
  bool fUse1904DateSystem = false;
  bool fUseProgress = true;
  TExportProgressNotification fOnProgress;
  bool fAutoAdjustFormulas = false;
  TExportWorkSheet* fActiveWorkSheet = nullptr;
  TExportWorkSheet* fOpenWorkSheet = nullptr;
  int32_t fMaxRows = 0;
  bool fAutoDeleteEmptyCellsAndRows = false;
  bool fIgnoreOtherData = false;
  bool fSaveOnTheFly = false;
  bool fLoadOnTheFly = false;
  TExportAddWorkSheetEvent fLoadOnTheFlyOnAddWorkSheet;
  TExportLoadRowEvent fLoadOnTheFlyOnAddRow;
  void* fOnTheFlyParam = nullptr;
  bool fIsDestroying = false;
};

// Start-up and shut-down of the workbook unit: the reader registry.
void InitializeExportWorkbook();
void FinalizeExportWorkbook();
