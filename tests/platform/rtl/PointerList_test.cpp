/*
 * Checks TList, a list of plain pointers, for its notifications, the order of its entries and its
 * bounds checks. The entries point to local variables, so the list must never free them.
 */
#include "rtl/PointerList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TRecordingList : public TList {
 public:
  std::vector<std::pair<void*, TListNotification>> fSeen;

 protected:
  void Notify(void* aItem, TListNotification aAction) override { fSeen.emplace_back(aItem, aAction); }
};

TEST(PointerList, NotifiesEveryNonNilEntryAddedExtractedOrDeleted) {
  int a, b, c;
  TRecordingList list;
  list.Add(&a);
  list.Add(nullptr);
  list.Insert(0, &b);
  list.Add(&c);
  EXPECT_EQ(list.Extract(&a), &a);
  EXPECT_EQ(list.Extract(&a), nullptr);
  // The list was b, a, nil, c; without a, the nil entry stands at 1.
  list.Delete(1);  // the nil entry
  list.Clear();
  using S = std::vector<std::pair<void*, TListNotification>>;
  // Clear works from the end, so c is reported before b.
  EXPECT_EQ(list.fSeen, (S{{&a, lnAdded}, {&b, lnAdded}, {&c, lnAdded}, {&a, lnExtracted}, {&c, lnDeleted},
                           {&b, lnDeleted}}));
}

TEST(PointerList, PositionsMovesAndBounds) {
  int v[4];
  TList list;
  for (auto& x : v) list.Add(&x);
  list.Move(0, 3);
  list.Exchange(0, 1);
  // Numbered by their place in v, the entries go from 0 1 2 3 to 1 2 3 0 by Move, then to 2 1 3 0
  // by Exchange.
  EXPECT_EQ(list.Get(0), &v[2]);
  EXPECT_EQ(list.Get(1), &v[1]);
  EXPECT_EQ(list.Last(), &v[0]);
  EXPECT_EQ(list.IndexOf(&v[3]), 2);
  EXPECT_EQ(list.Remove(&v[3]), 2);
  EXPECT_EQ(list.Count(), 3);
  list.Sort([](void* x, void* y) { return x < y ? -1 : (x == y ? 0 : 1); });
  EXPECT_EQ(list.First(), &v[0]);
  for (auto op : {+[](TList& l) { l.Get(3); }, +[](TList& l) { l.Insert(5, nullptr); },
                  +[](TList& l) { l.Move(0, 3); }, +[](TList& l) { l.Delete(-1); }}) {
    EXPECT_THROW(op(list), EListError);
  }
  try {
    list.Get(-1);
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"List index out of bounds (-1)");
  }
}

}  // namespace
