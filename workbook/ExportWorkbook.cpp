/*
 * Ties the sheets, the workbook-level names and the exporters together. Every load overload ends
 * in the exporter's LoadFromStream, which fills the workbook and can report back through the
 * progress and on-the-fly methods. The active and the open sheet are plain pointers into the sheet
 * list; they are chosen on first use and reset by the list's notifications when their sheet
 * leaves. InitializeExportWorkbook creates the exporter registry and FinalizeExportWorkbook frees
 * it.
 */
#include "ExportWorkbook.h"

#include <memory>

#include "ExportExceptions.h"
#include "ExportLNG.h"
#include "ExportReaderRegistry.h"
#include "rtl/FileStream.h"
#include "rtl/Format.h"

RAVLO_DEFINE_CLASS(TExportWorkbook, TPersistent);

// Both formats must be filled before a workbook is constructed; each new sheet copies them as its
// defaults for date and time cells.
String ExportDateFormat;
String ExportTimeFormat;

namespace {

constexpr char16_t kFormatsNotSet[] =
    u"You have not specified global variables for ExportWorkbook date/time cells!\r\n"
    u"\r\n"
    u"Please define the global variables ExportDateFormat and ExportTimeFormat, best at the start-up of "
    u"your application, for example:\r\n"
    u"  ExportDateFormat := EXPORT_SYS_DATE;\r\n"
    u"  ExportTimeFormat := EXPORT_SYS_TIME;\r\n"
    u"or:\r\n"
    u"  ExportDateFormat := 'dd.mm.yyyy';\r\n"
    u"  ExportTimeFormat := 'hh:mm:ss';\r\n"
    u"\r\n"
    u"See the online documentation of the pack for details.";

// Turns a class reference that constructs nothing into an exception, so callers can use the result
// without a check.
std::unique_ptr<TCustomExporter> NewExporter(TExporterClass aExporterClass) {
  std::unique_ptr<TCustomExporter> exporter(aExporterClass.Construct());
  if (!exporter) throw EExportException(u"TExportWorkbook: no reader class given");
  return exporter;
}

}  // namespace

TExportWorkbook::TExportWorkbook() {
  if (ExportDateFormat.empty() || ExportTimeFormat.empty()) throw EExportException(kFormatsNotSet);
  // Puts the standard font at index 0 before any sheet style can add its own font to the table.
  StandardFont();
  // Has to be set before the first sheet is added, because a sheet's DoCreate asks the list for
  // its workbook.
  fWorkSheets.SetExportObject(this);
  fWorkSheets.SetOnNotify([this](TOwnedList&, TOwnedListObject* aItem, TListNotification aAction) {
    SheetListNotify(aItem, aAction);
  });
}

TExportWorkbook::~TExportWorkbook() {
  fIsDestroying = true;
  // The sheets go while the names and the sheet pointers still exist, since clearing the list
  // removes names and sends notifications that touch both.
  fWorkSheets.Clear();
  fNamedCells.Clear();
}

// --- loading ---

bool TExportWorkbook::LoadFromFile(const String& aFileName, TCustomExporter& aExporter) {
  // Opens for reading and lets other programs keep the file open, even for writing.
  TFileStream stream(aFileName, fmOpenRead | fmShareDenyNone);
  stream.SetPosition(0);
  return LoadFromStream(stream, aExporter);
}

bool TExportWorkbook::LoadFromFile(const String& aFileName, TExporterClass aExporterClass) {
  std::unique_ptr<TCustomExporter> exporter = NewExporter(aExporterClass);
  return LoadFromFile(aFileName, *exporter);
}

bool TExportWorkbook::LoadFromFile(const String& aFileName) {
  // This exporter is borrowed from the look-up and not freed here, unlike one made from a class.
  TCustomExporter* exporter;
  if (!FindExporterByExtension(aFileName, exporter))
    throw EExportFileNameException(Format(sFileCouldNotBeProcessed, {aFileName}));
  return LoadFromFile(aFileName, *exporter);
}

bool TExportWorkbook::LoadFromStream(TStream& aStream, TCustomExporter& aExporter) {
  return aExporter.LoadFromStream(aStream, *this);
}

bool TExportWorkbook::LoadFromStream(TStream& aStream, TExporterClass aExporterClass) {
  std::unique_ptr<TCustomExporter> exporter = NewExporter(aExporterClass);
  return LoadFromStream(aStream, *exporter);
}

// --- sheets ---

TExportWorkSheet* TExportWorkbook::AddWorkSheet(const String& aTitle, int32_t aPosition) {
  TExportWorkSheet* sheet = aPosition < 0 ? TOwnedListObject::CreateAdd<TExportWorkSheet>(fWorkSheets)
                                          : TOwnedListObject::CreateInsert<TExportWorkSheet>(fWorkSheets, aPosition);
  // Without a title the sheet keeps the numbered one it was given on creation.
  if (!aTitle.empty()) sheet->SetTitle(aTitle);
  fActiveWorkSheet = sheet;
  return sheet;
}

// Falls back to the last sheet, whereas OpenWorkSheet falls back to the first. Either one adds a
// sheet to an empty workbook, so the result is not null.
TExportWorkSheet* TExportWorkbook::ActiveWorkSheet() {
  if (fActiveWorkSheet) return fActiveWorkSheet;
  if (fWorkSheets.Count() == 0) AddWorkSheet();
  fActiveWorkSheet = fWorkSheets[fWorkSheets.Count() - 1];
  return fActiveWorkSheet;
}

