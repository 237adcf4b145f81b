#pragma once
// A pick-list combo box on the test form, with a button beside it that can take the
// focus, and what the tests ask of its drop-down list.
#include <windows.h>

#include <memory>

#include "ControlPicture.h"
#include "FormFixture.h"
#include "UiTesting.h"
#include "ui/Button.h"
#include "uPKCombo.h"

class TComboTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    other = Place<TButton>(200, 10, 75, 25);
    combo = Place<TPKCombo>(10, 10, 150, 21);
    combo->SetEditing(false);
    for (const char16_t* text : {u"Apple", u"apricot", u"Banana", u"Bilberry", u"blueberry", u"Cherry"})
      combo->Items().Add(text);
    combo->SetOnChange([this](TObject* aSender) {
      EXPECT_EQ(aSender, combo);
      ++changes;
    });
    ShowForm();
    combo->SetFocus();
    Pump();
  }

  TListPopup& List() {
    for (int i = 0; i < combo->ControlCount(); ++i)
      if (auto* list = dynamic_cast<TListPopup*>(combo->Controls(i))) return *list;
    throw Exception(std::string_view("the combo has no list"));
  }
  bool Dropped() { return combo->PopupVisible() && IsWindowVisible(List().Handle()); }
  static RECT WindowRect(HWND aWindow) {
    RECT rect{};
    GetWindowRect(aWindow, &rect);
    return rect;
  }
  // A left press and release on row aRow of the list as it shows now.
  void ClickRow(int aRow) {
    const int y = aRow * List().GetItemHeight() + List().GetItemHeight() / 2;
    SendMessageW(List().Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(10, y));
    SendMessageW(List().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, y));
    SendMessageW(List().Handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, y));
    Pump();
  }
  // Alt+Down, the combo's click key, as the keyboard sends it.
  static void PressAltDown() {
    const LPARAM data = 1 | (MapVirtualKeyW(VK_DOWN, MAPVK_VK_TO_VSC) << 16) | (1 << 29);
    PostMessageW(GetFocus(), WM_SYSKEYDOWN, VK_DOWN, data);
    Pump();
    PostMessageW(GetFocus(), WM_SYSKEYUP, VK_DOWN, data | 0xC0000000u);
    Pump();
  }
  static void TypeChar(char16_t aChar) {
    PostMessageW(GetFocus(), WM_CHAR, aChar, 1);
    Pump();
  }

  TButton* other = nullptr;
  TPKCombo* combo = nullptr;
  int changes = 0;
};
