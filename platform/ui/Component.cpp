/*
 * Keeps the tree of owners and owned components, and the links through which components hear of
 * each other's end. Deleting a component runs BeforeDestruction on the whole object, which tells
 * the linked components, frees the owned ones and leaves the owner's list before any destructor
 * runs. The owner's list and fOwner change together in Insert and Remove, and free notification
 * links are held on both sides, so either component can go first.
 */
#include "Component.h"

#include <algorithm>

#include "rtl/CharCase.h"
#include "rtl/PointerList.h"

RAVLO_DEFINE_ABSTRACT_CLASS(TComponent, TPersistent);

TComponent::TComponent(TComponent* aOwner) {
  if (aOwner != nullptr) {
    if (aOwner->fBuilding) fComponentState.Include(csLoading);
    // The owner is notified while only the TComponent part of this object exists, so listeners
    // cannot yet use its derived class.
    aOwner->InsertComponent(this);
  }
}

TComponent::~TComponent() {
  // A component freed without delete (a member, a local) has not run this yet.
  if (!fBeforeDestructionDone) TComponent::BeforeDestruction();
}

void TComponent::operator delete(TComponent* aComponent, std::destroying_delete_t) {
  // Finds the start of the complete object, which is what must be released; it has to be taken
  // while the object is still alive.
  void* memory = dynamic_cast<void*>(aComponent);
  aComponent->BeforeDestruction();
  aComponent->~TComponent();
  ::operator delete(memory);
}

void* TComponent::operator new(std::size_t aSize) { return ::operator new(aSize); }

void TComponent::operator delete(void* aMemory) { ::operator delete(aMemory); }

void TComponent::BeforeDestruction() {
  if (fBeforeDestructionDone) return;
  // Set before any work, so a nested call or the destructor does not repeat it.
  fBeforeDestructionDone = true;
  Destroying();
  // Who asked to hear of this component's end hears it first, then the owned ones go.
  while (!fFreeNotifies.empty()) {
    TComponent* other = fFreeNotifies.back();
    fFreeNotifies.pop_back();
    // Both directions of the link are gone before the call, so the other component may change its
    // links freely; the loop reads the list afresh each round.
    other->fFreeNotifies.erase(std::remove(other->fFreeNotifies.begin(), other->fFreeNotifies.end(), this),
                               other->fFreeNotifies.end());
    other->Notification(this, opRemove);
  }
  DestroyComponents();
  // When the owner is freeing its list, Remove has already cleared fOwner and this step is
  // skipped.
  if (fOwner != nullptr) fOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int aIndex) const {
  if (aIndex < 0 || aIndex >= ComponentCount()) TList::IndexError(aIndex);
  return fComponents[static_cast<size_t>(aIndex)];
}

int TComponent::ComponentIndex() const {
  if (fOwner == nullptr) return -1;
  const auto& list = fOwner->fComponents;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TComponent::InsertComponent(TComponent* aComponent) {
  if (aComponent->fOwner != nullptr) aComponent->fOwner->RemoveComponent(aComponent);
  // Unnamed components are exempt, so several may share an owner.
  if (!aComponent->fName.empty() && FindComponent(aComponent->fName) != nullptr) {
    throw EComponentError(u"A component named " + aComponent->fName + u" already exists");
  }
  Insert(aComponent);
  // Comes after Insert, so the new component hears of its own insertion as well.
  Notification(aComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* aComponent) {
  if (aComponent->fOwner != this) return;
  // Sent while the component is still in the list, so it hears the news too.
  Notification(aComponent, opRemove);
  Remove(aComponent);
}

void TComponent::Insert(TComponent* aComponent) {
  fComponents.push_back(aComponent);
  aComponent->fOwner = this;
}

void TComponent::Remove(TComponent* aComponent) {
  fComponents.erase(std::remove(fComponents.begin(), fComponents.end(), aComponent), fComponents.end());
  aComponent->fOwner = nullptr;
}

TComponent* TComponent::FindComponent(const String& aName) const {
  if (aName.empty()) return nullptr;
  for (TComponent* component : fComponents) {
    if (SameText(component->fName, aName)) return component;
  }
  return nullptr;
}

void TComponent::DestroyComponents() {
  while (!fComponents.empty()) {
    TComponent* last = fComponents.back();
    // Detached first, so the component's BeforeDestruction does not call back into this list.
    // Reading the last entry each time also copes with components that free their siblings.
    Remove(last);
    delete last;
  }
}

void TComponent::SetName(const String& aName) {
  if (aName == fName) return;
  if (fOwner != nullptr && !aName.empty()) {
    const TComponent* other = fOwner->FindComponent(aName);
    // Finding itself is allowed, so a change of case such as "Edit1" to "edit1" passes.
    if (other != nullptr && other != this) throw EComponentError(u"A component named " + aName + u" already exists");
  }
  fName = aName;
}

void TComponent::FreeNotification(TComponent* aComponent) {
  if (aComponent == nullptr || aComponent == this) return;
  // Each side is checked for duplicates, since one entry must mean one notification.
  if (std::find(fFreeNotifies.begin(), fFreeNotifies.end(), aComponent) == fFreeNotifies.end()) {
    fFreeNotifies.push_back(aComponent);
  }
  if (std::find(aComponent->fFreeNotifies.begin(), aComponent->fFreeNotifies.end(), this) ==
      aComponent->fFreeNotifies.end()) {
    aComponent->fFreeNotifies.push_back(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* aComponent) {
  if (aComponent == nullptr) return;
  fFreeNotifies.erase(std::remove(fFreeNotifies.begin(), fFreeNotifies.end(), aComponent), fFreeNotifies.end());
  aComponent->fFreeNotifies.erase(std::remove(aComponent->fFreeNotifies.begin(), aComponent->fFreeNotifies.end(), this),
                                  aComponent->fFreeNotifies.end());
}

void TComponent::Notification(TComponent* aComponent, TOperation aOperation) {
  if (aOperation == opRemove && aComponent != nullptr) RemoveFreeNotification(aComponent);
  // A component may free others while it hears the news: walk a copy, skip the gone.
  const std::vector<TComponent*> owned = fComponents;
  for (TComponent* component : owned) {
    if (std::find(fComponents.begin(), fComponents.end(), component) != fComponents.end()) {
      component->Notification(aComponent, aOperation);
    }
  }
}

void TComponent::Destroying() {
  // Stops a second pass through a subtree that is already marked.
  if (fComponentState.Contains(csDestroying)) return;
  fComponentState.Include(csDestroying);
  for (TComponent* component : fComponents) component->Destroying();
}

// Must run before the owned components are created, because their constructors read fBuilding to
// decide whether they are loading.
void TComponent::BeginBuild() {
  fBuilding = true;
  fComponentState.Include(csLoading);
}

void TComponent::AfterConstruction() {
  // Without BeginBuild, or on a second call, nothing happens and Loaded is not called.
  if (!fBuilding) return;
  fBuilding = false;
  // Components that Loaded creates are not loading; only those there now hear it.
  const std::vector<TComponent*> owned = fComponents;
  for (TComponent* component : owned) {
    if (std::find(fComponents.begin(), fComponents.end(), component) != fComponents.end() &&
        component->fComponentState.Contains(csLoading)) {
      component->Loaded();
    }
  }
  Loaded();
}

void TComponent::Loaded() { fComponentState.Exclude(csLoading); }
