#include "uPKEditCombo.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Screen.h"
#include "uPKUxTheme.h"

// --- TPopupWindow

TPopupWindow::TPopupWindow(TComponent* aOwner) : TCustomControl(aOwner), FEditor(dynamic_cast<TWinControl*>(aOwner)) {
  TControlStyle style = ControlStyle();
  style.Include(csAcceptsControls);
  style.Include(csNoDesignVisible);
  SetControlStyle(style);
  SetParentCtl3D(false);
  SetCtl3D(false);
  SetVisible(false);
  SetParent(FEditor);
  SetOnMouseUp(TMouseEvent::Of<&TPopupWindow::HandleMouseUp>(this));
}

void TPopupWindow::CreateParams(TCreateParams& aParams) {
  TCustomControl::CreateParams(aParams);
  aParams.Style = WS_POPUP | WS_CLIPCHILDREN | WS_BORDER;
  aParams.ExStyle = WS_EX_TOOLWINDOW;
  aParams.ClassStyle |= CS_SAVEBITS;
}

void TPopupWindow::Show(TPoint aOrigin) {
  SetWindowPos(Handle(), HWND_TOP, aOrigin.X, aOrigin.Y, 0, 0, SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOSIZE);
  SetVisible(true);
}

void TPopupWindow::Hide() {
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOACTIVATE | SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  SetVisible(false);
}

void TPopupWindow::FinishPopup(bool aAccept) {
  if (FCloseUp) FCloseUp(this, aAccept);
}

void TPopupWindow::HandleMouseUp(TObject* aSender, TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft) FinishPopup(ClientRect().Contains(Point(aX, aY)));
}

void TPopupWindow::Dispatch(TMessage& aMessage) {
  // The popup never takes the activation (and so the focus) from its editor.
  if (aMessage.Msg == WM_MOUSEACTIVATE) {
    aMessage.Result = MA_NOACTIVATE;
    return;
  }
  TCustomControl::Dispatch(aMessage);
}

// --- TEditButton

TEditButton::TEditButton(TComponent* aOwner) : TPKSimpleButton(aOwner) {
  TControlStyle style = ControlStyle();
  style.Include(csReplicatable);
  SetControlStyle(style);
  SetParentShowHint(true);
}

TCustomPKEditCombo* TEditButton::Combo() const { return dynamic_cast<TCustomPKEditCombo*>(Owner()); }

void TEditButton::SetImages(TCustomImageList* aImages) {
  if (FImages == aImages) return;
  if (FImages) FImages->RemoveFreeNotification(this);
  FImages = aImages;
  if (FImages) FImages->FreeNotification(this);
  Invalidate();
}

void TEditButton::SetImageIndex(int aIndex) {
  if (FImageIndex == aIndex) return;
  FImageIndex = aIndex;
  Invalidate();
}

void TEditButton::Notification(TComponent* aComponent, TOperation aOperation) {
  TPKSimpleButton::Notification(aComponent, aOperation);
  if (aOperation == opRemove && aComponent == FImages) FImages = nullptr;
}

void TEditButton::Paint() {
  TPKSimpleButton::Paint();
  if (FImages && FImageIndex >= 0 && FImageIndex < FImages->Count())
    FImages->Draw(Canvas(), (ClientWidth() - FImages->Width()) / 2, (ClientHeight() - FImages->Height()) / 2,
                  FImageIndex, Enabled());
}

void TEditButton::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft) {
    TCustomPKEditCombo* combo = Combo();
    FNoAction = combo && combo->PopupVisible();
    if (combo && !FNoAction && combo->TabStop() && combo->CanFocus() && !combo->Focused()) combo->SetFocus();
  }
  TPKSimpleButton::MouseDown(aButton, aShift, aX, aY);
}

// A click while the popup is open only closes it, so it does not open again at once.
void TEditButton::Click() {
  if (!FNoAction) {
    TPKSimpleButton::Click();
    return;
  }
  if (TCustomPKEditCombo* combo = Combo()) combo->PopupCloseUp(combo->FPopup, false);
  FNoAction = false;
}

