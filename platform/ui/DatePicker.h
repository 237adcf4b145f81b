#pragma once
// The Windows date picker: a date with its drop-down calendar.
#include "WinControl.h"
#include "rtl/DateTime.h"

class TDateTimePicker : public TWinControl {
 public:
  explicit TDateTimePicker(TComponent* aOwner);  // 186 x 21, tab stop, today

  // Date and time as days since 30 December 1899 (the fraction is the time of day).
  TDateTime DateTime();
  void SetDateTime(TDateTime aValue);
  TDateTime Date();  // the whole days only
  void SetDate(TDateTime aValue);  // keeps the time of day

  const TNotifyEvent& OnChange() const { return fOnChange; }
  void SetOnChange(TNotifyEvent aHandler) { fOnChange = std::move(aHandler); }

  void Dispatch(TMessage& aMessage) override;

 protected:
  void CreateParams(TCreateParams& aParams) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  virtual void Change();  // OnChange

 private:
  TDateTime fDateTime = 0;
  TNotifyEvent fOnChange;
};
