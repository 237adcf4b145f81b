#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CustomControl.h"
#include "Form.h"
#include "GraphicControl.h"
#include "UiTesting.h"

namespace {
std::vector<std::string> gEvents;

// A windowed control that fills itself with its colour; it takes other controls.
class TBox : public TCustomControl {
 public:
  TBox(TComponent* aOwner, std::string aId) : TCustomControl(aOwner), fId(std::move(aId)) {
    TControlStyle style = ControlStyle();
    style.Include(csAcceptsControls);
    SetControlStyle(style);
  }
  int CustomMessages = 0;
  static constexpr UINT kCustomMessage = WM_APP + 7;

  void Dispatch(TMessage& aMessage) override {
    if (aMessage.Msg == kCustomMessage) {
      ++CustomMessages;
      aMessage.Result = 42;
      return;
    }
    TCustomControl::Dispatch(aMessage);
  }

 protected:
  void Loaded() override {
    TCustomControl::Loaded();
    gEvents.push_back("loaded " + fId);
  }
  void Paint() override {
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect(ClientRect());
  }

 private:
  std::string fId;
};

// A graphic control that its parent paints: a red square.
class TMark : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;

 protected:
  void Loaded() override {
    TGraphicControl::Loaded();
    gEvents.push_back("loaded mark");
  }
  void Paint() override {
    Canvas().Brush().SetColor(clRed);
    Canvas().FillRect(ClientRect());
  }
};

class TTestForm : public TForm {
 public:
  explicit TTestForm(TComponent* aOwner) : TForm(aOwner) {
    SetName(u"fTest");
    SetCaption(u"Test form");
    SetBorderStyle(bsDialog);
    SetClientSize(300, 200);
    outer = new TBox(this, "outer");
    outer->SetName(u"outer");
    outer->SetParent(this);
    outer->SetBounds(10, 10, 200, 150);
    outer->SetColor(clBlue);
    outer->SetCaption(u"Outer box");
    inner = new TBox(this, "inner");
    inner->SetName(u"inner");
    inner->SetParent(outer);
    inner->SetBounds(100, 10, 50, 50);
    inner->SetColor(clLime);
    inner->SetCaption(u"Inner");
    mark = new TMark(this);
    mark->SetParent(outer);
    mark->SetBounds(10, 10, 40, 40);
    SetOnCreate([](TObject*) { gEvents.push_back("create"); });
    SetOnShow([](TObject*) { gEvents.push_back("show"); });
    SetOnDestroy([](TObject*) { gEvents.push_back("destroy"); });
  }
  TBox* outer;
  TBox* inner;
  TMark* mark;
};
}  // namespace

TEST(Controls, FormBuiltInCodeLoadsItsComponentsThenCreatesShowsAndFreesItsWindows) {
  gEvents.clear();
  std::unique_ptr<TTestForm> form(CreateComponent<TTestForm>(nullptr));
  EXPECT_EQ(gEvents, (std::vector<std::string>{"loaded outer", "loaded inner", "loaded mark", "create"}));
  EXPECT_FALSE(form->HandleAllocated());
  EXPECT_EQ(form->ClientWidth(), 300);

  form->Show();
  EXPECT_EQ(gEvents.back(), "show");
  ASSERT_TRUE(form->inner->HandleAllocated());
  EXPECT_TRUE(IsWindowVisible(form->inner->Handle()));
  EXPECT_EQ(GetParent(form->inner->Handle()), form->outer->Handle());
  RECT client;
  GetClientRect(form->Handle(), &client);
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 200);

  // Every window says its caption; a new caption reaches the window, and survives a new window.
  EXPECT_EQ(WindowText(form->Handle()), u"Test form");
  EXPECT_EQ(WindowText(form->outer->Handle()), u"Outer box");
  EXPECT_EQ(WindowText(form->inner->Handle()), u"Inner");
  form->inner->SetCaption(u"Renamed");
  EXPECT_EQ(WindowText(form->inner->Handle()), u"Renamed");
  HWND oldInner = form->inner->Handle();
  form->inner->RecreateWnd();
  EXPECT_NE(form->inner->Handle(), oldInner);
  EXPECT_FALSE(IsWindow(oldInner));
  EXPECT_EQ(WindowText(form->inner->Handle()), u"Renamed");
  EXPECT_EQ(form->inner->Caption(), u"Renamed");

  // The boxes paint themselves, the graphic mark is painted by its parent over the box.
  PumpMessages();
  EXPECT_EQ(ScreenPixel(*form->outer, 5, 5), RGB(0, 0, 255));
  EXPECT_EQ(ScreenPixel(*form->outer, 30, 30), RGB(255, 0, 0));
  EXPECT_EQ(ScreenPixel(*form->inner, 25, 25), RGB(0, 255, 0));

  HWND outerWindow = form->outer->Handle();
  gEvents.clear();
  form.reset();
  EXPECT_EQ(gEvents, (std::vector<std::string>{"destroy"}));
  EXPECT_FALSE(IsWindow(outerWindow));
}

TEST(Controls, PerformGoesThroughAReplacedWindowProcedureToTheHandlerOfTheMessage) {
  std::unique_ptr<TTestForm> form(CreateComponent<TTestForm>(nullptr));
  TBox& box = *form->outer;
  std::vector<UINT> seen;
  const TWndMethod original = box.WindowProc();
  box.SetWindowProc([&](TMessage& aMessage) {
    seen.push_back(aMessage.Msg);
    original(aMessage);
  });
  EXPECT_EQ(box.Perform(TBox::kCustomMessage, 0, 0), 42);
  EXPECT_EQ(box.CustomMessages, 1);
  // The window's own messages take the same road.
  form->Show();
  EXPECT_EQ(SendMessageW(box.Handle(), TBox::kCustomMessage, 0, 0), 42);
  EXPECT_EQ(box.CustomMessages, 2);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), TBox::kCustomMessage), 2);
  // Notifications are messages too: a new colour is heard by the control and its children.
  seen.clear();
  box.SetColor(clYellow);
  EXPECT_NE(std::find(seen.begin(), seen.end(), CM_COLORCHANGED), seen.end());
  box.SetWindowProc(nullptr);
  seen.clear();
  box.Perform(TBox::kCustomMessage, 0, 0);
  EXPECT_TRUE(seen.empty());
}

TEST(Controls, AnExceptionInAHandlerReachesOnExceptionOrTheDebuggerAndNeverWindows) {
  std::unique_ptr<TTestForm> form(CreateComponent<TTestForm>(nullptr));
  form->Show();
  form->inner->SetOnClick([](TObject*) { throw Exception(std::string_view("boom in a click")); });

  std::vector<std::string> handled;
  TObject* sender = nullptr;
  Application->SetOnException([&](TObject* aSender, const std::exception& aException) {
    sender = aSender;
    handled.push_back(aException.what());
  });
  ClickControl(*form->inner);
  ClickControl(*form->inner);
  EXPECT_EQ(handled, (std::vector<std::string>{"boom in a click", "boom in a click"}));
  EXPECT_EQ(sender, form->inner);

  // With nobody to show it, its class and message go to the debugger.
  Application->SetOnException(nullptr);
  TDebugOutputCapture debugger;
  ClickControl(*form->inner);
  ASSERT_EQ(debugger.Lines().size(), 1u);
  EXPECT_EQ(debugger.Lines()[0], "Exception: boom in a click");
  // The form goes on.
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  form->inner->SetOnClick(nullptr);
}
