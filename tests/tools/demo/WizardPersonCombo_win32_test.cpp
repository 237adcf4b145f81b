// The person's way of choosing in a combo works on the in-house combo that the wizard
// uses, standing on a form or over a list view's cell as the wizard places it.
#include "FormFixture.h"
#include "WizardPerson.h"
#include "ui/ListView.h"
#include "uPKCombo.h"

namespace {

class PersonAtInHouseCombo : public FormFixture {
 protected:
  TPKCombo* NewCombo(TWinControl* aParent) {
    auto* combo = new TPKCombo(&Form());
    combo->SetParent(aParent);
    combo->SetBounds(10, 30, 150, 21);
    combo->SetEditing(false);
    for (const char16_t* text : {u"White (18 mm)", u"Black (18 mm)", u"<New material...>"}) combo->Items().Add(text);
    combo->SetOnChange([this](TObject*) { ++fChanges; });
    return combo;
  }
  // The host's modal call: handles messages until the person is done.
  void PickWhileModal(TPKCombo& aCombo) {
    TWindowDriver driver;
    bool done = false;
    driver.RunWithPerson(
        [&] {
          while (!done) Application->HandleMessage();
        },
        [&](TWindowDriver& aDriver) {
          PickFirstEntry(aDriver, aCombo.Handle());
          done = true;
          PostMessageW(Form().Handle(), WM_NULL, 0, 0);
        });
  }
  int fChanges = 0;
};

TEST_F(PersonAtInHouseCombo, TakesTheFirstEntryOnAForm) {
  TPKCombo* combo = NewCombo(&Form());
  ShowForm();
  PickWhileModal(*combo);
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(combo->Text(), u"White (18 mm)");
  EXPECT_EQ(fChanges, 1);
  EXPECT_FALSE(combo->PopupVisible());
}

TEST_F(PersonAtInHouseCombo, TakesTheFirstEntryOverAListViewCell) {
  auto* list = new TListView(&Form());
  list->SetParent(&Form());
  list->SetBounds(10, 10, 400, 200);
  list->SetViewStyle(vsReport);
  TPKCombo* combo = NewCombo(list);
  ShowForm();
  combo->SetItemIndex(-1);
  fChanges = 0;
  PickWhileModal(*combo);
  EXPECT_EQ(combo->Text(), u"White (18 mm)");
  EXPECT_EQ(fChanges, 1);
}

}  // namespace
