/*
 * Keeps the module-wide scale factor and the list of live forms, which a form enters when
 * constructed and leaves when destroyed. A changed factor is stored first and then applied to the
 * forms in creation order, so their scaling can already read it.
 */
#include "uKvAutoScalingForm.h"

#include <algorithm>

namespace {
float gAutoScaleFactor = 1.0f;
std::vector<TKvAutoScalingForm*> gAutoScalingForms;
}  // namespace

TKvAutoScalingForm::TKvAutoScalingForm() { gAutoScalingForms.push_back(this); }

TKvAutoScalingForm::~TKvAutoScalingForm() {
  gAutoScalingForms.erase(std::remove(gAutoScalingForms.begin(), gAutoScalingForms.end(), this),
                          gAutoScalingForms.end());
}

float AutoScaleFactor() { return gAutoScaleFactor; }

void SetAutoScaleFactor(float aFactor) {
  if (aFactor == gAutoScaleFactor) return;
  gAutoScaleFactor = aFactor;
  // A form may close while another rescales; walk a copy.
  const auto forms = gAutoScalingForms;
  for (auto* form : forms) form->ApplyScale();
}

const std::vector<TKvAutoScalingForm*>& AutoScalingForms() { return gAutoScalingForms; }
