#include "Component.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataModule.h"

namespace {
std::vector<std::string> gLog;

class TLoggingComponent : public TComponent {
 public:
  TLoggingComponent(TComponent* aOwner, std::string aId) : TComponent(aOwner), fId(std::move(aId)) {}
  ~TLoggingComponent() override { gLog.push_back("free " + fId); }
  bool WasLoading() const { return fWasLoading; }

 protected:
  void Loaded() override {
    fWasLoading = ComponentState().Contains(csLoading);
    TComponent::Loaded();
    gLog.push_back("loaded " + fId);
  }

 private:
  std::string fId;
  bool fWasLoading = false;
};

// Keeps a reference to another component and forgets it when that one is freed.
class TReferee : public TComponent {
 public:
  using TComponent::TComponent;
  TComponent* Reference = nullptr;
  void SetReference(TComponent* aComponent) {
    Reference = aComponent;
    aComponent->FreeNotification(this);
  }

 protected:
  void Notification(TComponent* aComponent, TOperation aOperation) override {
    TComponent::Notification(aComponent, aOperation);
    if (aOperation == opRemove && aComponent == Reference) Reference = nullptr;
  }
};

// Built in code as a whole, as a form is.
class TBuiltModule : public TDataModule {
 public:
  explicit TBuiltModule(TComponent* aOwner, bool aFail = false) : TDataModule(aOwner) {
    first = new TLoggingComponent(this, "first");
    second = new TLoggingComponent(this, "second");
    third = new TLoggingComponent(this, "third");
    SetOnCreate([this](TObject*) {
      gLog.push_back("create");
      if (fFail) throw Exception(std::string_view("create failed"));
    });
    SetOnDestroy([](TObject*) { gLog.push_back("destroy"); });
    fFail = aFail;
  }
  TLoggingComponent *first, *second, *third;

 private:
  bool fFail;
};
}  // namespace

TEST(Component, BuiltInCodeLoadsOwnedComponentsOnceInCreationOrderAndFreesThemLastToFirst) {
  gLog.clear();
  std::unique_ptr<TBuiltModule> module(CreateComponent<TBuiltModule>(nullptr));
  EXPECT_EQ(gLog, (std::vector<std::string>{"loaded first", "loaded second", "loaded third", "create"}));
  EXPECT_TRUE(module->first->WasLoading());
  EXPECT_FALSE(module->first->ComponentState().Contains(csLoading));
  EXPECT_FALSE(module->ComponentState().Contains(csLoading));
  // Made after the construction: not loading, no Loaded.
  auto* late = new TLoggingComponent(module.get(), "late");
  EXPECT_FALSE(late->ComponentState().Contains(csLoading));
  ASSERT_EQ(module->ComponentCount(), 4);
  EXPECT_EQ(module->Components(1), module->second);
  EXPECT_EQ(module->second->ComponentIndex(), 1);
  EXPECT_THROW(module->Components(4), EListError);

  gLog.clear();
  module.reset();
  EXPECT_EQ(gLog, (std::vector<std::string>{"destroy", "free late", "free third", "free second", "free first"}));
}

TEST(Component, FailingCreationFreesTheComponentAndWhatItOwns) {
  gLog.clear();
  EXPECT_THROW(CreateComponent<TBuiltModule>(nullptr, true), Exception);
  EXPECT_EQ(gLog, (std::vector<std::string>{"loaded first", "loaded second", "loaded third", "create", "destroy",
                                            "free third", "free second", "free first"}));
}

TEST(Component, OwnedByAnOwnerThatIsFreedAndFreeNotificationAcrossOwners) {
  TComponent root(nullptr);
  auto* referee = new TReferee(&root);
  auto* otherOwner = new TComponent(&root);
  auto* target = new TLoggingComponent(otherOwner, "target");
  referee->SetReference(target);
  gLog.clear();
  delete otherOwner;  // frees target, which tells the referee although another owner has it
  EXPECT_EQ(gLog, (std::vector<std::string>{"free target"}));
  EXPECT_EQ(referee->Reference, nullptr);
  EXPECT_EQ(root.ComponentCount(), 1);

  // A notification that was removed is not heard any more.
  auto* second = new TLoggingComponent(&root, "second");
  referee->SetReference(second);
  second->RemoveFreeNotification(referee);
  auto* third = new TComponent(nullptr);
  third->InsertComponent(second);  // leaves root: the referee hears opRemove from its owner's news
  EXPECT_EQ(referee->Reference, nullptr);
  delete third;
}

TEST(Component, NamesAreUniqueAmongTheOwnersComponentsWithoutRegardToCase) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName(u"bOK");
  EXPECT_THROW(b->SetName(u"BOK"), EComponentError);
  EXPECT_EQ(b->Name(), u"");
  b->SetName(u"bCancel");
  EXPECT_EQ(owner.FindComponent(u"BCANCEL"), b);
  EXPECT_EQ(owner.FindComponent(u"none"), nullptr);
  a->SetName(u"BOK");  // renaming itself is no clash
  EXPECT_EQ(a->Name(), u"BOK");
  auto* stranger = new TComponent(nullptr);
  stranger->SetName(u"bok");
  EXPECT_THROW(owner.InsertComponent(stranger), EComponentError);
  EXPECT_EQ(stranger->Owner(), nullptr);
  delete stranger;
}
