// Windows' own controls under the layer: list view, edit, label and date picker, each on a
// form and driven by window messages.
#include <windows.h>
// after windows.h
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Bevel.h"
#include "Bitmap.h"
#include "DatePicker.h"
#include "Edit.h"
#include "Form.h"
#include "GroupBox.h"
#include "Image.h"
#include "Label.h"
#include "ListView.h"
#include "Panel.h"
#include "UiTesting.h"

namespace {
class TControlsForm : public TForm {
 public:
  explicit TControlsForm(TComponent* aOwner) : TForm(aOwner) {
    SetClientSize(500, 400);
    list = new TListView(this);
    list->SetParent(this);
    list->SetBounds(10, 10, 400, 200);
    list->SetViewStyle(vsReport);
    list->SetCheckboxes(true);
    list->SetRowSelect(true);
    list->SetReadOnly(true);
    list->SetHideSelection(false);
    for (int width : {80, 120, 100}) list->Columns().Add()->SetWidth(width);
    list->Columns().Items(0)->SetMinWidth(60);
    edit = new TEdit(this);
    edit->SetParent(this);
    edit->SetBounds(10, 220, 200, 21);
    label = new TLabel(this);
    label->SetParent(this);
    label->SetBounds(300, 250, 10, 17);
    picker = new TDateTimePicker(this);
    picker->SetParent(this);
    picker->SetBounds(10, 260, 150, 21);
  }
  TListView* list;
  TEdit* edit;
  TLabel* label;
  TDateTimePicker* picker;
};

std::vector<String> Captions(TListView& aList) {
  std::vector<String> result;
  for (int i = 0; i < aList.Items().Count(); ++i) result.push_back(aList.Items().Item(i)->Caption());
  return result;
}
}  // namespace