// --- TCustomPKEditCombo

TCustomPKEditCombo::TCustomPKEditCombo(TComponent* aOwner) : TCustomPKEdit(aOwner) {
  TControlStyle style = ControlStyle();
  style.Include(csCaptureMouse);
  SetControlStyle(style);
  SetAutoSize(false);

  FBtnControl = new TWinControl(this);
  FBtnControl->SetParent(this);
  style = FBtnControl->ControlStyle();
  style.Include(csReplicatable);
  FBtnControl->SetControlStyle(style);
  FBtnControl->SetBounds(0, 0, 18, 17);
  FBtnControl->SetVisible(true);
  FBtnControl->SetColor(clBtnFace);

  FButton = new TEditButton(this);
  FButton->SetParent(FBtnControl);
  FButton->SetBounds(0, 0, FBtnControl->Width(), FBtnControl->Height());
  FButton->SetVisible(true);
  FButton->SetColor(clBtnFace);
  FButton->SetOnClick(TNotifyEvent::Of<&TCustomPKEditCombo::ButtonClicked>(this));

  SetHeight(21);
}

void TCustomPKEditCombo::BeforeDestruction() {
  FButton->SetOnClick(nullptr);
  TCustomPKEdit::BeforeDestruction();
}

void TCustomPKEditCombo::DoClick() { ButtonClicked(this); }

void TCustomPKEditCombo::ButtonClicked(TObject* aSender) {
  if (ReadOnly() && !AlwaysEnable()) return;
  HandleButtonClick();
}

void TCustomPKEditCombo::HandleButtonClick() {
  if (FOnButtonClick) FOnButtonClick(this);
  if (!FPopup) return;
  if (PopupVisible())
    PopupCloseUp(FPopup, false);
  else
    PopupDropDown();
}

void TCustomPKEditCombo::SetFlatButton(bool aFlat) { FButton->SetFlat(aFlat); }

void TCustomPKEditCombo::SetGlyph(const TPersistent& aGlyph) {
  FButton->SetGlyph(aGlyph);
  FGlyphKind = gkCustom;
}

void TCustomPKEditCombo::SetButtonNumGlyphs(int aNumGlyphs) {
  if (FGlyphKind == gkDefault)
    FButton->SetNumGlyphs(FDefNumGlyphs);
  else if (FGlyphKind == gkCustom)
    FButton->SetNumGlyphs(aNumGlyphs);
}

void TCustomPKEditCombo::CalcButtonRect(TRect& aRect) {
  const int width = FButton->Width();
  if (!FButtonVisible)
    aRect = Bounds(Width(), 0, 0, Height());
  else if (BorderStyle() == bsNone)
    aRect = Bounds(Width() - width, 0, width, Height());
  else if (Ctl3D())
    aRect = UseThemes() ? Bounds(Width() - width - 3, -1, width, Height() - 2)
                        : Bounds(Width() - width - 4, 0, width, Height() - 4);
  else
    aRect = Bounds(Width() - width - 1, 1, width, Height() - 2);
}

void TCustomPKEditCombo::PlaceButton() {
  TRect rect;
  CalcButtonRect(rect);
  FBtnControl->SetBoundsRect(rect);
  FButton->SetBounds(FBtnControl->Width() - FButton->Width(), 0, FButton->Width(), FBtnControl->Height());
  FBtnControl->SetVisible(FButtonVisible && rect.Width() > 1);
  UpdateTextRect();
}

void TCustomPKEditCombo::CalcTextRect(TRect& aRect) {
  const TRect client = ClientRect();
  const int height = GetFontHeight();
  const int right = client.Right - 2 - (FButtonVisible ? FBtnControl->Width() : 0);
  aRect = {2, (client.Bottom - height) / 2, right, (client.Bottom + height) / 2};
}

