/*
 * Checks TFileStream on real files in the temporary directory, from creating, seeking and sharing
 * to the errors of a failed open. It also checks ForceDirectories, which makes a directory
 * together with its missing parents.
 */
#include "rtl/FileStream.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

String TempPath(const char16_t* aName) {
  return (std::filesystem::temp_directory_path() / std::filesystem::path(aName)).u16string();
}

}  // namespace

TEST(FileStream, WritesAndReadsBackUnderAUnicodeName) {
  const String name = TempPath(u"ravlo-file-\u00E9\u4E2D.bin");
  {
    // The inner block ends the writer's life before the file is opened for reading.
    TFileStream out(name, fmCreate);
    out.WriteBuffer("hello world", 11);
    EXPECT_EQ(out.Size(), 11);
  }
  TFileStream in(name, fmOpenRead | fmShareDenyNone);
  EXPECT_EQ(in.Size(), 11);
  EXPECT_EQ(in.Seek(6, soBeginning), 6);
  char text[8] = {};
  // From position 6 only five of the 11 bytes are left, so Read returns a short count; the zeroed
  // buffer ends the text.
  EXPECT_EQ(in.Read(text, 8), 5);
  EXPECT_EQ(std::string(text), "world");
  EXPECT_EQ(in.Read(text, 8), 0);
  EXPECT_EQ(in.Seek(-5, soEnd), 6);
  // Write reports a refused write by its count instead of raising.
  EXPECT_EQ(in.Write("x", 1), 0);  // opened read-only
  EXPECT_EQ(in.FileName(), name);
  std::filesystem::remove(std::filesystem::path(name));
}

TEST(FileStream, ReadOnlyOpenSharesWithAWriter) {
  const String name = TempPath(u"ravlo-file-shared.bin");
  TFileStream writer(name, fmCreate);
  writer.WriteBuffer("abc", 3);
  TFileStream reader(name, fmOpenRead | fmShareDenyNone);
  EXPECT_EQ(reader.Size(), 3);
  writer.SetSize(1);
  // Size follows the change made through the other stream, so it must not be remembered from the
  // opening.
  EXPECT_EQ(reader.Size(), 1);
}

TEST(FileStream, MissingFileRaises) {
  const String name = TempPath(u"ravlo-no-such-dir") + u"/none.bin";
  try {
    TFileStream in(name, fmOpenRead | fmShareDenyNone);
    FAIL() << "opened";
  } catch (const EFOpenError& e) {
    // A search backwards from position 0 can match only at the start, so this tests the prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(e.Message().rfind(u"Cannot open file \"" + name + u"\". ", 0), 0u) << e.what();
  }
  // fmCreate makes the file but not its missing directory.
  EXPECT_THROW(TFileStream(name, fmCreate), EFOpenError);
}

TEST(FileStream, ForceDirectoriesMakesEveryParent) {
  const String root = TempPath(u"ravlo-dirs");
  // Directories left by an earlier run would let the next call succeed without making anything.
  std::filesystem::remove_all(std::filesystem::path(root));
  EXPECT_TRUE(ForceDirectories(root + u"\\a\\b\\"));
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(root) / "a" / "b"));
  // A directory that already exists counts as success.
  EXPECT_TRUE(ForceDirectories(root + u"\\a"));
  TFileStream(root + u"\\a\\f.txt", fmCreate).WriteBuffer("1", 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(root) / "a" / "f.txt"));
  std::filesystem::remove_all(std::filesystem::path(root));
}

TEST(FileStream, ForceDirectoriesClimbsTensOfThousandsOfLevels) {
  // As deep as a ZIP entry name can make it: the climb to the existing parent is a loop.
  const String blocker = TempPath(u"ravlo-deep-blocker");
  TFileStream(blocker, fmCreate).WriteBuffer("x", 1);
  String deep = blocker;
  for (int i = 0; i < 24000; ++i) deep += u"\\a";
  EXPECT_FALSE(ForceDirectories(deep));  // a file stands where the first directory would go
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(blocker)));
  std::filesystem::remove(std::filesystem::path(blocker));
}
