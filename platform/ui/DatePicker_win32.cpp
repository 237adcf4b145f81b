#include "DatePicker.h"

#include <commctrl.h>

#include <cmath>

namespace {
bool ToSystemTime(TDateTime aValue, SYSTEMTIME& aTime) {
  TDateTimeParts parts;
  if (!TryDecodeDateTime(aValue, parts)) return false;
  aTime = SYSTEMTIME{};
  aTime.wYear = static_cast<WORD>(parts.Year);
  aTime.wMonth = static_cast<WORD>(parts.Month);
  aTime.wDay = static_cast<WORD>(parts.Day);
  aTime.wHour = static_cast<WORD>(parts.Hour);
  aTime.wMinute = static_cast<WORD>(parts.Minute);
  aTime.wSecond = static_cast<WORD>(parts.Second);
  aTime.wMilliseconds = static_cast<WORD>(parts.MilliSecond);
  return true;
}

bool FromSystemTime(const SYSTEMTIME& aTime, TDateTime& aValue) {
  TDateTime date = 0, time = 0;
  if (!TryEncodeDate(aTime.wYear, aTime.wMonth, aTime.wDay, date)) return false;
  if (!TryEncodeTime(aTime.wHour, aTime.wMinute, aTime.wSecond, aTime.wMilliseconds, time)) return false;
  aValue = date >= 0 ? date + time : date - time;
  return true;
}
}  // namespace

TDateTimePicker::TDateTimePicker(TComponent* aOwner) : TWinControl(aOwner), fDateTime(Now()) {
  SetControlStyle({csSetCaption, csDoubleClicks, csFixedHeight});
  SetBounds(0, 0, 186, 21);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
}

void TDateTimePicker::CreateParams(TCreateParams& aParams) {
  TWinControl::CreateParams(aParams);
  CreateSubClass(aParams, DATETIMEPICK_CLASSW);
  aParams.Style |= DTS_SHORTDATEFORMAT;
  aParams.Caption.clear();
}

void TDateTimePicker::CreateWnd() {
  TWinControl::CreateWnd();
  SYSTEMTIME time;
  if (ToSystemTime(fDateTime, time)) SendMessageW(Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

void TDateTimePicker::DestroyWnd() {
  fDateTime = DateTime();
  TWinControl::DestroyWnd();
}

TDateTime TDateTimePicker::DateTime() {
  if (!HandleAllocated()) return fDateTime;
  SYSTEMTIME time{};
  if (SendMessageW(Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) == GDT_VALID) {
    FromSystemTime(time, fDateTime);
  }
  return fDateTime;
}

void TDateTimePicker::SetDateTime(TDateTime aValue) {
  SYSTEMTIME time;
  if (!ToSystemTime(aValue, time)) return;
  fDateTime = aValue;
  if (HandleAllocated()) SendMessageW(Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
  Change();
}

TDateTime TDateTimePicker::Date() { return std::trunc(DateTime()); }

void TDateTimePicker::SetDate(TDateTime aValue) {
  const TDateTime current = DateTime();
  const TDateTime timeOfDay = std::fabs(current - std::trunc(current));
  const TDateTime day = std::trunc(aValue);
  SetDateTime(day >= 0 ? day + timeOfDay : day - timeOfDay);
}

void TDateTimePicker::Change() {
  if (fOnChange) fOnChange(this);
}

void TDateTimePicker::Dispatch(TMessage& aMessage) {
  if (aMessage.Msg == CN_NOTIFY && reinterpret_cast<NMHDR*>(aMessage.LParam)->code == DTN_DATETIMECHANGE) {
    const auto* change = reinterpret_cast<NMDATETIMECHANGE*>(aMessage.LParam);
    if (change->dwFlags == GDT_VALID) FromSystemTime(change->st, fDateTime);
    Change();
    return;
  }
  TWinControl::Dispatch(aMessage);
}
