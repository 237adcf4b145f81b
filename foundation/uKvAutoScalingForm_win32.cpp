#include "uKvAutoScalingForm.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "ui/Application.h"
#include "ui/Screen.h"

namespace {
float gAutoScaleFactor = 1.0f;
std::vector<TKvAutoScalingForm*> gAutoScalingForms;

constexpr UINT kDpiChanged = 0x02E0;  // WM_DPICHANGED

bool IsLive(TKvAutoScalingForm* aForm) {
  return std::find(gAutoScalingForms.begin(), gAutoScalingForms.end(), aForm) != gAutoScalingForms.end();
}

void Leave(TKvAutoScalingForm* aForm) {
  gAutoScalingForms.erase(std::remove(gAutoScalingForms.begin(), gAutoScalingForms.end(), aForm),
                          gAutoScalingForms.end());
}

// A density times the factor, to the nearest integer (halves to even); 0 when the factor
// (which the host sets) gives no usable density.
int Scaled(int aPixelsPerInch) {
  const double scaled = std::nearbyint(static_cast<double>(aPixelsPerInch) * static_cast<double>(gAutoScaleFactor));
  return scaled >= 1 && scaled <= INT_MAX ? static_cast<int>(scaled) : 0;
}
}  // namespace

TKvAutoScalingForm::TKvAutoScalingForm(TComponent* aOwner) : TForm(aOwner) { gAutoScalingForms.push_back(this); }

TKvAutoScalingForm::~TKvAutoScalingForm() { Leave(this); }

void TKvAutoScalingForm::BeforeDestruction() {
  Leave(this);
  TForm::BeforeDestruction();
}

void TKvAutoScalingForm::Loaded() {
  TForm::Loaded();
  theOrgWidth = Width();
  theOrgHeight = Height();
  theOrgPPI = PixelsPerInch();
}

void TKvAutoScalingForm::ApplyScale() {
  const int current = PixelsPerInch();
  TMonitor* monitor = Screen->MonitorFromRect(BoundsRect(), mdNearest);
  const int target = monitor != nullptr ? Scaled(monitor->PixelsPerInch()) : 0;
  if (target == 0 || target == current) return;
  DoBeforeMonitorDpiChanged(current, target);
  ScaleForPPI(target);
  DoAfterMonitorDpiChanged(current, target);
}

void TKvAutoScalingForm::DoShow() {
  ApplyScale();
  TForm::DoShow();
}

void TKvAutoScalingForm::Dispatch(TMessage& aMessage) {
  if (aMessage.Msg != kDpiChanged) {
    TForm::Dispatch(aMessage);
    return;
  }
  const int xDpi = Scaled(LOWORD(aMessage.WParam));
  const int yDpi = Scaled(HIWORD(aMessage.WParam));
  if (xDpi == 0 || yDpi == 0 || xDpi > 0xFFFF || yDpi > 0xFFFF) {
    TForm::Dispatch(aMessage);
    return;
  }
  RECT suggested = *reinterpret_cast<const RECT*>(aMessage.LParam);
  // A form of fixed size takes its designed size at the new density; a sizeable one the system's.
  if (BorderStyle() != bsSizeable && BorderStyle() != bsSizeToolWin && theOrgPPI > 0) {
    suggested.right = suggested.left + MulDiv(theOrgWidth, xDpi, theOrgPPI);
    suggested.bottom = suggested.top + MulDiv(theOrgHeight, yDpi, theOrgPPI);
  }
  TMessage changed{aMessage.Msg, MAKEWPARAM(xDpi, yDpi), reinterpret_cast<LPARAM>(&suggested), 0};
  TForm::Dispatch(changed);
  aMessage.Result = changed.Result;
}

float AutoScaleFactor() { return gAutoScaleFactor; }

void SetAutoScaleFactor(float aFactor) {
  if (aFactor == gAutoScaleFactor) return;
  gAutoScaleFactor = aFactor;
  // A form may be freed while another rescales (by a handler of its density events): walk
  // a copy, and skip what is no longer alive.
  const auto forms = gAutoScalingForms;
  for (auto* form : forms) {
    if (IsLive(form)) form->ApplyScale();
  }
}

const std::vector<TKvAutoScalingForm*>& AutoScalingForms() { return gAutoScalingForms; }
