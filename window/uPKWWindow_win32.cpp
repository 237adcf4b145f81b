#include "uPKWWindow.h"

#include <algorithm>
#include <vector>

#include "PKWMain.h"
#include "rtl/Color.h"
#include "ui/Canvas.h"
#include "uPKUxTheme.h"

namespace {
// Clears a flag however the scope ends, so that a control that raises during the state
// broadcast leaves the panel able to change state again.
class TFlagScope {
 public:
  explicit TFlagScope(bool& aFlag) : fFlag(aFlag) { fFlag = true; }
  ~TFlagScope() { fFlag = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& fFlag;
};

// The bound controls (and panels) among aOwner's components, in component order.
std::vector<TControl*> BoundControls(TComponent* aOwner) {
  std::vector<TControl*> result;
  if (aOwner == nullptr) return result;
  for (int i = 0; i < aOwner->ComponentCount(); ++i) {
    TComponent* component = aOwner->Components(i);
    if (IsPKWControl(component)) result.push_back(static_cast<TControl*>(component));
  }
  return result;
}
}  // namespace

TPKWCustomWindow::TPKWCustomWindow(TComponent* aOwner) : TCustomControl(aOwner) {
  TControlStyle style{csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks, csReplicatable};
  if (UseThemes()) style.Exclude(csOpaque);
  SetControlStyle(style);
  SetBounds(Left(), Top(), 185, 41);
  SetCaption(String());
  SetColor(clBtnFace);
}

void TPKWCustomWindow::BeforeDestruction() {
  if (TCustomForm* form = OwnerForm()) form->SetOnKeyDown(fOldKeyEvent);
  TCustomControl::BeforeDestruction();
}

// A form that is going away tells nobody of its controls and the focus going with it: its
// handlers may reach components that are gone already.
bool TPKWCustomWindow::BeingDestroyed() const { return ComponentState().Contains(csDestroying); }

TCustomForm* TPKWCustomWindow::OwnerForm() const { return dynamic_cast<TCustomForm*>(Owner()); }

void TPKWCustomWindow::SetPKWMain(TPKWMain* aValue) {
  if (aValue == fPKWMain) return;
  if (fPKWMain != nullptr) fPKWMain->RemoveFreeNotification(this);
  fPKWMain = aValue;
  if (fPKWMain == nullptr) return;
  fPKWMain->FreeNotification(this);
  fPKWMain->SetUserProfile(fPKWMain->UserProfile());
}

void TPKWCustomWindow::Notification(TComponent* aComponent, TOperation aOperation) {
  TCustomControl::Notification(aComponent, aOperation);
  // The manager is gone: a panel never reaches into a freed one.
  if (aOperation == opRemove && aComponent == fPKWMain) fPKWMain = nullptr;
}

void TPKWCustomWindow::SetState(TPKWState aValue) {
  if (aValue == fState) return;
  if (fStateChanging) throw EPKWError(u"State is already changing!");
  {
    TFlagScope changing(fStateChanging);
    fState = aValue;
    for (TControl* control : BoundControls(Owner())) control->Perform(PKW_UPDATESTATE, 0, 0);
  }
  RebuildKeyText();
  DoStateChange();
}

void TPKWCustomWindow::Loaded() {
  TCustomControl::Loaded();
  if (TCustomForm* form = OwnerForm()) {
    form->SetKeyPreview(true);
    const TKeyEvent hook = TKeyEvent::Of<&TPKWCustomWindow::FormKeyDown>(this);
    // A second panel on the same form finds the hook of the first and leaves it alone.
    if (form->OnKeyDown().Code() != hook.Code()) {
      fOldKeyEvent = form->OnKeyDown();
      form->SetOnKeyDown(hook);
    }
  }
  if (fPKWMain == nullptr) {
    const String ownerName = Owner() != nullptr ? Owner()->Name() : String();
    throw EPKWError(u"Property PKWMain in \"" + Name() + u"\" component of the \"" + ownerName +
                    u"\" window is not assigned!");
  }
  UpdateLanguage();
}

void TPKWCustomWindow::FormKeyDown(TObject* aSender, uint16_t& aKey, TShiftState aShift) {
  // Collected first: controls that change while the keys are handed out do not disturb it.
  std::vector<TControl*> receivers;
  for (TControl* control : BoundControls(Owner())) {
    if (control->Enabled() && control->Visible()) receivers.push_back(control);
  }
  for (TControl* control : receivers) control->Perform(PKW_HOTKEY, aKey, aShift.Bits());
  if (fOldKeyEvent) fOldKeyEvent(aSender, aKey, aShift);
}

void TPKWCustomWindow::DoStateChange() {
  if (fOnStateChange) fOnStateChange(this);
}

void TPKWCustomWindow::DoKeyTextChange(const String& aText) {
  if (fOnKeyTextChange) fOnKeyTextChange(this, aText);
}

void TPKWCustomWindow::UpdateLanguage() {
  if (fOnUpdateLanguage && !ComponentState().Contains(csLoading)) fOnUpdateLanguage(this);
}

void TPKWCustomWindow::RebuildKeyText() {
  TComponent* form = OwnerForm();
  if (form == nullptr) {
    auto* ownerControl = dynamic_cast<TControl*>(Owner());
    form = ownerControl != nullptr ? GetParentForm(ownerControl) : nullptr;
  }
  String text;
  for (TControl* control : BoundControls(form)) control->Perform(PKW_GETHOTKEYTEXT, 0, reinterpret_cast<LPARAM>(&text));
  DoKeyTextChange(text);
}

// --- appearance

void TPKWCustomWindow::SetBevelInner(TBevelCut aValue) {
  FBevelInner = aValue;
  FrameChanged();
}

void TPKWCustomWindow::SetBevelOuter(TBevelCut aValue) {
  FBevelOuter = aValue;
  FrameChanged();
}

void TPKWCustomWindow::SetBevelWidth(int aValue) {
  FBevelWidth = aValue < 1 ? 1 : aValue;
  FrameChanged();
}

void TPKWCustomWindow::SetBorderWidth(int aValue) {
  FBorderWidth = aValue < 0 ? 0 : aValue;
  FDefBorderWidth = FBorderWidth;
  FrameChanged();
}

void TPKWCustomWindow::SetBorderStyle(TBorderStyle aValue) {
  if (aValue == FBorderStyle) return;
  FBorderStyle = aValue;
  RecreateWnd();
}

void TPKWCustomWindow::FrameChanged() {
  Realign();
  Invalidate();
}

int TPKWCustomWindow::FrameWidth() const {
  int width = FBorderWidth;
  if (FBevelOuter != bvNone) width += FBevelWidth;
  if (FBevelInner != bvNone) width += FBevelWidth;
  return width;
}

void TPKWCustomWindow::CreateParams(TCreateParams& aParams) {
  TCustomControl::CreateParams(aParams);
  if (FBorderStyle == bsSingle) {
    if (Ctl3D()) {
      aParams.ExStyle |= WS_EX_CLIENTEDGE;
    } else {
      aParams.Style |= WS_BORDER;
    }
  }
  aParams.ClassStyle &= ~static_cast<UINT>(CS_HREDRAW | CS_VREDRAW);
}

void TPKWCustomWindow::AdjustClientRect(TRect& aRect) {
  TCustomControl::AdjustClientRect(aRect);
  const int inset = FrameWidth();
  aRect.Inflate(-inset, -inset);
}

void TPKWCustomWindow::Paint() {
  TRect rect = ClientRect();
  const auto bevel = [&](TBevelCut aCut) {
    if (aCut == bvNone) return;
    const bool lowered = aCut == bvLowered;
    Frame3D(Canvas(), rect, lowered ? clBtnShadow : clBtnHighlight, lowered ? clBtnHighlight : clBtnShadow,
            FBevelWidth);
  };
  bevel(FBevelOuter);
  bevel(FBevelInner);
  if (!UseThemes()) {
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect(rect);
  }
}

void TPKWCustomWindow::EraseBackground(TMessage& aMessage) {
  HDC dc = reinterpret_cast<HDC>(aMessage.WParam);
  if (UseThemes() && Parent() != nullptr && UxTheme().DrawThemeParentBackground != nullptr) {
    UxTheme().DrawThemeParentBackground(Handle(), dc, nullptr);
  } else if (!DoubleBuffered() || aMessage.WParam == static_cast<WPARAM>(aMessage.LParam)) {
    const TRect client = ClientRect();
    ::FillRect(dc, reinterpret_cast<const RECT*>(&client), Brush().Handle());
  }
  aMessage.Result = 1;
}

void TPKWCustomWindow::WindowPosChanged(TMessage& aMessage) {
  const auto* position = reinterpret_cast<const WINDOWPOS*>(aMessage.LParam);
  if (FFullRepaint) {
    Invalidate();
  } else if (HandleAllocated() && position != nullptr && (position->flags & SWP_NOSIZE) == 0) {
    // Only the frame moves with the edges: the strip of its width at the right and bottom.
    const int strip = FrameWidth();
    if (strip > 0) {
      if (position->cx != Width()) {
        const int left = std::min(position->cx, Width()) - strip - 1;
        RECT rect{left, 0, std::max(position->cx, Width()), std::max(position->cy, Height())};
        InvalidateRect(Handle(), &rect, TRUE);
      }
      if (position->cy != Height()) {
        const int top = std::min(position->cy, Height()) - strip - 1;
        RECT rect{0, top, std::max(position->cx, Width()), std::max(position->cy, Height())};
        InvalidateRect(Handle(), &rect, TRUE);
      }
    }
  }
  TCustomControl::Dispatch(aMessage);
}

void TPKWCustomWindow::PrintClient(TMessage& aMessage) {
  const bool hiddenChecked = (aMessage.LParam & PRF_CHECKVISIBLE) != 0 && !Visible();
  if (aMessage.Result != 1 && !hiddenChecked) {
    TMessage paint{WM_PAINT, aMessage.WParam, 0, 0};
    PaintHandler(paint);
  }
  TCustomControl::Dispatch(aMessage);
}

void TPKWCustomWindow::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case PKW_QUERYCONTROL:
      aMessage.Result = PKW_QUERYCONTROL;
      return;
    case PKW_CONTROLCHANGED:
      if (!fStateChanging && !BeingDestroyed()) RebuildKeyText();
      return;
    case PKW_ACTIVECONTROLCHANGED:
      if (BeingDestroyed()) return;
      if (fOnControlChange) fOnControlChange(this);
      RebuildKeyText();
      return;
    case PKW_UPDATELANGUAGE:
      UpdateLanguage();
      return;
    case WM_ERASEBKGND:
      EraseBackground(aMessage);
      return;
    case WM_WINDOWPOSCHANGED:
      WindowPosChanged(aMessage);
      return;
    case WM_PRINTCLIENT:
      PrintClient(aMessage);
      return;
    case CM_CTL3DCHANGED:
      if (FBorderStyle == bsSingle) RecreateWnd();
      TCustomControl::Dispatch(aMessage);
      return;
    case CM_ISTOOLCONTROL:
      aMessage.Result = FLocked ? 0 : 1;
      return;
    default:
      TCustomControl::Dispatch(aMessage);
  }
}
