/*
 * Exercises string tables that give each distinct string a dense index in insertion order,
 * together with the dictionaries built on them and an index over strings kept by an owner. The
 * tests follow the same indexes through growth, deletion, clearing and refilling, since a lookup
 * by text and an access by position must agree after each of these. Object ownership is checked
 * with a live-instance counter, and error texts are captured by a helper that runs a lambda.
 */
#include "HashedStrings.h"

#include <gtest/gtest.h>

namespace {

String Word(int aNumber) { return AsciiToString("w" + std::to_string(aNumber)); }

// Runs the action and returns the text of the exception it raises. The fallback text makes a
// missing exception show up as a failed comparison instead of passing unnoticed.
template <class F>
String MessageOf(F aAction) {
  try {
    aAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(nothing raised)";
}

// Counts its living instances through a reference, so the counter must be declared before, and
// outlive, each object that refers to it.
struct TCounted {
  explicit TCounted(int& aAlive) : fAlive(aAlive) { ++fAlive; }
  ~TCounted() { --fAlive; }
  int& fAlive;
};

}  // namespace

TEST(HashedStrings, IndexesFollowInsertionOrder) {
  THashedStrings table;
  bool isNew = false;
  EXPECT_EQ(table.Add(u"b", isNew), 0);
  EXPECT_TRUE(isNew);
  EXPECT_EQ(table.Add(u""), 1);  // the empty string is a key of its own
  EXPECT_EQ(table.Add(u"a"), 2);
  EXPECT_EQ(table.Add(u"b", isNew), 0);
  EXPECT_FALSE(isNew);
  EXPECT_EQ(table.IndexOf(u""), 1);
  EXPECT_EQ(table.IndexOf(u"B"), -1);  // case-sensitive by default
  EXPECT_EQ(table.Count(), 3);
  EXPECT_EQ(table.Get(2), u"a");
  EXPECT_EQ(table.GetItem(2).fIndex, 2);
  EXPECT_EQ(MessageOf([&] { table.Get(3); }), u"List index out of range.");
  EXPECT_THROW(table.Get(-1), EListError);
}

TEST(HashedStrings, CaseInsensitiveFoldsAsciiLettersOnly) {
  THashedStrings table;
  table.SetCaseSensitive(false);
  bool isNew = false;
  EXPECT_EQ(table.Add(u"Sheet"), 0);
  EXPECT_EQ(table.Add(u"sheet", isNew), 0);
  EXPECT_FALSE(isNew);
  EXPECT_EQ(table.Get(0), u"Sheet");
  EXPECT_EQ(table.IndexOf(u"SHEET"), 0);
  EXPECT_EQ(table.Add(u"\u00C4"), 1);
  EXPECT_EQ(table.Add(u"\u00E4"), 2);  // not an ASCII letter: another key
}

TEST(HashedStrings, CaseSensitivityChangesOnlyOnAnEmptyTable) {
  THashedStrings table;
  table.Add(u"x");
  table.SetCaseSensitive(true);  // unchanged: nothing raised
  EXPECT_EQ(MessageOf([&] { table.SetCaseSensitive(false); }),
            u"THashedStrings: cannot set CaseSensitive to a non-empty list.");
  EXPECT_TRUE(table.CaseSensitive());
  // A partial clear is enough to count as empty, which permits the change of mode on the next
  // line.
  table.Clear(false);
  table.SetCaseSensitive(false);
  EXPECT_FALSE(table.CaseSensitive());
}

TEST(HashedStrings, GrowsBeforeTheLoadFactorPassesTwoThirds) {
  THashedStrings table;
  EXPECT_EQ(table.BucketCount(), 53);
  for (int i = 0; i < 35; ++i) table.Add(Word(i));
  EXPECT_EQ(table.BucketCount(), 53);
  // Two thirds of 53 is 35.3, so 35 strings still fit and the 36th makes the table grow.
  table.Add(Word(35));
  EXPECT_EQ(table.BucketCount(), 97);
  for (int i = 36; i < 50000; ++i) table.Add(Word(i));
  // Two thirds of 98317 is about 65544, which leaves room for 50000 entries. The loop below then
  // proves that no rehash on the way lost a string or changed its index.
  EXPECT_EQ(table.BucketCount(), 98317);
  for (int i = 0; i < 50000; ++i) ASSERT_EQ(table.IndexOf(Word(i)), i);
}

TEST(HashedStrings, DeleteRenumbersNowOrAtTheEndOfARun) {
  THashedStrings table;
  for (int i = 0; i < 5; ++i) table.Add(Word(i));
  table.Delete(2);
  EXPECT_EQ(table.Count(), 4);
  EXPECT_EQ(table.Get(2), Word(3));
  // Strings before the deleted position keep their index and those after it move down by one: w3
  // goes from 3 to 2.
  for (int i : {0, 1, 3, 4}) EXPECT_EQ(table.IndexOf(Word(i)), i < 2 ? i : i - 1);
  EXPECT_EQ(table.IndexOf(Word(2)), -1);
  EXPECT_FALSE(table.Delete(Word(2)));
  EXPECT_TRUE(table.Delete(Word(0)));
  EXPECT_EQ(table.Get(0), Word(1));

  table.BeginDelete();
  table.Delete(0);  // w1 goes; w3 and w4 keep their stored indexes for now
  // The list is now w3, w4. Position 0 already holds w3, but its stored index is still the 1 it
  // had before w1 went; EndDelete renumbers it to 0.
  EXPECT_EQ(table.GetItem(0).fIndex, 1);
  table.EndDelete();
  EXPECT_EQ(table.GetItem(0).fIndex, 0);

  table.BeginDelete();
  table.Delete(0);
  EXPECT_EQ(table.IndexOf(Word(4)), 0);  // the lookup ends the run itself
  EXPECT_EQ(table.Add(u"new"), 1);  // the spare record is reused

  table.Clear(false);  // after deletions too, no string stays findable
  EXPECT_EQ(table.IndexOf(u"new"), -1);
  EXPECT_EQ(table.IndexOf(Word(4)), -1);
  EXPECT_EQ(table.Add(Word(4)), 0);
}

TEST(HashedStrings, ClearAndAssign) {
  THashedStrings source;
  for (int i = 0; i < 100; ++i) source.Add(Word(i));
  source.Clear(false);
  EXPECT_EQ(source.Count(), 0);
  // Two thirds of 97 is 64.7, too few for 100 strings, while 193 allows 128.
  EXPECT_EQ(source.BucketCount(), 193);  // a partial clear keeps the table
  EXPECT_EQ(source.IndexOf(Word(5)), -1);
  // The words return in reverse order, so index 0 now belongs to w99. Stale links from the first
  // filling would give other indexes here.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(source.Add(Word(99 - i)), i);

  THashedStrings dest;
  dest.SetCaseSensitive(false);
  dest.Add(u"old");
  source.AssignTo(dest);
  // The assignment replaces the strings but leaves the target's own case mode, which is why W99
  // finds w99 below.
  EXPECT_FALSE(dest.CaseSensitive());
  EXPECT_EQ(dest.Count(), 100);
  EXPECT_EQ(dest.IndexOf(u"W99"), 0);
  EXPECT_EQ(dest.IndexOf(u"old"), -1);

  source.Clear(true);
  EXPECT_EQ(source.BucketCount(), 53);
}

// A table refilled after partial clears reuses its records: small tables (scanned) and
// larger ones (hashed), records taken over with the same or another text, deletions
// on the way, in both case modes.
TEST(HashedStrings, RefilledTablesFindEveryStringOnce) {
  for (bool caseSensitive : {true, false}) {
    THashedStrings table;
    table.SetCaseSensitive(caseSensitive);
    int round = 0;
    // The sizes rise and fall around 16, so successive rounds switch between small and larger
    // tables while reusing records from earlier rounds.
    for (int size : {3, 16, 17, 40, 16, 5, 60, 15, 17, 2}) {
      table.Clear(false);
      const int offset = round++ % 3;  // every other round the records get other texts
      for (int i = 0; i < size; ++i) ASSERT_EQ(table.Add(Word(i + offset)), i);
      for (int i = 0; i < size; ++i) ASSERT_EQ(table.Add(Word(i + offset)), i);  // found, not added again
      if (size > 4) {
        table.Delete(1);
        ASSERT_EQ(table.IndexOf(Word(1 + offset)), -1);
        ASSERT_EQ(table.Add(Word(1 + offset)), size - 1);
      }
      ASSERT_EQ(table.Count(), size);
      for (int i = 0; i < size; ++i) {
        // Deleting index 1 and adding the same word again moves it to the end. With size 16, word
        // 0 stays at 0, word 1 lands at 15 and word 2 drops to 1. Rounds of size 4 or less skip
        // the deletion and keep i.
        const int expected = size > 4 ? (i == 1 ? size - 1 : i > 1 ? i - 1 : i) : i;
        ASSERT_EQ(table.IndexOf(Word(i + offset)), expected) << size << " " << i;
        ASSERT_EQ(table.Get(expected), Word(i + offset));
      }
      ASSERT_EQ(table.IndexOf(Word(size + offset)), -1);
      // An uppercase W0 can match just when w0 is in the table, which needs offset 0, and when
      // case is ignored.
      ASSERT_EQ(table.IndexOf(u"W0"), caseSensitive || offset > 0 ? -1 : 0);
    }
  }
}

TEST(HashedStringObjDictionary, OwnedObjectsFollowTheirStrings) {
  int alive = 0;
  {
    THashedStringObjDictionary<TCounted> dictionary;
    dictionary.SetOwnsObjects(true);
    auto* a = new TCounted(alive);
    auto* b = new TCounted(alive);
    EXPECT_EQ(dictionary.AddObject(u"a", a), 0);
    EXPECT_EQ(dictionary.AddObject(u"b", b), 1);
    EXPECT_EQ(dictionary.Add(u"c"), 2);
    EXPECT_EQ(dictionary.GetObject(2), nullptr);
    auto* a2 = new TCounted(alive);
    bool isNew = true;
    EXPECT_EQ(dictionary.AddObject(u"a", a2, isNew), 0);  // frees the replaced object
    EXPECT_FALSE(isNew);
    // Three objects were made and the replaced one was freed, leaving a2 and b. Deleting index 0
    // then frees a2 and moves b down to 0.
    EXPECT_EQ(alive, 2);
    dictionary.Delete(0);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(dictionary.GetObject(0), b);
    EXPECT_EQ(dictionary.Get(0), u"b");
    EXPECT_THROW(dictionary.GetObject(5), EListError);
    EXPECT_THROW(dictionary.GetObject(-1), EListError);
    dictionary.Clear(false);
    EXPECT_EQ(alive, 0);
    dictionary.AddObject(u"z", new TCounted(alive));
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);  // destruction frees what is left

  THashedStringObjDictionary<TCounted> notOwning;
  // This object lives on the stack, so a dictionary that deleted it would corrupt memory; without
  // SetOwnsObjects the entry is merely a pointer.
  TCounted kept(alive);
  notOwning.AddObject(u"k", &kept);
  notOwning.SetPObject(0, nullptr);
  EXPECT_EQ(notOwning.GetPObject(0), nullptr);
  EXPECT_EQ(alive, 1);
}

TEST(HashedStringDictionary, KeysToValues) {
  THashedStringDictionary dictionary;
  EXPECT_EQ(dictionary.Add(u"amp", u"&"), 0);
  EXPECT_EQ(dictionary.Add(u"lt", u"<"), 1);
  // Adding a known key returns its old index and overwrites the value, so no second pair appears.
  EXPECT_EQ(dictionary.Add(u"amp", u"&amp;"), 0);
  String value;
  EXPECT_TRUE(dictionary.TryGetValue(u"amp", value));
  EXPECT_EQ(value, u"&amp;");
  EXPECT_FALSE(dictionary.TryGetValue(u"gt", value));
  // A failed lookup empties the output, so the value of the previous lookup does not linger.
  EXPECT_EQ(value, u"");
  EXPECT_EQ(dictionary.GetValueOfKey(u"lt"), u"<");
  // Setting the value of an unknown key adds it, here at index 2, and makes the count 3.
  dictionary.SetValueOfKey(u"gt", u">");
  dictionary.SetValue(1, u"less");
  EXPECT_EQ(dictionary.GetPair(1), (THashedStringDictionary::TPair{u"lt", u"less"}));
  EXPECT_THROW(dictionary.GetValue(3), EListError);

  std::vector<THashedStringDictionary::TPair> pairs;
  for (const auto& pair : dictionary) pairs.push_back(pair);
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[2].first, u"gt");

