/*
 * Checks how TZipArchive reads archives from the fixtures folder: lookup by name, header values,
 * entry streams, extraction and the errors raised in a wrong state. Expected contents are not
 * stored but computed again by small generators, which must give the same bytes as the script that
 * wrote the fixtures. ExpectEntries carries the broad comparison and reads an entry in several
 * ways; the later tests look at single rules. Tests that write files use their own folder under
 * the system's temporary directory and clear it before and after.
 */
#include "Zip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "WideSupp.h"

namespace {

const std::string kFixtures = std::string(RAVLO_FIXTURES_DIR) + "/zip/";

// The archive takes its paths as UTF-16 String, so the narrow path is converted here.
String FixturePath(const std::string& aName) { return Utf8ToString(kFixtures + aName); }

std::vector<uint8_t> Bytes(const std::string& aText) { return std::vector<uint8_t>(aText.begin(), aText.end()); }

// The contents that make_zip_fixtures.py writes.
std::vector<uint8_t> TextContent(int aRows) {
  // A row has 24 fixed characters plus the digits of i and 7i. For 600 rows that is 14400 + 1690 +
  // 2240 = 18330 bytes, the size the tests below expect.
  std::string text;
  for (int i = 0; i < aRows; ++i) text += "<row r=\"" + std::to_string(i) + "\"><c>" + std::to_string(i * 7) + "</c></row>\n";
  return Bytes(text);
}

// A linear congruential generator, so the same seed gives the same bytes on each platform. With
// seed 7 the first state is 1282168116 and the first byte 0x6C.
std::vector<uint8_t> NoiseContent(size_t aLength, uint32_t aSeed) {
  std::vector<uint8_t> out;
  uint32_t x = aSeed;
  for (size_t i = 0; i < aLength; ++i) {
    // The unsigned product wraps at 32 bits, which leaves the 31 bits kept here unchanged, so a
    // generator with wider integers gets the same sequence.
    x = (x * 1103515245u + 12345u) & 0x7FFFFFFF;
    out.push_back(static_cast<uint8_t>((x >> 16) & 0xFF));
  }
  return out;
}

std::vector<uint8_t> Repeat(const std::string& aText, int aTimes) {
  std::string s;
  for (int i = 0; i < aTimes; ++i) s += aText;
  return Bytes(s);
}

std::vector<uint8_t> ReadFile(const std::string& aName) {
  std::ifstream in(kFixtures + aName, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Catches the base class, so the tests compare the text alone; where the type matters they use
// EXPECT_THROW.
template <class F>
String MessageOf(F aAction) {
  try {
    aAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(nothing raised)";
}

// Reads an entry through its stream in odd-sized pieces.
std::vector<uint8_t> ReadByStream(TZipArchive& aArchive, int32_t aIndex) {
  TZipHeaderInfo info;
  auto stream = aArchive.ReadDecompressionStream(aIndex, info);
  // The stream has to know its size before a byte has been read.
  EXPECT_EQ(stream->Size(), info.UncompressedSize);
  // 777 does not divide the sizes used, so piece borders fall at odd places: 18330 bytes are 23
  // full pieces and a rest of 459. Read returning 0 ends the loop.
  std::vector<uint8_t> result, chunk(777);
  while (int32_t n = stream->Read(chunk.data(), 777)) result.insert(result.end(), chunk.begin(), chunk.begin() + n);
  return result;
}

struct TExpectedEntry {
  String name;
  std::vector<uint8_t> content;
};

// The list must name the entries in archive order, because the index found is compared with the
// position in the list. A failed ASSERT leaves this function alone, so the caller goes on with the
// next fixture.
void ExpectEntries(const std::string& aFixture, const std::vector<TExpectedEntry>& aEntries) {
  SCOPED_TRACE(aFixture);
  auto archive = TZipArchive::CreateFromFile(FixturePath(aFixture), zmRead);
  ASSERT_EQ(archive->FileCount(), static_cast<int32_t>(aEntries.size()));
  for (size_t i = 0; i < aEntries.size(); ++i) {
    const auto& e = aEntries[i];
    int32_t index = archive->FindFile(e.name);
    ASSERT_EQ(index, static_cast<int32_t>(i)) << StringToUtf8(e.name);
    EXPECT_EQ(archive->GetFileName(index), e.name);
    EXPECT_EQ(archive->GetFileInfo(index).UncompressedSize(), static_cast<int64_t>(e.content.size()));
    // The same entry is read three times from one open archive, so an earlier read must not
    // disturb a later one.
    std::vector<uint8_t> buffer;
    archive->ExtractToBuffer(index, buffer);
    EXPECT_EQ(buffer, e.content) << StringToUtf8(e.name);
    EXPECT_EQ(ReadByStream(*archive, index), e.content) << StringToUtf8(e.name);
    TMemoryStream copy;
    EXPECT_TRUE(archive->ExtractToStream(e.name, copy));
    EXPECT_EQ(copy.Bytes(), e.content);
  }
}

}  // namespace

TEST(ZipArchive, ReadsWhatOtherWritersWroteByteExact) {
  const auto hello = Bytes("Hello, ZIP!\n");
  const auto sheet = TextContent(600);
  const auto noise = NoiseContent(40000, 7);
  // Covers an entry without data, a stored one, a deflated one, noise that hardly compresses, a
  // folder entry and a file inside that folder.
  ExpectEntries("py_mixed.zip", {{u"empty.txt", {}},
                                 {u"hello.txt", hello},
                                 {u"xl/worksheets/sheet1.xml", sheet},
                                 {u"noise.bin", noise},
                                 {u"dir/", {}},
                                 {u"dir/nested.txt", Repeat("nested\n", 50)}});
  ExpectEntries("py_descriptor.zip", {{u"stream.xml", sheet}, {u"stored.txt", hello}});
  ExpectEntries("py_zip64_local.zip", {{u"big.xml", sheet}});
  // Names are compared as UTF-16, so a character that takes several bytes in the archive counts
  // here as one unit.
  ExpectEntries("py_utf8.zip", {{u"\u00DCberblick/na\u00EFve.txt", Bytes("umlaut\n")}, {u"\u65E5\u672C\u8A9E.xml", Bytes("<a/>")}});
  ExpectEntries("py_backslash.zip", {{u"xl/workbook.xml", Bytes("<workbook/>")}});
  ExpectEntries("py_comment.zip", {{u"hello.txt", hello}});
  ExpectEntries("hand_zip64.zip", {{u"all.xml", sheet}, {u"usize.txt", hello}, {u"plain.txt", Bytes("plain\n")}});
  ExpectEntries("iz_basic.zip", {{u"hello.txt", hello}, {u"sheet1.xml", sheet}, {u"noise.bin", noise}});
  ExpectEntries("iz_stream.zip", {{u"sheet1.xml", sheet}, {u"hello.txt", hello}});
  ExpectEntries("iz_zip64.zip", {{u"sheet1.xml", sheet}, {u"hello.txt", hello}});
}

TEST(ZipArchive, SizesAfterTheDataComeFromTheCentralDirectory) {
  for (const char* fixture : {"py_descriptor.zip", "iz_stream.zip"}) {
    auto archive = TZipArchive::CreateFromFile(FixturePath(fixture), zmRead);
    const TZipHeader& header = archive->GetFileInfo(0);
    // With this flag set the sizes follow the data, so a reader at the local header does not have
    // them yet.
    EXPECT_TRUE(header.CRCAndSizeAfterData()) << fixture;
    EXPECT_EQ(header.UncompressedSize(), 18330) << fixture;
    EXPECT_GT(header.CompressedSize(), 0) << fixture;
  }
}

TEST(ZipArchive, Zip64ValuesReplaceOnlyTheMarkedFields) {
  auto archive = TZipArchive::CreateFromFile(FixturePath("hand_zip64.zip"), zmRead);
  // In Zip64 a 32-bit field filled with ones is a mark that the real value stands in the extra
  // field.
  const TZipHeader& all = archive->GetFileInfo(0);
  EXPECT_EQ(all.UncompressedSize(), 18330);
  EXPECT_LT(all.CompressedSize(), 18330);
  EXPECT_EQ(all.LocalHeaderOffset(), 0);
  const TZipHeader& onlySize = archive->GetFileInfo(1);
  EXPECT_EQ(onlySize.UncompressedSize(), 12);
  EXPECT_EQ(onlySize.CompressedSize(), 12);
  // A 2-byte tag, a 2-byte length and a single 8-byte value make 12 bytes, so the extra field has
  // room for one replaced value. The compressed size and the offset must come from their ordinary
  // fields.
  EXPECT_EQ(onlySize.ExtraField().size(), 12u);
  EXPECT_GT(onlySize.LocalHeaderOffset(), 0);
}

TEST(ZipArchive, NamesAndFlags) {
  auto utf8 = TZipArchive::CreateFromFile(FixturePath("py_utf8.zip"), zmRead);
  EXPECT_TRUE(utf8->GetFileInfo(0).UTF8Support());
  auto ascii = TZipArchive::CreateFromFile(FixturePath("hand_ascii_name.zip"), zmRead);
  EXPECT_FALSE(ascii->GetFileInfo(0).UTF8Support());
  // One replacement character stands for one byte outside ASCII, hence two of them here.
  EXPECT_EQ(ascii->GetFileName(0), u"caf\uFFFD\uFFFD.txt");  // bit 11 clear: ASCII, not UTF-8

  auto mixed = TZipArchive::CreateFromFile(FixturePath("py_mixed.zip"), zmRead);
  EXPECT_EQ(mixed->FileNames(), (std::vector<String>{u"empty.txt", u"hello.txt", u"xl/worksheets/sheet1.xml",
                                                     u"noise.bin", u"dir/", u"dir/nested.txt"}));
  // Whole days with the time as a fraction: .5 is noon.
  EXPECT_EQ(mixed->GetFileInfo(1).ModifiedDateTime(), 45658.5);  // 2025-01-01 12:00
  // Method 0 is stored, 8 is deflate.
  EXPECT_EQ(mixed->GetFileInfo(1).CompressionMethod(), 0);
  EXPECT_EQ(mixed->GetFileInfo(2).CompressionMethod(), 8);
  EXPECT_EQ(mixed->GetFileComment(1), u"");
}

TEST(ZipArchive, FindFileFoldsSeparatorsAndCase) {
  auto archive = TZipArchive::CreateFromFile(FixturePath("py_mixed.zip"), zmRead);
  EXPECT_FALSE(archive->CaseSensitive());
  // Separators are folded under both settings of CaseSensitive; the setting governs letters alone.
  EXPECT_EQ(archive->FindFile(u"xl\\worksheets\\sheet1.xml"), 2);
  EXPECT_EQ(archive->FindFile(u"XL/Worksheets/Sheet1.XML"), 2);
  // Takes effect on the open archive, without opening it again.
  archive->SetCaseSensitive(true);
  EXPECT_EQ(archive->FindFile(u"XL/Worksheets/Sheet1.XML"), -1);
  EXPECT_EQ(archive->FindFile(u"xl/worksheets/sheet1.xml"), 2);
  EXPECT_EQ(archive->FindFile(u"missing.xml"), -1);
  // An empty name is a caller's error and raises, unlike a name that is merely absent, which gives
  // -1.
  EXPECT_EQ(MessageOf([&] { archive->FindFile(u""); }), u"File name must not be empty");
}

TEST(ZipArchive, MissingEntriesAndUnsupportedMethods) {
  auto archive = TZipArchive::CreateFromFile(FixturePath("py_mixed.zip"), zmRead);
  TZipHeaderInfo info;
  // The overload that fills a TZipHeaderInfo raises for a missing entry; the one further down,
  // with a stream and a size, returns false.
  EXPECT_EQ(MessageOf([&] { archive->ReadDecompressionStream(u"missing.xml", info); }), u"The specified file was not found");
  // The archive has six entries, so 6 is the first index past the end.
  EXPECT_EQ(MessageOf([&] { archive->GetFileInfo(6); }), u"The specified file was not found");
  std::unique_ptr<TCustomZipStream> stream;
  // Starts at a value other than 0, so the check below proves that a failed call resets it.
  uint32_t size = 99;
  EXPECT_FALSE(archive->ReadDecompressionStream(u"missing.xml", stream, size));
  EXPECT_EQ(stream, nullptr);
  EXPECT_EQ(size, 0u);
  TMemoryStream target;
  EXPECT_FALSE(archive->ExtractToStream(u"missing.xml", target));
  // -1 is what FindFile gives for a missing name, so its result can be handed on without a check.
  EXPECT_FALSE(archive->ExtractToStream(-1, target));
  ASSERT_TRUE(archive->ReadDecompressionStream(u"hello.txt", stream, size));
  EXPECT_EQ(size, 12u);
  EXPECT_EQ(stream->Position(), 0);

  auto bzip2 = TZipArchive::CreateFromFile(FixturePath("py_bzip2.zip"), zmRead);
  std::vector<uint8_t> buffer;
  // Opening such an archive succeeds; the method is refused when the entry is read.
  EXPECT_EQ(MessageOf([&] { bzip2->ExtractToBuffer(0, buffer); }), u"Support for compression method not supported: 12");
}

TEST(ZipArchive, OpenCloseAndStateChecks) {
  TZipArchive archive;
  EXPECT_EQ(archive.Status(), zsClosed);
  EXPECT_TRUE(archive.UTF8Support());
  EXPECT_EQ(MessageOf([&] { archive.FileCount(); }), u"File must be open");
  TZipHeaderInfo info;
  EXPECT_EQ(MessageOf([&] { archive.ReadDecompressionStream(0, info); }), u"File must be open for reading");
  EXPECT_EQ(MessageOf([&] { archive.ExtractAll(u"x"); }), u"File must be open for reading");

  // The failed attempts that follow must not change the state, and the same object has to open a
  // good archive afterwards.
  TMemoryStream empty;
  EXPECT_EQ(MessageOf([&] { archive.OpenStream(empty, zmRead); }), u"Stream read error");
  EXPECT_EQ(MessageOf([&] { archive.OpenFile(FixturePath("py_small.zip"), zmWrite); }), u"Invalid argument");
  EXPECT_THROW(archive.OpenFile(FixturePath("no-such.zip"), zmRead), EFOpenError);
  EXPECT_EQ(archive.Status(), zsClosed);

  archive.OpenFile(FixturePath("py_small.zip"), zmRead);
  EXPECT_EQ(archive.Status(), zsRead);
  EXPECT_EQ(archive.FileCount(), 2);
  EXPECT_FALSE(archive.Modified());
  EXPECT_EQ(archive.Comment(), u"");
  // A failed open leaves the archive closed, not half open.
  archive.OpenFile(FixturePath("hostile/crc_mismatch.zip"), zmRead);  // the CRC is checked on reading
  EXPECT_EQ(archive.Status(), zsRead);
  // The archive opened just before is given up even though the new one fails, so the object does
  // not fall back to it.
  EXPECT_THROW(archive.OpenFile(FixturePath("hostile/overlapping_data.zip"), zmRead), EZipException);
  EXPECT_EQ(archive.Status(), zsClosed);
  EXPECT_EQ(MessageOf([&] { archive.FileCount(); }), u"File must be open");
  archive.OpenFile(FixturePath("py_small.zip"), zmRead);
  EXPECT_THROW(archive.OpenFile(FixturePath("no-such.zip"), zmRead), EFOpenError);
  EXPECT_EQ(archive.Status(), zsClosed);
  // Closing an archive that is already closed must not raise.
  archive.Close();
}

TEST(ZipArchive, ArchiveBehindAPrefix) {
  // Local headers count from where the archive starts, the directory from the stream's start.
  const auto bytes = ReadFile("hand_prefixed.bin");
  TVirtualMemoryStream stream;
  stream.SetBuffer(bytes);
  // The position at the time of opening marks the start of the archive; without this the local
  // headers would be sought 200 bytes too early.
  stream.SetPosition(200);
  TZipArchive archive;
  archive.OpenStream(stream, zmRead);
  std::vector<uint8_t> buffer;
  archive.ExtractToBuffer(u"hello.txt", buffer);
  EXPECT_EQ(buffer, Bytes("Hello, ZIP!\n"));
}

TEST(ZipArchive, EndRecordSearchReachesBack65535Bytes) {
  // The comment length is a 16-bit field, so the 22-byte end record can begin up to 22 + 65535 =
  // 65557 bytes before the end of the file.
  auto archive = TZipArchive::CreateFromFile(FixturePath("py_comment.zip"), zmRead);
  EXPECT_EQ(archive->FileCount(), 1);
  EXPECT_TRUE(TZipArchive::IsValid(FixturePath("py_comment.zip")));
  EXPECT_FALSE(TZipArchive::IsValid(FixturePath("hostile/end_record_too_far.zip")));
  // IsValid answers false for a file that does not exist, where OpenFile raises EFOpenError.
  EXPECT_FALSE(TZipArchive::IsValid(FixturePath("no-such.zip")));
}

TEST(ZipArchive, EntryStreamsSeekAndAnswerTheDeclaredSize) {
  auto archive = TZipArchive::CreateFromFile(FixturePath("py_mixed.zip"), zmRead);
  const auto sheet = TextContent(600);
  TZipHeaderInfo info;
  auto stream = archive->ReadDecompressionStream(2, info);
  EXPECT_EQ(info.CompressionMethod, 8);
  EXPECT_EQ(info.FileName, u"xl/worksheets/sheet1.xml");
  EXPECT_EQ(stream->Size(), 18330);
  std::vector<uint8_t> part(5000);
  stream->ReadBuffer(part.data(), 5000);
  // Still the declared size and not the bytes delivered so far; asking for it must not move the
  // position either.
  EXPECT_EQ(stream->Size(), 18330);
  EXPECT_EQ(stream->Position(), 5000);
  // Deflated data can be decoded in the forward direction only, so going back means decoding again
  // from the start of the entry.
  EXPECT_EQ(stream->Seek(0, soBeginning), 0);
  std::vector<uint8_t> all(sheet.size());
  stream->ReadBuffer(all.data(), static_cast<int32_t>(all.size()));
  EXPECT_EQ(all, sheet);
  // Goes back from the end of the entry to its middle, which combines a restart with skipping 100
  // bytes.
  EXPECT_EQ(stream->Seek(100, soBeginning), 100);
  uint8_t b = 0;
  stream->ReadBuffer(&b, 1);
  EXPECT_EQ(b, sheet[100]);

  auto stored = archive->ReadDecompressionStream(u"empty.txt", info);
  EXPECT_EQ(stored->Size(), 0);
  EXPECT_EQ(stored->Read(&b, 1), 0);
}

TEST(StoredDecompressionStream, PassesBytesThroughAndStopsAtItsSize) {
  TVirtualMemoryStream source;
  const std::string bytes = "0123456789";
  source.SetString_UTF8(bytes);
  // The stored stream covers source bytes 2 to 6, counted from where the source stands now.
  source.SetPosition(2);
  TStoredDecompressionStream stored(source, 5);
  EXPECT_EQ(stored.Size(), 5);
  // Zero-filled and longer than the five bytes read, so the text built from it ends in the right
  // place.
  char out[10] = {};
  EXPECT_EQ(stored.Read(out, 10), 5);
  EXPECT_EQ(std::string(out), "23456");
  EXPECT_EQ(stored.Seek(-2, soEnd), 3);
  // 2 + 3: seeking in the stored stream moves the source itself, so both share one position.
  EXPECT_EQ(source.Position(), 5);
  EXPECT_EQ(stored.Write(out, 1), 0);
  // The total stays at the five bytes delivered, although the seek went back to 3.
  EXPECT_EQ(stored.TotalOut(), 5u);
  // The source still has bytes at its position, so the size of 0 is what ends the read.
  TStoredDecompressionStream empty(source, 0);
  EXPECT_EQ(empty.Size(), 0);
  EXPECT_EQ(empty.Read(out, 1), 0);
}

TEST(ZipArchive, ExtractToFileCreatesTheTargetOnlyForAnEntryThatExists) {
  auto archive = TZipArchive::CreateFromFile(FixturePath("py_mixed.zip"), zmRead);
  auto dir = std::filesystem::temp_directory_path() / "ravlo-zip-extract";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const String target = (dir / "keep.txt").u16string();
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // the archive opens it.
  TFileStream(target, fmCreate).WriteBuffer("precious", 8);
  EXPECT_FALSE(archive->ExtractToFile(u"missing.xml", target));
  // The entry has to be looked up before the target is created, because creating it would empty
  // the file.
  EXPECT_EQ(std::filesystem::file_size(dir / "keep.txt"), 8u);  // not truncated
  EXPECT_TRUE(archive->ExtractToFile(u"hello.txt", target));
  EXPECT_EQ(std::filesystem::file_size(dir / "keep.txt"), 12u);

  std::filesystem::create_directories(dir / "all");
  const String root = (dir / "all").u16string();
  archive->ExtractAll(root);
  EXPECT_EQ(std::filesystem::file_size(dir / "all" / "xl" / "worksheets" / "sheet1.xml"), 18330u);
  // "nested\n" is 7 bytes, written 50 times.
  EXPECT_EQ(std::filesystem::file_size(dir / "all" / "dir" / "nested.txt"), 350u);
  EXPECT_FALSE(std::filesystem::exists(dir / "all" / "empty.txt"));  // nothing to write
  std::filesystem::create_directories(dir / "flat");
  // With false the entry's folder is dropped, so the file lands directly in "flat".
  archive->Extract(u"dir/nested.txt", (dir / "flat").u16string(), false);
  EXPECT_EQ(std::filesystem::file_size(dir / "flat" / "nested.txt"), 350u);
  std::filesystem::remove_all(dir);
}
