#pragma once
// Lists of 32-bit integers, unsorted or kept sorted (ascending or descending) with a
// choice of what a duplicate does; the object list pairs each integer with an object
// reference that it does not own.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "rtl/Filer.h"
#include "rtl/PointerList.h"

enum TSorted : uint8_t { soNone = 0, soAscending = 1, soDescending = 2 };

using TIntegerListChange = std::function<void(void* aSender, intptr_t aItem, TListNotification aAction)>;

// The behaviour both lists share: settings, change event, the binary search.
class TCustomIntegerList : protected TList {
 public:
  using TList::Capacity;
  using TList::Count;
  using TList::SetCapacity;

  TDuplicates Duplicates() const { return fDuplicates; }
  void SetDuplicates(TDuplicates aValue) { fDuplicates = aValue; }
  TSorted Sorted() const { return fSorted; }
  void SetSorted(TSorted aValue);
  const TIntegerListChange& OnChange() const { return fOnChange; }
  void SetOnChange(TIntegerListChange aHandler) { fOnChange = std::move(aHandler); }

  int32_t GetItem(int32_t aIndex) const { CheckIndex(aIndex); return ValueAt(aIndex); }
  int32_t operator[](int32_t aIndex) const { return GetItem(aIndex); }
  int32_t First() const { return GetItem(0); }
  int32_t Last() const { return GetItem(Count() - 1); }

  // Sorted: a binary search; aIndex is the position found (the first of a run of equal
  // values with dupAccept) or where the value belongs. Unsorted: a linear search,
  // aIndex -1 when absent.
  bool Find(int32_t aItem, int32_t& aIndex) const;
  int32_t IndexOf(int32_t aItem) const;
  // The position where the value now stands (a duplicate ignored: where it stood).
  int32_t Add(int32_t aValue);
  // In a sorted list the same as Add (the index is ignored).
  void Insert(int32_t aIndex, int32_t aValue);
  void Delete(int32_t aIndex) { TList::Delete(aIndex); }
  int32_t Remove(int32_t aItem);
  void Exchange(int32_t aIndex1, int32_t aIndex2);
  void Move(int32_t aCurIndex, int32_t aNewIndex);
  void DefaultSort(bool aAscending);
  void Clear() override { TList::Clear(); }
  String GetText(const String& aSeparator) const;

  // Streamed as one list value of integers. ReadData empties the list and adds each value
  // read (a wider one cut to its low 32 bits); Loading is true while it runs.
  void ReadData(TReader& aReader);
  void WriteData(TWriter& aWriter) const;
  bool Loading() const { return fLoading; }

  class Iterator {
   public:
    Iterator(const TCustomIntegerList* aList, int32_t aIndex) : fList(aList), fIndex(aIndex) {}
    int32_t operator*() const { return fList->GetItem(fIndex); }
    Iterator& operator++() { ++fIndex; return *this; }
    bool operator!=(const Iterator& aOther) const { return fIndex != aOther.fIndex; }

   private:
    const TCustomIntegerList* fList;
    int32_t fIndex;
  };
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, Count()); }

 protected:
  TCustomIntegerList(TDuplicates aDuplicates, TSorted aSorted) : fDuplicates(aDuplicates), fSorted(aSorted) {}
  virtual int32_t SlotValue(void* aSlot) const = 0;
  virtual void* NewSlot(int32_t aValue) = 0;
  int32_t ValueAt(int32_t aIndex) const { return SlotValue(Get(aIndex)); }
  void Change(intptr_t aItem, TListNotification aAction) {
    if (fOnChange) fOnChange(this, aItem, aAction);
  }
  void SortSlots(bool aAscending);

 private:
  TIntegerListChange fOnChange;
  bool fLoading = false;
  TDuplicates fDuplicates;
  TSorted fSorted;
};

class TIntegerList : public TCustomIntegerList {
 public:
  TIntegerList() : TCustomIntegerList(dupAccept, soNone) {}
  // An unsorted setting does not sort; a sorted one applies to what is added.
  TIntegerList(TDuplicates aDuplicates, TSorted aSorted) : TCustomIntegerList(aDuplicates, aSorted) {}
  ~TIntegerList() override { TList::Clear(); }

  void SetItem(int32_t aIndex, int32_t aValue);
  // Deletes the value and answers it, or 0 when absent.
  int32_t Extract(int32_t aItem);
  void Assign(std::initializer_list<int32_t> aSource) { AssignValues(aSource.begin(), aSource.end()); }
  void Assign(const std::vector<int32_t>& aSource) { AssignValues(aSource.data(), aSource.data() + aSource.size()); }
  // Copies the values, then the change event, duplicates and sorted settings.
  void Assign(const TIntegerList& aSource);
  // The entries of a plain list, each taken as the integer it holds.
  void Assign(const TList& aSource);
  void AddIntegers(const TCustomIntegerList& aSource);

 protected:
  void Notify(void* aItem, TListNotification aAction) override;
  int32_t SlotValue(void* aSlot) const override;
  void* NewSlot(int32_t aValue) override;

 private:
  void AssignValues(const int32_t* aFirst, const int32_t* aLast);
};

class TIntegerObjectList : public TCustomIntegerList {
 public:
  TIntegerObjectList() : TCustomIntegerList(dupAccept, soNone) {}
  TIntegerObjectList(TDuplicates aDuplicates, TSorted aSorted) : TCustomIntegerList(aDuplicates, aSorted) {}
  ~TIntegerObjectList() override { TList::Clear(); }

  void SetItem(int32_t aIndex, int32_t aValue);
  void* GetObject(int32_t aIndex) const;
  void SetObject(int32_t aIndex, void* aObject);
  // Deletes the entry with that value and answers the value, or 0 when absent; the
  // change event hears it as deleted and then as extracted.
  int32_t Extract(int32_t aItem);
  // The values of aSource with nil objects, then its event and settings.
  void Assign(const TIntegerObjectList& aSource);

 protected:
  void Notify(void* aItem, TListNotification aAction) override;
  int32_t SlotValue(void* aSlot) const override;
  void* NewSlot(int32_t aValue) override;

 private:
  struct TEntry {
    int32_t Value;
    void* Object;
  };
  TEntry* EntryAt(int32_t aIndex) const { return static_cast<TEntry*>(Get(aIndex)); }
};
