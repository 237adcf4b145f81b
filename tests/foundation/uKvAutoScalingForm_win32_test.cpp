/*
 * Tests with real windows how forms follow the global scale factor and a change of monitor
 * density. The density of a form is that of its monitor times the factor, so 96 at 1.25 gives 120.
 * The forms write their events to one shared log, and comparing it as a whole checks their order
 * too. Factor and form list are global, so each test ends with the factor at 1 and its forms
 * freed.
 */
#include "uKvAutoScalingForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Edit.h"
#include "ui/Screen.h"

namespace {
// Cleared at the point from which a test wants to see events, so that earlier ones do not count.
std::vector<std::string> gLog;

// A form designed at 96 pixels per inch: client 400 x 300 and one edit.
class TScaledForm : public TKvAutoScalingForm {
 public:
  TScaledForm(TComponent* aOwner, std::string aId, TFormBorderStyle aBorder = bsDialog)
      : TKvAutoScalingForm(aOwner), fId(std::move(aId)) {
    SetBorderStyle(aBorder);
    SetClientSize(400, 300);
    edit = new TEdit(this);
    edit->SetParent(this);
    edit->SetBounds(40, 80, 200, 24);
    edit->Font().SetSize(9);
    edit->SetParentFont(false);
    SetOnBeforeMonitorDpiChanged([this](TObject*, int aOld, int aNew) {
      gLog.push_back(fId + " before " + std::to_string(aOld) + "->" + std::to_string(aNew));
      // Runs in the middle of the scaling pass, which lets a test change the set of live forms
      // while the pass is under way.
      if (OnBefore) OnBefore();
    });
    SetOnAfterMonitorDpiChanged([this](TObject*, int aOld, int aNew) {
      gLog.push_back(fId + " after " + std::to_string(aOld) + "->" + std::to_string(aNew));
    });
    // Logs the density at the moment of showing, which tells whether the form was scaled before or
    // after it.
    SetOnShow([this](TObject*) { gLog.push_back(fId + " show at " + std::to_string(PixelsPerInch())); });
  }
  TEdit* edit;
  std::function<void()> OnBefore;

 private:
  std::string fId;
};

class TFormsEnvironment : public testing::Environment {
 public:
  void SetUp() override { InitializeForms(); }
  void TearDown() override { FinalizeForms(); }
};
// Registered during static initialization, before the tests run. GoogleTest takes ownership of the
// environment and deletes it.
testing::Environment* const gFormsEnvironment = testing::AddGlobalTestEnvironment(new TFormsEnvironment);

int ScreenPpi() { return Screen->PrimaryMonitor()->PixelsPerInch(); }
}  // namespace

TEST(AutoScalingForm, FollowsTheFactorOnShowAndOnEveryChangeAtOneAndAQuarterAndTwo) {
  // The sizes and densities below are worked out from 96, so on another screen the test stops
  // here.
  ASSERT_EQ(ScreenPpi(), 96);  // Xvfb's screen
  gLog.clear();
  SetAutoScaleFactor(1.25f);  // no form yet: only stored
  std::unique_ptr<TScaledForm> form(CreateComponent<TScaledForm>(nullptr, "A"));
  EXPECT_EQ(AutoScalingForms().size(), 1u);
  form->Show();
  // The show event comes last and already sees 120, so the form is scaled before it appears.
  EXPECT_EQ(gLog, (std::vector<std::string>{"A before 96->120", "A after 96->120", "A show at 120"}));
  EXPECT_EQ(form->PixelsPerInch(), 120);
  // 400 x 120 / 96 = 500, and 300 gives 375 in the same way.
  EXPECT_EQ(form->ClientWidth(), 500);
  EXPECT_EQ(form->ClientHeight(), 375);
  EXPECT_EQ(form->edit->BoundsRect(), Bounds(50, 100, 250, 30));
  EXPECT_EQ(form->edit->Font().Size(), 9);
  EXPECT_EQ(form->edit->Font().Height(), -15);  // 9 points at 120 pixels per inch

  gLog.clear();
  SetAutoScaleFactor(2.0f);
  EXPECT_EQ(gLog, (std::vector<std::string>{"A before 120->192", "A after 120->192"}));
  // From 120 to 192 is a factor of 1.6, so 500 becomes 800, twice the designed width.
  EXPECT_EQ(form->ClientWidth(), 800);
  EXPECT_EQ(form->edit->BoundsRect(), Bounds(80, 160, 400, 48));
  // 9 points x 192 / 72 = 24; the sign is negative because the height is that of the characters,
  // not of the cell.
  EXPECT_EQ(form->edit->Font().Height(), -24);

  gLog.clear();
  SetAutoScaleFactor(1.0f);
  SetAutoScaleFactor(1.0f);  // the same factor again does nothing
  EXPECT_EQ(gLog, (std::vector<std::string>{"A before 192->96", "A after 192->96"}));
  // Back at the designed numbers exactly, with no rounding left over from the steps in between.
  EXPECT_EQ(form->ClientWidth(), 400);
  EXPECT_EQ(form->edit->BoundsRect(), Bounds(40, 80, 200, 24));
  form.reset();
  EXPECT_TRUE(AutoScalingForms().empty());
}

