/*
 * Checks the list of rich text runs on its own, without a cell: the font a new run starts with,
 * and that assigning a list makes an independent copy.
 */
#include "StringRichTextTags.h"

#include <gtest/gtest.h>

namespace {

TEST(XlsxRichTextTags, NewTagsHaveTheFontDefaults) {
  TStringRichTextTags tags;
  TStringRichTextTag* tag = tags.AddTag(3);
  EXPECT_EQ(tag->StartingChar(), 3);
  EXPECT_EQ(tag->Font().Size(), 10);
  EXPECT_EQ(tag->Font().Color(), clNone);
  EXPECT_TRUE(tag->Font().Name().empty());
  EXPECT_TRUE(tag->Font().Style().AllAuto());
}

TEST(XlsxRichTextTags, AssigningAListCopiesEveryTag) {
  TStringRichTextTags source;
  source.AddTag(1)->Font().SetName(u"Arial").SetSize(14);
  source.AddTag(4)->Font().Style().SetBold(efsYes);
  TStringRichTextTags copy;
  // This run must be gone after Assign, which replaces the content instead of adding to it.
  copy.AddTag(9);
  copy.Assign(source);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.GetI(0)->StartingChar(), 1);
  EXPECT_EQ(copy.GetI(0)->Font().Name(), u"Arial");
  EXPECT_EQ(copy.GetI(0)->Font().Size(), 14);
  EXPECT_EQ(copy.GetI(1)->StartingChar(), 4);
  EXPECT_EQ(copy.GetI(1)->Font().Style().Bold(), efsYes);
  // Different pointers show that the runs are duplicated, so changing one list leaves the other
  // alone.
  EXPECT_NE(copy.GetI(1), source.GetI(1));
}

}  // namespace
