/*
 * Connects the host to the cutting list import. DoInitialize must run first, because the
 * configuration, the texts and both dialogs depend on the main data it sets up. DoIsMyFile judges
 * a workbook by its title and header formatting, while DoLoadFile reads it again in full, picks
 * one of four column layouts and shows the wizard on the result. The layouts differ only in their
 * columns and in how they read sizes; ReadLayout walks the rows for all of them. Cell errors are
 * raised as exceptions, which ReadWorkbook logs and turns into a failed load.
 */
#include "uArRvlPlugin.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ExportCellNumber.h"
#include "ExportCellString.h"
#include "ExportWorkbook.h"
#include "Export_Vcl.h"
#include "rtl/SafeCall.h"
#include "rtl/StrToInt.h"
#include "rtl/WideString.h"
#include "uArPlotterInfo.h"
#include "uArRvlImport.h"
#include "ui/Application.h"
#include "uKvApplicationInfo.h"
#include "ufAbout.h"

namespace {

// The title font of a cutting list: U+5B8B U+4F53.
const String kTitleFontName = u"\u5B8B\u4F53";
constexpr int32_t kTitleFontSize = 28;
constexpr TColor kHeaderColor = 0xFFCC99;
// Rows and columns count from zero here, so data starts in the sheet's fourth row, below the title
// and two header rows.
constexpr int32_t kFirstDataRow = 3;
constexpr int32_t kTitleCaption = 22;  // the plug-in's title in the language file

// Converts to the one-based numbers a user sees in the sheet: row 3 and column 8 read as "row 4,
// column 9".
String Position(int32_t aRow, int32_t aCol) {
  return u"row " + AsciiToString(std::to_string(aRow + 1)) + u", column " + AsciiToString(std::to_string(aCol + 1));
}

// ---- cell access: every cast is checked, a missing or wrongly typed cell raises

TExportCell& CellAt(const TExportRow& aRow, int32_t aCol) {
  if (aCol < 0 || aCol >= aRow.Cells().Count())
    throw Exception(u"The cutting list has no cell at " + Position(aRow.RowIndex(), aCol));
  return *aRow.Cells().GetC(aCol);
}

// Null for a cell of another type, so callers can choose between raising and treating it as no
// text.
TExportCellString* AsText(TExportCell& aCell) { return dynamic_cast<TExportCellString*>(&aCell); }

const String& TextOf(const TExportRow& aRow, int32_t aCol) {
  TExportCellString* cell = AsText(CellAt(aRow, aCol));
  if (cell == nullptr) throw Exception(u"The cutting list holds no text at " + Position(aRow.RowIndex(), aCol));
  return cell->Text();
}

// Digits stored as text are not converted; such a cell raises.
double NumberOf(const TExportRow& aRow, int32_t aCol) {
  auto* cell = dynamic_cast<TExportCellNumber*>(&CellAt(aRow, aCol));
  if (cell == nullptr) throw Exception(u"The cutting list holds no number at " + Position(aRow.RowIndex(), aCol));
  return cell->Value();
}

// To the nearest integer, halves to even.
int32_t RoundedNumberOf(const TExportRow& aRow, int32_t aCol) {
  // 2.5 gives 2 and 3.5 gives 4. The negated test below also rejects NaN, for which both
  // comparisons are false.
  const double value = std::nearbyint(NumberOf(aRow, aCol));
  if (!(value >= -2147483648.0 && value <= 2147483647.0))
    throw Exception(u"The number at " + Position(aRow.RowIndex(), aCol) + u" is out of range");
  return static_cast<int32_t>(value);
}

// A cell past the row's end holds no value: writers leave empty cells at the end of a
// row out, so a missing colour or band cell reads as an empty one.
bool Assigned(const TExportRow& aRow, int32_t aCol) {
  return aCol < aRow.Cells().Count() && CellAt(aRow, aCol).ValueAssigned();
}

// Without the characters of code 32 or below at either end.
String Trimmed(const String& aText) {
  size_t first = 0, last = aText.size();
  while (first < last && aText[first] <= u' ') ++first;
  while (last > first && aText[last - 1] <= u' ') --last;
  return aText.substr(first, last - first);
}

// Cut at every delimiter, each ending one part: consecutive delimiters give empty parts.
std::vector<String> Split(const String& aText, std::u16string_view aDelimiters) {
  // Starting with one part means that an empty text gives one empty part, and that a trailing
  // delimiter adds one: "600X300X18X" has four parts.
  std::vector<String> parts(1);
  for (char16_t c : aText) {
    if (aDelimiters.find(c) != std::u16string_view::npos)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

// Length, width and thickness from a text such as 600x300x18; false when the text does
// not give exactly three parts. A part that is no integer raises.
bool ReadDimensions(TArRvlItem& aItem, const String& aText, std::u16string_view aDelimiters) {
  const std::vector<String> parts = Split(aText, aDelimiters);
  if (parts.size() != 3) return false;
  // A text that is not three parts merely skips its row, but a part that is no integer raises out
  // of ReadLayout and ends the reading of the whole file.
  aItem.SetLength(StrToInt(parts[0]));
  aItem.SetWidth(StrToInt(parts[1]));
  aItem.SetThickness(StrToInt(parts[2]));
  return true;
}

// ---- the walk that every layout shares

struct TLayout {
  // The column whose cell decides both where the list ends and, by its bold font, whether the row
  // starts a group.
  int32_t KeyColumn;
  std::function<std::unique_ptr<TArRvlGroup>(const TExportRow&)> Group;
  // Nil for a row that is skipped.
  std::function<std::unique_ptr<TArRvlItem>(const TExportRow&)> Item;
};

// Reads from the first data row until the first row without cells or without text in the key
// column; whatever stands below, such as totals, is not read. A bold key starts a group, and any
// other row becomes a panel of the latest group. Returns true even when no group was found.
bool ReadLayout(TArRvlGroups& aGroups, TExportWorkSheet& aSheet, const TLayout& aLayout) {
  TArRvlGroup* current = nullptr;
  for (int32_t r = kFirstDataRow; r < aSheet.Rows().Count(); ++r) {
    const TExportRow& row = *aSheet.Rows().GetER(r);
    if (row.Cells().Count() == 0) break;
    // A row that has cells but is too short to reach the key column raises instead of ending the
    // list.
    TExportCellString* key = AsText(CellAt(row, aLayout.KeyColumn));
    if (key == nullptr || Trimmed(key->Text()).empty()) break;
    if (key->Font_ReadOnly().Style().Bold() == efsYes) {
      aGroups.push_back(aLayout.Group(row));
      // Points at the group itself, not at its slot in the list, so it stays valid while the list
      // grows.
      current = aGroups.back().get();
    } else if (current != nullptr) {
      // Rows above the first bold one belong to no group and are passed over. A null item means
      // that the layout rejected the row's sizes.
      if (std::unique_ptr<TArRvlItem> item = aLayout.Item(row)) current->Items().push_back(std::move(item));
    }
  }
  return true;
}

// The three numbers are column indexes. A symbol or title cell without text, or a quantity cell
// without a number, raises.
std::unique_ptr<TArRvlGroup> NewGroup(const TExportRow& aRow, int32_t aSymbol, int32_t aTitle, int32_t aQuantity) {
  auto group = std::make_unique<TArRvlGroup>(TextOf(aRow, aSymbol));
  group->SetTitle(TextOf(aRow, aTitle));
  group->SetQuantity(RoundedNumberOf(aRow, aQuantity));
  return group;
}

// ---- recognition

bool FileExists(const String& aFileName) {
  // Opening the file follows links to their target; a directory is no file.
  HANDLE file = CreateFileW(WidePtr(aFileName), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info;
  // The backup flag lets the call above open a directory too, so it is this attribute test that
  // turns directories away.
  const bool isFile = GetFileInformationByHandle(file, &info) && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  CloseHandle(file);
  return isFile;
}

// The title's font size is required in every case; after that either the title's font name or the
// coloured header cells are enough. Raises when a cell it inspects is missing, which DoIsMyFile
// reports as aprFailed rather than aprNo.
TArpResult RecognizeCuttingList(TExportWorkbook& aWorkbook) {
  if (aWorkbook.WorkSheets().Count() != 1) return aprNo;
  TExportWorkSheet& sheet = *aWorkbook.WorkSheets().GetWS(0);
  TExportRows& rows = sheet.Rows();
  // Also guarantees that the three rows inspected below exist.
  if (rows.Count() < 5) return aprNo;
  const TExportFont& titleFont = CellAt(*rows.GetER(0), 0).Font_ReadOnly();
  if (titleFont.Size() != kTitleFontSize) return aprNo;
  if (titleFont.Name() == kTitleFontName) return aprOK;
  const TExportRow& header = *rows.GetER(2);
  const TExportRow& above = *rows.GetER(1);
  if (header.Cells().Count() >= 14 && CellAt(header, 0).BGColor() == kHeaderColor &&
      CellAt(above, 9).BGColor() == kHeaderColor && CellAt(above, 9).ColSpan() == 4)
    return aprOK;
  return aprNo;
}

}  // namespace

TArRvlPlugin::TArRvlPlugin() : TArPluginBase(u"Ravlo", u"Ravlo", true, {feImport, feAbout}) {}

// ---- start-up and shut-down

TArpResult TArRvlPlugin::DoInitialize(const String& aRegRoot, int32_t aLanguageId, IArdeno* aArdeno) {
  // The order matters: the base class stores the language id that SelectLanguage looks up, and
  // SelectLanguage needs the main data to exist. A repeated call keeps the existing main data.
  TArPluginBase::DoInitialize(aRegRoot, aLanguageId, aArdeno);
  if (!theMainUse) theMainUse = std::make_unique<TArRvlMainUse>();
  SelectLanguage();
  thePlotterInfo = TInterfacePtr<IArPlotterInfo>(new TArPlotterInfo());
  return aprOK;
}

void TArRvlPlugin::DoSetLanguageId(int32_t aLanguageId) {
  TArPluginBase::DoSetLanguageId(aLanguageId);
  // Before initialization the id is only stored; DoInitialize selects a language later.
  if (theMainUse) SelectLanguage();
}

void TArRvlPlugin::SelectLanguage() {
  TPKWMain& manager = dmArRvlMain->PKWM();
  TPKWLanguageList& languages = manager.Translations().Languages();
  manager.SetCurrentLanguage(languages.LanguageById(theLanguageId));
  // A language id without a translation falls back to the default language, so the title below can
  // still be fetched.
  if (manager.CurrentLanguage() == nullptr) manager.SetCurrentLanguage(languages.Default());
  // Kept as a copy so that DoEnumExtensions has a title while the main data does not exist.
  theTitle = manager.GetCaption(kTitleCaption);
}

TArpResult TArRvlPlugin::DoFinalize() {
  thePlotterInfo.Reset();
  theMainUse.reset();
  return TArPluginBase::DoFinalize();
}

// Null before DoInitialize and after DoFinalize.
IArPlotterInfo* TArRvlPlugin::DoGetPlotterInfo() { return thePlotterInfo.Get(); }

TArpResult TArRvlPlugin::DoEnumExtensions(TArpExtensionType aType, IArEnumExtensionsCallback* aEnumCb) {
  // For other extension types there is nothing to list, which counts as success; the callback is
  // not needed then and may be null.
  if (aType != etImport) return aprOK;
  if (aEnumCb == nullptr) throw Exception(u"EnumExtensions needs a callback");
  const String title = theMainUse ? dmArRvlMain->PKWM().GetCaption(kTitleCaption) : theTitle;
  TWideString extension(u".xlsx"), description(title);
  SafeCall(aEnumCb->AddExtension(aType, extension.Get(), description.Get()));
  return aprOK;
}

// ---- configuration

namespace {
// Every configuration call goes through here, so using one before DoInitialize raises instead of
// following a null pointer.
TArRvlConfig& Config() {
  if (dmArRvlMain == nullptr) throw Exception(u"The plug-in is not initialized");
  return dmArRvlMain->Config();
}
}  // namespace

// Failures leave this method and DoSaveConfig as exceptions, while backup and restore turn theirs
// into aprException.
TArpResult TArRvlPlugin::DoLoadConfig(const String& aKey, const String& aVersion) {
  Config().Load(aKey, aVersion);
  return aprOK;
}

TArpResult TArRvlPlugin::DoSaveConfig(const String& aKey) {
  Config().Save(aKey);
  return aprOK;
}

TArpResult TArRvlPlugin::DoBackupConfig(String& aBackup) {
  try {
    TJSONValue json = TJSONValue::object();
    Config().SaveToJson(json);
    // Assigned only once the whole configuration has been written, so a failure leaves the
    // caller's text as it was.
    aBackup = JSONText(json);
    return aprOK;
  } catch (...) {
    return aprException;
  }
}

TArpResult TArRvlPlugin::DoRestoreConfig(const String& aBackup, TConfigurationParts aScope) {
  try {
    const std::unique_ptr<TJSONValue> json = ParseJSONValue(aBackup);
    // Only a parsed value of the wrong kind is refused here; a null result is passed on for
    // LoadFromJson to decide.
    if (json != nullptr && !json->is_object()) throw Exception(u"The configuration backup is no JSON object");
    return Config().LoadFromJson(json.get(), aScope) ? aprOK : aprFailed;
  } catch (...) {
    return aprException;
  }
}

// A readable workbook that is no cutting list gives aprNo; a missing or unreadable file gives
// aprFailed.
TArpResult TArRvlPlugin::DoIsMyFile(const String& aFileName) {
  if (!FileExists(aFileName)) return aprFailed;
  try {
    TExportWorkbook workbook;
    // Ten rows are enough: recognition inspects the first three and needs a count of at least
    // five.
    workbook.SetMaxRows(10);
    workbook.SetIgnoreOtherData(true);
    workbook.LoadFromFile(aFileName, ClassOf<TExporterXLSX>());
    return RecognizeCuttingList(workbook);
  } catch (...) {
    return aprFailed;  // whatever went wrong while reading, the file is not one we can take
  }
}

// On false aGroups may already hold the groups read before the error, so the caller must discard
// it.
bool TArRvlPlugin::ReadWorkbook(TArRvlGroups& aGroups, const String& aFileName) {
  try {
    TExportWorkbook workbook;
    workbook.SetMaxRows(10000);
    workbook.SetIgnoreOtherData(true);
    workbook.LoadFromFile(aFileName);
    if (workbook.WorkSheets().Count() != 1) return false;
    TExportWorkSheet& sheet = *workbook.WorkSheets().GetWS(0);

    // The header's fourteenth cell names layout A; the others differ in the formulas
    // of the first data row. Short sheets get the two rows empty, so a missing cell raises.
    const TExportRow& header = *sheet.Rows().GetER(2);
    if (header.Cells().Count() >= 14) {
      TExportCellString* bands = AsText(CellAt(header, 13));
      if (bands != nullptr && !bands->Text().empty()) return ReadLayoutWithBands(aGroups, sheet);
    }
    const TExportRow& first = *sheet.Rows().GetER(kFirstDataRow);
    // The order of these tests decides: a row with formulas in both the ninth and the tenth cell
    // is read with its sizes in column index 2. Without a formula in either, the sizes are taken
    // from separate cells.
    if (!CellAt(first, 8).Formula().empty()) return ReadLayoutDimsInCol2(aGroups, sheet);
    if (!CellAt(first, 9).Formula().empty()) return ReadLayoutDimsInCol3(aGroups, sheet);
    return ReadLayoutDimsSeparate(aGroups, sheet);
  } catch (const Exception& e) {
    if (KvApplicationInfo != nullptr) KvApplicationInfo->Log().Error(e.Message());
    return false;
  }
}

// The only layout whose sizes are number cells, so fractions such as 18.5 are kept. Group and
// panel rows share column 7 for the quantity.
bool TArRvlPlugin::ReadLayoutWithBands(TArRvlGroups& aGroups, TExportWorkSheet& aSheet) {
  return ReadLayout(aGroups, aSheet,
                    {1, [](const TExportRow& aRow) { return NewGroup(aRow, 0, 1, 7); },
                     [](const TExportRow& aRow) {
                       auto item = std::make_unique<TArRvlItem>(TextOf(aRow, 1));
                       // Width stands before length in this layout, unlike in the other three.
                       item->SetWidth(NumberOf(aRow, 2));
                       item->SetLength(NumberOf(aRow, 3));
                       item->SetThickness(NumberOf(aRow, 4));
                       if (Assigned(aRow, 8)) item->SetColor(TextOf(aRow, 8));
                       item->SetQuantity(RoundedNumberOf(aRow, 7));
                       // A band is on when its cell holds a number that rounds to 1; any
                       // other number, however large, leaves it off.
                       auto band = [&aRow](int32_t aCol) {
                         // 1.4 rounds to 1 and switches the band on; 0.5 rounds to 0 and 1.5 to 2,
                         // which both leave it off. A text in the cell raises.
                         return Assigned(aRow, aCol) && std::nearbyint(NumberOf(aRow, aCol)) == 1.0;
                       };
                       // The columns run left, right, top, bottom, not around the panel.
                       item->SetBandLeft(band(9));
                       item->SetBandRight(band(10));
                       item->SetBandTop(band(11));
                       item->SetBandBottom(band(12));
                       return item;
                     }});
}

bool TArRvlPlugin::ReadLayoutDimsInCol2(TArRvlGroups& aGroups, TExportWorkSheet& aSheet) {
  return ReadLayout(aGroups, aSheet,
                    {1, [](const TExportRow& aRow) { return NewGroup(aRow, 0, 1, 6); },
                     [](const TExportRow& aRow) -> std::unique_ptr<TArRvlItem> {
                       auto item = std::make_unique<TArRvlItem>(TextOf(aRow, 1));
                       // Both cases of the letter separate, so 600x300X18 is accepted.
                       if (!ReadDimensions(*item, TextOf(aRow, 2), u"Xx")) return nullptr;
                       if (Assigned(aRow, 5)) item->SetColor(TextOf(aRow, 5));
                       item->SetQuantity(RoundedNumberOf(aRow, 6));
                       return item;
                     }});
}

bool TArRvlPlugin::ReadLayoutDimsInCol3(TArRvlGroups& aGroups, TExportWorkSheet& aSheet) {
  return ReadLayout(aGroups, aSheet,
                    {0, [](const TExportRow& aRow) { return NewGroup(aRow, 0, 1, 7); },
                     [](const TExportRow& aRow) -> std::unique_ptr<TArRvlItem> {
                       auto item = std::make_unique<TArRvlItem>(TextOf(aRow, 1));
                       if (!ReadDimensions(*item, TextOf(aRow, 3), u"X")) return nullptr;
                       // Unlike in the two layouts above, the colour cell is required: a missing
                       // one, or one without text, raises and the file is not loaded.
                       item->SetColor(TextOf(aRow, 6));
                       item->SetQuantity(RoundedNumberOf(aRow, 7));
                       return item;
                     }});
}

bool TArRvlPlugin::ReadLayoutDimsSeparate(TArRvlGroups& aGroups, TExportWorkSheet& aSheet) {
  return ReadLayout(aGroups, aSheet,
                    {0, [](const TExportRow& aRow) { return NewGroup(aRow, 2, 1, 9); },
                     [](const TExportRow& aRow) {
                       auto item = std::make_unique<TArRvlItem>(TextOf(aRow, 1));
                       // The sizes must be text cells that contain integers; a real number cell
                       // raises in TextOf.
                       item->SetLength(StrToInt(TextOf(aRow, 3)));
                       item->SetWidth(StrToInt(TextOf(aRow, 4)));
                       item->SetThickness(StrToInt(TextOf(aRow, 5)));
                       item->SetColor(TextOf(aRow, 8));
                       item->SetQuantity(RoundedNumberOf(aRow, 9));
                       return item;
                     }});
}

void TArRvlPlugin::CheckInitialized() const {
  // Guards the uses of dmArRvlMain and keeps both dialogs from opening before DoInitialize.
  if (!theMainUse) throw Exception(u"The plug-in is not initialized");
}

TArpResult TArRvlPlugin::DoLoadFile(uint32_t aWindow, const String& aFileName, IDevices* aDevices,
                                    IMaterials* aMaterials, IBands* aBands, IProjects* aProjects, IFormats* aFormats,
                                    ISheets* aSheets) {
  CheckInitialized();
  Application->SetHandle(reinterpret_cast<HWND>(static_cast<uintptr_t>(aWindow)));
  // Declared before the wizard, which only borrows it, so the groups are destroyed after the form.
  TArRvlGroups groups;
  if (!ReadWorkbook(groups, aFileName)) return aprFailed;
  std::unique_ptr<TfArRvlImport> wizard(
      CreateComponent<TfArRvlImport>(nullptr, &dmArRvlMain->PKWM(), dmArRvlMain->Config()));
  // Declared after the wizard, so it runs first on every way out: the global pointer is cleared
  // before the form is freed, also when ShowModal raises.
  struct TForget {
    ~TForget() { fArRvlImport = nullptr; }
  } forget;
  fArRvlImport = wizard.get();
  // The wizard gets its host interfaces, registry root and groups before ShowModal, since its
  // pages are filled from them.
  wizard->SetArdeno(theArdeno.Get());
  wizard->SetDevices(aDevices);
  wizard->SetMaterials(aMaterials);
  wizard->SetBands(aBands);
  wizard->SetProjects(aProjects);
  wizard->SetFormats(aFormats);
  wizard->SetSheets(aSheets);
  wizard->SetRegRoot(theRegRoot);
  wizard->SetGroups(&groups);
  // Any way of closing other than mrOk counts as cancelled.
  return wizard->ShowModal() == mrOk ? aprOK : aprCancel;
}

TArpResult TArRvlPlugin::DoAbout(uint32_t aWindow) {
  CheckInitialized();
  Application->SetHandle(reinterpret_cast<HWND>(static_cast<uintptr_t>(aWindow)));
  // Frees the dialog and clears the global pointer on return as well as when an exception leaves
  // ShowModal.
  struct TAboutRelease {
    ~TAboutRelease() {
      delete fAbout;
      fAbout = nullptr;
    }
  } release;
  fAbout = CreateComponent<TfAbout>(Application);
  fAbout->SetRegRoot(theRegRoot);
  fAbout->ShowModal();
  return aprOK;
}
