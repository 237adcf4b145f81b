/*
 * Turns the text of two defined names and the attributes of a sheetViews element into page and
 * window settings. The name readers drop the sheet name and hand the rest to the range parsers.
 * The view readers take their values from a single sheetView and pass a fallback for flags and
 * zoom. ReadSheetViews calls ReadPaneSplit itself, so one call covers the panes too.
 */
#include "XLSXSheetSettings.h"

#include "CellReferences.h"
#include "InvariantText.h"

namespace {

String WithoutSheet(const String& aText) {
  String sheet, reference;
  SplitSheetReference(aText, sheet, reference);
  return reference;
}

}  // namespace

void ReadPrintArea(TExportPageSettings& aPage, const String& aText) { aPage.PrintRange().SetRangeText(WithoutSheet(aText)); }

void ReadPrintTitles(TExportPageSettings& aPage, const String& aText) {
  // The sheet name is dropped here for the first part and again below for the second, as each part
  // can have its own.
  String text = WithoutSheet(aText);
  size_t split = text.find(u',');
  if (split == String::npos) split = text.find(u';');
  const String first = text.substr(0, split);
  const String second = split == String::npos ? String() : WithoutSheet(text.substr(split + 1));
  int32_t from = 0, to = 0;
  // Both ends are inclusive, so from 0 to 1 becomes a start of 0 and a count of 2. Rows are taken
  // from the second part only after columns in the first; text that parses as neither leaves the
  // settings as they were.
  if (TryParseColumnRange(first, from, to)) {
    aPage.ColsToRepeat().SetColRange(from, to - from + 1);
    if (TryParseRowRange(second, from, to)) aPage.RowsToRepeat().SetRowRange(from, to - from + 1);
  } else if (TryParseRowRange(first, from, to)) {
    aPage.RowsToRepeat().SetRowRange(from, to - from + 1);
  }
}

void ReadPaneSplit(TExportWindowSplit& aSplit, TXMLNode& aSheetViews) {
  PXMLNode view = aSheetViews.SelectNodeDummy(u"sheetView");
  for (PXMLNode pane = nullptr; view->GetNextChild(pane);) {
    if (pane->NodeName() != u"pane") continue;
    String state;
    // A pane in another state, such as a plain split, is passed over and the search goes on.
    if (pane->FindAttribute(u"state", state) && state != u"frozen" && state != u"frozenSplit") continue;
    aSplit.SetColRow(InvariantStrToInt(pane->GetAttribute(u"xSplit")), InvariantStrToInt(pane->GetAttribute(u"ySplit")));
    return;
  }
}

void ReadSheetViews(TExportWindowSettings& aWindow, TXMLNode& aSheetViews) {
  ReadPaneSplit(aWindow.Split(), aSheetViews);
  PXMLNode view = aSheetViews.SelectNodeDummy(u"sheetView");
  aWindow.SetShowGridLines(FlagBoolean(view->GetAttribute(u"showGridLines"), true));
  aWindow.SetShowHeaders(FlagBoolean(view->GetAttribute(u"showRowColHeaders"), true));
  aWindow.SetShowFormulas(FlagBoolean(view->GetAttribute(u"showFormulas"), false));
  aWindow.SetShowZeros(FlagBoolean(view->GetAttribute(u"showZeros"), true));
  String value;
  if (view->FindAttribute(u"topLeftCell", value)) aWindow.TopLeftCell().SetFromA1(value);
  PXMLNode selection;
  if (view->FindChild(u"selection", selection)) {
    // The active cell stands in only where sqref is absent, not where it is empty.
    if (!selection->FindAttribute(u"sqref", value)) value = selection->GetAttribute(u"activeCell");
    // Of a list of ranges the first one.
    aWindow.Selection().SetRangeText(value.substr(0, value.find(u' ')));
  }
  aWindow.SetScale(InvariantStrToInt(view->GetAttribute(u"zoomScale"), 100));
  const String type = view->GetAttribute(u"view");
  aWindow.SetView(type == u"pageBreakPreview" ? ewvPageBreakPreview : type == u"pageLayout" ? ewvPageLayout : ewvNormal);
}