TEST(ListView, SortsByCaptionWhenCaptionsOrDataAreSetAndItemsKeepTheirIdentity) {
  std::unique_ptr<TControlsForm> form(CreateComponent<TControlsForm>(nullptr));
  TListView& list = *form->list;
  for (bool withWindow : {false, true}) {
    list.Items().Clear();
    list.SetSortType(stNone);
    if (withWindow) form->Show();
    // By text: each caption set sorts (the system's comparison: case matters, "a" before "B").
    list.SetSortType(stText);
    TListItem* c = list.Items().Add();
    c->SetCaption(u"C");
    c->SetData(&list);
    list.Items().Add()->SetCaption(u"a");
    list.Items().Add()->SetCaption(u"B");
    EXPECT_EQ(Captions(list), (std::vector<String>{u"a", u"B", u"C"}));
    EXPECT_EQ(c->Index(), 2);
    EXPECT_EQ(list.Items().Item(2), c);
    EXPECT_EQ(c->Data(), &list);
  }
  // By data without a comparison: setting the data sorts by caption while the new caption
  // is still empty, so the row added last stands first and the others follow in caption order.
  list.Items().Clear();
  list.SetSortType(stData);
  int data[3];
  for (int i = 0; i < 3; ++i) {
    TListItem* item = list.Items().Add();
    item->SetData(&data[i]);
    item->SetCaption(std::vector<String>{u"b", u"a", u"c"}[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(Captions(list), (std::vector<String>{u"c", u"a", u"b"}));
  // The window shows the same order.
  wchar_t text[16];
  LVITEMW item{};
  item.pszText = text;
  item.cchTextMax = 16;
  SendMessageW(list.Handle(), LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(FromWide(text), u"c");
}

TEST(ListView, ChecksAndSelectionsByTheUserRaiseTheirEventsAndColumnsKeepTheirMinimum) {
  std::unique_ptr<TControlsForm> form(CreateComponent<TControlsForm>(nullptr));
  TListView& list = *form->list;
  for (const char16_t* caption : {u"first", u"second"}) {
    TListItem* item = list.Items().Add();
    item->SetCaption(caption);
    item->AddSubItem(u"sub 1");
    item->SetSubItem(2, u"sub 3");  // sub-item 2 is made, empty, on the way
  }
  EXPECT_EQ(list.Items().Item(1)->SubItemCount(), 3);
  EXPECT_EQ(list.Items().Item(1)->SubItems(1), u"");
  std::vector<std::string> events;
  list.SetOnItemChecked([&](TObject*, TListItem* aItem) {
    events.push_back("checked " + StringToUtf8(aItem->Caption()) + (aItem->Checked() ? " on" : " off"));
  });
  list.SetOnSelectItem([&](TObject*, TListItem* aItem, bool aSelected) {
    events.push_back("select " + StringToUtf8(aItem->Caption()) + (aSelected ? " on" : " off"));
  });
  form->Show();
  list.SetFocus();
  // A click on the second row selects it; Space ticks the focused row.
  TListItem* second = list.Items().Item(1);
  const TRect row = second->DisplayRect(drBounds);
  const POINT point{row.Left + 150, (row.Top + row.Bottom) / 2};
  SendMessageW(list.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  SendMessageW(list.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  PumpMessages();
  EXPECT_EQ(list.Selected(), second);
  PressKey(VK_SPACE);
  EXPECT_TRUE(second->Checked());
  second->SetChecked(false);
  list.Items().Item(0)->SetSelected(true);
  EXPECT_EQ(events, (std::vector<std::string>{"select second on", "checked second on", "checked second off",
                                              "select second off", "select first on"}));

  // Column rectangles lie where the columns are; a column is never narrower than its minimum.
  const TRect column1 = second->ColumnRect(1);
  EXPECT_EQ(column1.Width(), 120);
  EXPECT_EQ(column1.Left, second->ColumnRect(0).Right);
  EXPECT_EQ(second->ColumnRect(0).Width(), 80);
  list.Columns().Items(0)->SetWidth(20);
  EXPECT_EQ(list.Columns().Items(0)->Width(), 60);

  // A new window keeps items, texts and ticks.
  second->SetChecked(true);
  list.RecreateWnd();
  EXPECT_TRUE(list.Items().Item(1)->Checked());
  EXPECT_FALSE(list.Items().Item(0)->Checked());
  EXPECT_EQ(list.Items().Item(1)->ColumnRect(2).Width(), 100);
}

TEST(Edit, TextAndOnChangeOncePerChangeByCodeOrByTypingAndTheWindowTextIsTheText) {
  std::unique_ptr<TControlsForm> form(CreateComponent<TControlsForm>(nullptr));
  TEdit& edit = *form->edit;
  int changes = 0;
  edit.SetOnChange([&](TObject*) { ++changes; });
  edit.SetText(u"before the window");
  EXPECT_EQ(changes, 1);
  form->Show();
  EXPECT_EQ(WindowText(edit.Handle()), u"before the window");
  edit.SetText(u"abc");
  EXPECT_EQ(changes, 2);
  edit.SetText(u"abc");  // no change, no event
  EXPECT_EQ(changes, 2);
  edit.SetFocus();
  edit.SetSelStart(3);
  SendMessageW(edit.Handle(), WM_CHAR, 'd', 1);
  EXPECT_EQ(edit.Text(), u"abcd");
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(edit.Modified());
  edit.SetMaxLength(4);
  SendMessageW(edit.Handle(), WM_CHAR, 'e', 1);
  EXPECT_EQ(edit.Text(), u"abcd");
  edit.SetReadOnly(true);
  EXPECT_NE(GetWindowLongW(edit.Handle(), GWL_STYLE) & ES_READONLY, 0);
  // Key preview: the form sees the key first and may swallow it.
  form->SetKeyPreview(true);
  form->SetOnKeyDown([](TObject*, uint16_t& aKey, TShiftState) {
    if (aKey == VK_F5) aKey = 0;
  });
  std::vector<uint16_t> keys;
  edit.SetOnKeyDown([&](TObject*, uint16_t& aKey, TShiftState) { keys.push_back(aKey); });
  PressKey(VK_F5);
  PressKey(VK_F6);
  EXPECT_EQ(keys, (std::vector<uint16_t>{VK_F6}));
}

TEST(Label, SizesItselfToItsCaptionAndKeepsTheRightEdgeWhenRightAligned) {
  std::unique_ptr<TControlsForm> form(CreateComponent<TControlsForm>(nullptr));
  TLabel& label = *form->label;
  label.SetCaption(u"Short");
  const int shortWidth = label.Width();
  EXPECT_GT(shortWidth, 10);
  label.SetCaption(u"A much longer caption");
  EXPECT_GT(label.Width(), shortWidth);
  EXPECT_EQ(label.Left(), 300);
  label.SetAlignment(taRightJustify);
  const int right = label.Left() + label.Width();
  label.SetCaption(u"Even longer than the caption before");
  EXPECT_EQ(label.Left() + label.Width(), right);
  label.SetAutoSize(false);
  label.SetCaption(u"x");
  EXPECT_EQ(label.Left() + label.Width(), right);
}

TEST(DatePicker, DateAndTimeOfDayAndOnChangeFromTheKeyboard) {
  std::unique_ptr<TControlsForm> form(CreateComponent<TControlsForm>(nullptr));
  TDateTimePicker& picker = *form->picker;
  picker.SetDateTime(45000.25);  // 2023-03-15 06:00
  EXPECT_DOUBLE_EQ(picker.Date(), 45000);
  form->Show();
  EXPECT_DOUBLE_EQ(picker.DateTime(), 45000.25);
  picker.SetDate(45001.9);  // another day, the same time of day
  EXPECT_DOUBLE_EQ(picker.DateTime(), 45001.25);
  int changes = 0;
  picker.SetOnChange([&](TObject*) { ++changes; });
  // The user picks a date in the window, which tells its parent; the parent hands it back.
  SYSTEMTIME chosen{2023, 4, 0, 16, 6, 0, 0, 0};
  SendMessageW(picker.Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&chosen));
  EXPECT_EQ(changes, 0);
  NMDATETIMECHANGE change{};
  change.nmhdr.hwndFrom = picker.Handle();
  change.nmhdr.code = DTN_DATETIMECHANGE;
  change.dwFlags = GDT_VALID;
  change.st = chosen;
  SendMessageW(form->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
  EXPECT_EQ(changes, 1);
  EXPECT_DOUBLE_EQ(picker.DateTime(), 45001 + 31 + 0.25);  // 2023-04-16 06:00, as the window holds it
}

namespace {
class TContainersForm : public TForm {
 public:
  explicit TContainersForm(TComponent* aOwner) : TForm(aOwner) {
    SetCaption(u"Containers");
    SetClientSize(360, 240);
    header = new TPanel(this);
    header->SetParent(this);
    header->SetAlign(alTop);
    header->SetHeight(60);
    header->SetColor(clWhite);
    header->SetBevelOuter(bvNone);
    logo = new TImage(this);
    logo->SetParent(header);
    logo->SetBounds(10, 5, 80, 50);
    logo->SetCenter(true);
    auto* red = new TBitmap(40, 20, pf24bit);
    red->Canvas().Brush().SetColor(clRed);
    red->Canvas().FillRect({0, 0, 40, 20});
    logo->Picture().SetGraphic(red);
    delete red;
    line = new TBevel(this);
    line->SetParent(this);
    line->SetBounds(0, 62, 360, 2);
    line->SetShape(bsTopLine);
    group = new TGroupBox(this);
    group->SetParent(this);
    group->SetBounds(10, 70, 200, 100);
    group->SetCaption(u"Project:");
    inside = new TEdit(this);
    inside->SetParent(group);
    inside->SetAlign(alClient);
    footer = new TPanel(this);
    footer->SetParent(this);
    footer->SetAlign(alBottom);
    footer->SetHeight(40);
    footer->SetCaption(u"Panel caption");
    footer->SetBevelInner(bvLowered);
  }
  TPanel *header, *footer;
  TImage* logo;
  TBevel* line;
  TGroupBox* group;
  TEdit* inside;
};
}  // namespace

TEST(Containers, AlignedPanelsBevelsGroupBoxAndImageLieAndPaintWhereTheySay) {
  std::unique_ptr<TContainersForm> form(CreateComponent<TContainersForm>(nullptr));
  form->Show();
  EXPECT_EQ(form->header->BoundsRect(), Bounds(0, 0, 360, 60));
  EXPECT_EQ(form->footer->BoundsRect(), Bounds(0, 200, 360, 40));
  // The group box's child fills the box inside the frame and below the caption.
  const TRect inside = form->inside->BoundsRect();
  EXPECT_GT(inside.Top, 8);
  EXPECT_GT(inside.Left, 0);
  EXPECT_LT(inside.Right, 200);
  EXPECT_EQ(WindowText(form->group->Handle()), u"Project:");
  EXPECT_EQ(WindowText(form->footer->Handle()), u"Panel caption");
  PumpMessages();
  // The white header with the centred red picture; the bevel's shadow line on the form.
  EXPECT_EQ(ScreenPixel(*form->header, 300, 30), RGB(255, 255, 255));
  EXPECT_EQ(ScreenPixel(*form->header, 50, 30), RGB(255, 0, 0));
  EXPECT_EQ(ScreenPixel(*form->header, 15, 30), RGB(255, 255, 255));  // outside the centred picture
  EXPECT_EQ(ScreenPixel(*form, 100, 62), static_cast<COLORREF>(ColorToRGB(clBtnShadow)));
  EXPECT_EQ(ScreenPixel(*form, 100, 63), static_cast<COLORREF>(ColorToRGB(clBtnHighlight)));
  // The footer's outer bevel is raised (light at its top-left), the inner one inside it lowered.
  EXPECT_EQ(ScreenPixel(*form->footer, 0, 0), static_cast<COLORREF>(ColorToRGB(clBtnHighlight)));
  EXPECT_EQ(ScreenPixel(*form->footer, 1, 1), static_cast<COLORREF>(ColorToRGB(clBtnShadow)));
  EXPECT_EQ(ScreenPixel(*form->footer, 359, 39), static_cast<COLORREF>(ColorToRGB(clBtnShadow)));
  PauseForScreenshot("containers");
}
