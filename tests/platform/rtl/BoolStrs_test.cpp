#include "BoolStrs.h"

#include <gtest/gtest.h>

namespace {
// Puts the module-wide words back as the test found them.
class BoolStrsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    TrueBoolStrs.clear();
    FalseBoolStrs.clear();
  }
  struct Case {
    const char16_t* text;
    bool known, value;
  };
  static void Expect(std::initializer_list<Case> aCases) {
    for (const Case& c : aCases) {
      bool value = !c.value;
      EXPECT_EQ(TryBoolStrToBool(c.text, value), c.known) << StringToUtf8(c.text);
      if (c.known) {
        EXPECT_EQ(value, c.value) << StringToUtf8(c.text);
      }
    }
  }
};
}  // namespace

TEST_F(BoolStrsTest, EmptyListsStandForTrueAndFalse) {
  Expect({{u"True", true, true},
          {u"tRUE", true, true},
          {u"false", true, false},
          {u"1", false, false},
          {u"", false, false},
          {u"True ", false, false}});
}

TEST_F(BoolStrsTest, TheWordsOfTheListsReplaceTheDefaults) {
  TrueBoolStrs = {u"Prawda", u"Tak"};
  FalseBoolStrs = {u"Fałsz"};
  Expect({{u"prawda", true, true},
          {u"TAK", true, true},
          {u"FAŁSZ", true, false},
          {u"True", false, false},
          {u"False", false, false}});
  // A list of one empty word (a language without the caption) takes the empty text only.
  TrueBoolStrs = {u""};
  Expect({{u"", true, true}, {u"True", false, false}});
}
