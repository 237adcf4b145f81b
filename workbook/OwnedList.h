#pragma once
// A list that owns its items, and the item that knows its list and its position.
//
// Items are made by a factory: the item is constructed, put into its list and only
// then gets DoCreate, so that DoCreate can reach its owners. An item is destroyed
// only through Free: it leaves its list, runs DoDestroy and is deleted. Freeing the
// item removes it from its list; deleting it from the list frees it; each happens
// exactly once, whichever side starts.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "rtl/PointerList.h"
#include "rtl/Persistent.h"

class TOwnedList;
class TOwnedListObject;

using TOwnedListObjectClass = TClassOf<TOwnedListObject>;

// Frees an item that is held outside any list (a free-standing or extracted item).
struct TFreeOwnedListObject {
  void operator()(TOwnedListObject* aObject) const;
};
template <class T>
using TOwned = std::unique_ptr<T, TFreeOwnedListObject>;

class TOwnedListObject : public TPersistent {
 public:
  RAVLO_CLASS_INFO()

  // A new item appended to aAddTo (aPosition receives its position).
  static TOwnedListObject* CreateAdd(TOwnedListObjectClass aClass, TOwnedList& aAddTo);
  static TOwnedListObject* CreateAdd(TOwnedListObjectClass aClass, TOwnedList& aAddTo, int32_t& aPosition);
  // A new item inserted at aPosition, clamped to 0 .. aAddTo.Count().
  static TOwnedListObject* CreateInsert(TOwnedListObjectClass aClass, TOwnedList& aAddTo, int32_t aPosition);
  // A new item in no list.
  static TOwned<TOwnedListObject> Create(TOwnedListObjectClass aClass);

  template <class T>
  static T* CreateAdd(TOwnedList& aAddTo) { return static_cast<T*>(CreateAdd(ClassOf<T>(), aAddTo)); }
  template <class T>
  static T* CreateInsert(TOwnedList& aAddTo, int32_t aPosition) {
    return static_cast<T*>(CreateInsert(ClassOf<T>(), aAddTo, aPosition));
  }
  template <class T>
  static TOwned<T> Create() { return TOwned<T>(static_cast<T*>(Create(ClassOf<T>()).release())); }

  // Leaves the list (when in one and not already on the way out), runs DoDestroy and
  // deletes the item.
  void Free();

  TOwnedList* OwnerList() const { return fOwnerList; }
  // The owner list as a T, nil when it is none. T is a final class, so one look at the
  // list's dynamic type answers what a dynamic_cast would, without its search.
  template <class T>
  T* OwnerListAs() const;  // defined below, where the list class is complete
  int32_t IndexInList() const { return fIndexInList; }
  // Moves the item to that position of its list.
  void SetIndexInList(int32_t aValue);
  TObject* OwnerObject() const;
  bool Destroying() const { return fDestroying; }

 protected:
  TOwnedListObject() = default;
  ~TOwnedListObject() override = default;

  // An unrelated object assigned into an item changes nothing and raises nothing.
  void AssignTo(TPersistent&) const override {}
  virtual void MoveInOwnerList(int32_t aCurIndex, int32_t aNewIndex);
  virtual void DoCreate() {}
  virtual void DoDestroy() {}

 private:
  friend class TOwnedList;
  template <class T>
  friend TObject* ConstructInstanceOf();
  static TOwnedListObject* Construct(TOwnedListObjectClass aClass);
  void RunDoCreate();
  void Destroy();

  TOwnedList* fOwnerList = nullptr;
  int32_t fIndexInList = -1;
  bool fDestroying = false;
};

using TOwnedListNotify =
    std::function<void(TOwnedList& aSender, TOwnedListObject* aItem, TListNotification aAction)>;

class TOwnedList : protected TList {
 public:
  explicit TOwnedList(TObject* aOwnerObject = nullptr) : fOwnerObject(aOwnerObject) {}
  // Frees every item, the last first. A descendant whose items need the descendant's
  // own state while they are freed, or that overrides Clear, clears in its own
  // destructor.
  ~TOwnedList() override;

  using TList::Capacity;
  using TList::Count;
  using TList::SetCapacity;

  TObject* OwnerObject() const { return fOwnerObject; }
  void SetOwnerObject(TObject* aOwnerObject) { fOwnerObject = aOwnerObject; }
  const TOwnedListNotify& OnNotify() const { return fOnNotify; }
  void SetOnNotify(TOwnedListNotify aHandler) { fOnNotify = std::move(aHandler); }

  TOwnedListObject* GetI(int32_t aIndex) const { return static_cast<TOwnedListObject*>(Get(aIndex)); }
  TOwnedListObject* operator[](int32_t aIndex) const { return GetI(aIndex); }
  TOwnedListObject* First() const { return GetI(0); }
  TOwnedListObject* Last() const { return GetI(Count() - 1); }

  virtual int32_t Add(TOwnedListObject* aItem);
  virtual void Insert(int32_t aIndex, TOwnedListObject* aItem);
  // Frees the item at that position.
  virtual void Delete(int32_t aIndex);
  // Frees the item; its former position, or -1 when it is not in this list.
  virtual int32_t Remove(TOwnedListObject* aItem);
  // Takes the item out without freeing it; the caller owns it. Nil when absent.
  virtual TOwnedListObject* Extract(TOwnedListObject* aItem);
  virtual void Exchange(int32_t aIndex1, int32_t aIndex2);
  virtual void Move(int32_t aCurIndex, int32_t aNewIndex);
  virtual int32_t IndexOf(const TOwnedListObject* aItem) const;
  void Clear() override;

  // Copies: new items of the entries' classes (or of aCustomClass), each assigned
  // from its entry.
  virtual void Assign(const TOwnedList& aFromList);
  virtual void Assign(const TOwnedList& aFromList, TOwnedListObjectClass aCustomClass);
  void AssignCreate(const TOwnedList& aFromList) { Assign(aFromList); }
  virtual void AddCreate(const TOwnedList& aFromList);
  virtual void AddCreate(const TOwnedList& aFromList, TOwnedListObjectClass aCustomClass);
  virtual void InsertCreate(const TOwnedList& aFromList, int32_t aToIndex);

  void LockRecountIndexInList() { ++fLockRecountIndexInList; }
  void UnlockRecountIndexInList();
  void RecountIndexInList();

 protected:
  void Notify(void* aItem, TListNotification aAction) override;

 private:
  void RecountFrom(int32_t aIndex);

  TObject* fOwnerObject;
  TOwnedListNotify fOnNotify;
  int32_t fLockRecountIndexInList = 0;
};

template <class T>
T* TOwnedListObject::OwnerListAs() const {
  static_assert(std::is_final_v<T>, "only a final list class is known by its dynamic type alone");
  return fOwnerList && typeid(*fOwnerList) == typeid(T) ? static_cast<T*>(fOwnerList) : nullptr;
}
