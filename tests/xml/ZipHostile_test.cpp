// Hostile archives: every one ends in the reader's exception, with memory and time
// bounded by the checks, never by what the archive claims.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "WideSupp.h"
#include "Zip.h"

namespace {

const std::string kFixtures = std::string(RAVLO_FIXTURES_DIR) + "/zip/";

// A file that cannot be opened gives an empty vector rather than an error, because the two stream
// iterators then compare equal at once.
std::vector<uint8_t> ReadFile(const std::string& aName) {
  std::ifstream in(kFixtures + aName, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Opens the archive and reads every entry to its end.
void ReadEverything(TStream& aStream) {
  // Exceptions from opening and from extracting both pass through to the caller, so a case may
  // fail at either stage.
  TZipArchive archive;
  archive.OpenStream(aStream, zmRead);
  for (int32_t i = 0; i < archive.FileCount(); ++i) {
    std::vector<uint8_t> buffer;
    archive.ExtractToBuffer(i, buffer);
  }
}

// Tells which exception type a case must end in: fZip for EZipException, fInflate for
// EZDecompressionError.
enum TFailure { fZip, fInflate };

struct THostileCase {
  const char* file;
  TFailure failure;
  const char16_t* message;
};

// A minimal archive writer for what is too big to commit.
struct TRawEntry {
  std::string name;
  uint16_t method;
  std::vector<uint8_t> data;  // as stored in the archive
  uint32_t crc;
  // Written to both headers as given and not checked against data, so a test can declare a false
  // size.
  uint32_t compressedSize, uncompressedSize;
};

// Low byte first, as ZIP requires; bits above the lowest 16 are dropped. Through Put32, 0x04034B50
// becomes the bytes 50 4B 03 04.
void Put16(std::vector<uint8_t>& aOut, uint32_t aValue) {
  aOut.push_back(static_cast<uint8_t>(aValue));
  aOut.push_back(static_cast<uint8_t>(aValue >> 8));
}
void Put32(std::vector<uint8_t>& aOut, uint32_t aValue) {
  Put16(aOut, aValue & 0xFFFF);
  Put16(aOut, aValue >> 16);
}

// Writes the local headers with their data to out and collects the central directory on the side,
// so one pass over the entries fills both. The directory and the end record are appended
// afterwards.
std::vector<uint8_t> BuildArchive(const std::vector<TRawEntry>& aEntries) {
  std::vector<uint8_t> out, directory;
  for (const auto& e : aEntries) {
    // Taken before the local header is appended, since the directory must point at that header's
    // first byte.
    auto offset = static_cast<uint32_t>(out.size());
    for (auto* part : {&out, &directory}) {
      bool central = part == &directory;
      Put32(*part, central ? 0x02014B50 : 0x04034B50);
      if (central) Put16(*part, 20);
      // Version needed, flags, method, time and date stand in the same order in both headers. 0x21
      // is month 1 in bits 5 to 8 and day 1 in the low five bits; zero would be no valid date.
      for (uint32_t v : {20u, 0u, uint32_t(e.method), 0u, 0x21u}) Put16(*part, v);
      Put32(*part, e.crc);
      Put32(*part, e.compressedSize);
      Put32(*part, e.uncompressedSize);
      Put16(*part, static_cast<uint32_t>(e.name.size()));
      Put16(*part, 0);
      if (central) {
        for (int i = 0; i < 3; ++i) Put16(*part, 0);  // comment length, disk, internal attributes
        Put32(*part, 0);
        Put32(*part, offset);
      }
      part->insert(part->end(), e.name.begin(), e.name.end());
      if (!central) part->insert(part->end(), e.data.begin(), e.data.end());
    }
  }
  // Must be read before the directory is appended, otherwise it would give the directory's end.
  auto directoryOffset = static_cast<uint32_t>(out.size());
  out.insert(out.end(), directory.begin(), directory.end());
  Put32(out, 0x06054B50);
  // Two 16-bit disk numbers in one write. The entry count then follows twice, for this disk and
  // for the whole archive.
  Put32(out, 0);
  Put16(out, static_cast<uint32_t>(aEntries.size()));
  Put16(out, static_cast<uint32_t>(aEntries.size()));
  Put32(out, static_cast<uint32_t>(directory.size()));
  Put32(out, directoryOffset);
  Put16(out, 0);
  return out;
}

// 1 GiB of zeros, deflated: about a megabyte.
struct TBomb {
  std::vector<uint8_t> deflated;
  uint32_t crc = 0;
  static constexpr uint32_t kSize = 1u << 30;

  TBomb() {
    // This one mebibyte is fed in 1024 times, so building the bomb needs little memory beyond the
    // deflated result.
    std::vector<uint8_t> zeros(1 << 20, 0);
    z_stream z{};
    // Negative window bits select raw deflate without a zlib header, the form a ZIP entry holds.
    deflateInit2(&z, 1, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> chunk(1 << 16);
    for (uint32_t done = 0; done < kSize; done += static_cast<uint32_t>(zeros.size())) {
      crc = static_cast<uint32_t>(crc32(crc, zeros.data(), static_cast<uInt>(zeros.size())));
      z.next_in = zeros.data();
      z.avail_in = static_cast<uInt>(zeros.size());
      // The last pass starts at 1 GiB minus 1 MiB; finishing earlier would end the deflate stream
      // too soon.
      int flush = done + zeros.size() >= kSize ? Z_FINISH : Z_NO_FLUSH;
      // A full chunk may mean that more output is waiting, so deflate runs again until it leaves
      // room.
      do {
        z.next_out = chunk.data();
        z.avail_out = static_cast<uInt>(chunk.size());
        deflate(&z, flush);
        deflated.insert(deflated.end(), chunk.begin(), chunk.end() - z.avail_out);
      } while (z.avail_out == 0 || (flush == Z_FINISH && z.avail_in > 0));
    }
    deflateEnd(&z);
  }
};

// Other exception types escape from here and fail the test, instead of being mistaken for a
// refusal by the reader.
template <class F>
String MessageOf(F aAction) {
  try {
    aAction();
  } catch (const EZipException& e) {
    return e.Message();
  }
  return u"(no EZipException)";
}

}  // namespace

TEST(ZipHostile, EveryHostileArchiveEndsInTheReadersException) {
  const THostileCase cases[] = {
      {"empty.zip", fZip, u"Stream read error"},
      {"no_end_record.bin", fZip, u"Error reading zip file"},
      {"truncated_end_record.zip", fZip, u"Error reading zip file"},
      {"comment_past_end.zip", fZip, u"Error reading zip file"},
      {"end_record_too_far.zip", fZip, u"Error reading zip file"},
      {"directory_offset_past_file.zip", fZip, u"Error reading zip file"},
      {"directory_size_lie.zip", fZip, u"Error reading zip file"},
      {"count_65535_short_directory.zip", fZip, u"Error reading zip file"},
      {"count_beyond_directory.zip", fZip, u"Invalid Zip Central Header signature"},
      {"name_length_past_directory.zip", fZip, u"Error reading zip file"},
      {"local_offset_into_data.zip", fZip, u"Error reading zip file"},
      {"local_offset_past_directory.zip", fZip, u"Error reading zip file"},
      {"overlapping_same_offset.zip", fZip, u"Overlapping entries in zip file"},
      {"overlapping_data.zip", fZip, u"Overlapping entries in zip file"},
      {"compressed_size_past_directory.zip", fZip, u"Error reading zip file"},
      {"uncompressed_size_too_small.zip", fZip, u"Zip entry \"a.xml\" is longer than its declared size"},
      {"uncompressed_size_too_big.zip", fZip, u"Zip entry \"a.xml\" is shorter than its declared size"},
      {"absurd_ratio.zip", fZip, u"Zip entry \"a.xml\" declares a size its data cannot have"},
      {"stored_sizes_differ.zip", fZip, u"Zip entry \"b.txt\" declares a size its data cannot have"},
      {"crc_mismatch.zip", fZip, u"CRC-32 mismatch in zip entry \"a.xml\""},
      {"corrupt_deflate.zip", fInflate, u"Data error"},
      {"zip64_locator_past_end.zip", fZip, u"Error reading zip file"},
      {"zip64_extra_short.zip", fZip, u"Stream read error"},
      {"zip64_offset_negative.zip", fZip, u"Error reading zip file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto bytes = ReadFile(std::string("hostile/") + c.file);
    TVirtualMemoryStream stream;
    stream.SetBuffer(bytes);
    // A different exception type leaves the loop and fails the test; a wrong message is recorded
    // and the next case still runs.
    try {
      ReadEverything(stream);
      ADD_FAILURE() << "read without an exception";
    } catch (const EZipException& e) {
      EXPECT_EQ(c.failure, fZip) << e.what();
      EXPECT_EQ(e.Message(), c.message) << e.what();
    } catch (const EZDecompressionError& e) {
      EXPECT_EQ(c.failure, fInflate) << e.what();
      EXPECT_EQ(e.Message(), c.message) << e.what();
    }
  }
}

TEST(ZipHostile, TruncatedAnywhere) {
  for (const char* fixture : {"py_small.zip", "py_mixed.zip"}) {
    const auto bytes = ReadFile(fixture);
    ASSERT_FALSE(bytes.empty());
    // Small archives are cut at every length, larger ones at 0, 97, 194 and so on. The full length
    // is left out, since the intact archive is meant to open.
    size_t step = bytes.size() < 1000 ? 1 : 97;
    for (size_t length = 0; length < bytes.size(); length += step) {
      std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
      TVirtualMemoryStream stream;
      stream.SetBuffer(cut);
      EXPECT_THROW(ReadEverything(stream), EZipException) << fixture << " cut at " << length;
    }
  }
}

TEST(ZipHostile, GigabyteBombIsRefusedOrCutAtItsDeclaredSize) {
  const TBomb bomb;
  // Both archives carry the same data and CRC; the declared uncompressed size alone differs.
  auto archiveWith = [&](uint32_t aDeclaredSize) {
    return BuildArchive({{"bomb.xml", 8, bomb.deflated, bomb.crc, static_cast<uint32_t>(bomb.deflated.size()), aDeclaredSize}});
  };
  // Honest about its size: beyond the per-entry limit, refused before anything is inflated.
  const auto honest = archiveWith(TBomb::kSize);
  TVirtualMemoryStream stream;
  stream.SetBuffer(honest);
  // The limit in the message is 512 MiB, half of what this archive declares.
  EXPECT_EQ(MessageOf([&] { ReadEverything(stream); }), u"Zip entry \"bomb.xml\" is larger than 536870912 bytes");

  // Lying about its size: inflation stops one byte behind the declared megabyte.
  const auto lying = archiveWith(1 << 20);
  stream.SetBuffer(lying);
  EXPECT_EQ(MessageOf([&] { ReadEverything(stream); }), u"Zip entry \"bomb.xml\" is longer than its declared size");
  // Reading has moved the stream, and an archive is taken to start where the stream stands when it
  // is opened.
  stream.SetPosition(0);
  TZipArchive archive;
  archive.OpenStream(stream, zmRead);
  TMemoryStream target;
  EXPECT_THROW(archive.ExtractToStream(0, target), EZipException);
  EXPECT_LE(target.Size(), 1 << 20);  // never more than the declared size
}

TEST(ZipHostile, NamesThatLeaveTheTargetFolderAreNotWritten) {
  const std::vector<uint8_t> text{'x'};
  const uint32_t crc = static_cast<uint32_t>(crc32(0, text.data(), 1));
  std::vector<TRawEntry> entries;
  // "a/../../escape.txt" climbs out after first entering a folder, so looking at the start of the
  // name is not enough. The backslash and drive forms are rooted on Windows.
  for (const char* name : {"../escape.txt", "a/../../escape.txt", "/abs.txt", "\\abs.txt", "c:/drive.txt", "ok/inside.txt"})
    entries.push_back({name, 0, text, crc, 1, 1});
  const auto bytes = BuildArchive(entries);
  TVirtualMemoryStream stream;
  stream.SetBuffer(bytes);
  TZipArchive archive;
  archive.OpenStream(stream, zmRead);
  // Opening accepts these names; the refusal belongs to extraction.
  ASSERT_EQ(archive.FileCount(), 6);
  // The target lies one level below base, so a file that climbs out by one ".." still lands where
  // the count below finds it.
  auto base = std::filesystem::temp_directory_path() / "ravlo-zip-traversal";
  // Clears what an interrupted run may have left, which would spoil the count.
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base / "target");
  // Has to pass over the bad names without raising, or the good entry behind them would not be
  // written.
  archive.ExtractAll((base / "target").u16string());
  EXPECT_TRUE(std::filesystem::exists(base / "target" / "ok" / "inside.txt"));
  EXPECT_FALSE(std::filesystem::exists(base / "escape.txt"));
  size_t files = 0;
  for (auto& entry : std::filesystem::recursive_directory_iterator(base))
    files += entry.is_regular_file() ? 1 : 0;
  // Counting from base also catches a refused entry that was written under some other name.
  EXPECT_EQ(files, 1u);
  std::filesystem::remove_all(base);
}
