#include "Control.h"

#include <algorithm>

#include "Action.h"
#include "Form.h"
#include "Screen.h"
#include "WinControl.h"

namespace {
TControl* gCaptureControl = nullptr;
thread_local bool gPerformed = false;

int ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int ppi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return ppi > 0 ? ppi : 96;
}

TPoint MessagePoint(LPARAM aLParam) {
  return {static_cast<int16_t>(LOWORD(aLParam)), static_cast<int16_t>(HIWORD(aLParam))};
}
}  // namespace

TControl::TControl(TComponent* aOwner)
    : TComponent(aOwner), fFont(std::make_unique<TFont>()), fColor(clWindow),
      fControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks} {
  fWindowProc = TWndMethod::Of<&TControl::WndProc>(this);
  fFont->SetOnChange([this](TObject*) {
    if (!fUpdatingFromParent) fParentFont = false;
    Perform(CM_FONTCHANGED, 0, 0);
  });
}

TControl::~TControl() = default;

void TControl::BeforeDestruction() {
  Destroying();
  if (gCaptureControl == this) SetCaptureControl(nullptr);
  SetParent(nullptr);
  fActionLink.reset();
  TComponent::BeforeDestruction();
}

// --- the message path

LRESULT TControl::Perform(UINT aMsg, WPARAM aWParam, LPARAM aLParam) {
  TMessage message{aMsg, aWParam, aLParam, 0};
  const bool outer = gPerformed;
  gPerformed = true;
  try {
    fWindowProc(message);
  } catch (...) {
    gPerformed = outer;
    throw;
  }
  gPerformed = outer;
  return message.Result;
}

bool IsPerformedMessage() { return gPerformed; }

void SetPerformedMessage(bool aPerformed) { gPerformed = aPerformed; }

void TControl::SetWindowProc(TWndMethod aWindowProc) {
  fWindowProc = aWindowProc ? std::move(aWindowProc) : TWndMethod::Of<&TControl::WndProc>(this);
}

void TControl::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (!fControlStyle.Contains(csDoubleClicks)) aMessage.Msg = WM_LBUTTONDOWN;
      fControlState.Include(csLButtonDown);
      break;
    case WM_LBUTTONUP:
      fControlState.Exclude(csLButtonDown);
      break;
    case WM_RBUTTONDBLCLK:
      if (!fControlStyle.Contains(csDoubleClicks)) aMessage.Msg = WM_RBUTTONDOWN;
      break;
    case WM_MBUTTONDBLCLK:
      if (!fControlStyle.Contains(csDoubleClicks)) aMessage.Msg = WM_MBUTTONDOWN;
      break;
    default:
      break;
  }
  Dispatch(aMessage);
}

