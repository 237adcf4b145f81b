/*
 * Keeps a second view of an owning list: a sorted list of identifiers, each with a heap-allocated
 * set of pointers to the items that carry it. Adding, inserting, deleting, extracting and changing
 * an identifier all update both views. The sets do not own the items; the base list does. A set
 * that runs empty stays in the index until Clear, so look-ups treat an empty set like a missing
 * one.
 */
#include "IndexedOwnedList.h"

#include <algorithm>

RAVLO_DEFINE_CLASS(TIndexedOwnedListObject, TOwnedListObject);

namespace {

TIndexedOwnedListObject* AsIndexed(TOwnedListObject* aItem) {
  // Null and items of other classes give null; the list still holds such items, but they are not
  // indexed.
  return aItem && aItem->InheritsFrom(TIndexedOwnedListObject::ClassInfo)
             ? static_cast<TIndexedOwnedListObject*>(aItem)
             : nullptr;
}

}  // namespace

// --- TIndexedOwnedListObject ---

void TIndexedOwnedListObject::SetId(int32_t aValue) {
  if (aValue == fId) return;
  auto* list = dynamic_cast<TIndexedOwnedList*>(OwnerList());
  // Has to come before the change, because UnindexItem finds the set through the current
  // identifier. The item then joins the end of its new set: if A and B share 5 and A goes to 7 and
  // back, Find(5) answers B.
  if (list) list->UnindexItem(this);
  fId = aValue;
  if (list) list->IndexItem(this);
}

void TIndexedOwnedListObject::AssignTo(TPersistent& aDest) const {
  // Goes through SetId, so a target that is already in a list is re-indexed there.
  if (auto* dest = dynamic_cast<TIndexedOwnedListObject*>(&aDest)) dest->SetId(fId);
}

// --- TIndexedOwnedList ---

TIndexedOwnedList::~TIndexedOwnedList() { TIndexedOwnedList::Clear(); }

TIndexedOwnedList::TItemSet* TIndexedOwnedList::ItemSet(int32_t aId) const {
  int32_t index;
  return fIndex.Find(aId, index) ? static_cast<TItemSet*>(fIndex.GetObject(index)) : nullptr;
}

void TIndexedOwnedList::IndexItem(TOwnedListObject* aItem) {
  TIndexedOwnedListObject* item = AsIndexed(aItem);
  if (!item) return;
  // The index ignores duplicates, so Add returns the existing entry for a known identifier and a
  // new one, with no set yet, otherwise.
  int32_t index = fIndex.Add(item->Id());
  auto* set = static_cast<TItemSet*>(fIndex.GetObject(index));
  if (!set) {
    set = new TItemSet();
    fIndex.SetObject(index, set);
  }
  if (std::find(set->begin(), set->end(), item) == set->end()) set->push_back(item);
}

void TIndexedOwnedList::UnindexItem(TOwnedListObject* aItem) {
  TIndexedOwnedListObject* item = AsIndexed(aItem);
  if (!item) return;
  if (TItemSet* set = ItemSet(item->Id())) {
    auto it = std::find(set->begin(), set->end(), item);
    if (it != set->end()) set->erase(it);
  }
}

int32_t TIndexedOwnedList::Add(TOwnedListObject* aItem) {
  int32_t index = TOwnedList::Add(aItem);
  IndexItem(aItem);
  return index;
}

void TIndexedOwnedList::Insert(int32_t aIndex, TOwnedListObject* aItem) {
  TOwnedList::Insert(aIndex, aItem);
  IndexItem(aItem);
}

void TIndexedOwnedList::Delete(int32_t aIndex) {
  // Done first, while the item still exists to give its identifier.
  UnindexItem(GetI(aIndex));
  TOwnedList::Delete(aIndex);
}

TOwnedListObject* TIndexedOwnedList::Extract(TOwnedListObject* aItem) {
  TOwnedListObject* item = TOwnedList::Extract(aItem);
  // Null means that the base list gave nothing back, so the index stays as it is.
  if (item) UnindexItem(item);
  return item;
}

void TIndexedOwnedList::FreeItemSets() {
  const int32_t count = fIndex.Count();
  // The index stores plain void pointers and does not free them, hence the cast and delete here.
  // The items themselves are not touched.
  for (int32_t i = 0; i < count; ++i) delete static_cast<TItemSet*>(fIndex.GetObject(i));
  fIndex.Clear();
}

void TIndexedOwnedList::Clear() {
  TOwnedList::Clear();
  FreeItemSets();
}

TIndexedOwnedListObject* TIndexedOwnedList::Find(int32_t aId) const {
  TItemSet* set = ItemSet(aId);
  return set && !set->empty() ? set->front() : nullptr;
}

int32_t TIndexedOwnedList::FindIndex(int32_t aId) const {
  TIndexedOwnedListObject* item = Find(aId);
  return item ? IndexOf(item) : -1;
}

bool TIndexedOwnedList::FindAll(int32_t aId, std::vector<TIndexedOwnedListObject*>& aList) const {
  TItemSet* set = ItemSet(aId);
  if (!set || set->empty()) return false;
  aList = *set;
  return true;
}

void TIndexedOwnedList::DeleteById(int32_t aId) {
  // Removes just the item indexed first; others with the same identifier stay.
  int32_t index = FindIndex(aId);
  if (index >= 0) Delete(index);
}

// The index is ascending, so its last entry is the highest. Identifiers whose items are gone still
// count until Clear.
int32_t TIndexedOwnedList::GetMaxId() const { return fIndex.Count() > 0 ? fIndex.Last() : -1; }

void TIndexedOwnedList::AddCreateOnlyNewId(const TOwnedList& aFromList) {
  const int32_t count = aFromList.Count();
  for (int32_t i = 0; i < count; ++i) {
    TIndexedOwnedListObject* entry = AsIndexed(aFromList.GetI(i));
    // The check runs against the growing list. If aFromList has two entries with identifier 4, the
    // second is skipped once the first copy has taken over that identifier through Assign.
    if (entry && !Find(entry->Id()))
      TOwnedListObject::CreateAdd(TOwnedListObjectClass::OfObject(*entry), *this)->Assign(*entry);
  }
}
