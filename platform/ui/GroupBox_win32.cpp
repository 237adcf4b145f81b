#include "GroupBox.h"

TCustomGroupBox::TCustomGroupBox(TComponent* aOwner) : TWinControl(aOwner) {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
  SetBounds(0, 0, 185, 105);
  SetParentColor(true);
}

void TCustomGroupBox::CreateParams(TCreateParams& aParams) {
  TWinControl::CreateParams(aParams);
  CreateSubClass(aParams, L"BUTTON");
  aParams.Style |= BS_GROUPBOX;
  // Its children are drawn over the frame, never the other way round.
  aParams.Style |= WS_CLIPCHILDREN;
  aParams.ClassStyle &= ~static_cast<UINT>(CS_HREDRAW | CS_VREDRAW);
}

void TCustomGroupBox::AdjustClientRect(TRect& aRect) {
  TWinControl::AdjustClientRect(aRect);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, Font().Handle());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  aRect.Top += metrics.tmHeight;
  // Inside the frame's two lines (one with a flat look).
  aRect.Inflate(Ctl3D() ? -2 : -1, Ctl3D() ? -2 : -1);
}
