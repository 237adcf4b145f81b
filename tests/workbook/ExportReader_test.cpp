/*
 * Checks what the reader base class offers to concrete formats: row heights estimated from a font,
 * default sizes of a sheet, size limits and the copying of a reader's identity. Heights come from
 * a table for some fonts and sizes and from a calculation otherwise. Widths of digits go through a
 * replaceable measuring service that is global, so a test that swaps it must put the fixed one
 * back. The last test covers formats that can be registered but not loaded.
 */
#include "ExportReader.h"

#include <gtest/gtest.h>

#include "ExportExceptions.h"
#include "ExportOtherReaders.h"
#include "ExportTextMeasure.h"
#include "ExporterXLSX.h"
#include "WorkbookFixture.h"
#include "rtl/Stream.h"

namespace {

TEST(ExportReader, RowHeightsFromFonts) {
  struct Case {
    const char16_t* name;
    int32_t size;
    bool subscript;
    int32_t height;
  };
  // Outside the table the expected heights agree with size times 1.75, rounded: 69 gives 120.75
  // and so 121, 71 gives 124.25 and so 124, and -3 gives -5.25 and so -5.
  const Case cases[] = {
      {u"Arial", 10, false, 18},    {u"Arial", 1, false, 2},     {u"Calibri", 5, false, 10},
      {u"Calibri", 11, false, 19},  {u"Tahoma", 70, false, 126}, {u"Arial", 70, false, 122},
      {u"Unknown", 12, false, 21},  {u"arial", 5, false, 9},     {u"Arial", 10, true, 22},
      // sizes of the three fonts that the table does not hold, and sizes outside 1 .. 70
      {u"Arial", 40, false, 70},    {u"Tahoma", 69, false, 121}, {u"Calibri", 71, false, 124},
      {u"Unknown", 0, false, 0},    {u"Arial", 0, false, 0},     {u"Unknown", -3, false, -5},
      {u"Arial", -3, true, -6},     {u"Unknown", 500, false, 875},
      // heights beyond the integer range are held at it
      {u"Unknown", 2147483647, false, 2147483647}, {u"Unknown", -2147483647 - 1, true, -2147483647 - 1},
  };
  for (const auto& c : cases) {
    TExportFont font(c.name, clBlack, {}, c.size);
    // Subscript makes the row taller: Arial 10 goes from 18 to 22.
    if (c.subscript) font.Style().SetEscapement(efeSubscript);
    EXPECT_EQ(TCustomExporter::GetRowHeightFromFont(font), c.height) << StringToUtf8(c.name) << " " << c.size;
  }
}

using ExportReaderTest = WorkbookTest;

TEST_F(ExportReaderTest, SheetDefaults) {
  EXPECT_EQ(TCustomExporter::SheetDefaultColWidth(Sheet()), 80);
  Sheet().Cols().SetDefaultWidth(64);
  EXPECT_EQ(TCustomExporter::SheetDefaultColWidth(Sheet()), 64);
  bool matches = false;
  EXPECT_EQ(TCustomExporter::SheetDefaultRowHeight(Sheet(), true, matches), 18);  // Arial 10
  // The flag is true while the height comes from the font and false once the sheet's own 20 is
  // used.
  EXPECT_TRUE(matches);
  Sheet().Rows().SetDefaultHeight(20);
  EXPECT_EQ(TCustomExporter::SheetDefaultRowHeight(Sheet(), true, matches), 20);
  EXPECT_FALSE(matches);
  // Passing false skips the sheet's own height, so the 20 set above is ignored and the font's 18
  // returns.
  EXPECT_EQ(TCustomExporter::SheetDefaultRowHeight(Sheet(), false), 18);
}

TEST_F(ExportReaderTest, DigitWidthOfTheStandardFontGoesThroughTheService) {
  TCustomExporter reader;
  TMemoryStream stream;
  // Loading hands the reader the workbook whose standard font is measured below. That font is
  // Arial 10, so the installed function gives 10 * 100 = 1000.
  reader.LoadFromStream(stream, *book);
  SetExportTextMeasuring({[](const TExportFont& f) { return f.Size() * 100; }, nullptr});
  EXPECT_EQ(reader.GetStandardFontDigitWidth(), 1000);
  SetExportTextMeasuring(FixedTextMeasuring());
  EXPECT_EQ(reader.GetStandardFontDigitWidth(), 7);
}

TEST(ExportReaderIdentity, LimitsAndCopies) {
  TCustomExporter base;
  TCustomExporterXLSX xlsx;
  EXPECT_EQ(base.MaxColCount(), 2147483647);
  EXPECT_EQ(base.MaxRowCount(), 2147483647);
  EXPECT_EQ(xlsx.MaxColCount(), 16384);
  EXPECT_EQ(xlsx.MaxRowCount(), 1048576);
  // Assign carries the filter text and the extensions over even though the two classes differ.
  base.Assign(xlsx);
  EXPECT_EQ(base.FilterText(), u"Excel 2007");
  EXPECT_EQ(base.ExtList().size(), 4u);
  // Construct returns a raw pointer that the caller owns.
  std::unique_ptr<TCustomExporter> made(ClassOf<TCustomExporterXLSX>().Construct());
  EXPECT_EQ(made->ExtList().front(), u"xlsx");
}

TEST_F(ExportReaderTest, FormatsThatAreOnlyRegisteredRefuseToLoad) {
  book->AddWorkSheet();
  TMemoryStream stream;
  for (TExporterClass cls : {TExporterClass(ClassOf<TExporterXLS>()), TExporterClass(ClassOf<TExporterODS>()),
                             TExporterClass(ClassOf<TExporterCSV>()), TExporterClass(ClassOf<TExporterZIPCSV>())}) {
    std::unique_ptr<TCustomExporter> reader(cls.Construct());
    try {
      book->LoadFromStream(stream, *reader);
      ADD_FAILURE() << StringToUtf8(reader->ClassName());
    } catch (const EExportFileException& e) {
      EXPECT_EQ(e.Message(), u"Files of the format \"" + reader->FilterText() + u"\" cannot be read.");
    }
  }
  // A refused load leaves the workbook's sheets alone: the one added at the start survives four
  // attempts.
  EXPECT_EQ(book->WorkSheets().Count(), 1);
}

}  // namespace
