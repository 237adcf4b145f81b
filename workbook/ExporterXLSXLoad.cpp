// Reading an XLSX package into a workbook: the theme, styles, relationships and
// workbook parts as small documents, the shared strings cut into entries, and each
// worksheet part streamed through the sheet reader.
#include <memory>

#include "EscapedChars.h"
#include "ExportExceptions.h"
#include "ExportLNG.h"
#include "ExportWorkbook.h"
#include "ExporterXLSX.h"
#include "InvariantText.h"
#include "XLSSharedStrings.h"
#include "XLSXPackageParts.h"
#include "XLSXSheetSettings.h"
#include "XLSXStyleSheet.h"
#include "XLSXWorkSheetInfo.h"
#include "XLSXWorksheetReader.h"
#include "XmlPDOM.h"
#include "Zip.h"

namespace {

const String kWorksheetRelationship = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";

[[noreturn]] void InvalidPackage() { throw EExportFileException(String(sInvalidXLSX)); }

// A relationship target as a part name: "xl/" before it, or without its leading slash.
String PartNameOfTarget(const String& aTarget) {
  // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", while "/xl/worksheets/sheet1.xml"
  // only loses its slash.
  if (!aTarget.empty() && (aTarget.front() == u'/' || aTarget.front() == u'\\')) return aTarget.substr(1);
  return u"xl/" + aTarget;
}

// The value of an attribute where the document holds it (empty when the element lacks
// it): a part of a hundred thousand sheets is read without a copy of every value.
const String& AttributeOf(const TXMLNode& aNode, const String& aName) {
  // Static, so that the reference returned for a missing attribute outlives the call. A reference
  // to a found value is good only as long as its document.
  static const String empty;
  PXMLNode attribute = nullptr;
  return aNode.FindAttribute(aName, attribute) ? aNode.OwnerDocument()->GetString(attribute->NodeValueId()) : empty;
}

// Collects one info per worksheet relationship, keyed by relationship id. Relationships of other
// types, such as styles or the theme, are passed over, and a part without relationships leaves the
// list as it was.
void ReadWorkbookRels(TZipArchive& aArchive, TWorkSheetInfoList& aInfos) {
  TXMLDocument document;
  LoadPartDocument(aArchive, u"xl/_rels/workbook.xml.rels", document, wsTrim);
  IXMLNodeList relationships;
  if (!document.Node()->SelectNodes(u"Relationships/Relationship", relationships)) return;
  const String type = u"Type", id = u"Id", target = u"Target";
  for (PXMLNode relationship : *relationships) {
    if (AttributeOf(*relationship, type) != kWorksheetRelationship) continue;
    aInfos.Add(AttributeOf(*relationship, id), PartNameOfTarget(AttributeOf(*relationship, target)));
  }
}

// Joins the workbook's sheet elements to the infos by relationship id, so ReadWorkbookRels has to
// run first. It adds no infos; it only fills in title and visibility.
void ReadWorkbookSheets(TXMLNode& aDocumentNode, TWorkSheetInfoList& aInfos) {
  IXMLNodeList sheets;
  if (!aDocumentNode.SelectNodes(u"workbook/sheets/sheet", sheets)) return;
  const String id = u"r:id", name = u"name", stateName = u"state";
  for (PXMLNode sheet : *sheets) {
    TWorkSheetInfo* info = aInfos.Find(AttributeOf(*sheet, id));
    // The id belongs to no worksheet relationship, as with a chart sheet.
    if (!info) continue;
    info->Title = DecodeEscapedChars(AttributeOf(*sheet, name));
    const String& state = AttributeOf(*sheet, stateName);
    // A missing or unknown state counts as visible.
    info->Visibility = state == u"hidden" ? ewvHidden : state == u"veryHidden" ? ewvVeryHidden : ewvVisible;
  }
}

// Needs the sheets in place, because a name's localSheetId is resolved to a sheet by index. A name
// without that attribute gets -1, which GetScopeNamedCells answers with the workbook's own names.
void ReadDefinedNames(TXMLNode& aDocumentNode, TExportWorkbook& aWorkbook) {
  PXMLNode names = aDocumentNode.SelectNodeDummy(u"workbook/definedNames");
  TExportWorkSheets& sheets = aWorkbook.WorkSheets();
  for (PXMLNode name = nullptr; names->GetNextChild(name);) {
    if (name->NodeType() != ntElement) continue;
    const String title = name->GetAttribute(u"name");
    const int32_t index = InvariantStrToInt(name->GetAttribute(u"localSheetId"), -1);
    const bool onSheet = index >= 0 && index < sheets.Count();
    // Names with this prefix are built in. The print area and print titles go into the page
    // settings of their sheet; other built-in names, and those without a valid sheet index, are
    // dropped.
    if (!title.starts_with(u"_xlnm.")) {
      if (TExportNamedCells* cells = aWorkbook.GetScopeNamedCells(index)) cells->AddDefinedName(title, name->Text(), aWorkbook);
    } else if (onSheet) {
      TExportPageSettings& page = sheets.GetWS(index)->PageSettings();
      if (title == u"_xlnm.Print_Area")
        ReadPrintArea(page, name->Text());
      else if (title == u"_xlnm.Print_Titles")
        ReadPrintTitles(page, name->Text());
    }
  }
}

}  // namespace

