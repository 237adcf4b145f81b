/*
 * Tests the bond between an owning list and its items: the list frees its items, an item knows its
 * list and position, and an item freed on its own leaves the list. TTestItem reports each DoCreate
 * and DoDestroy to the journal that the fixture installs through gJournal. Values checks position
 * and owner of each entry while it reads a list back, so comparing contents also checks the bond.
 */
#include "OwnedList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts what happens to items, so that tests see every free exactly once.
struct Journal {
  int created = 0;
  int destroyed = 0;
  // The position each item had while its DoCreate ran, in order of creation.
  std::vector<int> seenIndexAtCreate;
};
// DoCreate and DoDestroy use this pointer without checking it, so items must live within a test of
// the fixture. The lists are locals of the test bodies and are gone before TearDown sets it back
// to null.
Journal* gJournal = nullptr;

class TTestItem : public TOwnedListObject {
 public:
  RAVLO_CLASS_INFO()
  int fValue = 0;

 protected:
  void DoCreate() override {
    ++gJournal->created;
    gJournal->seenIndexAtCreate.push_back(IndexInList());
    if (fFailNext) {
      // Cleared before the throw, so that exactly one creation fails; the flag is static and would
      // otherwise reach into later tests. The journal has already counted the item as created.
      fFailNext = false;
      throw Exception(u"creation failed");
    }
  }
  void DoDestroy() override { ++gJournal->destroyed; }
  void AssignTo(TPersistent& aDest) const override {
    if (auto* dest = dynamic_cast<TTestItem*>(&aDest)) dest->fValue = fValue;
  }

 public:
  static inline bool fFailNext = false;
};
RAVLO_DEFINE_CLASS(TTestItem, TOwnedListObject);

class TOtherItem : public TTestItem {
 public:
  RAVLO_CLASS_INFO()
};
RAVLO_DEFINE_CLASS(TOtherItem, TTestItem);

class OwnedListTest : public ::testing::Test {
 protected:
  void SetUp() override { gJournal = &journal; }
  void TearDown() override { gJournal = nullptr; }

  TTestItem* AddItem(TOwnedList& aList, int aValue) {
    auto* item = TOwnedListObject::CreateAdd<TTestItem>(aList);
    // Set after creation, so whatever runs during CreateAdd, such as DoCreate, still sees 0.
    item->fValue = aValue;
    return item;
  }
  static std::vector<int> Values(const TOwnedList& aList) {
    std::vector<int> result;
    for (int32_t i = 0; i < aList.Count(); ++i) {
      // ASSERT macros return without a value and cannot be used in a function with a result, so
      // these are EXPECT checks.
      EXPECT_EQ(aList[i]->IndexInList(), i) << "position of entry " << i;
      EXPECT_EQ(aList[i]->OwnerList(), &aList);
      result.push_back(static_cast<TTestItem*>(aList[i])->fValue);
    }
    return result;
  }

  Journal journal;
};

TEST_F(OwnedListTest, PositionsFollowEveryOperation) {
  struct Case {
    const char* name;
    void (*op)(TOwnedList&);
    std::vector<int> expected;
  };
  // Each case starts from 0, 1, 2, 3. The target of Move is the position after the item has been
  // taken out: 0 to 3 gives 1, 2, 3, 0, and 3 to 1 gives 0, 3, 1, 2. An extracted item belongs to
  // the caller, so that case frees it itself.
  const Case cases[] = {
      {"insert at 1", [](TOwnedList& l) { TOwnedListObject::CreateInsert<TTestItem>(l, 1)->fValue = 9; }, {0, 9, 1, 2, 3}},
      {"delete first", [](TOwnedList& l) { l.Delete(0); }, {1, 2, 3}},
      {"delete last", [](TOwnedList& l) { l.Delete(3); }, {0, 1, 2}},
      {"extract middle", [](TOwnedList& l) { l.Extract(l[1])->Free(); }, {0, 2, 3}},
      {"move 0 to 3", [](TOwnedList& l) { l.Move(0, 3); }, {1, 2, 3, 0}},
      {"move 3 to 1", [](TOwnedList& l) { l.Move(3, 1); }, {0, 3, 1, 2}},
      {"exchange 0 and 2", [](TOwnedList& l) { l.Exchange(0, 2); }, {2, 1, 0, 3}},
      {"set IndexInList", [](TOwnedList& l) { l[0]->SetIndexInList(2); }, {1, 2, 0, 3}},
      {"free an item", [](TOwnedList& l) { l[2]->Free(); }, {0, 1, 3}},
      {"remove an item", [](TOwnedList& l) { EXPECT_EQ(l.Remove(l[1]), 1); }, {0, 2, 3}},
  };
  for (const auto& c : cases) {
    TOwnedList list;
    for (int v = 0; v < 4; ++v) AddItem(list, v);
    c.op(list);
    EXPECT_EQ(Values(list), c.expected) << c.name;
  }
}

TEST_F(OwnedListTest, ListAndItemFreeEachOtherExactlyOnce) {
  {
    TOwnedList list;
    for (int v = 0; v < 5; ++v) AddItem(list, v);
    list[4]->Free();        // the item removes itself from the list
    list.Delete(0);         // the list frees the item
    // The list holds 1, 2, 3 here. Remove answers the position the item had and frees it, which
    // makes three destroyed and two left.
    EXPECT_EQ(list.Remove(list[0]), 0);
    EXPECT_EQ(journal.destroyed, 3);
    EXPECT_EQ(list.Count(), 2);
  }  // the list frees the rest
  EXPECT_EQ(journal.created, 5);
  EXPECT_EQ(journal.destroyed, 5);
}