void TCustomPKEditCombo::SetButtonWidth(int aWidth) {
  if (aWidth == FButton->Width()) return;
  const bool creating = ControlState().Contains(csCreating);
  if (!creating && aWidth >= ClientWidth()) return;
  if (creating) FBtnControl->SetWidth(aWidth);
  FButton->SetBounds(FBtnControl->Width() - aWidth, FButton->Top(), aWidth, FButton->Height());
  TControlStyle style = FButton->ControlStyle();
  style.Exclude(csFixedWidth);
  FButton->SetControlStyle(style);
  PlaceButton();
  if (!creating && HandleAllocated()) RecreateWnd();
  UpdateButtonGlyph();
}

void TCustomPKEditCombo::SetGlyphKind(TGlyphKind aKind) {
  if (FGlyphKind == aKind) return;
  FGlyphKind = aKind;
  UpdateButtonGlyph();
  if (aKind == gkDefault && FButton->Glyph().Width() > 0) {
    SetButtonWidth(std::max(FButton->Glyph().Width() / FButton->NumGlyphs() + 6, FButton->Width()));
  } else if (aKind == gkDropDown) {
    SetButtonWidth(GetSystemMetrics(SM_CXVSCROLL));
    TControlStyle style = FButton->ControlStyle();
    style.Include(csFixedWidth);
    FButton->SetControlStyle(style);
  }
}

void TCustomPKEditCombo::UpdateButtonGlyph() {
  switch (FGlyphKind) {
    case gkDefault: {
      FButton->SetButtonType(btCustomDropDown);
      if (const std::unique_ptr<TBitmap> glyph = CreateDefaultGlyph())
        FButton->SetGlyph(*glyph);
      else
        FButton->Glyph().Assign(nullptr);
      FButton->SetNumGlyphs(FDefNumGlyphs);
      break;
    }
    case gkDropDown: FButton->SetButtonType(btDropDown); break;
    case gkEllipsis: FButton->SetButtonType(btEllipsis); break;
    case gkCustom: break;
  }
}

void TCustomPKEditCombo::ShowPopupAt(TPoint aOrigin) { FPopup->Show(aOrigin); }

void TCustomPKEditCombo::HidePopupWindow() { FPopup->Hide(); }

void TCustomPKEditCombo::PassValueToPopup(const TEditValue& aValue) {
  if (FPopup) FPopup->SetValue(aValue);
}

TEditValue TCustomPKEditCombo::TakeValueFromPopup() { return FPopup ? FPopup->GetValue() : TEditValue(String()); }

void TCustomPKEditCombo::PopupDropDown() {
  if (!FPopup || ReadOnly() || PopupVisible()) return;
  RECT window{};
  GetWindowRect(Handle(), &window);
  const TPoint origin{window.left, window.top};
  const TRect monitor = Screen->MonitorFromPoint(origin)->BoundsRect();
  const int popupWidth = FPopup->Width(), popupHeight = FPopup->Height();
  int y = origin.Y + Height();
  if (monitor.Bottom < y + popupHeight) y = origin.Y - popupHeight;  // no room below: above
  int x = origin.X;
  if (FPopupAlign == epaRight) {
    x = origin.X + Width() - popupWidth;
    if (x < 0) x = origin.X;
  } else if (Screen->Width() < origin.X + popupWidth) {
    x = origin.X + Width() - popupWidth;
  }
  if (x < monitor.Left)
    x = monitor.Left;
  else if (x + popupWidth > monitor.Right)
    x = monitor.Right - popupWidth;
  const String text = Text();
  PassValueToPopup(text.empty() ? TEditValue() : TEditValue(text));
  if (CanFocus()) SetFocus();
  ShowPopupAt(Point(x, y));
  FPopupVisible = true;
  Repaint();
}

