#include "uPKPictureButton.h"

#include <cmath>

#include "ui/Button.h"
#include "ui/Form.h"

namespace {
int PictureIndex(bool aDown, bool aPressed, bool aHover, bool aFocus, bool aActive, bool aEnabled) {
  return aDown * 32 + aPressed * 16 + aHover * 8 + aFocus * 4 + aActive * 2 + aEnabled;
}

void RequestMouseTracking(HWND aWindow, DWORD aFlags) {
  TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), aFlags, aWindow, HOVER_DEFAULT};
  TrackMouseEvent(&track);
}
}  // namespace

TPKPictureButton::TPKPictureButton(TComponent* aOwner) : TCustomControl(aOwner) {
  // The button captures the mouse and decides on its clicks itself: a press that it
  // refuses (another key or button held) must not become a click of the toolkit's.
  TControlStyle style = ControlStyle();
  style.Exclude(csCaptureMouse);
  style.Exclude(csDoubleClicks);
  style.Exclude(csClickEvents);
  style.Include(csReplicatable);
  SetControlStyle(style);
  SetBounds(Left(), Top(), 105, 105);
  for (auto& picture : FPictures) {
    picture = std::make_unique<TPicture>();
    picture->SetOnChange(TNotifyEvent::Of<&TPKPictureButton::PictureChanged>(this));
  }
  FPicture = FPictures[1].get();
}

TPKPictureButton::~TPKPictureButton() = default;

TPicture& TPKPictureButton::Pictures(bool aDown, bool aPressed, bool aHover, bool aFocus, bool aActive,
                                     bool aEnabled) const {
  return *FPictures[PictureIndex(aDown, aPressed, aHover, aFocus, aActive, aEnabled)];
}

void TPKPictureButton::SetPictures(bool aDown, bool aPressed, bool aHover, bool aFocus, bool aActive, bool aEnabled,
                                   const TPicture& aPicture) {
  Pictures(aDown, aPressed, aHover, aFocus, aActive, aEnabled).Assign(aPicture);
}

void TPKPictureButton::ClearAllPictures() {
  for (auto& picture : FPictures) picture->Assign(nullptr);
}

void TPKPictureButton::GetState(bool& aDown, bool& aPressed, bool& aHover, bool& aFocus, bool& aActive,
                                bool& aEnabled) {
  aDown = FDown || (FMouseDown && FMouseIn) || FSpaceDown;
  aPressed = FMouseDown || FSpaceDown;
  aHover = FMouseIn;
  aFocus = HandleAllocated() && Focused();
  aActive = fActive;
  aEnabled = Enabled();
}

HRGN TPKPictureButton::GetRegion(bool, bool, bool, bool, bool, bool) { return nullptr; }

void TPKPictureButton::UpdatePicture() {
  bool down, pressed, hover, focus, active, enabled;
  GetState(down, pressed, hover, focus, active, enabled);
  FPicture = &Pictures(down, pressed, hover, focus, active, enabled);
  if (AutoSize() && FPicture->Width() > 0 && FPicture->Height() > 0)
    SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
  if (theUseWindowRegion && HandleAllocated()) {
    // The system owns the region once it is the window's.
    theCurrentRegion = GetRegion(down, pressed, hover, focus, active, enabled);
    SetWindowRgn(Handle(), theCurrentRegion, TRUE);
  }
}

void TPKPictureButton::StateChanged() {
  UpdatePicture();
  Invalidate();
}

void TPKPictureButton::NeedPicture() {
  TGraphic* graphic = FPicture->Graphic();
  if ((graphic && !graphic->Empty()) || !FOnNeedPicture) return;
  // The flags of the slot itself, so that a face is never filled into another state's slot.
  int index = 0;
  while (FPictures[index].get() != FPicture) ++index;
  struct TUnlock {
    bool& Locked;
    ~TUnlock() { Locked = false; }
  } unlock{FPictureLocked};
  FPictureLocked = true;
  FOnNeedPicture(this, FPicture, (index & 32) != 0, (index & 16) != 0, (index & 8) != 0, (index & 4) != 0,
                 (index & 2) != 0, (index & 1) != 0);
}

