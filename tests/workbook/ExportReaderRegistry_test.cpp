/*
 * Checks the global list of readers that decides which class handles a file. Start-up fills the
 * list in a fixed order, and searches by extension, by file name or by class walk it and hand the
 * result back through an out parameter. The list is shared by the whole process, so the fixture
 * creates it before a test and takes it down afterwards. Readers in the list are owned by it.
 */
#include "ExportReaderRegistry.h"

#include <gtest/gtest.h>

#include "ExportOtherReaders.h"
#include "ExportWorkbook.h"
#include "Export_Vcl.h"

namespace {

class ExportReaderRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeExportWorkbook();
    InitializeExportVcl();
  }
  void TearDown() override {
    // Torn down in the reverse order of SetUp.
    FinalizeExportVcl();
    FinalizeExportWorkbook();
  }
};

TEST_F(ExportReaderRegistryTest, StartUpRegistersTheFiveReadersInOrder) {
  ASSERT_EQ(ExporterCount(), 5);
  EXPECT_TRUE(IsExactly<TExporterXLSX>(ExporterAt(0)));
  EXPECT_TRUE(IsExactly<TExporterXLS>(ExporterAt(1)));
  EXPECT_TRUE(IsExactly<TExporterODS>(ExporterAt(2)));
  EXPECT_TRUE(IsExactly<TExporterCSV>(ExporterAt(3)));
  EXPECT_TRUE(IsExactly<TExporterZIPCSV>(ExporterAt(4)));
  EXPECT_EQ(ExporterAt(0)->FilterText(), u"Excel 2007");
  EXPECT_EQ(ExporterAt(0)->ExtList(), (std::vector<String>{u"xlsx", u"xlsm", u"xltx", u"xltm"}));
  EXPECT_EQ(ExporterAt(1)->FilterText(), u"Excel 97, 2000, XP");
  EXPECT_EQ(ExporterAt(2)->FilterText(), u"Open Office Calc");
  EXPECT_EQ(ExporterAt(3)->FilterText(), u"CSV comma-separated text");
  EXPECT_EQ(ExporterAt(4)->FilterText(), u"Zipped CSV");
  EXPECT_EQ(ExporterAt(5), nullptr);
}

TEST_F(ExportReaderRegistryTest, ReadersByExtension) {
  struct Case {
    const char16_t* fileName;
    const TClassInfo* reader;  // nil: none
  };
  const Case cases[] = {
      {u"BOOK.XLSX", &TExporterXLSX::ClassInfo}, {u"book.xlsx", &TExporterXLSX::ClassInfo},
      {u"book.xltm", &TExporterXLSX::ClassInfo}, {u"book.xlsm", &TExporterXLSX::ClassInfo},
      {u"C:\\dir.x\\book.xltx", &TExporterXLSX::ClassInfo}, {u"book.xls", &TExporterXLS::ClassInfo},
      {u"book.ots", &TExporterODS::ClassInfo},   {u"book.txt", &TExporterCSV::ClassInfo},
      {u"book.zip", &TExporterZIPCSV::ClassInfo}, {u"book.", nullptr},
      {u"book", nullptr},                          {u"list.csvx", nullptr},
      {u"", nullptr},
  };
  for (const auto& c : cases) {
    // Preset to a real reader, so that a miss has to write nullptr itself rather than leave the
    // old value standing.
    TCustomExporter* reader = ExporterAt(0);
    EXPECT_EQ(FindExporterByExtension(c.fileName, reader), c.reader != nullptr) << StringToUtf8(c.fileName);
    // A dot in a folder name does not count as the start of an extension, letter case is ignored,
    // and the extension must match as a whole: csvx does not find the csv reader.
    if (c.reader) {
      ASSERT_NE(reader, nullptr);
      EXPECT_EQ(&reader->ClassType(), c.reader) << StringToUtf8(c.fileName);
    } else {
      EXPECT_EQ(reader, nullptr);
    }
  }
  TCustomExporter* reader;
  EXPECT_TRUE(FindExporterByExtensionName(u".CSV", reader));
  EXPECT_TRUE(IsExactly<TExporterCSV>(reader));
  // The lookup by extension takes the leading dot with it, and a dot alone matches nothing.
  EXPECT_FALSE(FindExporterByExtensionName(u".", reader));
}

TEST_F(ExportReaderRegistryTest, AReaderAtIndexZeroComesFirst) {
  auto mine = std::make_unique<TExporterCSV>();
  mine->ExtList() = {u"xlsx"};
  TCustomExporter* expected = mine.get();
  // The registry takes ownership here, which is why the raw pointer is saved beforehand for the
  // comparison.
  RegisterExporter(std::move(mine), 0);
  TCustomExporter* reader;
  ASSERT_TRUE(FindExporterByExtension(u"a.xlsx", reader));
  EXPECT_EQ(reader, expected);
  // By class the last one registered answers, and only of exactly that class.
  ASSERT_TRUE(FindExporterByClass(ClassOf<TExporterCSV>(), reader));
  // Last means last in the list, not last in time: the new reader sits at index 0 and has pushed
  // the start-up CSV reader from 3 to 4, where it answers.
  EXPECT_EQ(reader, ExporterAt(4));
  EXPECT_FALSE(FindExporterByClass(ClassOf<TCustomExporterXLSX>(), reader));
  EXPECT_EQ(reader, nullptr);
  EXPECT_TRUE(FindExporterByClass(ClassOf<TExporterXLSX>(), reader));
}

TEST(ExportReaderRegistryLifetime, NoRegistryFindsNothing) {
  // No fixture is used, so this relies on no registry being left over from another test.
  TCustomExporter* reader;
  EXPECT_FALSE(FindExporterByExtension(u"a.xlsx", reader));
  EXPECT_FALSE(FindExporterByClass(ClassOf<TExporterCSV>(), reader));
  RegisterExporter(std::make_unique<TExporterCSV>(), -1);  // does nothing, frees the reader
  EXPECT_EQ(ExporterCount(), 0);
  CreateExporterRegistry();
  // Creating the registry alone gives two readers; the five seen above need both start-up calls of
  // the fixture.
  EXPECT_EQ(ExporterCount(), 2);
  FreeExporterRegistry();
  EXPECT_EQ(ExporterCount(), 0);
}

}  // namespace
