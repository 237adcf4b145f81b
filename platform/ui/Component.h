#pragma once
// Components: objects with an owner that frees them, a name unique among the owner's
// components, a state, and notifications of components inserted and removed.
//
// Creation: a component built in code as a whole (a form, a data module) is made with
// CreateComponent, which runs AfterConstruction once the constructors are done: the
// components created with it as owner while it was being built were "loading" and now
// receive Loaded, in creation order, as a form file's load would give it; then the
// root itself.
//
// Destruction: a component lives on the heap and is freed with delete (or a
// std::unique_ptr). BeforeDestruction then runs on the whole, intact object before any
// destructor: this is where a class stops what could call back into it (window handles,
// OnDestroy, child controls); destructors only free their own members. Owned components
// are freed last to first, after the owner's BeforeDestruction.
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "rtl/Exception.h"
#include "rtl/Persistent.h"
#include "rtl/RtlString.h"
#include "rtl/SmallSet.h"

enum TComponentStateItem : uint8_t {
  csLoading = 0,
  csReading = 1,
  csWriting = 2,
  csDestroying = 3,
  csDesigning = 4,  // never set in this system: there is no designer
  csAncestor = 5,
  csUpdating = 6,
  csFixups = 7,
  csFreeNotification = 8,
  csInline = 9,
  csDesignInstance = 10
};
using TComponentState = TSmallSet<TComponentStateItem, uint16_t>;

enum TOperation : uint8_t { opInsert = 0, opRemove = 1 };

class EComponentError : public Exception { using Exception::Exception; };

class TComponent : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
  // Enters aOwner's components (last); starts "loading" while aOwner is being built.
  explicit TComponent(TComponent* aOwner);
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  ~TComponent() override;

  // BeforeDestruction on the complete object, then the destructors, then the memory.
  void operator delete(TComponent* aComponent, std::destroying_delete_t);
  // The allocation that pairs with it, and the release when a constructor raises (which
  // a destroying delete cannot do).
  void* operator new(std::size_t aSize);
  void operator delete(void* aMemory);

  TComponent* Owner() const { return fOwner; }
  int ComponentCount() const { return static_cast<int>(fComponents.size()); }
  TComponent* Components(int aIndex) const;  // EListError outside 0..ComponentCount-1
  int ComponentIndex() const;                // position in the owner's list, -1 without owner
  // Takes aComponent from its owner (if any) into this component's list (last).
  void InsertComponent(TComponent* aComponent);
  void RemoveComponent(TComponent* aComponent);
  // The owned component of that name (names compare without regard to case), or nullptr.
  TComponent* FindComponent(const String& aName) const;
  void DestroyComponents();  // frees every owned component, last to first

  const String& Name() const { return fName; }
  // EComponentError when another component of the same owner has that name already.
  virtual void SetName(const String& aName);
  TComponentState ComponentState() const { return fComponentState; }
  intptr_t Tag() const { return fTag; }
  void SetTag(intptr_t aTag) { fTag = aTag; }

  // aComponent hears Notification(this, opRemove) when this component is freed (and
  // this one hears it of aComponent), whoever owns either.
  void FreeNotification(TComponent* aComponent);
  void RemoveFreeNotification(TComponent* aComponent);

  // Sets csDestroying here and in every owned component.
  void Destroying();

  // Completes a component made by CreateComponent; see the top of this file.
  virtual void AfterConstruction();
  // Runs first when the component is freed; see the top of this file.
  virtual void BeforeDestruction();

 protected:
  // Clears csLoading.
  virtual void Loaded();
  // A component was inserted into or removed from this component's list (the news goes
  // down the tree of owned components), or a component of FreeNotification is being freed. The base forgets a removed component's free
  // notification and passes the news on to every owned component.
  virtual void Notification(TComponent* aComponent, TOperation aOperation);
  // Called by the constructor of a component built in code as a whole: it and the
  // components created with it as owner are "loading" until AfterConstruction.
  void BeginBuild();
  void SetComponentState(TComponentState aState) { fComponentState = aState; }

 private:
  void Insert(TComponent* aComponent);
  void Remove(TComponent* aComponent);

  TComponent* fOwner = nullptr;
  String fName;
  intptr_t fTag = 0;
  TComponentState fComponentState;
  bool fBuilding = false;
  bool fBeforeDestructionDone = false;
  std::vector<TComponent*> fComponents;
  std::vector<TComponent*> fFreeNotifies;
};

// Makes a component built in code as a whole and completes it (AfterConstruction). An
// exception there frees it again. The owner, when there is one, owns the result; without
// an owner the caller does.
template <class T, class... TArgs>
T* CreateComponent(TArgs&&... aArgs) {
  std::unique_ptr<T> component(new T(std::forward<TArgs>(aArgs)...));
  component->AfterConstruction();
  return component.release();
}