TEST(AutoScalingForm, AFormFreedWhileAnotherScalesIsNotScaled) {
  gLog.clear();
  auto* first = CreateComponent<TScaledForm>(nullptr, "first");
  auto* second = CreateComponent<TScaledForm>(nullptr, "second");
  auto* third = CreateComponent<TScaledForm>(nullptr, "third");
  // Frees the second form while the first is being scaled, so the pass must neither touch the dead
  // form nor skip the third.
  first->OnBefore = [&] {
    delete second;
    second = nullptr;
  };
  SetAutoScaleFactor(1.5f);
  EXPECT_EQ(gLog, (std::vector<std::string>{"first before 96->144", "first after 96->144", "third before 96->144",
                                            "third after 96->144"}));
  EXPECT_EQ(AutoScalingForms(), (std::vector<TKvAutoScalingForm*>{first, third}));
  SetAutoScaleFactor(1.0f);
  delete first;
  delete third;
}

TEST(AutoScalingForm, ADensityChangeGivesAFixedSizeFormItsDesignedSizeAndASizeableOneTheSuggestion) {
  // Designed at 400 x 300 (the outer size) at 96 pixels per inch.
  struct TPlainDialog : TKvAutoScalingForm {
    TPlainDialog(TComponent* aOwner, TFormBorderStyle aBorder) : TKvAutoScalingForm(aOwner) {
      SetBorderStyle(aBorder);
      // Sets the outer size, frame included, because the window rectangle is what gets compared
      // below.
      SetBounds(0, 0, 400, 300);
      SetOnBeforeMonitorDpiChanged([](TObject*, int aOld, int aNew) {
        gLog.push_back("before " + std::to_string(aOld) + "->" + std::to_string(aNew));
      });
      SetOnAfterMonitorDpiChanged([](TObject*, int aOld, int aNew) {
        gLog.push_back("after " + std::to_string(aOld) + "->" + std::to_string(aNew));
      });
    }
  };
  struct TCase {
    TFormBorderStyle Border;
    float Factor;
    int Dpi;
    int Width, Height, Ppi;
    std::vector<std::string> Events;
  };
  // A fixed border gets 400 x 300 times density and factor: 144 / 96 x 1.25 = 1.875 gives 750 x
  // 562.5, expected as 563. A sizeable form takes the suggested 500 x 400 instead.
  const TCase cases[] = {
      {bsDialog, 1.0f, 144, 600, 450, 144, {"before 96->144", "after 96->144"}},
      {bsSingle, 1.0f, 144, 600, 450, 144, {"before 96->144", "after 96->144"}},
      {bsSizeable, 1.0f, 144, 500, 400, 144, {"before 96->144", "after 96->144"}},  // the system's suggestion
      {bsDialog, 1.25f, 96, 500, 375, 120, {}},  // shown at 120 already: the density stays, the size is the designed one
      {bsDialog, 1.25f, 144, 750, 563, 180, {"before 120->180", "after 120->180"}},
  };
  for (const TCase& c : cases) {
    SetAutoScaleFactor(c.Factor);
    std::unique_ptr<TPlainDialog> form(CreateComponent<TPlainDialog>(nullptr, c.Border));
    form->Show();
    // Drops the events of the first showing, which a factor of 1.25 causes, so that only those of
    // the message remain.
    gLog.clear();
    // Differs from the 600 x 450 that scaling gives at 144, so the result shows which of the two
    // sizes was used.
    RECT suggested{30, 40, 30 + 500, 40 + 400};
    // The density goes in both halves of the first parameter and the suggested rectangle in the
    // second. SendMessageW returns only after the form has handled the message, so the results can
    // be read at once.
    SendMessageW(form->Handle(), 0x02E0, MAKEWPARAM(c.Dpi, c.Dpi), reinterpret_cast<LPARAM>(&suggested));
    RECT window;
    GetWindowRect(form->Handle(), &window);
    // The position comes from the suggestion in every case, even where the size does not.
    EXPECT_EQ(window.left, 30);
    EXPECT_EQ(window.top, 40);
    EXPECT_EQ(window.right - window.left, c.Width);
    EXPECT_EQ(window.bottom - window.top, c.Height);
    EXPECT_EQ(form->PixelsPerInch(), c.Ppi);
    EXPECT_EQ(gLog, c.Events);
  }
  SetAutoScaleFactor(1.0f);
}

TEST(AutoScalingForm, AFactorThatGivesNoDensityLeavesTheFormAsItIs) {
  std::unique_ptr<TScaledForm> form(CreateComponent<TScaledForm>(nullptr, "odd"));
  form->Show();
  // Zero, a negative number and NaN give no usable density, and 96 x 1e30 is far beyond the range
  // of an int.
  for (float factor : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 1e30f}) {
    SetAutoScaleFactor(factor);
    EXPECT_EQ(form->PixelsPerInch(), 96);
  }
  SetAutoScaleFactor(1.0f);
}
