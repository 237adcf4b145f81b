// A dialog built in code from Windows' own controls, shown modally over a host window and
// driven only by window messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Button.h"
#include "DatePicker.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "ListView.h"
#include "Panel.h"
#include "Screen.h"
#include "UiTesting.h"

namespace {
class TTestDialog : public TForm {
 public:
  explicit TTestDialog(TComponent* aOwner) : TForm(aOwner) {
    SetName(u"fDialog");
    SetCaption(u"Dialog");
    SetBorderStyle(bsDialog);
    SetBorderIcons({biSystemMenu});
    SetPosition(poScreenCenter);
    SetClientSize(420, 300);
    lName = new TLabel(this);
    lName->SetName(u"lName");
    lName->SetParent(this);
    lName->SetBounds(10, 14, 60, 17);
    lName->SetCaption(u"&Name:");
    eName = new TEdit(this);
    eName->SetName(u"eName");
    eName->SetParent(this);
    eName->SetBounds(80, 10, 200, 21);
    eName->SetText(u"Kitchen");
    lName->SetFocusControl(eName);
    lvItems = new TListView(this);
    lvItems->SetName(u"lvItems");
    lvItems->SetParent(this);
    lvItems->SetBounds(10, 40, 400, 150);
    lvItems->SetViewStyle(vsReport);
    lvItems->SetCheckboxes(true);
    lvItems->SetRowSelect(true);
    lvItems->SetReadOnly(true);
    lvItems->Columns().Add()->SetCaption(u"Symbol");
    lvItems->Columns().Items(0)->SetWidth(100);
    lvItems->Columns().Add()->SetCaption(u"Name");
    lvItems->Columns().Items(1)->SetWidth(200);
    for (const char16_t* symbol : {u"A1", u"B2", u"C3"}) {
      TListItem* item = lvItems->Items().Add();
      item->SetCaption(symbol);
      item->AddSubItem(String(u"Group ") + symbol);
      item->SetChecked(true);
    }
    dtpDue = new TDateTimePicker(this);
    dtpDue->SetName(u"dtpDue");
    dtpDue->SetParent(this);
    dtpDue->SetBounds(10, 200, 150, 21);
    dtpDue->SetDate(45000);  // 2023-03-15
    pnlButtons = new TPanel(this);
    pnlButtons->SetName(u"pnlButtons");
    pnlButtons->SetParent(this);
    pnlButtons->SetAlign(alBottom);
    pnlButtons->SetHeight(44);
    pnlButtons->SetBevelOuter(bvNone);
    bApply = new TButton(this);
    bApply->SetName(u"bApply");
    bApply->SetParent(pnlButtons);
    bApply->SetBounds(10, 10, 75, 25);
    bApply->SetCaption(u"&Apply");
    bOk = new TButton(this);
    bOk->SetName(u"bOk");
    bOk->SetParent(pnlButtons);
    bOk->SetBounds(250, 10, 75, 25);
    bOk->SetCaption(u"OK");
    bOk->SetDefault(true);
    bOk->SetModalResult(mrOk);
    bCancel = new TButton(this);
    bCancel->SetName(u"bCancel");
    bCancel->SetParent(pnlButtons);
    bCancel->SetBounds(335, 10, 75, 25);
    bCancel->SetCaption(u"Cancel");
    bCancel->SetCancel(true);
    bCancel->SetModalResult(mrCancel);
  }
  TLabel* lName;
  TEdit* eName;
  TListView* lvItems;
  TDateTimePicker* dtpDue;
  TPanel* pnlButtons;
  TButton *bApply, *bOk, *bCancel;
};

// The host's main window: the owner of the plug-in's forms.
class THostWindow {
 public:
  THostWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"RavloTestHost";
    RegisterClassW(&windowClass);
    fWindow = CreateWindowExW(0, L"RavloTestHost", L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    Application->SetHandle(fWindow);
  }
  ~THostWindow() {
    Application->SetHandle(nullptr);
    DestroyWindow(fWindow);
  }
  HWND Window() const { return fWindow; }

 private:
  HWND fWindow;
};

HWND Focus() { return GetFocus(); }
}  // namespace

