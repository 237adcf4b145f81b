/*
 * Streams one worksheet part into a sheet, a row header or a cell at a time, without holding the
 * whole document. Read takes the hyperlink relationships first, then the settings before
 * sheetData, the rows, and last the filter, merges, links and breaks, which build on the rows
 * already there. Padding that a file causes and nodes stepped over are charged to PaddingLeft in
 * the context; when it does not suffice, EExportFileException ends the load. The row limit and the
 * caller's cancel flag stop the rows early.
 */
#include "XLSXWorksheetReader.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <unordered_map>

#include "CellReferences.h"
#include "EscapedChars.h"
#include "ExportCellBoolean.h"
#include "ExportCellEmpty.h"
#include "ExportCellKinds.h"
#include "ExportCellString.h"
#include "ExportExceptions.h"
#include "ExportLimits.h"
#include "ExportWorkbook.h"
#include "InvariantText.h"
#include "PartPaths.h"
#include "XLSSharedStrings.h"
#include "XLSXColorAttributes.h"
#include "XLSXSheetSettings.h"
#include "XLSXPackageParts.h"
#include "XLSXStyleSheet.h"
#include "XmlPDOM.h"
#include "XmlPSeq.h"
#include "XmlUtils.h"

namespace {

constexpr int32_t kMaxSheetRows = ExportMaxRowCount;
constexpr int32_t kMaxSheetCols = ExportMaxColCount;
// Cells to read before progress is reported again; the test is made between rows, so a report can
// come later.
constexpr int32_t kProgressCells = 10000;
// Rows between two removals of empty cells and rows at the sheet's end, where the workbook asks
// for that.
constexpr int32_t kAutoDeleteRows = 1000;
const String kHyperlinkRelationship = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";

// The values of an element's attributes of the given names, in one pass over the
// attributes (a name that the element lacks leaves its slot null). The values are the
// document's own strings, valid until its next read.
template <size_t N>
void FindAttributes(const TXMLNode& aNode, const std::array<std::u16string_view, N>& aNames,
                    std::array<const String*, N>& outValues) {
  outValues.fill(nullptr);
  const TXMLDocument& document = *aNode.OwnerDocument();
  for (PXMLNode attribute = aNode.FirstAttribute(); attribute; attribute = attribute->NextSibling()) {
    const String& name = attribute->NodeName();
    // A slot that is already filled is not matched again, so the first of several attributes with
    // the same name counts.
    for (size_t i = 0; i < N; ++i)
      if (!outValues[i] && name == aNames[i]) {
        outValues[i] = &document.GetString(attribute->NodeValueId());
        break;
      }
  }
}

// An absent attribute and an empty one look the same to the caller; where the difference matters
// the pointer itself has to be tested.
std::u16string_view ValueOr(const String* aValue) { return aValue ? std::u16string_view(*aValue) : std::u16string_view(); }

// The text of an element: the value of its only text node where it has just that (the
// usual case, read without a copy), else the joined text of all its descendants.
std::u16string_view TextOf(const TXMLNode& aNode, String& aBuffer) {
  // The result points into the document or into aBuffer, so it has to be used before the next read
  // and before the buffer is filled again.
  PXMLNode child = aNode.FirstChild();
  if (child && !child->NextSibling() && !child->HasChildNodes() &&
      (child->NodeType() == ntText || child->NodeType() == ntCData || child->NodeType() == ntEntityReference))
    return aNode.OwnerDocument()->GetString(child->NodeValueId());
  aBuffer = aNode.Text();
  return aBuffer;
}

// The defining cell of a shared formula.
struct TFormulaIndexItem {
  // Stored with the cell's position, because a dependent cell gets this formula shifted by its
  // distance from that position.
  String fiiFormula;
  int32_t fiiCol = 0;
  int32_t fiiRow = 0;
};

// Reads a single part. The shared formulas, link targets, counters and stop flag belong to one
// sheet and are not reset, so each part needs a new reader.
class TWorksheetPartReader {
 public:
  TWorksheetPartReader(TExportWorkSheet& aSheet, TWorksheetPartContext& aContext, bool& aCancel)
      : fSheet(aSheet), fWorkbook(*aSheet.ExportObject()), fContext(aContext), fCancel(aCancel) {
    // The parser reports the nodes it steps over by itself, which charges them without any work at
    // the places that skip. The callback holds this, so the reader must stay where it was
    // constructed.
    fParser.SetOnPassOver([this] {
      if (fCountPassOver) PassOver(1);
    });
  }

