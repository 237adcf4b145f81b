/*
 * Checks the scanner that cuts a shared strings part into its si entries while reading it from a
 * stream. Entries runs a part through a TDripStream, which limits the size of each read, and
 * collects what Next returns until it reports the end. The same part must give the same entries
 * however the reads fall, and an entry that is cut off or too large must raise an error.
 */
#include "SharedStringsScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExportExceptions.h"

namespace {

// A source that hands out at most aStep bytes per read, so entries cross the reads.
class TDripStream : public TMemoryStream {
 public:
  TDripStream(const std::string& aData, int32_t aStep) : fStep(aStep) {
    WriteBuffer(aData.data(), static_cast<int32_t>(aData.size()));
    // Writing leaves the position at the end, where the first read would find nothing.
    SetPosition(0);
  }
  // A short read does not mean the end of the data, so the scanner has to keep asking.
  int32_t Read(void* aBuffer, int32_t aCount) override { return TMemoryStream::Read(aBuffer, std::min(aCount, fStep)); }

 private:
  int32_t fStep;
};

std::vector<std::string> Entries(const std::string& aPart, int32_t aStep = 1 << 20) {
  TDripStream stream(aPart, aStep);
  TSharedStringsScanner scanner(stream);
  std::vector<std::string> entries;
  // Next gives a view that does not own its text, so each entry is copied before the following
  // call.
  std::string_view entry;
  while (scanner.Next(entry)) entries.emplace_back(entry);
  return entries;
}

TEST(XlsxSharedStringsScanner, CutsThePartIntoItsEntries) {
  // The sis element begins like si but is another element, so the character after "<si" decides:
  // ">", "/", a space or a line feed.
  const std::string part =
      "<?xml version=\"1.0\"?><sst xmlns=\"x\" count=\"4\"><si><t>a</t></si><si/><si >"
      "<r><t>b</t></r></si><sis>not one</sis><si\n><t>c</t></si></sst>";
  const std::vector<std::string> expected = {"<si><t>a</t></si>", "<si/>", "<si ><r><t>b</t></r></si>",
                                             "<si\n><t>c</t></si>"};
  EXPECT_EQ(Entries(part), expected);
  // With a step of 1, every tag is split across reads.
  for (int32_t step : {1, 2, 3, 7}) EXPECT_EQ(Entries(part, step), expected) << step;
}

TEST(XlsxSharedStringsScanner, AnEmptyTableHasNoEntries) {
  EXPECT_TRUE(Entries("").empty());
  EXPECT_TRUE(Entries("<sst count=\"0\"/>").empty());
}

TEST(XlsxSharedStringsScanner, ManyEntriesAcrossTheSlidingBuffer) {
  std::string part = "<sst>";
  const int count = 300000;  // several MiB: the consumed front is dropped on the way
  for (int i = 0; i < count; ++i) part += "<si><t>entry " + std::to_string(i) + "</t></si>";
  part += "</sst>";
  TDripStream stream(part, 1 << 20);
  TSharedStringsScanner scanner(stream);
  std::string_view entry;
  int n = 0;
  for (; scanner.Next(entry); ++n) {
    // Compares the entries 0, 99991, 199982 and 299973, enough to notice a shift after the buffer
    // has moved.
    if (n % 99991 == 0) {
      EXPECT_EQ(entry, "<si><t>entry " + std::to_string(n) + "</t></si>");
    }
  }
  EXPECT_EQ(n, count);
  // The position counts from the start of the part, including bytes already dropped from the
  // buffer and the closing tag.
  EXPECT_EQ(scanner.Position(), static_cast<int64_t>(part.size()));
}

TEST(XlsxSharedStringsScanner, AnEntryThatNeverClosesIsAnError) {
  for (const char* part : {"<sst><si><t>one</t></si><si><t>never closed", "<sst><si", "<sst><si attr=\"x\""}) {
    EXPECT_THROW(Entries(part), EExportFileException) << part;
  }
  // The loop above has shown that this part throws, so only the message is left to compare.
  try {
    Entries("<sst><si><t>never closed");
  } catch (const EExportFileException& e) {
    EXPECT_EQ(e.Message(), u"The file is not a valid XLSX (Excel 2007) file.");
  }
}

TEST(XlsxSharedStringsScanner, AnEntryAboveTheLimitIsAnError) {
  std::string part = "<sst><si><t>";
  // The text alone exceeds the limit by ten characters, whether or not the tags are counted.
  part.append(TSharedStringsScanner::kMaxEntrySize + 10, 'x');
  part += "</t></si></sst>";
  EXPECT_THROW(Entries(part), EExportFileException);
}

}  // namespace
