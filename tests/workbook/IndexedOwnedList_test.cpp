/*
 * Exercises the id index that TIndexedOwnedList keeps beside its owned items. AddItem sets the id
 * after the item has joined the list, so each test also runs the path from a changed id to an
 * updated index. The tag, independent of id and position, tells which of several items with one id
 * a lookup answered. Lookups are repeated after items are moved, extracted, freed, renumbered or
 * copied.
 */
#include "IndexedOwnedList.h"

#include <gtest/gtest.h>

namespace {

class TIdItem : public TIndexedOwnedListObject {
 public:
  RAVLO_CLASS_INFO()
  int fTag = 0;

 protected:
  void AssignTo(TPersistent& aDest) const override {
    if (auto* dest = dynamic_cast<TIdItem*>(&aDest)) dest->fTag = fTag;
    TIndexedOwnedListObject::AssignTo(aDest);
  }
};
RAVLO_DEFINE_CLASS(TIdItem, TIndexedOwnedListObject);

TIdItem* AddItem(TIndexedOwnedList& aList, int32_t aId, int aTag) {
  auto* item = TOwnedListObject::CreateAdd<TIdItem>(aList);
  item->SetId(aId);
  item->fTag = aTag;
  return item;
}

// Answers -1 for a failed lookup, a tag that no test uses, so a missing item fails the comparison
// instead of being dereferenced.
int TagOf(TIndexedOwnedListObject* aItem) { return aItem ? static_cast<TIdItem*>(aItem)->fTag : -1; }

TEST(IndexedOwnedList, FindAnswersTheItemIndexedFirst) {
  // Many items with one id, so that heap addresses fall in every order.
  TIndexedOwnedList list;
  for (int tag = 0; tag < 50; ++tag) AddItem(list, 7, tag);
  EXPECT_EQ(TagOf(list.Find(7)), 0);
  // Neither call changes an id, so the order of indexing stays 0, 1, 2 and so on while positions
  // change; Find must follow the former.
  list.Exchange(0, 49);
  list.Move(10, 2);
  EXPECT_EQ(TagOf(list.Find(7)), 0);
  list.Delete(list.IndexOf(list.Find(7)));
  EXPECT_EQ(TagOf(list.Find(7)), 1);
  std::vector<TIndexedOwnedListObject*> all;
  ASSERT_TRUE(list.FindAll(7, all));
  // Without tag 0, tags 1 to 49 remain in the order of indexing, although the exchange has put tag
  // 49 first in the list.
  ASSERT_EQ(all.size(), 49u);
  EXPECT_EQ(TagOf(all[0]), 1);
  EXPECT_EQ(TagOf(all[48]), 49);
}

TEST(IndexedOwnedList, ExtractThroughThePlainOwningListLeavesTheIndex) {
  TIndexedOwnedList list;
  TIdItem* item = AddItem(list, 3, 1);
  TOwnedList& plain = list;
  TOwned<TOwnedListObject> taken(plain.Extract(item));
  EXPECT_EQ(list.Find(3), nullptr);
  EXPECT_EQ(list.FindIndex(3), -1);
  std::vector<TIndexedOwnedListObject*> all;
  EXPECT_FALSE(list.FindAll(3, all));
  taken.reset();
  EXPECT_EQ(list.Find(3), nullptr);
}

TEST(IndexedOwnedList, EveryRemovalLeavesTheIndex) {
  struct Case {
    const char* name;
    void (*remove)(TIndexedOwnedList&, TIdItem*);
  };
  const Case cases[] = {
      {"Delete", [](TIndexedOwnedList& l, TIdItem* i) { l.Delete(i->IndexInList()); }},
      {"Remove", [](TIndexedOwnedList& l, TIdItem* i) { l.Remove(i); }},
      {"Free", [](TIndexedOwnedList&, TIdItem* i) { i->Free(); }},
      {"DeleteById", [](TIndexedOwnedList& l, TIdItem*) { l.DeleteById(4); }},
  };
  for (const auto& c : cases) {
    TIndexedOwnedList list;
    AddItem(list, 1, 10);
    TIdItem* item = AddItem(list, 4, 40);
    AddItem(list, 9, 90);
    c.remove(list, item);
    EXPECT_EQ(list.Find(4), nullptr) << c.name;
    // Ids 1, 4 and 9 stood at 0, 1 and 2, so taking out the middle one moves id 9 to position 1.
    EXPECT_EQ(list.FindIndex(9), 1) << c.name;
    EXPECT_EQ(list.GetMaxId(), 9) << c.name;
  }
}

TEST(IndexedOwnedList, MaxIdOutlivesItsItemsUntilClear) {
  TIndexedOwnedList list;
  EXPECT_EQ(list.GetMaxId(), -1);
  AddItem(list, 2, 0);
  AddItem(list, 12, 0);
  list.Delete(1);
  EXPECT_EQ(list.GetMaxId(), 12);
  list.Clear();
  EXPECT_EQ(list.GetMaxId(), -1);
}

TEST(IndexedOwnedList, ChangingTheIdReindexesTheItem) {
  TIndexedOwnedList list;
  TIdItem* a = AddItem(list, 1, 1);
  AddItem(list, 2, 2);
  a->SetId(2);
  EXPECT_EQ(list.Find(1), nullptr);
  EXPECT_EQ(TagOf(list.Find(2)), 2);  // indexed under 2 before a was
  // Item a at position 0 has id 2 as well, but FindIndex answers the position of the item that
  // Find answers.
  EXPECT_EQ(list.FindIndex(2), 1);
}

TEST(IndexedOwnedList, CopiesOnlyNewIds) {
  TIndexedOwnedList from, to;
  AddItem(from, 1, 10);
  AddItem(from, 2, 20);
  AddItem(to, 2, 99);
  to.AddCreateOnlyNewId(from);
  ASSERT_EQ(to.Count(), 2);
  EXPECT_EQ(TagOf(to.Find(1)), 10);
  EXPECT_EQ(TagOf(to.Find(2)), 99);
}

}  // namespace