void TCustomPKEditCombo::PopupCloseUp(TObject* aSender, bool aAccept) {
  if (FPopup && PopupVisible()) {
    struct TClearPopupVisible {
      bool& Flag;
      ~TClearPopupVisible() { Flag = false; }
    } clear{FPopupVisible};
    if (const HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
    const TEditValue value = TakeValueFromPopup();
    HidePopupWindow();
    // Getting the focus back is a courtesy: a form that cannot give it must not stop
    // the value from being taken. Where the focus is leaving for another control, it is
    // let go.
    try {
      if (!fFocusLeaving && CanFocus()) SetFocus();
      if (Focused()) ShowOwnCaret();
    } catch (...) {
    }
    SetDirectInput(DirectInput());
    Invalidate();
    if (aAccept && AcceptPopupValue(value)) {
      AssignValue(value);
      if (Focused()) SelectAll();
    }
  }
  Repaint();
}

// While the popup is still marked visible the text change reaches PopupTextChange;
// OnChange then follows once, after the flag is cleared.
void TCustomPKEditCombo::AssignValue(const TEditValue& aValue) {
  const String text = EditValueText(aValue);
  if (Text() == text) return;
  SetText(text);
  SetModified(true);
  RefreshPopupVisible();
  Change();
}

void TCustomPKEditCombo::Change() {
  if (PopupVisible())
    PopupTextChange();
  else
    TCustomPKEdit::Change();
}

void TCustomPKEditCombo::KeyDown(uint16_t& aKey, TShiftState aShift) {
  TCustomPKEdit::KeyDown(aKey, aShift);
  if (aKey != 0 && ShortCut(aKey, aShift) == FClickKey && FButtonVisible && FButton->Width() > 0) {
    ButtonClicked(this);
    aKey = 0;
  }
}

void TCustomPKEditCombo::KeyPress(char16_t& aKey) {
  // Return closes (and takes) the popup and never reaches the form's default button.
  if (aKey == 13 || (aKey == 27 && PopupVisible())) {
    PopupCloseUp(FPopup, aKey == 13);
    aKey = 0;
  }
  TCustomPKEdit::KeyPress(aKey);
}

void TCustomPKEditCombo::Notification(TComponent* aComponent, TOperation aOperation) {
  TCustomPKEdit::Notification(aComponent, aOperation);
  if (aOperation == opRemove && aComponent == FPopup) {
    FPopup = nullptr;
    FPopupVisible = false;
  }
}

bool TCustomPKEditCombo::IsOwnPart(TControl* aControl) {
  return aControl == this || aControl == FPopup || aControl == FButton || aControl == FBtnControl ||
         (FPopup && FPopup->ContainsControl(aControl));
}

void TCustomPKEditCombo::LeftButtonDown(TMessage& aMessage) {
  if (FPopup) {
    if (CanFocus()) SetFocus();
    if (!Focused()) return;
    if (PopupVisible())
      PopupCloseUp(FPopup, false);
    else if ((!ReadOnly() || AlwaysEnable()) && !Editing())
      PopupDropDown();
  }
  TCustomPKEdit::Dispatch(aMessage);
}

void TCustomPKEditCombo::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      LeftButtonDown(aMessage);
      return;
    case WM_RBUTTONDOWN:
      if (Editing()) TCustomPKEdit::Dispatch(aMessage);
      return;
    case CM_CANCELMODE:
      TCustomPKEdit::Dispatch(aMessage);
      if (!IsOwnPart(reinterpret_cast<TControl*>(aMessage.LParam))) PopupCloseUp(FPopup, false);
      return;
    case WM_KILLFOCUS: {
      TCustomPKEdit::Dispatch(aMessage);
      fFocusLeaving = true;
      struct TFocusLeft {
        bool& Flag;
        ~TFocusLeft() { Flag = false; }
      } left{fFocusLeaving};
      PopupCloseUp(FPopup, false);
      return;
    }
    case CM_ENABLEDCHANGED:
      TCustomPKEdit::Dispatch(aMessage);
      FButton->SetEnabled(Enabled());
      return;
    case CM_BIDIMODECHANGED:
      TCustomPKEdit::Dispatch(aMessage);
      if (FPopup) FPopup->SetBiDiMode(BiDiMode());
      return;
    case WM_SIZE:
    case CM_CTL3DCHANGED:
      TCustomPKEdit::Dispatch(aMessage);
      PlaceButton();
      return;
    case CM_SYSCOLORCHANGE:
      TCustomPKEdit::Dispatch(aMessage);
      PlaceButton();
      UpdateButtonGlyph();
      return;
  }
  TCustomPKEdit::Dispatch(aMessage);
}
