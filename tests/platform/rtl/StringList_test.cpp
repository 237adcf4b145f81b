#include "rtl/StringList.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Remembers its name among the freed ones when it is destroyed.
class TTracked : public TObject {
 public:
  TTracked(std::set<String>& aFreed, String aName) : fFreed(aFreed), fName(std::move(aName)) {}
  ~TTracked() override { fFreed.insert(fName); }

 private:
  std::set<String>& fFreed;
  String fName;
};

std::vector<String> Texts(const TStringList& aList) {
  std::vector<String> result;
  for (int i = 0; i < aList.Count(); ++i) result.push_back(aList.Strings(i));
  return result;
}

TEST(StringList, SortedListIgnoringCaseKeepsTheFirstOfEqualTexts) {
  TStringList list;
  list.SetSorted(true);
  EXPECT_EQ(list.Add(u"beta"), 0);
  EXPECT_EQ(list.Add(u"Alpha"), 0);
  EXPECT_EQ(list.Add(u"gamma"), 2);
  EXPECT_EQ(list.Add(u"ALPHA"), 0);  // ignored: the one there answers
  EXPECT_EQ(list.Add(u"Beta"), 1);
  EXPECT_EQ(Texts(list), (std::vector<String>{u"Alpha", u"beta", u"gamma"}));
  EXPECT_EQ(list.IndexOf(u"GAMMA"), 2);
  EXPECT_EQ(list.IndexOf(u"delta"), -1);
  int index = -1;
  EXPECT_FALSE(list.Find(u"c", index));
  EXPECT_EQ(index, 2);  // where it would go
}

TEST(StringList, CaseSensitiveAndAcceptedDuplicates) {
  TStringList list;
  list.SetCaseSensitive(true);
  list.SetDuplicates(dupAccept);
  list.SetSorted(true);
  list.Add(u"b");
  list.Add(u"B");
  EXPECT_EQ(list.Count(), 2);
  EXPECT_NE(list.IndexOf(u"b"), list.IndexOf(u"B"));

  TStringList accepted;
  accepted.SetDuplicates(dupAccept);
  accepted.SetSorted(true);
  accepted.AddObject(u"x", nullptr);
  accepted.Add(u"a");
  TObject second;
  EXPECT_EQ(accepted.AddObject(u"X", &second), 2);  // after the equal text
  int index = -1;
  EXPECT_TRUE(accepted.Find(u"x", index));
  EXPECT_EQ(index, 1);  // the first of the equal texts
  EXPECT_EQ(accepted.Objects(2), &second);
}

TEST(StringList, RefusedDuplicateRaisesWithDupError) {
  TStringList list;
  list.SetDuplicates(dupError);
  list.SetSorted(true);
  list.Add(u"one");
  EXPECT_THROW(list.Add(u"ONE"), EListError);
  EXPECT_EQ(list.Count(), 1);
}

TEST(StringList, UnsortedListKeepsOrderAndDuplicates) {
  TStringList list;
  list.Add(u"z");
  list.Add(u"a");
  list.Add(u"Z");
  list.Insert(1, u"m");
  EXPECT_EQ(Texts(list), (std::vector<String>{u"z", u"m", u"a", u"Z"}));
  EXPECT_EQ(list.IndexOf(u"Z"), 0);  // the first equal text, ignoring case
  list.Exchange(0, 2);
  EXPECT_EQ(Texts(list), (std::vector<String>{u"a", u"m", u"z", u"Z"}));
  list.SetStrings(1, u"n");
  EXPECT_EQ(list.Strings(1), u"n");
  list.SetSorted(true);  // sorts, stably
  EXPECT_EQ(Texts(list), (std::vector<String>{u"a", u"n", u"z", u"Z"}));
}

TEST(StringList, GuardsRaiseListErrors) {
  TStringList list;
  list.Add(u"a");
  EXPECT_THROW(list.Strings(1), EListError);
  EXPECT_THROW(list.Objects(-1), EListError);
  EXPECT_THROW(list.Delete(1), EListError);
  EXPECT_THROW(list.Insert(3, u"b"), EListError);
  list.SetSorted(true);
  EXPECT_THROW(list.Insert(0, u"b"), EListError);
  EXPECT_THROW(list.SetStrings(0, u"b"), EListError);
  EXPECT_EQ(Texts(list), (std::vector<String>{u"a"}));
}

TEST(StringList, OwningListFreesItsObjects) {
  std::set<String> freed;
  {
    TStringList list(true);
    list.SetSorted(true);
    list.AddObject(u"a", new TTracked(freed, u"a"));
    list.AddObject(u"b", new TTracked(freed, u"b"));
    list.AddObject(u"c", new TTracked(freed, u"c"));
    list.AddObject(u"A", new TTracked(freed, u"refused"));  // a duplicate it ignores
    EXPECT_EQ(freed, (std::set<String>{u"refused"}));
    list.Delete(1);
    EXPECT_EQ(freed, (std::set<String>{u"refused", u"b"}));
    list.Clear();
    EXPECT_EQ(freed, (std::set<String>{u"refused", u"a", u"b", u"c"}));
    EXPECT_EQ(list.Count(), 0);
    list.AddObject(u"d", new TTracked(freed, u"d"));
  }
  EXPECT_TRUE(freed.contains(u"d"));  // the destructor frees what is left

  std::set<String> kept;
  TTracked object(kept, u"kept");
  {
    TStringList list;  // not owning
    list.AddObject(u"x", &object);
    list.Clear();
  }
  EXPECT_TRUE(kept.empty());
}

TEST(StringList, ChangeEventsFollowEveryChangeAndWaitForTheLastEndUpdate) {
  TStringList list;
  std::vector<String> seen;
  list.SetOnChanging([&](TObject* aSender) {
    EXPECT_EQ(aSender, &list);
    seen.push_back(u"changing " + String(1, char16_t(u'0' + list.Count())));
  });
  list.SetOnChange([&](TObject*) { seen.push_back(u"changed " + String(1, char16_t(u'0' + list.Count()))); });
  list.Add(u"a");
  list.Clear();
  list.Clear();  // nothing to clear: no events
  list.BeginUpdate();
  list.BeginUpdate();
  list.Add(u"b");
  list.Add(u"c");
  list.EndUpdate();
  list.Add(u"d");
  list.EndUpdate();
  list.EndUpdate();  // unbalanced: ignored
  EXPECT_EQ(seen, (std::vector<String>{u"changing 0", u"changed 1", u"changing 1", u"changed 0", u"changing 0",
                                       u"changed 3"}));
}

TEST(StringList, AssignCopiesTextsAndObjectsExceptIntoAnOwningList) {
  TObject first, second;
  TStringList source;
  source.AddObject(u"one", &first);
  source.AddObject(u"two", &second);

  TStringList copy;
  copy.Add(u"old");
  int changes = 0;
  copy.SetOnChange([&](TObject*) { ++changes; });
  copy.Assign(source);
  EXPECT_EQ(Texts(copy), (std::vector<String>{u"one", u"two"}));
  EXPECT_EQ(copy.Objects(1), &second);
  EXPECT_EQ(changes, 1);

  TStringList owning(true);
  owning.Assign(source);
  EXPECT_EQ(Texts(owning), (std::vector<String>{u"one", u"two"}));
  EXPECT_EQ(owning.Objects(0), nullptr);
  EXPECT_EQ(owning.IndexOfObject(&first), -1);
  EXPECT_EQ(source.IndexOfObject(&second), 1);
}

}  // namespace
