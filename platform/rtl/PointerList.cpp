/*
 * Stores untyped pointers in a vector and reports changes of membership through the virtual
 * Notify. The vector is updated before the hook runs, so a handler sees the list in its new state.
 * Reordering and RemoveSilently stay quiet, and adding or deleting a null entry is not reported.
 */
#include "PointerList.h"

#include <algorithm>

#include "Format.h"

void TList::Error(const char16_t* aFormatWithD, int64_t aValue) { throw EListError(Format(aFormatWithD, {aValue})); }

void TList::IndexError(int64_t aIndex) { Error(u"List index out of bounds (%d)", aIndex); }

void TList::SetCapacity(int32_t aCapacity) {
  if (aCapacity < Count()) Error(u"List capacity out of bounds (%d)", aCapacity);
  // Reserving does not shrink: a smaller capacity that still covers Count leaves the storage as it
  // is.
  fItems.reserve(static_cast<size_t>(aCapacity));
}

void* TList::Get(int32_t aIndex) const {
  CheckIndex(aIndex);
  return fItems[aIndex];
}

void TList::Put(int32_t aIndex, void* aItem) {
  CheckIndex(aIndex);
  void* old = fItems[aIndex];
  // Storing the same pointer again must not report lnDeleted for an item that stays in the list.
  if (old == aItem) return;
  fItems[aIndex] = aItem;
  if (old) Notify(old, lnDeleted);
  if (aItem) Notify(aItem, lnAdded);
}

int32_t TList::Add(void* aItem) {
  fItems.push_back(aItem);
  int32_t index = Count() - 1;
  if (aItem) Notify(aItem, lnAdded);
  return index;
}

void TList::Insert(int32_t aIndex, void* aItem) {
  // An index equal to Count is accepted and appends.
  if (aIndex < 0 || aIndex > Count()) IndexError(aIndex);
  fItems.insert(fItems.begin() + aIndex, aItem);
  if (aItem) Notify(aItem, lnAdded);
}

void* TList::RemoveSilently(int32_t aIndex) {
  CheckIndex(aIndex);
  void* item = fItems[aIndex];
  fItems.erase(fItems.begin() + aIndex);
  return item;
}

void TList::Delete(int32_t aIndex) {
  void* item = RemoveSilently(aIndex);
  if (item) Notify(item, lnDeleted);
}

void TList::Exchange(int32_t aIndex1, int32_t aIndex2) {
  CheckIndex(aIndex1);
  CheckIndex(aIndex2);
  std::swap(fItems[aIndex1], fItems[aIndex2]);
}

void TList::Move(int32_t aCurIndex, int32_t aNewIndex) {
  if (aCurIndex == aNewIndex) return;
  // Checked against the full count, before the removal shortens the list. The item ends up at
  // aNewIndex itself: with A, B, C, moving 0 to 2 gives B, C, A.
  CheckIndex(aNewIndex);
  void* item = RemoveSilently(aCurIndex);
  fItems.insert(fItems.begin() + aNewIndex, item);
}

int32_t TList::IndexOf(const void* aItem) const {
  auto it = std::find(fItems.begin(), fItems.end(), aItem);
  return it == fItems.end() ? -1 : static_cast<int32_t>(it - fItems.begin());
}

int32_t TList::Remove(void* aItem) {
  int32_t index = IndexOf(aItem);
  if (index >= 0) Delete(index);
  return index;
}

void* TList::Extract(void* aItem) {
  int32_t index = IndexOf(aItem);
  if (index < 0) return nullptr;
  void* item = RemoveSilently(index);
  // The separate action lets a handler tell an item handed back to the caller from a deleted one.
  Notify(item, lnExtracted);
  return item;
}

void TList::Sort(TListSortCompare aCompare) {
  SortBy([aCompare](void* a, void* b) { return aCompare(a, b) < 0; });
}

void TList::SortBy(const std::function<bool(void*, void*)>& aLess) {
  std::stable_sort(fItems.begin(), fItems.end(), aLess);
}

void TList::Clear() {
  // Entries leave one at a time from the end, so a Notify handler that looks at the
  // list sees only the entries that are still in it.
  while (!fItems.empty()) {
    void* item = fItems.back();
    fItems.pop_back();
    if (item) Notify(item, lnDeleted);
  }
  fItems.shrink_to_fit();
}
