/*
 * Keeps a list and the items it owns in step, so that an item can be freed from either side. The
 * item's destroying flag links the two paths: Free sets it before deleting the item from the list,
 * and the list's Notify then leaves the destruction to Free. Creation puts the item into the list
 * first and runs DoCreate afterwards. Each item also stores its position, which the list renumbers
 * after changes unless renumbering is locked, so a stored position can be out of date for a while.
 */
#include "OwnedList.h"

#include <algorithm>

RAVLO_DEFINE_CLASS(TOwnedListObject, TPersistent);

void TFreeOwnedListObject::operator()(TOwnedListObject* aObject) const { aObject->Free(); }

// --- TOwnedListObject ---

TOwnedListObject* TOwnedListObject::Construct(TOwnedListObjectClass aClass) {
  if (!aClass) throw Exception(u"TOwnedListObject: no class given");
  TOwnedListObject* item = aClass.Construct();
  if (!item) throw Exception(u"TOwnedListObject: cannot create an instance of the abstract class " +
                             aClass.Info()->ClassName());
  return item;
}

// A DoCreate that throws leads to Free, which also takes the item out of its list. DoDestroy
// therefore runs on such an item too and must cope with one that is only partly set up.
void TOwnedListObject::RunDoCreate() {
  try {
    DoCreate();
  } catch (...) {
    Free();
    throw;
  }
}

TOwnedListObject* TOwnedListObject::CreateAdd(TOwnedListObjectClass aClass, TOwnedList& aAddTo) {
  int32_t position;
  return CreateAdd(aClass, aAddTo, position);
}

TOwnedListObject* TOwnedListObject::CreateAdd(TOwnedListObjectClass aClass, TOwnedList& aAddTo,
                                              int32_t& aPosition) {
  TOwnedListObject* item = Construct(aClass);
  // Set before Add, so that code running inside Add can already reach the list through the item.
  item->fOwnerList = &aAddTo;
  try {
    aPosition = aAddTo.Add(item);
  } catch (...) {
    item->fOwnerList = nullptr;
    item->Destroy();
    throw;
  }
  item->RunDoCreate();
  return item;
}

TOwnedListObject* TOwnedListObject::CreateInsert(TOwnedListObjectClass aClass, TOwnedList& aAddTo,
                                                 int32_t aPosition) {
  TOwnedListObject* item = Construct(aClass);
  item->fOwnerList = &aAddTo;
  try {
    // In a list of 3 items, position 10 becomes 3 and the item is appended.
    aAddTo.Insert(std::clamp(aPosition, 0, aAddTo.Count()), item);
  } catch (...) {
    item->fOwnerList = nullptr;
    item->Destroy();
    throw;
  }
  item->RunDoCreate();
  return item;
}

TOwned<TOwnedListObject> TOwnedListObject::Create(TOwnedListObjectClass aClass) {
  TOwnedListObject* item = Construct(aClass);
  item->RunDoCreate();
  // The smart pointer takes over only now: had DoCreate thrown, RunDoCreate would already have
  // freed the item.
  return TOwned<TOwnedListObject>(item);
}

void TOwnedListObject::Free() {
  if (fOwnerList && !fDestroying) {
    // Must come before Delete; otherwise Notify would destroy the item and the Destroy below would
    // do so again.
    fDestroying = true;
    int32_t index = fOwnerList->IndexOf(this);
    if (index >= 0) fOwnerList->Delete(index);
  }
  Destroy();
}

void TOwnedListObject::Destroy() {
  fDestroying = true;
  // Called before the delete, because a virtual call made from the base destructor would no longer
  // reach a descendant's override.
  DoDestroy();
  delete this;
}

void TOwnedListObject::SetIndexInList(int32_t aValue) {
  if (fOwnerList && fIndexInList >= 0 && aValue != fIndexInList) MoveInOwnerList(fIndexInList, aValue);
}

void TOwnedListObject::MoveInOwnerList(int32_t aCurIndex, int32_t aNewIndex) {
  if (fOwnerList) fOwnerList->Move(aCurIndex, aNewIndex);
}

TObject* TOwnedListObject::OwnerObject() const { return fOwnerList ? fOwnerList->OwnerObject() : nullptr; }

// --- TOwnedList ---

TOwnedList::~TOwnedList() { TOwnedList::Clear(); }

void TOwnedList::Notify(void* aItem, TListNotification aAction) {
  auto* item = static_cast<TOwnedListObject*>(aItem);
  // The handler runs first, while an item about to be destroyed still exists.
  if (fOnNotify) fOnNotify(*this, item, aAction);
  if (aAction == lnDeleted && item->fOwnerList == this && !item->fDestroying) {
    item->fDestroying = true;
    item->Destroy();
  }
  TList::Notify(aItem, aAction);
}

int32_t TOwnedList::Add(TOwnedListObject* aItem) {
  // Appending shifts no other item, so only the new one needs its position.
  int32_t index = TList::Add(aItem);
  aItem->fOwnerList = this;
  aItem->fIndexInList = index;
  return index;
}