  THashedStringDictionary copy;
  copy.Add(u"x", u"y");
  dictionary.AssignTo(copy);
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy.GetValueOfKey(u"gt"), u">");
  EXPECT_EQ(copy.IndexOf(u"x"), -1);
  copy.Clear();
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_EQ(copy.GetValueOfKey(u"gt"), u"");
}

TEST(VirtualHashedStrings, IndexesAnOwnersList) {
  std::vector<String> names{u"xl/workbook.xml", u"xl/styles.xml", u"XL/Workbook.xml", u"docProps/app.xml"};
  // The index asks for strings through this callback, which reads names at the moment of the call.
  // Changes to names must therefore be matched by changes to the index.
  TVirtualHashedStrings index([&](int32_t i, String& out) { out = names[static_cast<size_t>(i)]; });
  index.SetCaseSensitive(false);
  bool isNew = true;
  EXPECT_EQ(index.Add(0), 0);
  EXPECT_EQ(index.Add(1), 1);
  EXPECT_EQ(index.Add(2, isNew), 0);  // the first name again
  EXPECT_FALSE(isNew);
  EXPECT_EQ(index.Add(3), 2);
  EXPECT_EQ(index.Count(), 3);
  EXPECT_EQ(index.StringIndexOf(u"XL/WORKBOOK.XML"), 0);
  EXPECT_EQ(index.HashedIndexOf(u"docprops/app.xml"), 2);
  // Two numberings are in play: the position in names is 3, while the hashed index is 2 because
  // the repeated name at position 2 took no entry.
  EXPECT_EQ(index.StringIndexOf(u"docProps/app.xml"), 3);
  EXPECT_EQ(index.StringIndexOf(u"missing"), -1);
  EXPECT_EQ(MessageOf([&] { index.SetCaseSensitive(true); }),
            u"TVirtualHashedStrings: cannot set CaseSensitive to a non-empty list.");

  EXPECT_TRUE(index.DeleteByString(u"xl/styles.xml", true));  // the owner drops xl/styles.xml
  names.erase(names.begin() + 1);
  EXPECT_EQ(index.Get(1), 2);
  EXPECT_EQ(index.StringIndexOf(u"docProps/app.xml"), 2);
  EXPECT_FALSE(index.DeleteByString(u"xl/styles.xml", false));
  // With false the other stored positions stay as they are, which fits here because names itself
  // is not shortened.
  EXPECT_TRUE(index.DeleteByStringIndex(0, false));
  EXPECT_EQ(index.Count(), 1);
  EXPECT_EQ(index.StringIndexOf(u"xl/workbook.xml"), -1);
  EXPECT_EQ(MessageOf([&] { index.Get(7); }), u"List index out of range.");
}

TEST(VirtualHashedStrings, CustomComparison) {
  std::vector<String> names{u"a", u"b"};
  int calls = 0;
  // The second callback compares a stored position with a key directly; the counter shows that
  // lookups really go through it.
  TVirtualHashedStrings index([&](int32_t i, String& out) { out = names[static_cast<size_t>(i)]; },
                              [&](int32_t i, const String& key, bool) { ++calls; return names[static_cast<size_t>(i)] == key; });
  index.Add(0);
  index.Add(1);
  EXPECT_EQ(index.StringIndexOf(u"b"), 1);
  EXPECT_GT(calls, 0);
  index.Clear(true);
  EXPECT_EQ(index.StringIndexOf(u"b"), -1);
}