void TControl::Dispatch(TMessage& aMessage) {
  const TPoint point = MessagePoint(aMessage.LParam);
  switch (aMessage.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const bool isDouble = aMessage.Msg == WM_LBUTTONDBLCLK;
      SendCancelMode(this);
      DefaultHandler(aMessage);
      if (fControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
      if (isDouble) {
        if (fControlStyle.Contains(csClickEvents)) DblClick();
      } else if (fControlStyle.Contains(csClickEvents)) {
        fControlState.Include(csClicked);
      }
      TShiftState shift = KeysToShiftState(aMessage.WParam);
      if (isDouble) shift.Include(ssDouble);
      if (!fControlStyle.Contains(csNoStdEvents)) MouseDown(mbLeft, shift, point.X, point.Y);
      return;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: {
      const bool right = aMessage.Msg == WM_RBUTTONDOWN || aMessage.Msg == WM_RBUTTONDBLCLK;
      const bool isDouble = aMessage.Msg == WM_RBUTTONDBLCLK || aMessage.Msg == WM_MBUTTONDBLCLK;
      SendCancelMode(this);
      DefaultHandler(aMessage);
      if (fControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
      TShiftState shift = KeysToShiftState(aMessage.WParam);
      if (isDouble) shift.Include(ssDouble);
      if (!fControlStyle.Contains(csNoStdEvents)) MouseDown(right ? mbRight : mbMiddle, shift, point.X, point.Y);
      return;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      DefaultHandler(aMessage);
      if (fControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
      if (aMessage.Msg == WM_LBUTTONUP && fControlState.Contains(csClicked)) {
        fControlState.Exclude(csClicked);
        if (ClientRect().Contains(point)) Click();
      }
      const TMouseButton button = aMessage.Msg == WM_LBUTTONUP ? mbLeft : aMessage.Msg == WM_RBUTTONUP ? mbRight : mbMiddle;
      if (!fControlStyle.Contains(csNoStdEvents)) MouseUp(button, KeysToShiftState(aMessage.WParam), point.X, point.Y);
      return;
    }
    case WM_MOUSEMOVE:
      DefaultHandler(aMessage);
      if (!fControlStyle.Contains(csNoStdEvents)) MouseMove(KeysToShiftState(aMessage.WParam), point.X, point.Y);
      return;
    case WM_CANCELMODE:
      DefaultHandler(aMessage);
      if (MouseCapture()) {
        SetMouseCapture(false);
        if (fControlState.Contains(csLButtonDown)) Perform(WM_LBUTTONUP, 0, static_cast<LPARAM>(0xFFFFFFFF));
      } else {
        fControlState.Exclude(csLButtonDown);
      }
      return;
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
    case CM_COLORCHANGED:
      Invalidate();
      return;
    case CM_VISIBLECHANGED:
      InvalidateControl(true, fVisible && fControlStyle.Contains(csOpaque));
      return;
    case CM_PARENTFONTCHANGED:
      if (fParentFont) ApplyParentFont();
      return;
    case CM_PARENTCOLORCHANGED:
      if (fParentColor) ApplyParentColor();
      return;
    case CM_PARENTBIDIMODECHANGED:
      if (fParentBiDiMode && fParent != nullptr) {
        fBiDiMode = fParent->BiDiMode();
        Perform(CM_BIDIMODECHANGED, 0, 0);
      }
      return;
    case CM_MOUSEENTER:
      if (fParent != nullptr) fParent->Perform(CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(this));
      if (aMessage.LParam == 0 && fOnMouseEnter) fOnMouseEnter(this);
      return;
    case CM_MOUSELEAVE:
      if (fParent != nullptr) fParent->Perform(CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(this));
      if (aMessage.LParam == 0 && fOnMouseLeave) fOnMouseLeave(this);
      return;
    default:
      DefaultHandler(aMessage);
      return;
  }
}

void TControl::DefaultHandler(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case WM_GETTEXTLENGTH:
      aMessage.Result = static_cast<LRESULT>(fText.size());
      return;
    case WM_GETTEXT: {
      const size_t room = static_cast<size_t>(aMessage.WParam);
      if (room == 0) return;
      const size_t count = std::min(room - 1, fText.size());
      auto* buffer = reinterpret_cast<wchar_t*>(aMessage.LParam);
      for (size_t i = 0; i < count; ++i) buffer[i] = static_cast<wchar_t>(fText[i]);
      buffer[count] = 0;
      aMessage.Result = static_cast<LRESULT>(count);
      return;
    }
    case WM_SETTEXT:
      fText = FromWide(reinterpret_cast<const wchar_t*>(aMessage.LParam));
      aMessage.Result = TRUE;
      return;
    default:
      return;
  }
}

// --- parent and position

void TControl::SetParent(TWinControl* aParent) {
  if (aParent == fParent) return;
  if (aParent == static_cast<TControl*>(this)) throw EInvalidOperation(std::string_view("A control cannot have itself as its parent"));
  if (fParent != nullptr) fParent->RemoveControl(this);
  if (aParent != nullptr) aParent->InsertControl(this);
}

void TControl::SetBounds(int aLeft, int aTop, int aWidth, int aHeight) {
  if (aLeft == fLeft && aTop == fTop && aWidth == fWidth && aHeight == fHeight) return;
  InvalidateControl(fVisible, false);
  fLeft = aLeft;
  fTop = aTop;
  fWidth = aWidth;
  fHeight = aHeight;
  Invalidate();
  RequestAlign();
  if (!ComponentState().Contains(csLoading)) Resize();
}

void TControl::UpdateBoundsRect(const TRect& aRect) {
  fLeft = aRect.Left;
  fTop = aRect.Top;
  fWidth = aRect.Width();
  fHeight = aRect.Height();
}

TRect TControl::ClientRect() { return {0, 0, fWidth, fHeight}; }

void TControl::SetClientWidth(int aWidth) { SetClientSize(aWidth, ClientHeight()); }

void TControl::SetClientHeight(int aHeight) { SetClientSize(ClientWidth(), aHeight); }

void TControl::SetClientSize(int aWidth, int aHeight) {
  const TRect client = ClientRect();
  SetBounds(fLeft, fTop, fWidth - client.Right + aWidth, fHeight - client.Bottom + aHeight);
}

TPoint TControl::ClientOrigin() {
  if (fParent == nullptr) throw EInvalidOperation(u"Control '" + Name() + u"' has no parent window");
  const TPoint origin = fParent->ClientOrigin();
  return {origin.X + fLeft, origin.Y + fTop};
}

TPoint TControl::ClientToScreen(TPoint aPoint) {
  const TPoint origin = ClientOrigin();
  return {aPoint.X + origin.X, aPoint.Y + origin.Y};
}

TPoint TControl::ScreenToClient(TPoint aPoint) {
  const TPoint origin = ClientOrigin();
  return {aPoint.X - origin.X, aPoint.Y - origin.Y};
}

void TControl::SetAlign(TAlign aAlign) {
  if (aAlign == fAlign) return;
  fAlign = aAlign;
  RequestAlign();
}

void TControl::RequestAlign() {
  if (fParent != nullptr) fParent->Realign();
}

void TControl::BringToFront() {
  if (fParent == nullptr) return;
  auto& list = fParent->fControls;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.push_back(this);
  if (auto* windowed = dynamic_cast<TWinControl*>(this); windowed != nullptr && windowed->HandleAllocated()) {
    SetWindowPos(windowed->fHandle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  Invalidate();
}

void TControl::SendToBack() {
  if (fParent == nullptr) return;
  auto& list = fParent->fControls;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.insert(list.begin(), this);
  if (auto* windowed = dynamic_cast<TWinControl*>(this); windowed != nullptr && windowed->HandleAllocated()) {
    SetWindowPos(windowed->fHandle, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  Invalidate();
}

void TControl::ChangeScale(int aM, int aD) {
  if (aM == aD || aD == 0) return;
  SetBounds(MulDiv(fLeft, aM, aD), MulDiv(fTop, aM, aD), MulDiv(fWidth, aM, aD), MulDiv(fHeight, aM, aD));
  if (!fParentFont) {
    fUpdatingFromParent = true;  // a rescaled font is still the control's own font: nothing else changes
    fFont->SetPixelsPerInch(MulDiv(fFont->PixelsPerInch(), aM, aD));
    fUpdatingFromParent = false;
  }
}

int TControl::CurrentPPI() const {
  auto* self = const_cast<TControl*>(this);
  if (auto* form = dynamic_cast<TCustomForm*>(self)) return form->PixelsPerInch();
  TCustomForm* form = GetParentForm(self, false);
  return form != nullptr ? form->PixelsPerInch() : 96;
}

int TControl::GetSystemMetrics(int aIndex) const {
  return MulDiv(::GetSystemMetrics(aIndex), CurrentPPI(), ScreenPixelsPerInch());
}

void TControl::SetAutoSize(bool aAutoSize) {
  if (aAutoSize == fAutoSize) return;
  fAutoSize = aAutoSize;
  if (fAutoSize) AdjustSize();
}

// --- state

void TControl::SetVisible(bool aVisible) {
  if (aVisible == fVisible) return;
  VisibleChanging();
  fVisible = aVisible;
  Perform(CM_VISIBLECHANGED, aVisible ? 1 : 0, 0);
  RequestAlign();
}

void TControl::SetEnabled(bool aEnabled) {
  if (aEnabled == fEnabled) return;
  fEnabled = aEnabled;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

String TControl::GetText() { return fText; }

void TControl::SetTextValue(const String& aText) { fText = aText; }

void TControl::SetText(const String& aText) {
  if (GetText() == aText) return;
  SetTextValue(aText);
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::SetShowHint(bool aShowHint) {
  fShowHint = aShowHint;
  fParentShowHint = false;
}

void TControl::SetParentShowHint(bool aParentShowHint) {
  fParentShowHint = aParentShowHint;
  if (aParentShowHint && fParent != nullptr) fShowHint = fParent->ShowHint();
}

void TControl::ApplyParentFont() {
  if (fParent == nullptr) return;
  fUpdatingFromParent = true;
  try {
    fFont->Assign(fParent->Font());
  } catch (...) {
    fUpdatingFromParent = false;
    throw;
  }
  fUpdatingFromParent = false;
}

void TControl::SetParentFont(bool aParentFont) {
  fParentFont = aParentFont;
  if (aParentFont) ApplyParentFont();
}

void TControl::ApplyParentColor() {
  if (fParent == nullptr) return;
  const TColor color = fParent->Color();
  if (color == fColor) return;
  fColor = color;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetColor(TColor aColor) {
  fParentColor = false;
  if (aColor == fColor) return;
  fColor = aColor;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool aParentColor) {
  fParentColor = aParentColor;
  if (aParentColor) ApplyParentColor();
}

void TControl::SetCursor(TCursor aCursor) {
  if (aCursor == fCursor) return;
  fCursor = aCursor;
  Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::SetBiDiMode(TBiDiMode aMode) {
  fParentBiDiMode = false;
  if (aMode == fBiDiMode) return;
  fBiDiMode = aMode;
  Perform(CM_BIDIMODECHANGED, 0, 0);
}

void TControl::SetParentBiDiMode(bool aParentBiDiMode) {
  fParentBiDiMode = aParentBiDiMode;
  if (aParentBiDiMode) Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
}

bool TControl::UseRightToLeftAlignment() const { return fBiDiMode == bdRightToLeft; }

bool TControl::UseRightToLeftReading() const { return fBiDiMode != bdLeftToRight; }

UINT TControl::DrawTextBiDiModeFlags(UINT aFlags) const {
  UINT result = aFlags;
  if (UseRightToLeftAlignment()) {
    if ((aFlags & DT_RIGHT) == DT_RIGHT) {
      result &= ~static_cast<UINT>(DT_RIGHT);
    } else if ((aFlags & DT_CENTER) == 0) {
      result |= DT_RIGHT;
    }
  }
  if (UseRightToLeftReading()) result |= DT_RTLREADING;
  return result;
}

bool TControl::MouseCapture() const { return GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool aCapture) {
  if (aCapture == MouseCapture()) return;
  SetCaptureControl(aCapture ? this : nullptr);
}

bool TControl::IsVisibleOnScreen() {
  for (TControl* control = this; control != nullptr; control = control->fParent) {
    if (!control->fVisible) return false;
  }
  return true;
}

// --- painting

void TControl::InvalidateControl(bool aIsVisible, bool aIsOpaque) {
  if (!aIsVisible || fParent == nullptr || !fParent->HandleAllocated()) return;
  const TRect bounds = BoundsRect();
  InvalidateRect(fParent->fHandle, reinterpret_cast<const RECT*>(&bounds),
                 !(aIsOpaque || fParent->ControlStyle().Contains(csOpaque)));
}

void TControl::Invalidate() { InvalidateControl(fVisible, fControlStyle.Contains(csOpaque)); }

void TControl::Update() {
  if (fParent != nullptr) fParent->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

// --- the action link

TBasicAction* TControl::Action() const { return fActionLink ? fActionLink->Action() : nullptr; }

void TControl::SetAction(TBasicAction* aAction) {
  if (aAction == nullptr) {
    fActionLink.reset();
    return;
  }
  if (!fActionLink) fActionLink = CreateActionLink();
  fActionLink->SetAction(aAction);
  fActionLink->SetOnChange(TNotifyEvent::Of<&TControl::DoActionChange>(this));
  ActionChange(aAction, ComponentState().Contains(csLoading));
  aAction->FreeNotification(this);
}

std::unique_ptr<TControlActionLink> TControl::CreateActionLink() { return std::make_unique<TControlActionLink>(this); }

void TControl::DoActionChange(TObject* aSender) {
  if (fActionLink && aSender == fActionLink->Action()) ActionChange(aSender, false);
}

void TControl::ActionChange(TObject* aSender, bool aCheckDefaults) {
  auto* action = dynamic_cast<TCustomAction*>(aSender);
  if (action == nullptr) return;
  if (!aCheckDefaults || Caption().empty() || Caption() == Name()) SetCaption(action->Caption());
  if (!aCheckDefaults || fEnabled) SetEnabled(action->Enabled());
  if (!aCheckDefaults || fHint.empty()) SetHint(action->Hint());
  if (!aCheckDefaults || fVisible) SetVisible(action->Visible());
  if (!aCheckDefaults || !fOnClick) fOnClick = action->OnExecute();
}

void TControl::InitiateAction() {
  if (fActionLink) fActionLink->Update();
}

// --- events

void TControl::Click() { ClickClient(this, fOnClick, fActionLink.get()); }

void TControl::DblClick() {
  if (fOnDblClick) fOnDblClick(this);
}

void TControl::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (fOnMouseDown) fOnMouseDown(this, aButton, aShift, aX, aY);
}

void TControl::MouseMove(TShiftState aShift, int aX, int aY) {
  if (fOnMouseMove) fOnMouseMove(this, aShift, aX, aY);
}

void TControl::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (fOnMouseUp) fOnMouseUp(this, aButton, aShift, aX, aY);
}

void TControl::Resize() {
  if (fOnResize) fOnResize(this);
}

void TControl::Loaded() {
  TComponent::Loaded();
  if (Action() != nullptr) ActionChange(Action(), true);
}

void TControl::Notification(TComponent* aComponent, TOperation aOperation) {
  TComponent::Notification(aComponent, aOperation);
  if (aOperation == opRemove && aComponent != nullptr && aComponent == Action()) SetAction(nullptr);
}

void TControl::SendCancelMode(TControl* aSender) {
  for (TControl* control = this; control != nullptr; control = control->fParent) {
    auto* form = dynamic_cast<TCustomForm*>(control);
    if (form != nullptr && form->Active() && form->ActiveControl() != nullptr) {
      form->ActiveControl()->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(aSender));
    }
  }
}

// --- free functions

TCustomForm* GetParentForm(TControl* aControl, bool aTopForm) {
  if (aControl == nullptr) return nullptr;
  if (aTopForm) {
    while (aControl->Parent() != nullptr) aControl = aControl->Parent();
    return dynamic_cast<TCustomForm*>(aControl);
  }
  for (TControl* control = aControl; control != nullptr; control = control->Parent()) {
    if (auto* form = dynamic_cast<TCustomForm*>(control)) return form;
  }
  return nullptr;
}

TShiftState KeyboardStateToShiftState() {
  TShiftState shift;
  if (GetKeyState(VK_SHIFT) < 0) shift.Include(ssShift);
  if (GetKeyState(VK_CONTROL) < 0) shift.Include(ssCtrl);
  if (GetKeyState(VK_MENU) < 0) shift.Include(ssAlt);
  if (GetKeyState(VK_LBUTTON) < 0) shift.Include(ssLeft);
  if (GetKeyState(VK_RBUTTON) < 0) shift.Include(ssRight);
  if (GetKeyState(VK_MBUTTON) < 0) shift.Include(ssMiddle);
  return shift;
}

TShiftState KeyDataToShiftState(LPARAM aKeyData) {
  TShiftState shift;
  if (GetKeyState(VK_SHIFT) < 0) shift.Include(ssShift);
  if (GetKeyState(VK_CONTROL) < 0) shift.Include(ssCtrl);
  if ((aKeyData & 0x20000000) != 0) shift.Include(ssAlt);  // the context code: Alt is down
  return shift;
}

TShiftState KeysToShiftState(WPARAM aKeys) {
  TShiftState shift;
  if ((aKeys & MK_SHIFT) != 0) shift.Include(ssShift);
  if ((aKeys & MK_CONTROL) != 0) shift.Include(ssCtrl);
  if ((aKeys & MK_LBUTTON) != 0) shift.Include(ssLeft);
  if ((aKeys & MK_RBUTTON) != 0) shift.Include(ssRight);
  if ((aKeys & MK_MBUTTON) != 0) shift.Include(ssMiddle);
  if (GetKeyState(VK_MENU) < 0) shift.Include(ssAlt);
  return shift;
}

bool IsAccel(WPARAM aKey, const String& aCaption) {
  for (size_t i = 0; i + 1 < aCaption.size(); ++i) {
    if (aCaption[i] != u'&') continue;
    if (aCaption[i + 1] == u'&') {
      ++i;
      continue;
    }
    const auto upper = [](WPARAM c) { return static_cast<WPARAM>(reinterpret_cast<uintptr_t>(CharUpperW(reinterpret_cast<LPWSTR>(c)))); };
    return upper(static_cast<WPARAM>(aCaption[i + 1])) == upper(aKey & 0xFFFF);
  }
  return false;
}

TControl* GetCaptureControl() {
  HWND capture = GetCapture();
  if (capture == nullptr) return nullptr;
  TWinControl* owner = FindControl(capture);
  if (owner == nullptr) return nullptr;
  if (gCaptureControl != nullptr && gCaptureControl->Parent() == owner) return gCaptureControl;
  return owner;
}

void SetCaptureControl(TControl* aControl) {
  gCaptureControl = nullptr;
  if (aControl == nullptr) {
    ReleaseCapture();
    return;
  }
  if (auto* windowed = dynamic_cast<TWinControl*>(aControl)) {
    SetCapture(windowed->Handle());
  } else if (aControl->Parent() != nullptr) {
    SetCapture(aControl->Parent()->Handle());
    gCaptureControl = aControl;
  }
}