void TOwnedList::Insert(int32_t aIndex, TOwnedListObject* aItem) {
  TList::Insert(aIndex, aItem);
  aItem->fOwnerList = this;
  // The new item knows its place even while renumbering is locked.
  aItem->fIndexInList = aIndex;
  RecountFrom(aIndex);
}

void TOwnedList::Delete(int32_t aIndex) {
  // Determined before the deletion changes Count. Removing the last item shifts nothing, so
  // renumbering is skipped.
  bool last = aIndex == Count() - 1;
  TList::Delete(aIndex);
  if (!last) RecountFrom(aIndex);
}

int32_t TOwnedList::Remove(TOwnedListObject* aItem) {
  int32_t index = IndexOf(aItem);
  if (index >= 0) Delete(index);
  return index;
}

TOwnedListObject* TOwnedList::Extract(TOwnedListObject* aItem) {
  int32_t index = IndexOf(aItem);
  if (index < 0) return nullptr;
  bool last = index == Count() - 1;
  RemoveSilently(index);
  if (!last) RecountFrom(index);
  // The item is detached before the notification, so a handler sees it in no list. The action
  // lnExtracted does not make Notify destroy it.
  aItem->fIndexInList = -1;
  aItem->fOwnerList = nullptr;
  Notify(aItem, lnExtracted);
  return aItem;
}

void TOwnedList::Exchange(int32_t aIndex1, int32_t aIndex2) {
  TList::Exchange(aIndex1, aIndex2);
  GetI(aIndex1)->fIndexInList = aIndex1;
  GetI(aIndex2)->fIndexInList = aIndex2;
}

void TOwnedList::Move(int32_t aCurIndex, int32_t aNewIndex) {
  TList::Move(aCurIndex, aNewIndex);
  // Nothing before the lower of the two positions moves: a move from 5 to 2 renumbers from 2 on.
  RecountFrom(std::min(aCurIndex, aNewIndex));
}

int32_t TOwnedList::IndexOf(const TOwnedListObject* aItem) const {
  if (!aItem) return -1;
  int32_t stored = aItem->fIndexInList;
  // The stored position is only a hint and is checked against the list; when it is out of date,
  // the linear search decides.
  if (stored >= 0 && stored < Count() && Get(stored) == aItem) return stored;
  return TList::IndexOf(aItem);
}

void TOwnedList::Clear() { TList::Clear(); }

void TOwnedList::Assign(const TOwnedList& aFromList) {
  // Clearing first would free the very items that are to be copied.
  if (&aFromList == this) return;
  Clear();
  AddCreate(aFromList);
}

void TOwnedList::Assign(const TOwnedList& aFromList, TOwnedListObjectClass aCustomClass) {
  if (&aFromList == this) return;
  Clear();
  AddCreate(aFromList, aCustomClass);
}

void TOwnedList::AddCreate(const TOwnedList& aFromList) {
  // Items added to this very list are not copied again.
  const int32_t count = aFromList.Count();
  for (int32_t i = 0; i < count; ++i) {
    TOwnedListObject* entry = aFromList.GetI(i);
    // The copy gets the entry's own class, and its DoCreate has finished before Assign brings in
    // the entry's values.
    TOwnedListObject::CreateAdd(TOwnedListObjectClass::OfObject(*entry), *this)->Assign(*entry);
  }
}

void TOwnedList::AddCreate(const TOwnedList& aFromList, TOwnedListObjectClass aCustomClass) {
  const int32_t count = aFromList.Count();
  for (int32_t i = 0; i < count; ++i)
    TOwnedListObject::CreateAdd(aCustomClass, *this)->Assign(*aFromList.GetI(i));
}

void TOwnedList::InsertCreate(const TOwnedList& aFromList, int32_t aToIndex) {
  // With the lock held, the items behind the insertion point are renumbered once at the end and
  // not after every insertion.
  LockRecountIndexInList();
  try {
    const int32_t count = aFromList.Count();
    for (int32_t k = 0; k < count; ++k) {
      TOwnedListObject* entry = aFromList.GetI(k);
      TOwnedListObject::CreateInsert(TOwnedListObjectClass::OfObject(*entry), *this, aToIndex + k)->Assign(*entry);
    }
  } catch (...) {
    // Releases the lock on failure too; otherwise the list would stop renumbering for good.
    UnlockRecountIndexInList();
    throw;
  }
  UnlockRecountIndexInList();
}

void TOwnedList::UnlockRecountIndexInList() {
  // Locks nest: only the release of the last one renumbers, and a surplus unlock does nothing.
  if (fLockRecountIndexInList > 0 && --fLockRecountIndexInList == 0) RecountIndexInList();
}

void TOwnedList::RecountIndexInList() { RecountFrom(0); }

void TOwnedList::RecountFrom(int32_t aIndex) {
  if (fLockRecountIndexInList > 0) return;
  const int32_t count = Count();
  for (int32_t i = std::max(aIndex, 0); i < count; ++i) GetI(i)->fIndexInList = i;
}