void TPKPictureButton::PictureChanged(TObject* aSender) {
  if (ComponentState().Contains(csDestroying) || aSender != FPicture || FPictureLocked) return;
  if (AutoSize()) AdjustSize();
  Invalidate();
}

void TPKPictureButton::AdjustSize() {
  if (ComponentState().Contains(csLoading)) return;
  if (FPicture->Width() > 0 && FPicture->Height() > 0)
    SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
}

void TPKPictureButton::Click() {
  if (theCanClick && !FMouseDown && !FSpaceDown) TCustomControl::Click();
}

void TPKPictureButton::DownChanging(bool& aDown) {
  if (theOnDownChanging) theOnDownChanging(this, aDown);
}

TPKPictureButton* TPKPictureButton::FindDownInGroup() const {
  if (FGroupIndex == 0 || !Owner()) return nullptr;
  for (int i = 0; i < Owner()->ComponentCount(); ++i) {
    auto* button = dynamic_cast<TPKPictureButton*>(Owner()->Components(i));
    if (button && button->FGroupIndex == FGroupIndex && button->FDown) return button;
  }
  return nullptr;
}

void TPKPictureButton::SetDown(bool aValue) {
  if (ComponentState().Contains(csLoading)) {
    FDown = aValue;
    return;
  }
  if (FGroupIndex == 0 || aValue == FDown) return;
  if (aValue) {
    TPKPictureButton* other = FindDownInGroup();
    FDown = true;
    if (other && other != this) other->SetDown(false);
  } else {
    FDown = false;
    // The last button of a group that may not be all up stays down.
    if (!FindDownInGroup() && !FAllowAllUp) FDown = true;
  }
  DownChanging(FDown);
  StateChanged();
}

void TPKPictureButton::SetGroupIndex(int32_t aValue) {
  if (ComponentState().Contains(csLoading)) {
    FGroupIndex = aValue;
    return;
  }
  if (aValue == FGroupIndex) return;
  FGroupIndex = aValue;
  if (FGroupIndex != 0) {
    if (!FAllowAllUp && !FindDownInGroup()) SetDown(true);
  } else {
    FDown = false;
    StateChanged();
  }
}

void TPKPictureButton::SetAllowAllUp(bool aValue) {
  if (ComponentState().Contains(csLoading)) {
    FAllowAllUp = aValue;
    return;
  }
  if (aValue == FAllowAllUp) return;
  FAllowAllUp = aValue;
  if (FGroupIndex != 0 && !FAllowAllUp && !FindDownInGroup()) SetDown(true);
}

void TPKPictureButton::Loaded() {
  TCustomControl::Loaded();
  if (FGroupIndex != 0) {
    // The stored state goes through the setter once, so that the group is settled.
    bool down = FDown;
    FDown = !down;
    SetDown(down);
  }
}

void TPKPictureButton::SetDefault(bool aValue) {
  fDefault = aValue;
  if (!HandleAllocated()) return;
  if (TCustomForm* form = GetParentForm(this))
    form->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->ActiveControl()));
}

void TPKPictureButton::SetStretch(bool aValue) {
  if (aValue == FStretch) return;
  FStretch = aValue;
  Invalidate();
}

void TPKPictureButton::SetCenter(bool aValue) {
  if (aValue == FCenter) return;
  FCenter = aValue;
  Invalidate();
}

void TPKPictureButton::SetProportional(bool aValue) {
  if (aValue == FProportional) return;
  FProportional = aValue;
  Invalidate();
}

void TPKPictureButton::SetHovered(bool aValue) {
  if (aValue == FMouseIn) return;
  FMouseIn = aValue;
  StateChanged();
}