void TExportWorkbook::SetActiveWorkSheet(TExportWorkSheet* aWorkSheet) {
  // Null or a sheet of another workbook is ignored without an error, and the former choice stays.
  if (OwnsSheet(aWorkSheet)) fActiveWorkSheet = aWorkSheet;
}

TExportWorkSheet* TExportWorkbook::OpenWorkSheet() {
  if (fOpenWorkSheet) return fOpenWorkSheet;
  if (fWorkSheets.Count() == 0) AddWorkSheet();
  fOpenWorkSheet = fWorkSheets[0];
  return fOpenWorkSheet;
}

void TExportWorkbook::SetOpenWorkSheet(TExportWorkSheet* aWorkSheet) {
  if (OwnsSheet(aWorkSheet)) fOpenWorkSheet = aWorkSheet;
}

bool TExportWorkbook::OwnsSheet(const TExportWorkSheet* aWorkSheet) const {
  return aWorkSheet && fWorkSheets.IndexOf(aWorkSheet) >= 0;
}

// Index -1 means the workbook's own names, 0 and up the names of that sheet; anything else gives
// null.
TExportNamedCells* TExportWorkbook::GetScopeNamedCells(int32_t aIndex) {
  if (aIndex == -1) return &fNamedCells;
  if (aIndex >= 0 && aIndex < fWorkSheets.Count()) return &fWorkSheets[aIndex]->NamedCells();
  return nullptr;
}

// Runs for a sheet that leaves the list, whether freed or just taken out, so that neither pointer
// is left dangling.
void TExportWorkbook::SheetListNotify(TOwnedListObject* aItem, TListNotification aAction) {
  if (aAction != lnExtracted && aAction != lnDeleted) return;
  if (aItem == fActiveWorkSheet) fActiveWorkSheet = nullptr;
  if (aItem == fOpenWorkSheet) fOpenWorkSheet = nullptr;
}

// --- reading support ---

void TExportWorkbook::DoProgress(TExportProgressNotificationType aType, int32_t aPos, int32_t aCount,
                                 const String& aText) {
  // Without a handler there is nobody to tell: no progress dialog is made here.
  if (fUseProgress && fOnProgress) fOnProgress(*this, aType, aPos, aCount);
}

void TExportWorkbook::DoLoadOnTheFlyOnAddWorkSheet(TExportWorkSheet& aWorkSheet, bool& aParseWorkSheet) {
  // Sheets are parsed unless on-the-fly loading is on and the handler says otherwise.
  aParseWorkSheet = true;
  if (fLoadOnTheFly && fLoadOnTheFlyOnAddWorkSheet) fLoadOnTheFlyOnAddWorkSheet(*this, aWorkSheet, aParseWorkSheet);
}

void TExportWorkbook::DoLoadOnTheFlyOnAddRow(TExportWorkSheet& aWorkSheet, TExportRow& aRow, bool& aCancelLoading) {
  aCancelLoading = false;
  if (!fLoadOnTheFly) return;
  // Frees the cells of the rows already handled, but keeps the row objects so that indexes stay
  // valid. The walk back ends at the first row without cells: when row 5 arrives, row 4 is
  // cleared, and row 3, cleared when row 4 came, stops it.
  for (int32_t i = aRow.RowIndex() - 1; i >= 0; --i) {
    TExportRow* row = aWorkSheet.Rows()[i];
    if (row->Cells().Count() == 0) break;
    row->Cells().Clear();
  }
  if (fLoadOnTheFlyOnAddRow) fLoadOnTheFlyOnAddRow(*this, aWorkSheet, aRow, aCancelLoading);
}

void TExportWorkbook::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TExportWorkbook*>(&aDest);
  if (!dest) return TPersistent::AssignTo(aDest);
  // Assigning to itself would reset the sheet pointers and rebuild the list from itself.
  if (dest == this) return;
  // Comes before the sheets, since each sheet created in the target reads the default font name
  // for its style.
  dest->fDefaultFontName = fDefaultFontName;
  dest->fActiveWorkSheet = nullptr;
  dest->fOpenWorkSheet = nullptr;
  // Sheets are copied before the workbook's names, because names can point to sheets.
  dest->fWorkSheets.Assign(fWorkSheets);
  dest->fNamedCells.Assign(fNamedCells);
  dest->fTitle = fTitle;
  dest->fAuthor = fAuthor;
  dest->fApplication = fApplication;
  dest->fUse1904DateSystem = fUse1904DateSystem;
  dest->fMaxRows = fMaxRows;
  dest->fAutoDeleteEmptyCellsAndRows = fAutoDeleteEmptyCellsAndRows;
  dest->fIgnoreOtherData = fIgnoreOtherData;
  dest->fSaveOnTheFly = fSaveOnTheFly;
  dest->fLoadOnTheFly = fLoadOnTheFly;
  dest->fLoadOnTheFlyOnAddWorkSheet = fLoadOnTheFlyOnAddWorkSheet;
  dest->fLoadOnTheFlyOnAddRow = fLoadOnTheFlyOnAddRow;
  dest->fOnTheFlyParam = fOnTheFlyParam;
}

void InitializeExportWorkbook() { CreateExporterRegistry(); }

void FinalizeExportWorkbook() { FreeExporterRegistry(); }