// Reads in order of dependence: theme colours before the styles that use them, relationships
// before the sheet list, and styles and shared strings before the worksheet parts. The defined
// names come last, when every sheet exists.
bool TCustomExporterXLSX::LoadFromStream(TStream& aStream, TExportWorkbook& aWorkbook) {
  const bool result = TCustomExporter::LoadFromStream(aStream, aWorkbook);
  aWorkbook.DoProgress(epnStart, 0, 1, String(sImport));
  TZipArchive archive;
  try {
    archive.OpenStream(aStream, zmRead);
  } catch (const EZipException&) {
    // A stream that does not open as a ZIP archive is reported with the same exception as other
    // invalid packages.
    InvalidPackage();
  }
  // Cleared before the style import, so that fonts and borders of an earlier load do not linger in
  // the shared tables.
  aWorkbook.Fonts().Clear();
  aWorkbook.Borders().Clear();

  TXLSXSharedStrings_Import sharedStrings;
  TWorkSheetInfoList infos;
  TExporterXLSX_StyleSheet styleSheet(aWorkbook);
  TExporterXLSX_ThemeColors themeColors;
  TExporterXLSX_Palette palette;
  // Lives to the end of the function, because the root and element references below point into it
  // and the defined names are read from it after the worksheets.
  TXMLDocument workbookDocument;
  std::vector<bool> parseSheet;
  aWorkbook.DoProgress(epnLoad, 0, 1, String());

  {
    // The block frees the theme document as soon as its colours are taken.
    TXMLDocument theme;
    LoadPartDocument(archive, u"xl\\theme\\theme1.xml", theme, wsPreserveInTextOnly);
    themeColors.ReadThemeColors(*theme.Node());
  }
  styleSheet.ImportXLSX(archive, themeColors, palette);
  ReadWorkbookRels(archive, infos);
  // From here on the order of the infos is fixed: info i, parseSheet[i] and sheet i belong
  // together in the loops below.
  infos.SortByOrder();

  LoadPartDocument(archive, u"xl/workbook.xml", workbookDocument, wsAutoTag);
  aWorkbook.WorkSheets().Clear();
  // Without a root element there is nothing to take the sheets, the date system or the names from.
  if (!workbookDocument.DocumentElement()) InvalidPackage();
  TXMLNode& root = *workbookDocument.Node();
  ReadWorkbookSheets(root, infos);

  TXMLNode& element = *workbookDocument.DocumentElement();
  const String date1904 = element.SelectNodeDummy(u"workbookPr")->GetAttribute(u"date1904");
  // The schema's boolean: "1" and "true" both set the 1904 date system.
  aWorkbook.SetUse1904DateSystem(date1904 == u"1" || date1904 == u"true");
  aWorkbook.SetWorkbookCodeName(element.SelectNodeDummy(u"workbookPr")->GetAttribute(u"codeName"));

  // Every sheet is created before the first one is filled. The handler's answer is kept by index
  // and used only in the second loop.
  for (int32_t i = 0; i < infos.Count(); ++i) {
    TWorkSheetInfo& info = infos.GetI(i);
    TExportWorkSheet& sheet = *aWorkbook.AddWorkSheet(String(), -1);
    sheet.SetTitle(info.Title);
    sheet.SetVisibility(info.Visibility);
    // Format 0 of the style sheet serves as the sheet's own style.
    styleSheet.ReadStyle(0, sheet.Style(), nullptr);
    bool parse = true;
    aWorkbook.DoLoadOnTheFlyOnAddWorkSheet(sheet, parse);
    parseSheet.push_back(parse);
  }

  // A missing activeTab gives -1 and leaves the stored open sheet alone. With three sheets, 0 to 2
  // are accepted and 3 is ignored.
  const int32_t activeTab = InvariantStrToInt(element.SelectNodeDummy(u"bookViews/workbookView")->GetAttribute(u"activeTab"), -1);
  if (activeTab >= 0 && activeTab < infos.Count()) aWorkbook.SetOpenWorkSheet(aWorkbook.WorkSheets().GetWS(activeTab));

  sharedStrings.ImportXLSX(archive, aWorkbook);

  // The digit width is asked for once, so all the sheets are read with the same value.
  TWorksheetPartContext context{archive, sharedStrings, palette, themeColors, styleSheet, GetStandardFontDigitWidth()};
  for (int32_t i = 0; i < infos.Count(); ++i) {
    TExportWorkSheet& sheet = *aWorkbook.WorkSheets().GetWS(i);
    aWorkbook.DoProgress(epnWorksheet, i, infos.Count(), sheet.Title());
    // A sheet that the handler declined keeps its title, visibility and style but gets no cells.
    // Its progress has already been reported.
    if (!parseSheet[static_cast<size_t>(i)]) continue;
    std::unique_ptr<TCustomZipStream> part;
    uint32_t size = 0;
    // A part that cannot be opened leaves its sheet empty, and the load goes on with the next one.
    if (!archive.ReadDecompressionStream(infos.GetI(i).Filename, part, size)) continue;
    bool cancel = false;
    ReadWorksheetPart(*part, size, infos.GetI(i).Filename, sheet, context, cancel);
  }
  aWorkbook.DoProgress(epnWorksheet, infos.Count(), infos.Count(), String());

  ReadDefinedNames(root, aWorkbook);
  aWorkbook.DoProgress(epnFinish, 1, 1, String());
  return result;
}