void TPKPictureButton::SetUseWindowRegion(bool aValue) {
  if (aValue == theUseWindowRegion) return;
  theUseWindowRegion = aValue;
  if (aValue || !theCurrentRegion) {
    StateChanged();
  } else {
    theCurrentRegion = nullptr;
    if (HandleAllocated()) SetWindowRgn(Handle(), nullptr, TRUE);
  }
}

void TPKPictureButton::CreateWnd() {
  TCustomControl::CreateWnd();
  RequestMouseTracking(Handle(), TME_LEAVE | TME_HOVER);
  fActive = fDefault;
  theCanClick = true;
}

void TPKPictureButton::Resize() {
  TCustomControl::Resize();
  StateChanged();
}

void TPKPictureButton::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TCustomControl::MouseDown(aButton, aShift, aX, aY);
  if (aButton != mbLeft || aShift != TShiftState{ssLeft} || FMouseDown || FSpaceDown) return;
  FMouseDown = true;
  SetMouseCapture(true);
  if (TabStop() && !Focused() && CanFocus()) SetFocus();
  StateChanged();
}

void TPKPictureButton::MouseMove(TShiftState aShift, int aX, int aY) {
  TCustomControl::MouseMove(aShift, aX, aY);
  if (FSpaceDown) return;
  bool inside = IsInside(aX, aY);
  if (inside != FMouseIn) {
    FMouseIn = inside;
    StateChanged();
    if (FOnMouseHover) FOnMouseHover(this, aShift, aX, aY);
  }
  if (!FMouseTracking) {
    RequestMouseTracking(Handle(), TME_LEAVE);
    FMouseTracking = true;
  }
}

void TPKPictureButton::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TCustomControl::MouseUp(aButton, aShift, aX, aY);
  if (aButton != mbLeft || !FMouseDown || FSpaceDown) return;
  SetMouseCapture(false);
  FMouseDown = false;
  if (IsInside(aX, aY)) {
    bool wasDown = FDown;
    SetDown(!(FDown && theAllowUp));
    if (FDown == wasDown) StateChanged();
    Click();
  } else {
    StateChanged();
  }
}

// A grouped button goes down, or comes up where AllowUp lets it, through the Down setter,
// so that the last button of a group that may not be all up stays down whether it is
// released by the mouse or by a key.
void TPKPictureButton::KeyPressDown() {
  bool wasDown = FDown;
  SetDown(!(FDown && theAllowUp));
  if (FDown == wasDown) StateChanged();
}

void TPKPictureButton::ReleaseSpace() {
  FSpaceDown = false;
  SetMouseCapture(false);
}

void TPKPictureButton::KeyDown(uint16_t& aKey, TShiftState aShift) {
  TCustomControl::KeyDown(aKey, aShift);
  if (FMouseDown) return;
  if (aKey == VK_RETURN) {
    ReleaseSpace();
    KeyPressDown();
    Click();
  } else if (aKey == VK_SPACE) {
    if (FSpaceDown) return;
    if (FDown && !FAllowAllUp) {
      Click();
    } else {
      SetMouseCapture(true);
      FSpaceDown = true;
      StateChanged();
    }
  } else if (FSpaceDown) {
    ReleaseSpace();
    StateChanged();
  }
}

void TPKPictureButton::KeyUp(uint16_t& aKey, TShiftState aShift) {
  TCustomControl::KeyUp(aKey, aShift);
  if (!FSpaceDown || FMouseDown) return;
  ReleaseSpace();
  if (aKey == VK_SPACE) {
    KeyPressDown();
    Click();
  } else {
    StateChanged();
  }
}

