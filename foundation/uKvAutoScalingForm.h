#pragma once
// The module-wide scale factor that the host sets, and the live forms that follow it.
#include <vector>

class TKvAutoScalingForm {
 public:
  TKvAutoScalingForm(const TKvAutoScalingForm&) = delete;
  TKvAutoScalingForm& operator=(const TKvAutoScalingForm&) = delete;
  virtual ~TKvAutoScalingForm();

  // Rescales the form to its monitor's pixels per inch times AutoScaleFactor().
  virtual void ApplyScale() = 0;

 protected:
  TKvAutoScalingForm();  // enters AutoScalingForms()
};

float AutoScaleFactor();
// Stores a new factor and rescales every live form, in creation order; the same factor again does nothing.
void SetAutoScaleFactor(float aFactor);
const std::vector<TKvAutoScalingForm*>& AutoScalingForms();
