#include "rtl/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The members of an object as "name=text of value", in their order.
std::vector<std::string> Members(const TJSONValue& aObject) {
  std::vector<std::string> result;
  for (const auto& [name, value] : aObject.items()) result.push_back(name + "=" + value.dump());
  return result;
}
}  // namespace

TEST(Json, ObjectsKeepTheirMembersInTextOrderAndANameThatComesTwiceTwice) {
  auto value = ParseJSONValue(u" {\"b\":1, \"a\":{\"x\":[true,null,\"t\"]}, \"b\":2}\r\n");
  ASSERT_NE(value, nullptr);
  ASSERT_TRUE(value->is_object());
  EXPECT_EQ(Members(*value), (std::vector<std::string>{"b=1", "a={\"x\":[true,null,\"t\"]}", "b=2"}));
  // A look-up finds the first of two equal names.
  EXPECT_EQ(value->find("b")->get<int64_t>(), 1);
}

TEST(Json, NumbersKeepWhetherTheyAreIntegersAndTheirSixtyFourBitValues) {
  auto value = ParseJSONValue(
      u"[0, -9223372036854775808, 9223372036854775807, 9223372036854775808, 18446744073709551616, 1.5, 7.0, 1e2]");
  ASSERT_NE(value, nullptr);
  const TJSONValue& items = *value;
  ASSERT_EQ(items.size(), 8u);
  EXPECT_TRUE(items[0].is_number_integer());
  EXPECT_EQ(items[1].get<int64_t>(), INT64_MIN);
  EXPECT_EQ(items[2].get<int64_t>(), INT64_MAX);
  // Past the signed range: unsigned, then no integer at all.
  EXPECT_TRUE(items[3].is_number_unsigned());
  EXPECT_EQ(items[3].get<uint64_t>(), 9223372036854775808u);
  EXPECT_TRUE(items[4].is_number_float());
  // A fraction or an exponent makes a number that is no integer, whatever its value.
  for (int i : {5, 6, 7}) EXPECT_TRUE(items[i].is_number_float()) << i;
}

TEST(Json, TextsThatAreNotOneJsonValueGiveNil) {
  const char16_t* cases[] = {u"",          u"   ",        u"{",           u"{\"a\":1",      u"{\"a\" 1}",
                             u"{a:1}",     u"{'a':1}",    u"[1,]",        u"{\"a\":1,}",    u"{} {}",
                             u"{}x",       u"01",         u"1.",          u"-",             u"\"open",
                             u"nul",       u"[1 2]",      u"/*c*/{}",     u"{\"a\":NaN}",   u"\"\\ud800\"",
                             u"\"\\x41\"", u"\"tab\there\""};
  for (const char16_t* text : cases) EXPECT_EQ(ParseJSONValue(text), nullptr) << StringToUtf8(text);
}

TEST(Json, TextsAreUnicode) {
  auto value = ParseJSONValue(u"{\"18:Wei\u00DF\":\"\\u00e9\\ud83d\\ude00\u4F53\"}");
  ASSERT_NE(value, nullptr);
  const auto member = value->begin();
  EXPECT_EQ(Utf8ToString(member.key()), u"18:Wei\u00DF");
  EXPECT_EQ(Utf8ToString(member.value().get<std::string>()), u"\u00E9\U0001F600\u4F53");
  EXPECT_EQ(JSONText(*value), u"{\"18:Wei\u00DF\":\"\u00E9\U0001F600\u4F53\"}");
}

TEST(Json, NestingIsBoundedAndDeeperTextGivesNil) {
  auto nested = [](size_t aDepth, char16_t aOpen, char16_t aClose) {
    return String(aDepth, aOpen) + String(aDepth, aClose);
  };
  EXPECT_NE(ParseJSONValue(nested(MaxJSONDepth, u'[', u']')), nullptr);
  EXPECT_EQ(ParseJSONValue(nested(MaxJSONDepth + 1, u'[', u']')), nullptr);
  // Far deeper text, closed or not, is refused as soon as it passes the bound.
  EXPECT_EQ(ParseJSONValue(nested(1000000, u'[', u']')), nullptr);
  EXPECT_EQ(ParseJSONValue(String(1000000, u'[')), nullptr);
  String objects;
  for (size_t i = 0; i < 100000; ++i) objects += u"{\"a\":";
  EXPECT_EQ(ParseJSONValue(objects + u"1" + String(100000, u'}')), nullptr);
}

TEST(Json, TextOutputIsCompact) {
  TJSONValue object = TJSONValue::object();
  object["z"] = TJSONValue::object();
  object["a"] = int64_t{-5};
  object["m"] = {{"k", INT64_MAX}};
  EXPECT_EQ(JSONText(object), u"{\"z\":{},\"a\":-5,\"m\":{\"k\":9223372036854775807}}");
  // The output reads back as the same value.
  auto back = ParseJSONValue(JSONText(object));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(*back, object);
}