void TPKPictureButton::Paint() {
  if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying) || !HandleAllocated()) return;
  NeedPicture();
  const int pictureWidth = FPicture->Width(), pictureHeight = FPicture->Height();
  TRect target = Rect(0, 0, pictureWidth, pictureHeight);
  if (FStretch) {
    if (!FProportional || pictureWidth == 0 || pictureHeight == 0 || Width() == 0 || Height() == 0) {
      target = Rect(0, 0, Width(), Height());
    } else if (static_cast<int64_t>(Width()) * pictureHeight > static_cast<int64_t>(Height()) * pictureWidth) {
      target = Rect(0, 0, static_cast<int>(std::nearbyint(double(pictureWidth) * Height() / pictureHeight)), Height());
    } else {
      target = Rect(0, 0, Width(), static_cast<int>(std::nearbyint(double(pictureHeight) * Width() / pictureWidth)));
    }
  }
  if (FCenter) target.Offset((Width() - target.Width()) / 2, (Height() - target.Height()) / 2);
  if (TGraphic* graphic = FPicture->Graphic(); graphic && !graphic->Empty()) Canvas().StretchDraw(target, *graphic);
  // What the picture leaves free shows the button's colour (for a picture at its own size
  // and place: right of it and below it).
  Canvas().Brush().SetColor(Color());
  Canvas().FillRect(Rect(target.Right, 0, Width(), Height()));
  Canvas().FillRect(Rect(0, 0, target.Left, Height()));
  Canvas().FillRect(Rect(target.Left, 0, target.Right, target.Top));
  Canvas().FillRect(Rect(target.Left, target.Bottom, target.Right, Height()));
}

void TPKPictureButton::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case WM_ERASEBKGND:
      // The picture covers the whole button.
      aMessage.Result = 1;
      return;
    case WM_MOUSELEAVE:
      TCustomControl::Dispatch(aMessage);
      if (FMouseIn) {
        FMouseIn = false;
        StateChanged();
        if (FOnMouseLeave) FOnMouseLeave(this);
      }
      FMouseTracking = false;
      aMessage.Result = 1;
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      TCustomControl::Dispatch(aMessage);
      StateChanged();
      return;
    case CM_ENABLEDCHANGED:
      TCustomControl::Dispatch(aMessage);
      if (Enabled() && HandleAllocated()) {
        POINT cursor;
        GetCursorPos(&cursor);
        ::ScreenToClient(Handle(), &cursor);
        if (IsInside(cursor.x, cursor.y)) {
          // Hovering is detected anew from where the pointer is now.
          MSG pending;
          while (PeekMessageW(&pending, Handle(), WM_MOUSELEAVE, WM_MOUSELEAVE, PM_REMOVE)) {
          }
          FMouseIn = false;
          FMouseTracking = false;
          Perform(WM_MOUSEMOVE, 0, MAKELPARAM(cursor.x, cursor.y));
        }
      }
      StateChanged();
      return;
    case CM_FOCUSCHANGED: {
      auto* focused = reinterpret_cast<TWinControl*>(aMessage.LParam);
      bool active = dynamic_cast<TPKPictureButton*>(focused) || dynamic_cast<TButton*>(focused) ? focused == this
                                                                                                 : fDefault;
      if (active != fActive) {
        fActive = active;
        if (!ComponentState().Contains(csLoading)) StateChanged();
      }
      TCustomControl::Dispatch(aMessage);
      return;
    }
    case CM_DIALOGKEY: {
      TShiftState shift = KeyDataToShiftState(aMessage.LParam);
      bool plain = !shift.Contains(ssShift) && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
      if (((aMessage.WParam == VK_RETURN && fActive) || (aMessage.WParam == VK_ESCAPE && fCancel)) && plain &&
          CanFocus()) {
        Click();
        aMessage.Result = 1;
        return;
      }
      break;
    }
    case CM_DIALOGCHAR:
      if (IsAccel(aMessage.WParam, Caption()) && CanFocus()) {
        if (FGroupIndex != 0 && !FDown)
          SetDown(true);
        else if (FDown && FAllowAllUp && theAllowUp)
          SetDown(false);
        Click();
        aMessage.Result = 1;
        return;
      }
      break;
  }
  TCustomControl::Dispatch(aMessage);
}
