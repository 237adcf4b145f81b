/*
 * Checks the path helpers on literal inputs: one unifies delimiters and adds or strips the
 * trailing one, one resolves a relative target against a folder, and two cut a file name into stem
 * and extension.
 */
#include "PartPaths.h"

#include <gtest/gtest.h>

namespace {

TEST(PartPaths, DelimitersAndJoins) {
  EXPECT_EQ(PathDelimiters(u"xl\\worksheets", true, u'/'), u"xl/worksheets/");
  EXPECT_EQ(PathDelimiters(u"xl/worksheets/", false, u'\\'), u"xl\\worksheets");
  // An empty path gains no trailing delimiter, since that would turn it into the root.
  EXPECT_EQ(PathDelimiters(u"", true, u'/'), u"");

  struct Case {
    const char16_t* base;
    const char16_t* relative;
    const char16_t* joined;
  };
  // Steps above the root are dropped, so three "../" from xl leave x.xml, and a leading slash
  // discards the base.
  const Case cases[] = {
      {u"xl/worksheets", u"../drawings/drawing1.xml", u"xl/drawings/drawing1.xml"},
      {u"xl/worksheets", u"./sheet1.xml", u"xl/worksheets/sheet1.xml"},
      {u"xl/worksheets", u"/xl/media/image1.png", u"xl/media/image1.png"},
      {u"xl", u"../../../x.xml", u"x.xml"},
      {u"xl/", u"a//b.xml", u"xl/a/b.xml"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinPath(c.base, c.relative, u'/'), c.joined) << StringToUtf8(c.relative);
}

TEST(PartPaths, FileNamePieces) {
  EXPECT_EQ(FileNameWithoutExtension(u"xl/worksheets/sheet1.xml"), u"sheet1");
  EXPECT_EQ(ExtensionWithoutDot(u"C:\\data\\book.XLSX"), u"XLSX");
  // The dot belongs to the folder dir.d, so the file has no extension.
  EXPECT_EQ(ExtensionWithoutDot(u"dir.d/book"), u"");
  EXPECT_EQ(FileNameWithoutExtension(u"book"), u"book");
}

}  // namespace
