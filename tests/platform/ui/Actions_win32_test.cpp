// Actions and their links: controls and menu items follow their action while their own
// values still equal the action's; a click runs the action.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Action.h"
#include "Button.h"
#include "Form.h"
#include "Menus.h"
#include "UiTesting.h"

namespace {
class TActionForm : public TForm {
 public:
  explicit TActionForm(TComponent* aOwner) : TForm(aOwner) {
    actions = new TActionList(this);
    save = new TAction(this);
    save->SetActionList(actions);
    save->SetCaption(u"&Save");
    save->SetHint(u"Saves the list");
    save->SetOnExecute([this](TObject* aSender) { executed.push_back(aSender); });
    button = new TButton(this);
    button->SetParent(this);
    button->SetAction(save);
    item = new TMenuItem(this);
    item->SetAction(save);
  }
  TActionList* actions;
  TAction* save;
  TButton* button;
  TMenuItem* item;
  std::vector<TObject*> executed;
};
}  // namespace

TEST(Actions, LinkedClientsTakeTheActionsValuesAndAClickRunsIt) {
  std::unique_ptr<TActionForm> form(CreateComponent<TActionForm>(nullptr));
  EXPECT_EQ(form->button->Caption(), u"&Save");
  EXPECT_EQ(form->button->Hint(), u"Saves the list");
  EXPECT_EQ(form->item->Caption(), u"&Save");
  EXPECT_EQ(form->save->Index(), 0);
  form->Show();
  EXPECT_EQ(WindowText(form->button->Handle()), u"&Save");

  // A new caption reaches every client whose caption still is the action's.
  form->save->SetCaption(u"Save &all");
  EXPECT_EQ(form->button->Caption(), u"Save &all");
  EXPECT_EQ(WindowText(form->button->Handle()), u"Save &all");
  EXPECT_EQ(form->item->Caption(), u"Save &all");
  // A client whose caption is its own is not told a new caption directly; the action's
  // change that follows gives every client all of the action's values again.
  form->item->SetCaption(u"Save everything");
  ASSERT_EQ(form->save->Clients().size(), 2u);
  EXPECT_FALSE(static_cast<TContainedActionLink*>(form->save->Clients()[1])->IsCaptionLinked());
  form->save->SetCaption(u"Save");
  EXPECT_EQ(form->button->Caption(), u"Save");
  EXPECT_EQ(form->item->Caption(), u"Save");
  // So do the enabled state and the visibility; the links are the action's clients.
  form->save->SetEnabled(false);
  EXPECT_FALSE(form->button->Enabled());
  EXPECT_FALSE(IsWindowEnabled(form->button->Handle()));
  EXPECT_FALSE(form->item->Enabled());
  form->save->SetEnabled(true);
  EXPECT_NE(dynamic_cast<TButtonActionLink*>(form->save->Clients()[0]), nullptr);
  EXPECT_NE(dynamic_cast<TMenuActionLink*>(form->save->Clients()[1]), nullptr);

  // A click on the button and on the item runs the action once each.
  ClickControl(*form->button);
  form->item->Click();
  EXPECT_EQ(form->executed, (std::vector<TObject*>{form->save, form->save}));
  // A handler of the button's own wins over the action.
  int ownClicks = 0;
  form->button->SetOnClick([&](TObject*) { ++ownClicks; });
  ClickControl(*form->button);
  EXPECT_EQ(ownClicks, 1);
  EXPECT_EQ(form->executed.size(), 2u);

  // An action that goes leaves its clients without an action.
  delete form->save;
  EXPECT_EQ(form->button->Action(), nullptr);
  EXPECT_EQ(form->item->Action(), nullptr);
  EXPECT_EQ(form->actions->ActionCount(), 0);
}

TEST(Actions, CheckedActionsOfAGroupInOneListExcludeEachOther) {
  TActionList list(nullptr);
  std::vector<std::unique_ptr<TAction>> actions;
  for (int i = 0; i < 3; ++i) {
    actions.push_back(std::make_unique<TAction>(nullptr));
    actions.back()->SetActionList(&list);
    actions.back()->SetGroupIndex(1);
  }
  actions[0]->SetChecked(true);
  actions[2]->SetChecked(true);
  EXPECT_FALSE(actions[0]->Checked());
  EXPECT_TRUE(actions[2]->Checked());
  actions[1]->SetAutoCheck(true);
  actions[1]->Execute();
  EXPECT_TRUE(actions[1]->Checked());
  EXPECT_FALSE(actions[2]->Checked());
  actions[1]->SetEnabled(false);
  EXPECT_FALSE(actions[1]->Execute());  // a disabled action does not run
  EXPECT_TRUE(actions[1]->Checked());
}
