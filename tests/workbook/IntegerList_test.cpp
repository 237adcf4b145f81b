/*
 * Pins down what callers see of the integer lists: the position Add answers, the order kept, the
 * notifications sent and the messages of refused operations. Items reads a list back through its
 * iterator, so whole contents can be compared with a vector. For streaming, TValueWriter and
 * TValueReader stand in for a real stream with a row of markers and integers, so that what
 * WriteData records can be loaded into another list.
 */
#include "IntegerList.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "rtl/Exception.h"

namespace {

std::vector<int32_t> Items(const TCustomIntegerList& aList) {
  std::vector<int32_t> result;
  for (int32_t v : aList) result.push_back(v);
  return result;
}

TEST(IntegerList, SortedListsAndTheThreeDuplicateModes) {
  struct Case {
    TDuplicates duplicates;
    TSorted sorted;
    std::vector<int32_t> adds;
    std::vector<int32_t> positions;  // what each Add answered
    std::vector<int32_t> result;
  };
  // In the second row 5 goes to 0, 1 goes before it to 0, the second 5 goes to 1 ahead of its
  // equal, and 3 goes to 1, which gives 1, 3, 5, 5. With dupIgnore the second 5 answers 1 too, but
  // as the position of the value already there.
  const Case cases[] = {
      {dupIgnore, soAscending, {5, 1, 5, 3}, {0, 0, 1, 1}, {1, 3, 5}},
      {dupAccept, soAscending, {5, 1, 5, 3}, {0, 0, 1, 1}, {1, 3, 5, 5}},
      {dupAccept, soDescending, {1, 5, 3, 5}, {0, 0, 1, 0}, {5, 5, 3, 1}},
      {dupAccept, soNone, {5, 1, 5}, {0, 1, 2}, {5, 1, 5}},
  };
  for (const auto& c : cases) {
    TIntegerList list(c.duplicates, c.sorted);
    std::vector<int32_t> positions;
    for (int32_t v : c.adds) positions.push_back(list.Add(v));
    EXPECT_EQ(positions, c.positions);
    EXPECT_EQ(Items(list), c.result);
  }
}

TEST(IntegerList, DupAcceptInsertsTheSecondValueBeforeTheFirst) {
  std::vector<intptr_t> added;
  TIntegerList list(dupAccept, soAscending);
  list.SetOnChange([&](void*, intptr_t aItem, TListNotification aAction) {
    if (aAction == lnAdded) added.push_back(aItem);
  });
  list.Add(7);
  list.Add(5);
  // The list holds 5, 7 at this point. The contents cannot show which 5 is the new one, so the
  // answered position 0 is what proves it went in first.
  EXPECT_EQ(list.Add(5), 0);
  EXPECT_EQ(Items(list), (std::vector<int32_t>{5, 5, 7}));
  EXPECT_EQ(added, (std::vector<intptr_t>{7, 5, 5}));
}

TEST(IntegerList, BinarySearchFindsTheFirstOfARunOrTheInsertionPoint) {
  TIntegerList list(dupAccept, soAscending);
  list.Assign({1, 3, 3, 3, 3, 8, 9});
  struct Case {
    int32_t value;
    bool found;
    int32_t index;
  };
  // For a missing value the index is where it would be inserted: 4 belongs behind the last 3, at
  // 5, and 10 behind everything, at 7.
  const Case cases[] = {{3, true, 1}, {1, true, 0}, {9, true, 6}, {0, false, 0}, {4, false, 5}, {10, false, 7}};
  for (const auto& c : cases) {
    int32_t index = -7;
    EXPECT_EQ(list.Find(c.value, index), c.found) << c.value;
    EXPECT_EQ(index, c.index) << c.value;
  }
  EXPECT_EQ(list.IndexOf(3), 1);
  EXPECT_EQ(list.IndexOf(4), -1);

  TIntegerList unsorted;
  unsorted.Assign({4, 2, 4});
  int32_t index;
  EXPECT_TRUE(unsorted.Find(4, index));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(unsorted.Find(3, index));
  // An unsorted list has no insertion point to offer, so a failed Find sets the index to -1.
  EXPECT_EQ(index, -1);
}

TEST(IntegerList, SortedListsRefuseDuplicatesExchangeAndMoveWithTheirMessages) {
  TIntegerList list(dupError, soAscending);
  list.Add(2);
  struct Case {
    void (*op)(TIntegerList&);
    const char16_t* message;
  };
  // Exchange(0, 0) and Move(0, 0) name a valid position and would change nothing, so the refusal
  // depends on the sorting alone.
  const Case cases[] = {
      {[](TIntegerList& l) { l.Add(2); }, u"Integer list does not allow duplicates"},
      {[](TIntegerList& l) { l.Exchange(0, 0); }, u"Sorted integer list does not allow exchanging items"},
      {[](TIntegerList& l) { l.Move(0, 0); }, u"Sorted integer list does not allow moving items"},
      {[](TIntegerList& l) { l.GetItem(1); }, u"List index out of bounds (1)"},
  };
  for (const auto& c : cases) {
    try {
      c.op(list);
      ADD_FAILURE() << "no error for " << StringToUtf8(c.message);
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_EQ(Items(list), (std::vector<int32_t>{2}));
}

TEST(IntegerList, SortingInsertRemoveExtractAndText) {
  TIntegerList list;
  list.Assign({4, -1, 7, 0});
  list.Insert(1, 9);
  EXPECT_EQ(list.GetText(u","), u"4,9,-1,7,0");
  // Moving the 4 to the end gives 9, -1, 7, 0, 4, so the exchange that follows swaps 9 and -1.
  list.Move(0, 4);
  list.Exchange(0, 1);
  EXPECT_EQ(list.GetText(u" "), u"-1 9 7 0 4");
  // Setting an order on a filled list sorts the values already there, not just later additions.
  list.SetSorted(soDescending);
  EXPECT_EQ(Items(list), (std::vector<int32_t>{9, 7, 4, 0, -1}));
  list.Insert(0, 5);  // sorted: the index is ignored
  EXPECT_EQ(Items(list), (std::vector<int32_t>{9, 7, 5, 4, 0, -1}));
  EXPECT_EQ(list.Remove(4), 3);
  EXPECT_EQ(list.Remove(42), -1);
  EXPECT_EQ(list.Extract(7), 7);
  // A missing value answers 0. The list holds a real 0 here, and the contents checked next show
  // that it stayed.
  EXPECT_EQ(list.Extract(42), 0);
  EXPECT_EQ(Items(list), (std::vector<int32_t>{9, 5, 0, -1}));
  EXPECT_EQ(list.First(), 9);
  EXPECT_EQ(list.Last(), -1);

  TIntegerList copy;
  copy.Assign(list);
  EXPECT_EQ(copy.Sorted(), soDescending);
  EXPECT_EQ(copy.Duplicates(), dupAccept);
  EXPECT_EQ(Items(copy), Items(list));
}

// A component stream as a row of values: a list marker, an end marker or an integer.
enum TMarker { mkListBegin, mkListEnd };
using TStreamValue = std::variant<TMarker, int64_t>;

class TValueWriter : public TWriter {
 public:
  std::vector<TStreamValue> Values;
  void WriteListBegin() override { Values.push_back(mkListBegin); }
  void WriteListEnd() override { Values.push_back(mkListEnd); }
  void WriteInteger(int32_t aValue) override { Values.push_back(int64_t{aValue}); }
};

// Plays a row of values back in order. A value of the wrong kind, or the end of the row, raises
// EReadError and leaves the reading position unchanged.
class TValueReader : public TReader {
 public:
  explicit TValueReader(std::vector<TStreamValue> aValues) : fValues(std::move(aValues)) {}
  void ReadListBegin() override { Expect(mkListBegin); }
  void ReadListEnd() override { Expect(mkListEnd); }
  int64_t ReadInt64() override {
    if (fAt >= fValues.size() || !std::holds_alternative<int64_t>(fValues[fAt])) throw EReadError("no integer");
    return std::get<int64_t>(fValues[fAt++]);
  }
  // Looks at the end marker without consuming it, since ReadListEnd takes it afterwards. Past the
  // end of the row the answer is false, so a loop that waits for the end of the list makes one
  // more read and gets the error.
  bool EndOfList() override { return fAt < fValues.size() && fValues[fAt] == TStreamValue(mkListEnd); }

 private:
  void Expect(TMarker aMarker) {
    if (fAt >= fValues.size() || fValues[fAt] != TStreamValue(aMarker)) throw EReadError("no marker");
    ++fAt;
  }
  std::vector<TStreamValue> fValues;
  size_t fAt = 0;
};

TEST(IntegerList, StreamsAsOneListValueOfIntegers) {
  TIntegerList list;
  list.Assign({3, -1, 7});
  TValueWriter writer;
  list.WriteData(writer);
  EXPECT_EQ(writer.Values, (std::vector<TStreamValue>{mkListBegin, int64_t{3}, int64_t{-1}, int64_t{7}, mkListEnd}));

  // Reading empties the list first and adds each value as Add does (here: sorted, no
  // duplicates); wider values keep their low 32 bits.
  TIntegerList sorted(dupIgnore, soAscending);
  sorted.Assign({100, 200});
  std::vector<bool> loadingSeen;
  // The handler is set after Assign, so 100 and 200 are not counted. It samples Loading at each
  // addition because the flag is false again once ReadData returns.
  sorted.SetOnChange([&](void*, intptr_t, TListNotification aAction) {
    if (aAction == lnAdded) loadingSeen.push_back(sorted.Loading());
  });
  // Six integers go in. 0x100000005 becomes 5, 0x80000000 becomes INT32_MIN and the second 7 is
  // dropped, which leaves five additions.
  TValueReader reader({mkListBegin, int64_t{7}, int64_t{3}, int64_t{7}, int64_t{0x100000005}, int64_t{0x80000000},
                       int64_t{-1}, mkListEnd});
  sorted.ReadData(reader);
  EXPECT_EQ(Items(sorted), (std::vector<int32_t>{INT32_MIN, -1, 3, 5, 7}));
  EXPECT_EQ(loadingSeen, std::vector<bool>(5, true));
  EXPECT_FALSE(sorted.Loading());

  TIntegerObjectList objects;
  TValueReader again(writer.Values);
  objects.ReadData(again);
  EXPECT_EQ(Items(objects), (std::vector<int32_t>{3, -1, 7}));
  EXPECT_EQ(objects.GetObject(0), nullptr);
}

TEST(IntegerList, AStreamWithoutItsListEndsLoadingWithTheReadError) {
  // The first three rows lack the opening marker, and the old 9 is gone all the same. The last row
  // lacks the closing marker and keeps the 1 added before the error.
  const struct {
    std::vector<TStreamValue> Values;
    std::vector<int32_t> Items;  // what was read before the error
  } cases[] = {{{}, {}}, {{int64_t{1}}, {}}, {{mkListEnd}, {}}, {{mkListBegin, int64_t{1}}, {1}}};
  for (const auto& c : cases) {
    TIntegerList list;
    list.Assign({9});
    TValueReader reader(c.Values);
    EXPECT_THROW(list.ReadData(reader), EReadError);
    EXPECT_FALSE(list.Loading());
    EXPECT_EQ(Items(list), c.Items);
  }
}

TEST(IntegerList, AssignFromAPlainListTakesEachEntryAsAnInteger) {
  TList plain;
  for (intptr_t value : {intptr_t{5}, intptr_t{-2}, intptr_t{5}}) plain.Add(reinterpret_cast<void*>(value));
  TIntegerList list(dupIgnore, soAscending);
  list.Assign({1});
  list.Assign(plain);
  // The entries pass through the target's own settings: the old 1 is gone, the second 5 is dropped
  // and -2 is sorted to the front.
  EXPECT_EQ(Items(list), (std::vector<int32_t>{-2, 5}));
  EXPECT_EQ(list.Duplicates(), dupIgnore);  // a plain list has no settings to give
  EXPECT_EQ(list.Sorted(), soAscending);
}

TEST(IntegerObjectList, EntriesPairValuesWithObjects) {
  std::vector<std::pair<intptr_t, TListNotification>> changes;
  TIntegerObjectList list(dupIgnore, soAscending);
  list.SetOnChange([&](void*, intptr_t aItem, TListNotification aAction) { changes.emplace_back(aItem, aAction); });
  int a = 1, b = 2;
  list.SetObject(list.Add(30), &a);
  // Inserting 10 at position 0 pushes 30 to position 1, and its object must move along with it.
  list.SetObject(list.Add(10), &b);
  EXPECT_EQ(list.Add(30), 1);  // ignored duplicate
  EXPECT_EQ(list[0], 10);
  EXPECT_EQ(list.GetObject(1), &a);
  EXPECT_EQ(list.Extract(10), 10);
  EXPECT_EQ(list.Extract(11), 0);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetObject(0), &a);
  // The ignored second 30 and the missing 11 send nothing, while extracting 10 sends lnDeleted
  // before lnExtracted.
  EXPECT_EQ(changes, (std::vector<std::pair<intptr_t, TListNotification>>{
                         {30, lnAdded}, {10, lnAdded}, {10, lnDeleted}, {10, lnExtracted}}));

  TIntegerObjectList copy;
  copy.Assign(list);
  EXPECT_EQ(copy.Sorted(), soAscending);
  EXPECT_EQ(copy[0], 30);
  // Assign takes over the values and the sort order but not the objects.
  EXPECT_EQ(copy.GetObject(0), nullptr);
}

}  // namespace
