/*
 * Checks the workbook as the owner of sheets, fonts, names and reading options, and as the place
 * where loading starts. It keeps track of an active and an open sheet, which must follow when
 * sheets are added or removed. Loading goes through a reader, given directly or found by file
 * extension, and reports back through optional handlers. Construction depends on two global format
 * strings, which the first test sets and clears itself instead of using the fixture.
 */
#include "ExportWorkbook.h"

#include <gtest/gtest.h>

#include <vector>

#include "ExportCellNumber.h"
#include "ExportExceptions.h"
#include "ExportReaderRegistry.h"
#include "Export_Vcl.h"
#include "WorkbookFixture.h"
#include "rtl/Stream.h"

namespace {

TEST(ExportWorkbookCreate, RefusedWhileADateOrTimeFormatIsEmpty) {
  struct Case {
    const char16_t* date;
    const char16_t* time;
  };
  // Both formats must be filled; having just one is still refused.
  for (const auto& c : {Case{u"", u""}, Case{u"%sysdate%", u""}, Case{u"", u"%systime%"}}) {
    ExportDateFormat = c.date;
    ExportTimeFormat = c.time;
    try {
      TExportWorkbook book;
      ADD_FAILURE() << "created with empty formats";
    } catch (const EExportException& e) {
      EXPECT_EQ(e.Message().rfind(u"You have not specified global variables for ExportWorkbook date/time cells!", 0),
                0u);
      EXPECT_NE(e.Message().find(u"ExportDateFormat"), String::npos);
      EXPECT_NE(e.Message().find(u"'dd.mm.yyyy'"), String::npos);
    }
  }
  ExportDateFormat = u"dd.mm.yyyy";
  ExportTimeFormat = u"hh:mm:ss";
  EXPECT_NO_THROW(TExportWorkbook());
  // The formats are global, so they are emptied again to leave nothing behind for other tests.
  ExportDateFormat.clear();
  ExportTimeFormat.clear();
}

using ExportWorkbookTest = WorkbookTest;

TEST_F(ExportWorkbookTest, ANewWorkbookHasTheStandardFontAndNoSheet) {
  EXPECT_EQ(book->Fonts().Count(), 1);
  const TExportFont& font = book->Fonts().GetI(0);
  EXPECT_EQ(font.Name(), u"Arial");
  EXPECT_EQ(font.Size(), 10);
  EXPECT_EQ(font.Color(), clBlack);
  EXPECT_TRUE(font.Style().AsFontStyles().Empty());
  EXPECT_EQ(book->WorkSheets().Count(), 0);
  EXPECT_EQ(book->DefaultFontName(), u"Arial");
  EXPECT_EQ(book->Application(), u"Microsoft Excel");
  EXPECT_EQ(book->ApplicationVersion(), u"12.000");
  EXPECT_TRUE(book->UseProgress());
  EXPECT_EQ(book->MaxRows(), 0);
  EXPECT_FALSE(book->IgnoreOtherData());
  EXPECT_FALSE(book->Use1904DateSystem());
}

TEST_F(ExportWorkbookTest, ActiveAndOpenSheetsMakeTheFirstSheet) {
  // Asking for the active sheet of an empty workbook creates one, so this getter can change the
  // workbook.
  TExportWorkSheet* active = book->ActiveWorkSheet();
  ASSERT_EQ(book->WorkSheets().Count(), 1);
  EXPECT_EQ(book->OpenWorkSheet(), active);
  EXPECT_EQ(active->Title(), u"Worksheet 1");
}

TEST_F(ExportWorkbookTest, WithTwoSheetsTheLastIsActiveAndTheFirstOpen) {
  // The sheets are put straight into the list, without AddWorkSheet and without choosing an active
  // or open one, so the defaults answer: the last sheet and the first.
  TExportWorkSheet* first = TOwnedListObject::CreateAdd<TExportWorkSheet>(book->WorkSheets());
  TExportWorkSheet* second = TOwnedListObject::CreateAdd<TExportWorkSheet>(book->WorkSheets());
  EXPECT_EQ(book->ActiveWorkSheet(), second);
  EXPECT_EQ(book->OpenWorkSheet(), first);
  EXPECT_EQ(second->Title(), u"Worksheet 2");
}

TEST_F(ExportWorkbookTest, RemovingASheetForgetsItAsActiveAndOpen) {
  struct Case {
    const char* name;
    void (*remove)(TExportWorkbook&, TExportWorkSheet*);
  };
  const Case cases[] = {
      {"Delete", [](TExportWorkbook& b, TExportWorkSheet* s) { b.WorkSheets().Delete(s->IndexInList()); }},
      {"Free", [](TExportWorkbook&, TExportWorkSheet* s) { s->Free(); }},
      {"Extract", [](TExportWorkbook& b, TExportWorkSheet* s) { b.WorkSheets().Extract(s)->Free(); }},
  };
  for (const auto& c : cases) {
    book->AddWorkSheet(u"Keep");
    TExportWorkSheet* gone = book->AddWorkSheet(u"Gone", 0);
    book->SetOpenWorkSheet(gone);
    // AddWorkSheet makes the new sheet active even when it goes to the front. Both references
    // therefore point at the sheet about to be removed, and would dangle if they were not
    // forgotten.
    ASSERT_EQ(book->ActiveWorkSheet(), gone);
    c.remove(*book, gone);
    EXPECT_EQ(book->ActiveWorkSheet()->Title(), u"Keep") << c.name;
    EXPECT_EQ(book->OpenWorkSheet()->Title(), u"Keep") << c.name;
    // The next round must start without sheets, as its expectations rely on a single Keep.
    book->WorkSheets().Clear();
  }
}

TEST_F(ExportWorkbookTest, SheetSettersTakeOnlyOwnSheets) {
  TExportWorkSheet* a = book->AddWorkSheet(u"A");
  TExportWorkSheet* b = book->AddWorkSheet(u"B");
  TExportWorkbook other;
  TExportWorkSheet* foreign = other.AddWorkSheet(u"X");
  book->SetActiveWorkSheet(a);
  // A foreign sheet and nullptr are ignored without an exception, so the earlier choice stays.
  book->SetActiveWorkSheet(foreign);
  book->SetActiveWorkSheet(nullptr);
  EXPECT_EQ(book->ActiveWorkSheet(), a);
  book->SetOpenWorkSheet(foreign);
  // No open sheet was chosen yet, so the first one still answers after the refused call.
  EXPECT_EQ(book->OpenWorkSheet(), a);
  book->SetOpenWorkSheet(b);
  EXPECT_EQ(book->OpenWorkSheet(), b);
}

TEST_F(ExportWorkbookTest, AddWorkSheetClampsItsPosition) {
  book->AddWorkSheet(u"B");
  // A position of -1 appends, and 99 is limited to the end. The list grows as B, then B A, then B
  // A C, and position 0 finally puts Z in front.
  book->AddWorkSheet(u"A", -1 + 0 * 5);
  book->AddWorkSheet(u"C", 99);
  book->AddWorkSheet(u"Z", 0);
  std::vector<String> titles;
  for (int32_t i = 0; i < book->WorkSheets().Count(); ++i) titles.push_back(book->WorkSheets()[i]->Title());
  EXPECT_EQ(titles, (std::vector<String>{u"Z", u"B", u"A", u"C"}));
  EXPECT_EQ(book->ActiveWorkSheet()->Title(), u"Z");
  EXPECT_EQ(book->WorkSheets().Find(u"C")->IndexInList(), 3);
  EXPECT_EQ(book->WorkSheets().Find(u"c"), nullptr);
}

TEST_F(ExportWorkbookTest, ScopeNamedCellsAreCheckedAtBothEnds) {
  book->AddWorkSheet();
  book->AddWorkSheet();
  // Scope -1 means the workbook's own names, and 0 upwards the names of the sheet at that index.
  // Other values give nullptr, so a caller has to check the result.
  EXPECT_EQ(book->GetScopeNamedCells(-1), &book->NamedCells());
  EXPECT_EQ(book->GetScopeNamedCells(0), &book->WorkSheets()[0]->NamedCells());
  EXPECT_EQ(book->GetScopeNamedCells(1), &book->WorkSheets()[1]->NamedCells());
  for (int32_t bad : {2, 1000, -2, -2147483647 - 1}) EXPECT_EQ(book->GetScopeNamedCells(bad), nullptr) << bad;
}

TEST_F(ExportWorkbookTest, LoadingByAnUnknownExtensionNamesTheFile) {
  // The registry is filled first, so the failure comes from the unknown extension and not from an
  // empty list.
  InitializeExportWorkbook();
  try {
    book->LoadFromFile(u"list.csvx");
    ADD_FAILURE() << "no exception";
  } catch (const EExportFileNameException& e) {
    EXPECT_EQ(e.Message(),
              u"The file \"list.csvx\" could not be processed.\r\n\r\nThe file extension is not assigned to any exporter.");
  }
  FinalizeExportWorkbook();
}

TEST_F(ExportWorkbookTest, LoadingThroughAReaderStartsFromNoSheets) {
  book->AddWorkSheet();
  TMemoryStream stream;
  TCustomExporter base;
  // The base reader accepts an empty stream and adds nothing. The count of 0 below therefore shows
  // that the workbook itself dropped the old sheet before reading.
  EXPECT_TRUE(book->LoadFromStream(stream, base));
  EXPECT_EQ(base.Owner(), book.get());
  EXPECT_EQ(book->WorkSheets().Count(), 0);
  // A class reference that names no class cannot construct a reader and is refused with an
  // exception.
  EXPECT_THROW(book->LoadFromStream(stream, TExporterClass()), EExportException);
}

TEST_F(ExportWorkbookTest, ProgressGoesToTheHandlerOnly) {
  std::vector<int> seen;
  book->DoProgress(epnStart, 0, 1, u"Import");  // no handler: nothing happens
  book->SetOnProgress([&](TExportWorkbook&, TExportProgressNotificationType t, int32_t p, int32_t c) {
    seen.insert(seen.end(), {int(t), p, c});
  });
  book->DoProgress(epnRow, 5, 9);
  book->SetUseProgress(false);
  book->DoProgress(epnFinish, 1, 1);
  // Only the middle call arrives: the first had no handler yet, and the last came after progress
  // was switched off, which silences an installed handler too.
  EXPECT_EQ(seen, (std::vector<int>{epnRow, 5, 9}));
}

TEST_F(ExportWorkbookTest, LoadingOnTheFlyClearsEarlierRowsAndAsksTheHandlers) {
  TExportWorkSheet& sheet = Sheet();
  for (int32_t r = 0; r < 4; ++r) sheet.FindCreateCell(0, r, false, ClassOf<TExportCellNumber>());
  sheet.Rows()[0]->Cells().Clear();
  // Both start with the opposite of the expected result. Without handlers the calls must write the
  // defaults themselves: parse the sheet, do not cancel.
  bool parse = false, cancel = true;
  book->DoLoadOnTheFlyOnAddWorkSheet(sheet, parse);
  EXPECT_TRUE(parse);
  book->DoLoadOnTheFlyOnAddRow(sheet, *sheet.Rows()[3], cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(sheet.Rows()[2]->Cells().Count(), 1);  // not loading on the fly: untouched

  book->SetLoadOnTheFly(true);
  book->SetLoadOnTheFlyOnAddWorkSheet([](TExportWorkbook&, TExportWorkSheet&, bool& p) { p = false; });
  book->SetLoadOnTheFlyOnAddRow([](TExportWorkbook&, TExportWorkSheet&, TExportRow& r, bool& c) { c = r.RowIndex() == 3; });
  book->DoLoadOnTheFlyOnAddWorkSheet(sheet, parse);
  EXPECT_FALSE(parse);
  // The row just added keeps its cells for the handler, while rows 2 and 1 before it are emptied.
  // Rows stay in the list, so indexes do not shift, but their cells must be read before the next
  // row arrives.
  book->DoLoadOnTheFlyOnAddRow(sheet, *sheet.Rows()[3], cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(sheet.Rows()[3]->Cells().Count(), 1);
  EXPECT_EQ(sheet.Rows()[2]->Cells().Count(), 0);
  EXPECT_EQ(sheet.Rows()[1]->Cells().Count(), 0);
}

TEST_F(ExportWorkbookTest, MaxRowsAndTheOtherReadingOptionsAreKept) {
  book->SetMaxRows(10);
  book->SetIgnoreOtherData(true);
  book->SetAutoDeleteEmptyCellsAndRows(true);
  book->SetUse1904DateSystem(true);
  TExportWorkbook copy;
  copy.Assign(*book);
  EXPECT_EQ(copy.MaxRows(), 10);
  EXPECT_TRUE(copy.IgnoreOtherData());
  EXPECT_TRUE(copy.AutoDeleteEmptyCellsAndRows());
  EXPECT_TRUE(copy.Use1904DateSystem());
}

TEST_F(ExportWorkbookTest, AssignCopiesSheetsAndCells) {
  TExportWorkSheet* sheet = book->AddWorkSheet(u"Data");
  Cell<TExportCellNumber>(1, 2)->SetValue(7.5);
  TExportWorkbook copy;
  copy.AddWorkSheet(u"Old");
  copy.Assign(*book);
  // Assign replaces the content instead of adding to it, so the sheet Old is gone.
  ASSERT_EQ(copy.WorkSheets().Count(), 1);
  TExportWorkSheet* copied = copy.WorkSheets()[0];
  EXPECT_NE(copied, sheet);
  EXPECT_EQ(copied->Title(), u"Data");
  TExportCell* cell;
  ASSERT_TRUE(copied->FindCell(1, 2, cell));
  ASSERT_TRUE(IsExactly<TExportCellNumber>(cell));
  EXPECT_EQ(static_cast<TExportCellNumber*>(cell)->Value(), 7.5);
  // The active sheet is translated to the copy's own sheet and does not point into the source
  // workbook.
  EXPECT_EQ(copy.ActiveWorkSheet(), copied);
  // A source of an unrelated class is refused with EConvertError.
  EXPECT_THROW(copy.Assign(TCustomExporter()), EConvertError);
}

}  // namespace
