#pragma once
// The base of every form: it follows the density of the monitor it stands on, times the
// module-wide factor that the host sets, and keeps its designed size for a density change.
#include <vector>

#include "ui/Form.h"

class TKvAutoScalingForm : public TForm {
 public:
  explicit TKvAutoScalingForm(TComponent* aOwner);  // enters AutoScalingForms()
  ~TKvAutoScalingForm() override;
  void BeforeDestruction() override;  // leaves AutoScalingForms() first

  // Rescales the form to its monitor's pixels per inch times AutoScaleFactor(), between
  // OnBeforeMonitorDpiChanged and OnAfterMonitorDpiChanged.
  virtual void ApplyScale();

  void Dispatch(TMessage& aMessage) override;  // a density change, with the factor

 protected:
  void Loaded() override;  // the designed size and density are known now
  void DoShow() override;  // scaled before OnShow

 private:
  int theOrgWidth = 0;
  int theOrgHeight = 0;
  int theOrgPPI = 96;
};

float AutoScaleFactor();
// Stores a new factor and rescales every live form, in creation order; the same factor
// again does nothing. A form freed meanwhile (by another form's scaling) is skipped.
void SetAutoScaleFactor(float aFactor);
const std::vector<TKvAutoScalingForm*>& AutoScalingForms();
