/*
 * Runs the shared string import over workbook fixtures and checks the texts, rich-text tags and
 * errors that come out. Import opens a fixture in fArchive and hands it to fStrings, which at
 * first keeps the raw XML of an entry. Text then asks for one entry by index, and that call
 * converts it in place. Tests that look at raw entries therefore have to do so before they call
 * Text.
 */
#include "XLSSharedStrings.h"

#include <gtest/gtest.h>

#include "ColorText.h"
#include "ExportExceptions.h"
#include "XlsxFixtures.h"
#include "Zip.h"

namespace {

class XlsxSharedStrings : public ::testing::Test {
 protected:
  void Import(const std::string& aFixture) {
    fArchive.OpenFile(Utf8ToString(XlsxFixturePath(aFixture)), zmRead);
    fStrings.ImportXLSX(fArchive, fWorkbook);
  }
  // Returns the string stored in the table, not a temporary, and converts the entry on the first
  // call. GetI(i).Text() therefore reads differently before and after it.
  const String& Text(int32_t aIndex) { return fStrings.GetStringFromXLSX(aIndex, fThemeColors, fPalette); }

  TXlsxDateFormats fFormats;
  TExportWorkbook fWorkbook;
  TZipArchive fArchive;
  TExporterXLSX_ThemeColors fThemeColors;
  TExporterXLSX_Palette fPalette;
  TXLSXSharedStrings_Import fStrings;
};

TEST_F(XlsxSharedStrings, EveryEntryCountsTheSelfClosingOneToo) {
  Import("handmade-strings.xlsx");
  // Entries are addressed by position, so dropping an empty one would shift every string after it.
  ASSERT_EQ(fStrings.Count(), 11);
  const char16_t* expected[] = {u"plain",       u"",       u"  lead and trail  ",       u"abcd",
                                u"a\r\nb_x0041_", u"line1\r\nline2", u" xy", u"after empty",
                                u"<tag> & \u5b8b\u4f53", u"kanjika",      u"smile \U0001F600"};
  for (int32_t i = 0; i < 11; ++i) EXPECT_EQ(Text(i), expected[i]) << i;
}

TEST_F(XlsxSharedStrings, RunsBecomeTags) {
  Import("handmade-strings.xlsx");
  EXPECT_EQ(Text(0), u"plain");
  // An entry without formatted runs has a null tag list, not an empty one.
  EXPECT_EQ(fStrings.GetI(0).PreparsedRichTextTags(), nullptr);
  EXPECT_EQ(Text(3), u"abcd");
  const TStringRichTextTags* tags = fStrings.GetI(3).PreparsedRichTextTags();
  ASSERT_NE(tags, nullptr);
  ASSERT_EQ(tags->Count(), 1);
  const TStringRichTextTag& bold = *tags->GetI(0);
  // Positions count from 1: the tag starts at the c of "abcd", and "ab" before it gets no tag.
  EXPECT_EQ(bold.StartingChar(), 3);
  EXPECT_EQ(bold.Font().Style().Bold(), efsYes);
  EXPECT_EQ(bold.Font().Style().Italic(), efsNo);
  EXPECT_EQ(bold.Font().Size(), 14);
  EXPECT_EQ(bold.Font().Color(), RGBToColor(255, 0, 0));
  EXPECT_EQ(bold.Font().Name(), u"Arial");
  EXPECT_EQ(Text(6), u" xy");
  tags = fStrings.GetI(6).PreparsedRichTextTags();
  ASSERT_NE(tags, nullptr);
  ASSERT_EQ(tags->Count(), 2);
  EXPECT_EQ(tags->GetI(0)->StartingChar(), 1);
  EXPECT_EQ(tags->GetI(0)->Font().Style().Italic(), efsYes);
  EXPECT_EQ(tags->GetI(1)->StartingChar(), 3);
  // The second tag has no style of its own; it is there to end the italics at the third character.
  EXPECT_TRUE(tags->GetI(1)->Font().Style().AllAuto());
}

TEST_F(XlsxSharedStrings, AnEntryIsParsedOnce) {
  Import("handmade-strings.xlsx");
  EXPECT_FALSE(fStrings.GetI(4).Preparsed());
  EXPECT_EQ(fStrings.GetI(4).Text().substr(0, 4), u"<si>");
  EXPECT_EQ(Text(4), u"a\r\nb_x0041_");
  EXPECT_TRUE(fStrings.GetI(4).Preparsed());
  // Equal addresses show that the converted text replaced the raw XML in the entry.
  EXPECT_EQ(&Text(4), &fStrings.GetI(4).Text());
  EXPECT_EQ(Text(4), u"a\r\nb_x0041_");
}

TEST_F(XlsxSharedStrings, APackageWithoutTheTableHasNoStrings) {
  Import("handmade-cells.xlsx");
  EXPECT_EQ(fStrings.Count(), 0);
}

TEST_F(XlsxSharedStrings, AnEntryThatNeverClosesIsTheReadersError) {
  EXPECT_THROW(Import("unclosed-string.xlsx"), EExportFileException);
}

TEST_F(XlsxSharedStrings, ATableBeyondItsBoundsIsTheReadersErrorToTheEntry) {
  Import("handmade-strings.xlsx");
  int64_t length = 0;
  // Nothing has been converted yet, so this adds up the raw XML lengths, which is what the length
  // bound measures.
  for (int32_t i = 0; i < fStrings.Count(); ++i) length += static_cast<int64_t>(fStrings.GetI(i).Text().size());
  const struct {
    int32_t MaxCount;
    int64_t MaxLength;
    bool Reads;
  } cases[] = {{11, length, true}, {10, length, false}, {11, length - 1, false}, {1, 1 << 20, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.MaxCount << " " << c.MaxLength);
    TXLSXSharedStrings_Import bounded(c.MaxCount, c.MaxLength);
    if (c.Reads) {
      bounded.ImportXLSX(fArchive, fWorkbook);
      EXPECT_EQ(bounded.Count(), 11);
      // Index 10 is the last entry, so a table read right at its bounds is complete.
      EXPECT_EQ(bounded.GetStringFromXLSX(10, fThemeColors, fPalette), u"smile \U0001F600");
      continue;
    }
    try {
      bounded.ImportXLSX(fArchive, fWorkbook);
      ADD_FAILURE() << "read " << bounded.Count() << " entries";
    } catch (const EExportFileException& e) {
      EXPECT_EQ(e.Message(), u"The workbook holds more shared strings than can be read.");
    }
  }
}

}  // namespace