TEST_F(OwnedListTest, ClearFreesFromTheLastToTheFirst) {
  std::vector<int> order;
  TOwnedList list;
  for (int v = 0; v < 3; ++v) AddItem(list, v);
  list.SetOnNotify([&](TOwnedList&, TOwnedListObject* aItem, TListNotification aAction) {
    // The handler reads the item's value, so lnDeleted has to be sent while the item still exists.
    if (aAction == lnDeleted) order.push_back(static_cast<TTestItem*>(aItem)->fValue);
  });
  list.Clear();
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(journal.destroyed, 3);
}

TEST_F(OwnedListTest, ExtractHandsTheItemToTheCaller) {
  std::vector<TListNotification> actions;
  TOwnedList list;
  list.SetOnNotify([&](TOwnedList&, TOwnedListObject*, TListNotification aAction) { actions.push_back(aAction); });
  TTestItem* a = AddItem(list, 1);
  AddItem(list, 2);
  // Extract ends the list's ownership, so the holder must free the item; it does so at the reset
  // below.
  TOwned<TOwnedListObject> taken(list.Extract(a));
  ASSERT_EQ(taken.get(), a);
  EXPECT_EQ(a->OwnerList(), nullptr);
  EXPECT_EQ(a->IndexInList(), -1);
  EXPECT_EQ(a->OwnerObject(), nullptr);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0]->IndexInList(), 0);
  EXPECT_EQ(list.Extract(a), nullptr);  // no longer in the list
  EXPECT_EQ(actions, (std::vector<TListNotification>{lnAdded, lnAdded, lnExtracted}));
  taken.reset();  // freeing it touches no list
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(journal.destroyed, 1);
}

TEST_F(OwnedListTest, IndexOfAnItemOfAnotherListSearches) {
  TOwnedList small, large;
  AddItem(small, 0);
  for (int v = 0; v < 5; ++v) AddItem(large, v);
  EXPECT_EQ(small.IndexOf(large[4]), -1);  // stored position past small's end
  EXPECT_EQ(small.IndexOf(large[0]), -1);  // stored position inside, other item there
  EXPECT_EQ(large.IndexOf(large[3]), 3);
}

TEST_F(OwnedListTest, CreateInsertClampsThePosition) {
  TOwnedList list;
  AddItem(list, 1);
  AddItem(list, 2);
  TOwnedListObject::CreateInsert<TTestItem>(list, -5)->fValue = 0;
  // The list has three items by now, so 99 becomes position 3, the end, just as -5 became 0.
  TOwnedListObject::CreateInsert<TTestItem>(list, 99)->fValue = 3;
  EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(OwnedListTest, DoCreateRunsWhenTheItemIsInItsList) {
  TObject owner;
  TOwnedList list(&owner);
  AddItem(list, 0);
  TOwnedListObject::CreateInsert<TTestItem>(list, 0);
  // The first item is alone in the list and the second is inserted before it, so both see 0. An
  // item without a list would report -1.
  EXPECT_EQ(journal.seenIndexAtCreate, (std::vector<int>{0, 0}));
  EXPECT_EQ(list[1]->OwnerObject(), &owner);
}

TEST_F(OwnedListTest, FailedCreationLeavesNoItemBehind) {
  TOwnedList list;
  AddItem(list, 0);
  TTestItem::fFailNext = true;
  EXPECT_THROW(TOwnedListObject::CreateAdd<TTestItem>(list), Exception);
  EXPECT_EQ(list.Count(), 1);
  // The item had already joined the list when DoCreate threw, so it must be taken out again and
  // freed, leaving just the first item.
  EXPECT_EQ(journal.destroyed, 1);
}

TEST_F(OwnedListTest, CopiesKeepTheClassesOfTheirEntries) {
  TOwnedList from, to;
  AddItem(from, 1);
  TOwnedListObject::CreateAdd<TOtherItem>(from)->fValue = 2;
  to.Assign(from);
  ASSERT_EQ(to.Count(), 2);
  EXPECT_TRUE(IsExactly<TTestItem>(to[0]));
  EXPECT_TRUE(IsExactly<TOtherItem>(to[1]));
  EXPECT_EQ(Values(to), (std::vector<int>{1, 2}));

  // The class argument replaces the class of each entry, so the first copy is now a TOtherItem as
  // well.
  to.Assign(from, ClassOf<TOtherItem>());
  EXPECT_TRUE(IsExactly<TOtherItem>(to[0]));

  // Copies of 1 and 2 go in at position 1 of the list 1, 2, which gives 1, 1, 2, 2. No class is
  // passed, so the first copy is a plain TTestItem again.
  to.InsertCreate(from, 1);
  EXPECT_EQ(Values(to), (std::vector<int>{1, 1, 2, 2}));
  EXPECT_TRUE(IsExactly<TTestItem>(to[1]));
}

TEST_F(OwnedListTest, OutOfRangePositionsRaiseTheListIndexError) {
  TOwnedList list;
  EXPECT_THROW(list.First(), EListError);
  EXPECT_THROW(list.Delete(0), EListError);
  AddItem(list, 0);
  try {
    list.GetI(3);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"List index out of bounds (3)");
  }
}

TEST_F(OwnedListTest, AnAbstractClassCannotBeCreated) {
  TOwnedList list;
  EXPECT_THROW(TOwnedListObject::CreateAdd(TOwnedListObjectClass(), list), Exception);
  // A creation that fails must leave the list as it was, here empty.
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