TEST(Dialog, ShowModalTabsReturnAndEscapeGiveTheButtonsResultWithTheOwnerDisabledMeanwhile) {
  THostWindow host;
  TTestDialog* dialog = CreateComponent<TTestDialog>(Application);
  std::unique_ptr<TTestDialog> owned(dialog);
  EXPECT_EQ(dialog->Owner(), Application);

  TScript script;
  bool hostDisabled = false;
  std::vector<HWND> tabOrder;
  script.Add([&] {
    hostDisabled = !IsWindowEnabled(host.Window());
    EXPECT_EQ(GetWindow(dialog->Handle(), GW_OWNER), host.Window());
    // Every windowed control says its caption.
    for (TWinControl* control : std::vector<TWinControl*>{dialog, dialog->eName, dialog->pnlButtons, dialog->bApply,
                                                          dialog->bOk, dialog->bCancel}) {
      EXPECT_EQ(WindowText(control->Handle()), control->Caption()) << StringToUtf8(control->Name());
    }
    EXPECT_EQ(WindowText(dialog->eName->Handle()), u"Kitchen");
    EXPECT_EQ(Focus(), dialog->eName->Handle());
    EXPECT_EQ(Screen->ActiveControl(), dialog->eName);
    EXPECT_EQ(Screen->ActiveForm(), dialog);
  });
  for (int i = 0; i < 5; ++i) {
    script.Add([&] {
      PressKey(VK_TAB);
      tabOrder.push_back(Focus());
    });
  }
  script.Add([&] {
    PressKey(VK_TAB, true);
    tabOrder.push_back(Focus());
  });
  script.Add([&] { PressKey(VK_ESCAPE); });
  script.Start();
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(hostDisabled);
  EXPECT_TRUE(IsWindowEnabled(host.Window()));
  EXPECT_FALSE(IsWindowVisible(dialog->Handle()));
  EXPECT_EQ(tabOrder, (std::vector<HWND>{dialog->lvItems->Handle(), dialog->dtpDue->Handle(), dialog->bApply->Handle(),
                                         dialog->bOk->Handle(), dialog->bCancel->Handle(), dialog->bOk->Handle()}));

  // Return in the edit is the default button's.
  TScript again;
  again.Add([&] {
    dialog->eName->SetFocus();
    PressKey(VK_RETURN);
  });
  again.Start();
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_TRUE(IsWindowEnabled(host.Window()));

  // A click on the cancel button; the accelerator of the label focuses its edit.
  TScript click;
  click.Add([&] {
    dialog->bApply->SetFocus();
    SendMessageW(dialog->Handle(), WM_SYSCHAR, 'n', 0x20000000);
    EXPECT_EQ(Focus(), dialog->eName->Handle());
  });
  click.Add([&] { ClickControl(*dialog->bCancel); });
  click.Start();
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

TEST(Dialog, AnExceptionInAClickHandlerReachesOnExceptionWhileTheModalLoopGoesOn) {
  THostWindow host;
  std::unique_ptr<TTestDialog> dialog(CreateComponent<TTestDialog>(nullptr));
  int clicks = 0;
  dialog->bApply->SetOnClick([&](TObject*) {
    ++clicks;
    throw Exception(std::string_view("the host refused"));
  });
  std::vector<std::string> handled;
  Application->SetOnException([&](TObject*, const std::exception& aException) { handled.push_back(aException.what()); });
  TScript script;
  bool visibleAfterFailure = false;
  script.Add([&] { ClickControl(*dialog->bApply); });
  script.Add([&] { PressKey(VK_SPACE); });  // a second click, from the keyboard, on the focused button
  script.Add([&] { visibleAfterFailure = IsWindowVisible(dialog->Handle()) != FALSE; });
  // With no handler the exception's class and message go to the debugger, and the loop goes on.
  std::vector<std::string> debugged;
  script.Add([&] {
    Application->SetOnException(nullptr);
    TDebugOutputCapture debugger;
    ClickControl(*dialog->bApply);
    debugged = debugger.Lines();
  });
  script.Add([&] { PressKey(VK_ESCAPE); });
  script.Start();
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(handled, (std::vector<std::string>{"the host refused", "the host refused"}));
  EXPECT_EQ(debugged, (std::vector<std::string>{"Exception: the host refused"}));
  EXPECT_TRUE(visibleAfterFailure);
}

TEST(Dialog, TheMinimumTrackingSizeAFormAnswersHoldsForItsWindow) {
  struct TMinimumForm : TForm {
    explicit TMinimumForm(TComponent* aOwner) : TForm(aOwner) { SetBounds(0, 0, 500, 400); }
    void Dispatch(TMessage& aMessage) override {
      if (aMessage.Msg == WM_GETMINMAXINFO) {
        auto* info = reinterpret_cast<MINMAXINFO*>(aMessage.LParam);
        info->ptMinTrackSize = {300, 200};
        return;
      }
      TForm::Dispatch(aMessage);
    }
  };
  std::unique_ptr<TMinimumForm> form(CreateComponent<TMinimumForm>(nullptr));
  form->Show();
  form->SetBounds(10, 10, 100, 100);
  EXPECT_EQ(form->Width(), 300);
  EXPECT_EQ(form->Height(), 200);
  RECT window;
  GetWindowRect(form->Handle(), &window);
  EXPECT_EQ(window.right - window.left, 300);
}

TEST(Dialog, ShowModalOfAVisibleFormIsRefused) {
  std::unique_ptr<TTestDialog> dialog(CreateComponent<TTestDialog>(nullptr));
  dialog->Show();
  PauseForScreenshot("dialog");
  EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
}
