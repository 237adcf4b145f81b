#include "DataModule.h"

TDataModule::TDataModule(TComponent* aOwner) : TComponent(aOwner) { BeginBuild(); }

void TDataModule::AfterConstruction() {
  TComponent::AfterConstruction();
  if (fOnCreate) fOnCreate(this);
}

void TDataModule::BeforeDestruction() {
  if (!ComponentState().Contains(csDestroying) && fOnDestroy) fOnDestroy(this);
  TComponent::BeforeDestruction();
}
