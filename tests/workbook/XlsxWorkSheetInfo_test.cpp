/*
 * Checks that worksheet entries sort by the number in their relationship id and can still be found
 * by the whole id afterwards.
 */
#include "XLSXWorkSheetInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(XlsxWorkSheetInfo, SortedByTheDigitsOfTheirIdsAndFoundByIdAfterwards) {
  TWorkSheetInfoList infos;
  infos.Add(u"rId10", u"ten");
  infos.Add(u"rId3", u"three");
  infos.Add(u"sheet", u"no digits");
  infos.Add(u"rId3", u"three again");
  infos.Add(u"rId99999999999", u"too many digits");
  infos.SortByOrder();
  ASSERT_EQ(infos.Count(), 5);
  // As text rId10 would precede rId3; as numbers 3 precedes 10. Ids without a usable number come
  // first, and equal ones keep the order they were added in.
  const char16_t* order[] = {u"no digits", u"too many digits", u"three", u"three again", u"ten"};
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(infos.GetI(i).Filename, order[i]) << i;
  // The first entry of an id answers for it, wherever sorting put it.
  ASSERT_NE(infos.Find(u"rId3"), nullptr);
  EXPECT_EQ(infos.Find(u"rId3")->Filename, u"three");
  EXPECT_EQ(infos.Find(u"rId10")->Filename, u"ten");
  // The lookup is case-sensitive.
  EXPECT_EQ(infos.Find(u"rid10"), nullptr);
  EXPECT_EQ(infos.Find(u"rId4"), nullptr);
}

}  // namespace
