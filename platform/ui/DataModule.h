#pragma once
// A data module: a component that holds non-visual components, built in code as a whole
// (made with CreateComponent, see Component.h), with OnCreate after its components were
// loaded and OnDestroy before they are freed.
#include "Component.h"
#include "Events.h"

class TDataModule : public TComponent {
 public:
  explicit TDataModule(TComponent* aOwner);  // "loading" until AfterConstruction
  void AfterConstruction() override;         // Loaded for its components and itself, then OnCreate
  void BeforeDestruction() override;         // OnDestroy, then the components go

  const TNotifyEvent& OnCreate() const { return fOnCreate; }
  void SetOnCreate(TNotifyEvent aHandler) { fOnCreate = std::move(aHandler); }
  const TNotifyEvent& OnDestroy() const { return fOnDestroy; }
  void SetOnDestroy(TNotifyEvent aHandler) { fOnDestroy = std::move(aHandler); }

 private:
  TNotifyEvent fOnCreate, fOnDestroy;
};
