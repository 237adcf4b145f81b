#pragma once
// The plain list of pointers that the run-time library's containers build on:
// bounds-checked access, and a Notify hook that hears every entry added, extracted
// or deleted (Delete and Clear report each non-nil entry they remove; Clear removes
// from the last entry to the first).
#include <cstdint>
#include <functional>
#include <vector>

#include "Exception.h"

enum TListNotification : uint8_t { lnAdded = 0, lnExtracted = 1, lnDeleted = 2 };

enum TDuplicates : uint8_t { dupIgnore = 0, dupAccept = 1, dupError = 2 };

class TList {
 public:
  using TListSortCompare = int (*)(void* aItem1, void* aItem2);

  TList() = default;
  TList(const TList&) = delete;
  TList& operator=(const TList&) = delete;
  virtual ~TList() = default;

  int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
  int32_t Capacity() const { return static_cast<int32_t>(fItems.capacity()); }
  void SetCapacity(int32_t aCapacity);

  void* Get(int32_t aIndex) const;
  void Put(int32_t aIndex, void* aItem);
  int32_t Add(void* aItem);
  void Insert(int32_t aIndex, void* aItem);
  void Delete(int32_t aIndex);
  void Exchange(int32_t aIndex1, int32_t aIndex2);
  void Move(int32_t aCurIndex, int32_t aNewIndex);
  int32_t IndexOf(const void* aItem) const;
  int32_t Remove(void* aItem);
  void* Extract(void* aItem);
  void* First() const { return Get(0); }
  void* Last() const { return Get(Count() - 1); }
  // Stable sort by the comparison (negative: the first comes before the second).
  void Sort(TListSortCompare aCompare);
  virtual void Clear();

  [[noreturn]] static void Error(const char16_t* aFormatWithD, int64_t aValue);
  [[noreturn]] static void IndexError(int64_t aIndex);

 protected:
  virtual void Notify(void* aItem, TListNotification aAction) {}
  // Removes the slot without telling Notify (for extracting items).
  void* RemoveSilently(int32_t aIndex);
  // Reorders the slots (stable) without telling Notify.
  void SortBy(const std::function<bool(void*, void*)>& aLess);
  void CheckIndex(int32_t aIndex) const {
    if (aIndex < 0 || aIndex >= Count()) IndexError(aIndex);
  }

 private:
  std::vector<void*> fItems;
};