  void Read(TStream& aPart, int64_t aPartSize, const String& aPartName);

 private:
  void ReadRelationships(const String& aPartName);
  void ReadSheetPr(TXMLNode& aNode);
  void ReadSheetFormatPr(const TXMLNode& aNode);
  void ReadColumns(const TXMLNode& aNode);
  void ReadSheetData(int64_t aPartSize);
  void ReadSheetRow();
  void ReadCell(TExportRow& aRow, TXMLNode& aNode);
  void ReadFormula(TExportCell& aCell, const TXMLNode& aFormula);
  void ReadOtherData();
  void ReadAutoFilter(const TXMLNode& aNode);
  void ReadMergeCells(const TXMLNode& aNode);
  void ReadHyperlinks(const TXMLNode& aNode);
  void ReadRowBreaks(const TXMLNode& aNode);
  void ReadColBreaks(const TXMLNode& aNode);
  int32_t RowLimit() const;
  // Takes aCount padded objects from the load's budget.
  void Pad(int64_t aCount);
  // Takes aCount nodes passed over from the same budget.
  void PassOver(int64_t aCount);
  void TakeFromBudget(int64_t aCount, const char16_t* aMessage);
  // Skips the next child element, which counts as passed over with all it holds.
  bool SkipChild();

  TExportWorkSheet& fSheet;
  TExportWorkbook& fWorkbook;
  TWorksheetPartContext& fContext;
  // The caller's own flag, which a row handler can set during the load; it is looked at after each
  // row.
  bool& fCancel;
  TXMLSeqParser fParser;
  // The defining formulas by their si number, filled while cells are read, so a dependent cell
  // finds its master only if that came earlier.
  std::unordered_map<int32_t, TFormulaIndexItem> fSharedFormulas;
  // The targets of the sheet's external hyperlinks by relationship id.
  std::map<String, String> fHyperlinks;
  int32_t fCellCounter = 0;
  // Cells of the last row read: the next row's cell list is made that large at once.
  int32_t fLastRowCells = 0;
  // Ends the row loop: set on a cancel, at the row limit or when a row's header cannot be read.
  bool fStopRows = false;
  // Turned off while the unread rest of the rows is crossed, which is not charged.
  bool fCountPassOver = true;
  String fTextBuffer;
};

void TWorksheetPartReader::TakeFromBudget(int64_t aCount, const char16_t* aMessage) {
  // Callers pass plain differences, such as the wanted column less the cells there, which are zero
  // or negative when nothing is missing.
  if (aCount <= 0) return;
  // Compared before subtracting, so the budget never goes below zero, and taken before the objects
  // are made, so an excessive file fails before memory is used.
  if (aCount > fContext.PaddingLeft) throw EExportFileException(aMessage);
  fContext.PaddingLeft -= aCount;
}

void TWorksheetPartReader::Pad(int64_t aCount) {
  TakeFromBudget(aCount, u"The workbook holds more cells than can be read.");
}

void TWorksheetPartReader::PassOver(int64_t aCount) {
  TakeFromBudget(aCount, u"The workbook holds more data than can be read.");
}

bool TWorksheetPartReader::SkipChild() {
  // This 1 pays for the child itself; what it holds is charged through the parser's callback.
  PassOver(1);
  return fParser.SkipNextChildNode();
}

int32_t TWorksheetPartReader::RowLimit() const {
  const int32_t maxRows = fWorkbook.MaxRows();
  // A maximum of 0 or less means no limit of the workbook's own, and one above the sheet's size is
  // cut to that size.
  return maxRows > 0 && maxRows < kMaxSheetRows ? maxRows : kMaxSheetRows;
}

void TWorksheetPartReader::Read(TStream& aPart, int64_t aPartSize, const String& aPartName) {
  ReadRelationships(aPartName);
  fParser.InitStream(aPart, nullptr);
  if (!fParser.GoToPath(u"/worksheet")) return;
  bool open = false;
  // An empty worksheet element has no children to look for, so the sheet stays as it is.
  if (!fParser.SkipNextChildElementHeader(open) || !open) return;
  String name;
  bool sheetData = false;
  // This only moves to the child and tells its name. Each branch must then read or skip it, while
  // sheetData is left for ReadSheetData to open.
  while (fParser.GoToNextChildElement(name)) {
    if (name == u"sheetData") {
      sheetData = true;
      break;
    }
    PXMLNode node = nullptr;
    if (name == u"sheetPr" || name == u"sheetFormatPr" || name == u"sheetViews" || name == u"cols") {
      // A writer puts each of them here once; any more only overwrite what the first set.
      PassOver(1);
      if (!fParser.ReadNextChildNode(node)) return;
      if (name == u"sheetPr")
        ReadSheetPr(*node);
      else if (name == u"sheetFormatPr")
        ReadSheetFormatPr(*node);
      else if (name == u"sheetViews")
        ReadSheetViews(fSheet.WindowSettings(), *node);
      else
        ReadColumns(*node);
    } else if (!SkipChild()) {
      return;
    }
  }
  if (sheetData) ReadSheetData(aPartSize);
  // In on-the-fly loading each row was already handed over when it was complete, so merges, links
  // and breaks are not applied afterwards.
  if (fWorkbook.IgnoreOtherData() || fCancel || fWorkbook.LoadOnTheFly()) return;
  ReadOtherData();
}

// xl/worksheets/sheet1.xml has its relationships in xl/worksheets/_rels/sheet1.xml.rels.
void TWorksheetPartReader::ReadRelationships(const String& aPartName) {
  // Without a separator find_last_of gives npos, and adding 1 wraps it to 0, so the whole text is
  // taken as the file name.
  const size_t nameStart = aPartName.find_last_of(u"/\\") + 1;
  const String relsName = aPartName.substr(0, nameStart) + u"_rels/" + aPartName.substr(nameStart) + u".rels";
  TXMLDocument document;
  // A sheet need not have a relationships part; without one the link table stays empty and
  // ReadHyperlinks sets nothing.
  if (!LoadPartDocument(fContext.Archive, relsName, document, wsTrim)) return;
  IXMLNodeList relationships;
  if (!document.Node()->SelectNodes(u"Relationships/Relationship", relationships)) return;
  for (PXMLNode relationship : *relationships)
    if (relationship->GetAttribute(u"Type") == kHyperlinkRelationship &&
        relationship->GetAttribute(u"TargetMode") == u"External")
      fHyperlinks.try_emplace(relationship->GetAttribute(u"Id"), relationship->GetAttribute(u"Target"));
}

void TWorksheetPartReader::ReadSheetPr(TXMLNode& aNode) {
  TExportWindowSettings& window = fSheet.WindowSettings();
  PXMLNode outline = aNode.SelectNodeDummy(u"outlinePr");
  // The file says where the summary lies, the settings where the buttons go, hence the negation:
  // an absent summaryBelow counts as true and keeps the buttons off the top row.
  window.SetShowGroupButtonsTopRow(!FlagBoolean(outline->GetAttribute(u"summaryBelow"), true));
  window.SetShowGroupButtonsLeftCol(!FlagBoolean(outline->GetAttribute(u"summaryRight"), true));
  PXMLNode tabColor = nullptr;
  aNode.FindChild(u"tabColor", tabColor);
  window.SetTabColor(ParseColorAttributes(tabColor, fContext.ThemeColors, fContext.Palette));
  const bool fitToPage = AttributeBoolean(aNode.SelectNodeDummy(u"pageSetUpPr")->GetAttribute(u"fitToPage"), false);
  fSheet.PageSettings().SetScaleType(fitToPage ? estFitToPage : estPercent);
  fSheet.SetCodeName(aNode.GetAttribute(u"codeName"));
}

void TWorksheetPartReader::ReadSheetFormatPr(const TXMLNode& aNode) {
  String value;
  // Widths are counted in characters and multiplied by the digit width. Without defaultColWidth
  // the base width is used at 8 per character, so the fallback of 8 characters gives 64.
  if (aNode.FindAttribute(u"defaultColWidth", value))
    fSheet.Cols().SetDefaultWidth(InvariantStrToFloat(value) * fContext.DigitWidth);
  else
    fSheet.Cols().SetDefaultWidth(InvariantStrToInt(aNode.GetAttribute(u"baseColWidth"), 8) * 8.0);
  // Heights are given in points and divided by 0.75, so 15 becomes 20.
  if (AttributeBoolean(aNode.GetAttribute(u"customHeight"), false) || aNode.FindAttribute(u"defaultRowHeight", value))
    fSheet.Rows().SetDefaultHeight(InvariantStrToFloat(aNode.GetAttribute(u"defaultRowHeight")) / 0.75);
}

void TWorksheetPartReader::ReadColumns(const TXMLNode& aNode) {
  TExportCols& cols = fSheet.Cols();
  for (PXMLNode col = nullptr; aNode.GetNextChild(col);) {
    if (col->NodeType() != ntElement) continue;
    const int32_t max = InvariantStrToInt(col->GetAttribute(u"max"));
    // min and max count from 1 and include both ends: min 3 and max 5 become the indexes 2 to 4.
    // Values below 1 are raised to index 0.
    const int32_t first = std::max(0, InvariantStrToInt(col->GetAttribute(u"min")) - 1);
    const int32_t last = std::min(std::max(0, max - 1), kMaxSheetCols - 1);
    String customWidth;
    const bool hasCustomWidth = col->FindAttribute(u"customWidth", customWidth);
    // Without customWidth the width counts only if collapsed and hidden are both written out as
    // "false"; leaving them out is not enough.
    const bool widthSet = AttributeBoolean(customWidth, false) ||
                          (!hasCustomWidth && col->GetAttribute(u"collapsed") == u"false" &&
                           col->GetAttribute(u"hidden") == u"false");
    const double width = InvariantStrToFloat(col->GetAttribute(u"width")) * fContext.DigitWidth;
    const int32_t style = InvariantStrToInt(col->GetAttribute(u"style"), -1);
    // Such an element makes no column objects, whatever its min, which keeps a format for the
    // whole sheet from creating thousands of them.
    if (max == kMaxSheetCols) {
      // The element covers every column to the end: it sets the sheet's defaults.
      if (col->HasAttribute(u"width") || widthSet) cols.SetDefaultWidth(width);
      if (style >= 0) fContext.StyleSheet.ReadStyle(style, fSheet.Style(), nullptr);
      continue;
    }
    if (first > last || cols.Count() >= kMaxSheetCols) continue;
    // Columns before the element that do not exist yet are paid for and then created by the call
    // below: with 2 columns there and first at 5, indexes 2 to 4 cost 3.
    Pad(first - cols.Count());
    if (first > 0) cols.GetEC(first - 1);
    const bool hidden = AttributeBoolean(col->GetAttribute(u"hidden"), false);
    const int32_t level = InvariantStrToInt(col->GetAttribute(u"outlineLevel"));
    // GetEC is asked for the index just past the end, so each pass appends one column and Count
    // moves on with it.
    for (int32_t i = first; i <= last && cols.Count() < kMaxSheetCols; ++i) {
      TExportCol& column = *cols.GetEC(cols.Count());
      column.SetHidden(hidden);
      column.SetGroupLevel(level);
      if (widthSet) column.SetWidth(width);
      if (style >= 0) fContext.StyleSheet.ReadStyle(style, column.Style(), nullptr);
    }
  }
}

void TWorksheetPartReader::ReadSheetData(int64_t aPartSize) {
  // Progress is counted in KiB, which lets the size of a large part fit the 32-bit arguments.
  const int32_t sizeInKiB = static_cast<int32_t>(aPartSize >> 10);
  fWorkbook.DoProgress(epnRow, 0, sizeInKiB, String());
  bool open = false;
  if (fParser.SkipNextChildElementHeader(open) && open) {
    String name;
    int32_t rowsSinceCleanUp = 0;
    while (!fStopRows && fParser.GoToNextChildElement(name)) {
      // No writer puts anything but rows here.
      if (name != u"row") {
        if (!SkipChild()) break;
        continue;
      }
      ReadSheetRow();
      if (fCellCounter > kProgressCells) {
        fWorkbook.DoProgress(epnRow, static_cast<int32_t>(fParser.ApproxStreamPosition() >> 10), sizeInKiB, String());
        // Starts the count for the next report.
        fCellCounter = 1;
      }
      const int32_t maxRows = fWorkbook.MaxRows();
      // Stopping here leaves the parser inside sheetData; ReadOtherData finds its way back to the
      // worksheet element.
      if (fCancel || (maxRows > 0 && fSheet.Rows().Count() >= maxRows)) fStopRows = true;
      // Trimming during the load keeps empty trailing rows from piling up in memory; the call
      // after the loop removes those left since the last trim.
      if (fWorkbook.AutoDeleteEmptyCellsAndRows() && ++rowsSinceCleanUp >= kAutoDeleteRows) {
        fSheet.DeleteEmptyCellsAndRowsFromEnd();
        rowsSinceCleanUp = 0;
      }
    }
  }
  if (fWorkbook.AutoDeleteEmptyCellsAndRows()) fSheet.DeleteEmptyCellsAndRowsFromEnd();
  // Reports the work as complete, since the stream positions before were approximate and the loop
  // may have ended early.
  fWorkbook.DoProgress(epnRow, 1, 1, String());
}

void TWorksheetPartReader::ReadSheetRow() {
  fParser.SetWhiteSpaceHandling(wsAutoTag);
  PXMLNode header = nullptr;
  bool open = false;
  if (!fParser.ReadNextChildElementHeader(header, open)) {
    fStopRows = true;
    return;
  }
  static constexpr std::array<std::u16string_view, 6> kRowAttributes{u"r", u"customHeight", u"ht", u"hidden",
                                                                        u"outlineLevel", u"s"};
  std::array<const String*, 6> attributes;
  FindAttributes(*header, kRowAttributes, attributes);
  TExportRows& rows = fSheet.Rows();
  // A row without a usable number follows the last one there, so a file that leaves out r is read
  // in sequence.
  const int32_t r = InvariantStrToInt(ValueOr(attributes[0]));
  const int32_t number = r > 0 ? r : rows.Count() + 1;
  if (number > RowLimit()) {
    // A row past the limits costs nothing: with a row limit the sheet is padded up to
    // the limit and reading stops; past the sheet's own end the row is passed over.
    if (fWorkbook.MaxRows() > 0) {
      // The rows up to the limit are paid for before GetER creates them.
      Pad(RowLimit() - rows.Count());
      rows.GetER(RowLimit() - 1);
      fStopRows = true;
    } else {
      PassOver(1);
    }
    // Leaves the opened row, so that the next search continues with its siblings and not with its
    // cells.
    if (open) fParser.GoToPath(u"..");
    return;
  }
  // A row that comes again, or goes back, makes no new row: writers never write one.
  if (number <= rows.Count()) PassOver(1);
  // Only the gap is charged, not the row itself: row 10 after 4 rows costs 10 - 1 - 4 = 5.
  Pad(number - 1 - rows.Count());
  TExportRow& row = *rows.GetER(number - 1);
  // The ht value counts only together with customHeight; otherwise the row is set to have its
  // height calculated.
  if (AttributeBoolean(ValueOr(attributes[1]), false))
    row.SetHeight(InvariantStrToFloat(ValueOr(attributes[2])) / 0.75);
  else
    row.SetCalculateRowHeight(erhForceAuto);
  row.SetHidden(AttributeBoolean(ValueOr(attributes[3]), false));
  row.SetGroupLevel(InvariantStrToInt(ValueOr(attributes[4])));
  const int32_t style = InvariantStrToInt(ValueOr(attributes[5]), -1);
  if (style >= 0) fContext.StyleSheet.ReadStyle(style, row.Style(), nullptr);
  if (!open) return;
  TExportCells& cells = row.Cells();
  // Rows of a sheet tend to be equally long, so the previous length saves repeated growth of the
  // list. It is a hint and limits nothing.
  if (cells.Count() == 0 && fLastRowCells > 0) cells.SetCapacity(fLastRowCells);
  PXMLNode cell = nullptr;
  // Each read replaces the node before it, so a cell must be finished with before the next one is
  // fetched.
  while (fParser.ReadNextChildNode(cell)) {
    if (cell->NodeType() != ntElement) {
      PassOver(1);
      continue;
    }
    ++fCellCounter;
    ReadCell(row, *cell);
  }
  // Taken before the row is handed over, after which nothing here touches it. The handler may set
  // the cancel flag, which ReadSheetData tests next.
  fLastRowCells = cells.Count();
  if (fWorkbook.LoadOnTheFly()) fWorkbook.DoLoadOnTheFlyOnAddRow(fSheet, row, fCancel);
}

// The texts of every node of the path, joined.
String TextOfAll(TXMLNode& aNode, const String& aPath) {
  // Rich text is split into runs with a text node each, so the parts are appended in document
  // order. A path that matches nothing gives an empty string.
  String text;
  IXMLNodeList nodes;
  if (aNode.SelectNodes(aPath, nodes))
    for (PXMLNode node : *nodes) text += node->Text();
  return text;
}

// Places the cell first, paying for the gap, then chooses its class from the type attribute and
// the value. Style and formula come last because they need the finished cell.
void TWorksheetPartReader::ReadCell(TExportRow& aRow, TXMLNode& aNode) {
  static constexpr std::array<std::u16string_view, 3> kCellAttributes{u"r", u"s", u"t"};
  std::array<const String*, 3> attributes;
  FindAttributes(aNode, kCellAttributes, attributes);
  TExportCells& cells = aRow.Cells();
  int32_t col = -1;
  if (const String* reference = attributes[0]) {
    // The index counts from 0, so C7 gives 2. A reference without letters gives a negative index
    // and the cell is appended like one without a reference.
    col = ColumnIndexFromReference(*reference);
    // Four letters or more name a column past the sheet's end, like XFE and beyond.
    if (col >= kMaxSheetCols || (col < 0 && std::any_of(reference->begin(), reference->end(), [](char16_t c) {
                                   return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
                                 }))) {
      PassOver(1);
      return;
    }
  }
  // The cell goes to its column, or after the cells there; a row holds no more cells
  // than a sheet has columns.
  if (std::max(col, cells.Count()) >= kMaxSheetCols)
    throw EExportFileException(u"A row of the workbook holds more cells than a sheet has columns.");
  // With 2 cells there and a column index of 5, three empty cells are paid for and added, and the
  // new cell lands at 5. If the column is already taken the difference is not positive and costs
  // nothing.
  Pad(col - cells.Count());
  while (cells.Count() < col) aRow.AddCellEmpty();

  // The first child named v and the first named f.
  PXMLNode v = nullptr;
  PXMLNode f = nullptr;
  // Stops as soon as both are found, so later children are not looked at.
  for (PXMLNode child = aNode.FirstChild(); child && !(v && f); child = child->NextSibling()) {
    const String& name = child->NodeName();
    if (!v && name == u"v") v = child;
    else if (!f && name == u"f") f = child;
  }
  const bool hasValue = v != nullptr;
  const int32_t style = InvariantStrToInt(ValueOr(attributes[1]));
  const std::u16string_view type = ValueOr(attributes[2]);
  TExportCell* cell;
  if (type == u"inlineStr" || type == u"str") {
    // Inline text is tried first as one piece, then as rich text runs. A str cell normally has
    // neither and gets its text from v.
    String text = TextOfAll(aNode, u"is/t");
    if (text.empty()) text = TextOfAll(aNode, u"is/r/t");
    if (text.empty() && hasValue) text = v->Text();
    auto* string = static_cast<TExportCellString*>(aRow.AddCellCustom(ClassOf<TExportCellString>()));
    // Line breaks are unified before escapes are decoded, so a line break that was written as an
    // escape is not changed.
    string->SetText(DecodeEscapedChars(ConvertLineBreaks(text, u"\r\n")));
    cell = string;
  } else if (type == u"s") {
    auto* string = static_cast<TExportCellString*>(aRow.AddCellCustom(ClassOf<TExportCellString>()));
    // A missing or unreadable index becomes -1, fails the range test and leaves a string cell
    // without text.
    const int32_t index = hasValue ? InvariantStrToInt(TextOf(*v, fTextBuffer), -1) : -1;
    if (index >= 0 && index < fContext.SharedStrings.Count()) {
      string->SetText(fContext.SharedStrings.GetStringFromXLSX(index, fContext.ThemeColors, fContext.Palette));
      if (TStringRichTextTags* tags = fContext.SharedStrings.GetI(index).PreparsedRichTextTags())
        string->RichTextTags().Assign(*tags);
    }
    cell = string;
  } else if (type == u"b") {
    auto* boolean = static_cast<TExportCellBoolean*>(aRow.AddCellCustom(ClassOf<TExportCellBoolean>()));
    // A boolean without a value stays unassigned.
    if (hasValue) boolean->SetValue(InvariantStrToFloat(TextOf(*v, fTextBuffer)));
    cell = boolean;
  } else {
    double value = 0;
    // Error values come here too: text such as #N/A is no number and leaves an empty cell, which
    // still gets its style and formula.
    if (hasValue && InvariantTryStrToFloat(TextOf(*v, fTextBuffer), value)) {
      // The class is fixed when the cell is created, so the kind of the number format has to be
      // known beforehand.
      auto* number = static_cast<TExportCellCustomNumber*>(
          aRow.AddCellCustom(ExportCellClassOf(fContext.StyleSheet.ReadStyle_NumberClass(style))));
      number->SetValue(value);
      cell = number;
    } else {
      cell = aRow.AddCellEmpty();
    }
  }
  cell->ReadXLSXStyle(hasValue, style, fContext.StyleSheet);
  if (f) ReadFormula(*cell, *f);
}

void TWorksheetPartReader::ReadFormula(TExportCell& aCell, const TXMLNode& aFormula) {
  const String text = aFormula.Text();
  const bool shared = aFormula.GetAttribute(u"t") == u"shared";
  const int32_t id = InvariantStrToInt(aFormula.GetAttribute(u"si"), -1);
  if (!text.empty()) {
    // The formula is kept in the table as the cell returns it, together with the cell's position,
    // so it has to be set first.
    aCell.SetFormula(text);
    // Where several masters share one index the first one counts.
    if (shared) fSharedFormulas.try_emplace(id, TFormulaIndexItem{aCell.Formula(), aCell.ColIndex(), aCell.RowIndex()});
  } else if (shared) {
    auto found = fSharedFormulas.find(id);
    // With the master =A2*2 in B2, the dependent cell C4 lies 1 column and 2 rows away and gets
    // =B4*2. A number that is not in the table leaves the cell with its value but no formula.
    if (found != fSharedFormulas.end())
      aCell.SetFormula(ShiftFormulaReferences(found->second.fiiFormula, aCell.ColIndex() - found->second.fiiCol,
                                              aCell.RowIndex() - found->second.fiiRow));
  }
}

void TWorksheetPartReader::ReadOtherData() {
  // The rows that the row limit left unread belong to the sheet: they are no data passed
  // over but the rest of its sheet data, whatever its size.
  fCountPassOver = false;
  // Works from inside sheetData after an early stop as well as from its end. If the way back is
  // not found there is nothing more to read.
  const bool found = fParser.GoToPath(u"/worksheet");
  fCountPassOver = true;
  if (!found) return;
  String name;
  using TReadElement = void (TWorksheetPartReader::*)(const TXMLNode&);
  // A further element needs just an entry here and a method of the same signature; elements
  // without an entry are skipped and charged.
  static const std::map<std::u16string_view, TReadElement> kReaders{
      {u"autoFilter", &TWorksheetPartReader::ReadAutoFilter}, {u"mergeCells", &TWorksheetPartReader::ReadMergeCells},
      {u"hyperlinks", &TWorksheetPartReader::ReadHyperlinks}, {u"rowBreaks", &TWorksheetPartReader::ReadRowBreaks},
      {u"colBreaks", &TWorksheetPartReader::ReadColBreaks}};
  while (fParser.GoToNextChildElement(name)) {
    const auto reader = kReaders.find(name);
    PXMLNode node = nullptr;
    if (reader == kReaders.end()) {
      if (!SkipChild()) return;
    } else {
      // Elements that are read cost the same single unit as skipped ones, so repeating them is not
      // free.
      PassOver(1);
      if (!fParser.ReadNextChildNode(node)) return;
      (this->*reader->second)(*node);
    }
  }
}

void TWorksheetPartReader::ReadAutoFilter(const TXMLNode& aNode) {
  fSheet.WindowSettings().AutoFilter().SetRangeText(aNode.GetAttribute(u"ref"));
}

void TWorksheetPartReader::ReadMergeCells(const TXMLNode& aNode) {
  for (PXMLNode merge = nullptr; aNode.GetNextChild(merge);) {
    TRangeReference range;
    if (merge->NodeType() != ntElement || !TryParseRangeReference(merge->GetAttribute(u"ref"), false, range)) continue;
    const int32_t colSpan = range.Last.Col - range.First.Col + 1, rowSpan = range.Last.Row - range.First.Row + 1;
    // Ranges with a missing start or with their ends reversed are dropped, so both spans are at
    // least 1 from here on.
    if (range.First.Col < 0 || range.First.Row < 0 || colSpan < 1 || rowSpan < 1) continue;
    if (range.First.Col >= kMaxSheetCols || range.First.Row >= RowLimit()) continue;
    // The part of the range beyond the last column is cut off; the row span is kept as the file
    // gives it.
    const int32_t span = std::min(colSpan, kMaxSheetCols - range.First.Col);
    TExportRow* row = nullptr;
    const int32_t cellsThere = fSheet.FindRow(range.First.Row, row) ? row->Cells().Count() : 0;
    // Charges the missing rows and the missing cells up to the right end of the span. For C5:E6 on
    // a sheet of 4 rows that is 1 row and 2 + 3 - 0 = 5 cells, 6 in all.
    Pad(std::max(range.First.Row + 1 - fSheet.Rows().Count(), 0) + std::max(range.First.Col + span - cellsThere, 0));
    TExportCell* cell = fSheet.FindCreateCell(range.First.Col, range.First.Row, false, ClassOf<TExportCellEmpty>());
    cell->SetColSpan(span);
    cell->SetRowSpan(rowSpan);
  }
}

// The link's target goes to the text cell at the top left of its range (which, like
// a merged range, stands for the range); no cell is made for a link.
void TWorksheetPartReader::ReadHyperlinks(const TXMLNode& aNode) {
  for (PXMLNode link = nullptr; aNode.GetNextChild(link);) {
    TRangeReference range;
    if (link->NodeType() != ntElement || !TryParseRangeReference(link->GetAttribute(u"ref"), false, range)) continue;
    const auto target = fHyperlinks.find(link->GetAttribute(u"r:id"));
    TExportCell* cell = nullptr;
    // Links to places inside the workbook are not in the table, which holds external targets only,
    // and are passed over here.
    if (target == fHyperlinks.end() || !fSheet.FindCell(range.First.Col, range.First.Row, cell)) continue;
    // Cells of other classes, such as numbers, are left without the link.
    if (auto* text = dynamic_cast<TExportCellString*>(cell)) text->SetHyperLink(target->second);
  }
}

void TWorksheetPartReader::ReadRowBreaks(const TXMLNode& aNode) {
  TExportRows& rows = fSheet.Rows();
  // The callback decides on each break before it is used: false turns down a row past the limit,
  // otherwise the rows missing before it are charged first.
  rows.ReadRowBreaks(aNode, [&](int32_t aIndex) {
    if (aIndex >= RowLimit()) return false;
    Pad(aIndex - rows.Count());
    return true;
  });
}

void TWorksheetPartReader::ReadColBreaks(const TXMLNode& aNode) {
  TExportCols& cols = fSheet.Cols();
  // Works like the row breaks, except that the sheet's own column count is the limit, as the
  // workbook's row maximum has no counterpart here.
  cols.ReadColBreaks(aNode, [&](int32_t aIndex) {
    if (aIndex >= kMaxSheetCols) return false;
    Pad(aIndex - cols.Count());
    return true;
  });
}

}  // namespace

void ReadWorksheetPart(TStream& aPart, int64_t aPartSize, const String& aPartName, TExportWorkSheet& aSheet,
                       TWorksheetPartContext& aContext, bool& aCancel) {
  // The reader lives for this one call. An exception from the budget passes through to the caller
  // and leaves the sheet with what was read so far.
  TWorksheetPartReader(aSheet, aContext, aCancel).Read(aPart, aPartSize, aPartName);
}
