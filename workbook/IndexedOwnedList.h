#pragma once
// An owning list that also finds its items by an integer identifier. Items that
// share an identifier are kept in the order in which they were indexed, so a look-up
// by identifier always answers the one indexed first.
#include <vector>

#include "IntegerList.h"
#include "OwnedList.h"

class TIndexedOwnedList;

class TIndexedOwnedListObject : public TOwnedListObject {
 public:
  RAVLO_CLASS_INFO()
  int32_t Id() const { return fId; }
  // Re-indexes the item in its list under the new identifier.
  virtual void SetId(int32_t aValue);

 protected:
  // Copies the identifier into another indexed item.
  void AssignTo(TPersistent& aDest) const override;

 private:
  int32_t fId = 0;
};

class TIndexedOwnedList : public TOwnedList {
 public:
  using TOwnedList::TOwnedList;
  ~TIndexedOwnedList() override;

  int32_t Add(TOwnedListObject* aItem) override;
  void Insert(int32_t aIndex, TOwnedListObject* aItem) override;
  void Delete(int32_t aIndex) override;
  TOwnedListObject* Extract(TOwnedListObject* aItem) override;
  void Clear() override;

  // The first item indexed under the identifier, or nil.
  TIndexedOwnedListObject* Find(int32_t aId) const;
  int32_t FindIndex(int32_t aId) const;
  // Every item with the identifier, in the order they were indexed; false (and
  // aList untouched) when there is none.
  bool FindAll(int32_t aId, std::vector<TIndexedOwnedListObject*>& aList) const;
  void DeleteById(int32_t aId);
  // The highest identifier indexed since the last Clear, -1 when none.
  int32_t GetMaxId() const;
  // Copies those entries of aFromList whose identifier this list does not know.
  virtual void AddCreateOnlyNewId(const TOwnedList& aFromList);

 private:
  friend class TIndexedOwnedListObject;
  using TItemSet = std::vector<TIndexedOwnedListObject*>;
  void IndexItem(TOwnedListObject* aItem);
  void UnindexItem(TOwnedListObject* aItem);
  TItemSet* ItemSet(int32_t aId) const;
  void FreeItemSets();

  // One entry per identifier, ascending; each entry's object is its TItemSet.
  TIntegerObjectList fIndex{dupIgnore, soAscending};
};
