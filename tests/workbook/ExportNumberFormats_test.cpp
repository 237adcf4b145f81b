/*
 * Checks the table of number formats that are looked up by id. A fresh table starts with built-in
 * entries, entries added with an id of their own come after them, and a code without an id is
 * either matched to an existing entry or given a new number. An entry works out its kind only when
 * first asked. Each test builds its own table, so no state passes between them.
 */
#include "ExportNumberFormats.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportNumberFormats, BuiltInFormatsByTheirIds) {
  TExporterXLSX_NumberFormats formats;
  EXPECT_EQ(formats.Count(), 28);
  struct Case {
    int32_t id;
    const char16_t* code;
  };
  for (const auto& c : {Case{0, u""}, Case{14, u"%sysdate%"}, Case{22, u"%sysdatetimews%"}, Case{46, u"[h]:mm:ss"},
                        Case{49, u"@"}, Case{13, u"# ?\?/?\?"}}) {
    ASSERT_NE(formats.FindFormat(c.id), nullptr) << c.id;
    EXPECT_EQ(formats.FindFormat(c.id)->NumberFormatStr(), c.code) << c.id;
  }
  EXPECT_EQ(formats.FindFormat(5), nullptr);
  EXPECT_EQ(formats.GetMaxId(), 49);
}

TEST(ExportNumberFormats, EntriesAreAnalysedOnceOnFirstUse) {
  TExporterXLSX_NumberFormats formats;
  TExporterXLSX_NumberFormat* percent = formats.FindFormat(10);
  // Kind() triggers the analysis, so Parsed() has to be read before it to see the untouched state.
  EXPECT_FALSE(percent->Parsed());
  EXPECT_EQ(percent->Kind(), nfkPercent);
  EXPECT_TRUE(percent->Parsed());
  EXPECT_EQ(percent->ParsedNumberFormat().DecimalPlaces, 2);
}

TEST(ExportNumberFormats, FileFormatsFollowTheBuiltInOnes) {
  TExporterXLSX_NumberFormats formats;
  formats.AddFormat(164, u"0.000");
  formats.AddFormat(14, u"dd/mm/yyyy");  // repeats a built-in id
  EXPECT_EQ(formats.FindFormat(164)->NumberFormatStr(), u"0.000");
  EXPECT_EQ(formats.FindFormat(14)->NumberFormatStr(), u"%sysdate%");  // the first entry answers
  formats.Reset();
  EXPECT_EQ(formats.FindFormat(164), nullptr);
  EXPECT_EQ(formats.Count(), 28);
}

TEST(ExportNumberFormats, UniqueAddsNumberNewCodes) {
  TExporterXLSX_NumberFormats formats;
  EXPECT_EQ(formats.CreateAddNumberFormatUniqueId(u"0.0"), 165);  // the largest id, 49, is below 164
  EXPECT_EQ(formats.CreateAddNumberFormatUniqueId(u"0.000"), 166);
  EXPECT_EQ(formats.CreateAddNumberFormatUniqueId(u"0.0"), 165);
  // The code 0.00 is already built in under id 2, so that entry is reused. This variant returns an
  // index in the table, not an id.
  EXPECT_EQ(formats.CreateAddNumberFormatUnique(u"0.00"), formats.FindIndex(2));
  formats.AddFormat(2147483647, u"x");
  EXPECT_EQ(formats.CreateAddNumberFormatUniqueId(u"y"), 165 + 0);
}

}  // namespace
