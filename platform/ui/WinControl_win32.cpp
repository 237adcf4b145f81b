#include "WinControl.h"

#include <algorithm>

#include "Application.h"
#include "ControlCanvas.h"
#include "Form.h"
#include "Screen.h"
#include "WindowClasses.h"
#include "rtl/PointerList.h"

namespace {
TPoint MessagePoint(LPARAM aLParam) {
  return {static_cast<int16_t>(LOWORD(aLParam)), static_cast<int16_t>(HIWORD(aLParam))};
}

bool IsMouseButtonOrMove(UINT aMsg) { return aMsg >= WM_MOUSEMOVE && aMsg <= WM_MBUTTONDBLCLK; }

// The control the pointer is over (for CM_MOUSEENTER and CM_MOUSELEAVE).
TControl* gMouseControl = nullptr;
HWND gMouseWindow = nullptr;

void SetMouseControl(TControl* aControl) {
  if (aControl == gMouseControl) return;
  TControl* old = gMouseControl;
  gMouseControl = aControl;
  if (old != nullptr) old->Perform(CM_MOUSELEAVE, 0, 0);
  if (aControl != nullptr) aControl->Perform(CM_MOUSEENTER, 0, 0);
}
}  // namespace

TWinControl::TWinControl(TComponent* aOwner) : TControl(aOwner), fBrush(std::make_unique<TBrush>()) {
  fBrush->SetColor(Color());
}

TWinControl::~TWinControl() {
  if (gMouseControl == this) gMouseControl = nullptr;
}

void TWinControl::BeforeDestruction() {
  Destroying();
  if (gMouseControl == this) gMouseControl = nullptr;
  if (Parent() != nullptr) RemoveFocus(true);
  if (Screen != nullptr) Screen->RemoveControl(this);
  DestroyHandle();
  while (!fControls.empty()) {
    TControl* last = fControls.back();
    RemoveControl(last);
    delete last;
  }
  TControl::BeforeDestruction();
}

// --- the window

HWND TWinControl::Handle() {
  HandleNeeded();
  return fHandle;
}

void TWinControl::HandleNeeded() {
  if (fHandle != nullptr) return;
  if (Parent() != nullptr) Parent()->HandleNeeded();
  CreateHandle();
}

void TWinControl::CreateHandle() {
  if (fHandle == nullptr) CreateWnd();
}

void TWinControl::CreateParams(TCreateParams& aParams) {
  aParams.Caption = TControl::GetText();
  aParams.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (ControlStyle().Contains(csAcceptsControls)) {
    aParams.Style |= WS_CLIPCHILDREN;
    aParams.ExStyle |= WS_EX_CONTROLPARENT;
  }
  if (Visible()) aParams.Style |= WS_VISIBLE;
  if (!Enabled()) aParams.Style |= WS_DISABLED;
  if (fTabStop) aParams.Style |= WS_TABSTOP;
  if (UseRightToLeftReading()) aParams.ExStyle |= WS_EX_RTLREADING;
  aParams.X = Left();
  aParams.Y = Top();
  aParams.Width = Width();
  aParams.Height = Height();
  aParams.WndParent = Parent() != nullptr ? Parent()->fHandle : fParentWindow;
  aParams.ClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
}

void TWinControl::CreateSubClass(TCreateParams& aParams, const wchar_t* aClassName) {
  aParams.WinClassName = FromWide(aClassName);
  aParams.ClassStyle = WindowsClassStyle(aClassName);
}

void TWinControl::CreateWindowHandle(const TCreateParams& aParams) {
  const wchar_t* className = RegisterControlClass(aParams, fDefWndProc);
  TActivationScope scope;
  SetCreatingControl(this);
  HWND window = CreateWindowExW(aParams.ExStyle, className, WidePtr(aParams.Caption), aParams.Style, aParams.X,
                                aParams.Y, aParams.Width, aParams.Height, aParams.WndParent, nullptr, HInstance(),
                                aParams.Param);
  SetCreatingControl(nullptr);
  if (window == nullptr) {
    fHandle = nullptr;
    throw EInvalidOperation(u"Error creating window for '" + Name() + u"'");
  }
  fHandle = window;
}

void TWinControl::CreateWnd() {
  TControlState state = ControlState();
  state.Include(csCreating);
  SetControlState(state);
  const auto done = [this] {
    TControlState after = ControlState();
    after.Exclude(csCreating);
    SetControlState(after);
  };
  try {
    TCreateParams params;
    CreateParams(params);
    if (params.WndParent == nullptr && (params.Style & WS_CHILD) != 0) {
      throw EInvalidOperation(u"Control '" + Name() + u"' has no parent window");
    }
    CreateWindowHandle(params);
    UpdateBoundsFromWindow();
    SendMessageW(fHandle, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), 0);
  } catch (...) {
    done();
    throw;
  }
  done();
  for (TControl* control : fControls) {
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->CreateHandle();
  }
}

void TWinControl::DestroyHandle() {
  if (fHandle == nullptr) return;
  for (TControl* control : fControls) {
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->DestroyHandle();
  }
  DestroyWnd();
}

void TWinControl::DestroyWnd() {
  // The text lives on in the control until the window is made again.
  TControl::SetTextValue(GetText());
  SetControlState([&] {
    TControlState state = ControlState();
    state.Include(csDestroyingHandle);
    return state;
  }());
  HWND window = fHandle;
  FreeDeviceContexts(window);
  if (window != nullptr) DestroyWindow(window);
  fHandle = nullptr;
  TControlState state = ControlState();
  state.Exclude(csDestroyingHandle);
  SetControlState(state);
}

void TWinControl::RecreateWnd() {
  if (fHandle == nullptr) return;
  const bool wasFocused = Focused();
  DestroyHandle();
  if (Parent() == nullptr || Parent()->HandleAllocated()) CreateHandle();
  if (wasFocused && fHandle != nullptr) ::SetFocus(fHandle);
}

void TWinControl::SetParentWindow(HWND aParent) {
  if (aParent == fParentWindow) return;
  fParentWindow = aParent;
  if (Parent() == nullptr && fHandle != nullptr) ::SetParent(fHandle, aParent);
}

bool TWinControl::Showing() const { return fHandle != nullptr && IsWindowVisible(fHandle); }

void TWinControl::UpdateShowing() {
  if (fHandle == nullptr) {
    if (Visible() && Parent() != nullptr && Parent()->HandleAllocated()) CreateHandle();
    return;
  }
  SetWindowPos(fHandle, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (Visible() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TWinControl::UpdateBoundsFromWindow() {
  if (fHandle == nullptr) return;
  RECT bounds{};
  GetWindowRect(fHandle, &bounds);
  if ((GetWindowLongW(fHandle, GWL_STYLE) & WS_CHILD) != 0) {
    MapWindowPoints(nullptr, GetParent(fHandle), reinterpret_cast<POINT*>(&bounds), 2);
  }
  UpdateBoundsRect({bounds.left, bounds.top, bounds.right, bounds.bottom});
}

// --- children

TControl* TWinControl::Controls(int aIndex) const {
  if (aIndex < 0 || aIndex >= ControlCount()) TList::IndexError(aIndex);
  return fControls[static_cast<size_t>(aIndex)];
}

bool TWinControl::ContainsControl(TControl* aControl) const {
  for (TControl* control = aControl; control != nullptr; control = control->Parent()) {
    if (control == this) return true;
  }
  return false;
}

TControl* TWinControl::ControlAtPos(TPoint aPos, bool aAllowDisabled, bool aAllowWinControls) {
  for (auto it = fControls.rbegin(); it != fControls.rend(); ++it) {
    TControl* control = *it;
    const bool windowed = dynamic_cast<TWinControl*>(control) != nullptr;
    if (windowed && !aAllowWinControls) continue;
    if (!control->Visible() || (!control->Enabled() && !aAllowDisabled)) continue;
    if (control->BoundsRect().Contains(aPos)) return control;
  }
  return nullptr;
}

void TWinControl::Broadcast(TMessage& aMessage) {
  const std::vector<TControl*> controls = fControls;
  for (TControl* control : controls) {
    if (std::find(fControls.begin(), fControls.end(), control) == fControls.end()) continue;
    control->WindowProc()(aMessage);
    if (aMessage.Result != 0) return;
  }
}

void TWinControl::NotifyControls(UINT aMsg) {
  TMessage message{aMsg, 0, 0, 0};
  const std::vector<TControl*> controls = fControls;
  for (TControl* control : controls) control->WindowProc()(message);
}

void TWinControl::InsertControl(TControl* aControl) {
  if (aControl == this) throw EInvalidOperation(std::string_view("A control cannot have itself as its parent"));
  fControls.push_back(aControl);
  aControl->fParent = this;
  auto* windowed = dynamic_cast<TWinControl*>(aControl);
  if (windowed != nullptr) fTabList.push_back(windowed);
  aControl->Perform(CM_PARENTCOLORCHANGED, 0, 0);
  aControl->Perform(CM_PARENTFONTCHANGED, 0, 0);
  aControl->Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
  if (windowed != nullptr) {
    windowed->Perform(CM_PARENTCTL3DCHANGED, 0, 0);
    if (fHandle != nullptr) windowed->CreateHandle();
  } else if (fHandle != nullptr) {
    aControl->Invalidate();
  }
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(aControl), 1);
  Realign();
}

void TWinControl::RemoveControl(TControl* aControl) {
  if (aControl->fParent != this) return;
  if (auto* windowed = dynamic_cast<TWinControl*>(aControl)) {
    windowed->RemoveFocus(true);
    windowed->DestroyHandle();
    fTabList.erase(std::remove(fTabList.begin(), fTabList.end(), windowed), fTabList.end());
  } else {
    aControl->InvalidateControl(aControl->Visible(), false);
  }
  if (gMouseControl == aControl) gMouseControl = nullptr;
  fControls.erase(std::remove(fControls.begin(), fControls.end(), aControl), fControls.end());
  aControl->fParent = nullptr;
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(aControl), 0);
  Realign();
}

void TWinControl::DisableAlign() { ++fAlignLevel; }

void TWinControl::EnableAlign() {
  if (fAlignLevel > 0) --fAlignLevel;
  if (fAlignLevel == 0 && ControlState().Contains(csAlignmentNeeded)) Realign();
}

void TWinControl::Realign() {
  TControlState state = ControlState();
  if (fAlignLevel > 0 || state.Contains(csAligning) || ComponentState().Contains(csDestroying)) {
    if (fAlignLevel > 0) {
      state.Include(csAlignmentNeeded);
      SetControlState(state);
    }
    return;
  }
  state.Exclude(csAlignmentNeeded);
  state.Include(csAligning);
  SetControlState(state);
  try {
    TRect rect = ClientRect();
    AlignControls(nullptr, rect);
  } catch (...) {
    state = ControlState();
    state.Exclude(csAligning);
    SetControlState(state);
    throw;
  }
  state = ControlState();
  state.Exclude(csAligning);
  SetControlState(state);
}

void TWinControl::AdjustClientRect(TRect& aRect) {}

void TWinControl::AlignControls(TControl* aControl, TRect& aRect) {
  AdjustClientRect(aRect);
  // Each kind in turn takes its strip of what is left; within a kind, by position.
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> aligned;
    for (TControl* control : fControls) {
      if (control->Align() == align && control->Visible()) aligned.push_back(control);
    }
    std::stable_sort(aligned.begin(), aligned.end(), [align](TControl* a, TControl* b) {
      switch (align) {
        case alTop: return a->Top() < b->Top();
        case alBottom: return a->Top() + a->Height() > b->Top() + b->Height();
        case alLeft: return a->Left() < b->Left();
        case alRight: return a->Left() + a->Width() > b->Left() + b->Width();
        default: return false;
      }
    });
    for (TControl* control : aligned) {
      switch (align) {
        case alTop:
          control->SetBounds(aRect.Left, aRect.Top, aRect.Width(), control->Height());
          aRect.Top += control->Height();
          break;
        case alBottom:
          control->SetBounds(aRect.Left, aRect.Bottom - control->Height(), aRect.Width(), control->Height());
          aRect.Bottom -= control->Height();
          break;
        case alLeft:
          control->SetBounds(aRect.Left, aRect.Top, control->Width(), aRect.Height());
          aRect.Left += control->Width();
          break;
        case alRight:
          control->SetBounds(aRect.Right - control->Width(), aRect.Top, control->Width(), aRect.Height());
          aRect.Right -= control->Width();
          break;
        default:
          control->SetBounds(aRect.Left, aRect.Top, aRect.Width(), aRect.Height());
          break;
      }
    }
  }
}

// --- focus and tab order

bool TWinControl::CanFocus() {
  TCustomForm* form = GetParentForm(this);
  if (form == nullptr) return false;
  for (TControl* control = this; control != form; control = control->Parent()) {
    if (!control->Visible() || !control->Enabled()) return false;
  }
  return true;
}

bool TWinControl::Focused() { return fHandle != nullptr && GetFocus() == fHandle; }

void TWinControl::SetFocus() {
  if (TCustomForm* form = GetParentForm(this)) {
    form->FocusControl(this);
  } else if (fParentWindow != nullptr) {
    ::SetFocus(Handle());
  } else {
    throw EInvalidOperation(u"Control '" + Name() + u"' has no parent window");
  }
}

void TWinControl::RemoveFocus(bool aRemoving) {
  if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(this, aRemoving);
}

int TWinControl::TabOrder() const {
  if (Parent() == nullptr) return -1;
  const auto& list = Parent()->fTabList;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int aTabOrder) {
  if (Parent() == nullptr) return;
  auto& list = Parent()->fTabList;
  const int current = TabOrder();
  if (current < 0) return;
  const int last = static_cast<int>(list.size()) - 1;
  const int target = aTabOrder < 0 || aTabOrder > last ? last : aTabOrder;
  if (target == current) return;
  list.erase(list.begin() + current);
  list.insert(list.begin() + target, this);
}

void TWinControl::SetTabStop(bool aTabStop) {
  if (aTabStop == fTabStop) return;
  fTabStop = aTabStop;
  if (fHandle != nullptr) {
    const LONG style = GetWindowLongW(fHandle, GWL_STYLE);
    SetWindowLongW(fHandle, GWL_STYLE, aTabStop ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
  }
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& aList) {
  for (TWinControl* control : fTabList) {
    aList.push_back(control);
    control->GetTabOrderList(aList);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* aCurrent, bool aGoForward, bool aCheckTabStop, bool aCheckParent) {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  const int count = static_cast<int>(list.size());
  const auto found = std::find(list.begin(), list.end(), aCurrent);
  const int start = found != list.end() ? static_cast<int>(found - list.begin()) : (aGoForward ? count - 1 : 0);
  int i = start;
  do {
    i = aGoForward ? (i + 1) % count : (i == 0 ? count - 1 : i - 1);
    TWinControl* control = list[static_cast<size_t>(i)];
    if (control->CanFocus() && (!aCheckTabStop || control->TabStop()) && (!aCheckParent || control->Parent() == this)) {
      return control;
    }
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* aCurrent, bool aGoForward, bool aCheckTabStop) {
  if (TWinControl* next = FindNextControl(aCurrent, aGoForward, aCheckTabStop, !aCheckTabStop)) next->SetFocus();
}

void TWinControl::SelectFirst() {
  TCustomForm* form = GetParentForm(this);
  if (form == nullptr) return;
  TWinControl* control = FindNextControl(nullptr, true, true, false);
  if (control == nullptr) control = FindNextControl(nullptr, true, false, false);
  if (control != nullptr) form->SetActiveControl(control);
}

// --- looks

void TWinControl::SetDoubleBuffered(bool aDoubleBuffered) {
  if (aDoubleBuffered == fDoubleBuffered) return;
  fDoubleBuffered = aDoubleBuffered;
  Invalidate();
}

void TWinControl::SetCtl3DValue(bool aCtl3D) {
  if (aCtl3D == fCtl3D) return;
  fCtl3D = aCtl3D;
  Perform(CM_CTL3DCHANGED, 0, 0);
}

void TWinControl::SetCtl3D(bool aCtl3D) {
  fParentCtl3D = false;
  SetCtl3DValue(aCtl3D);
}

void TWinControl::SetParentCtl3D(bool aParentCtl3D) {
  fParentCtl3D = aParentCtl3D;
  if (aParentCtl3D && Parent() != nullptr) SetCtl3DValue(Parent()->Ctl3D());
}

void TWinControl::PaintTo(HDC aDC, int aX, int aY) {
  const int saved = SaveDC(aDC);
  POINT origin{};
  GetViewportOrgEx(aDC, &origin);
  SetViewportOrgEx(aDC, origin.x + aX, origin.y + aY, nullptr);
  IntersectClipRect(aDC, 0, 0, Width(), Height());
  Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(aDC), reinterpret_cast<LPARAM>(aDC));
  Perform(WM_PAINT, reinterpret_cast<WPARAM>(aDC), 0);
  for (TControl* control : fControls) {
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (windowed != nullptr && windowed->Visible()) windowed->PaintTo(aDC, windowed->Left(), windowed->Top());
  }
  RestoreDC(aDC, saved);
}

void TWinControl::SetBounds(int aLeft, int aTop, int aWidth, int aHeight) {
  if (aLeft == Left() && aTop == Top() && aWidth == Width() && aHeight == Height()) return;
  if (fHandle != nullptr && !IsIconic(fHandle)) {
    // The window tells the new bounds back (WM_WINDOWPOSCHANGED): children re-align there.
    SetWindowPos(fHandle, nullptr, aLeft, aTop, aWidth, aHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    RequestAlign();
    return;
  }
  const bool sized = aWidth != Width() || aHeight != Height();
  UpdateBoundsRect(Bounds(aLeft, aTop, aWidth, aHeight));
  RequestAlign();
  if (sized) {
    Realign();
    if (!ComponentState().Contains(csLoading)) Resize();
  }
}

TRect TWinControl::ClientRect() {
  if (fHandle == nullptr) return {0, 0, Width(), Height()};
  RECT client{};
  GetClientRect(fHandle, &client);
  return {client.left, client.top, client.right, client.bottom};
}

TPoint TWinControl::ClientOrigin() {
  if (fHandle == nullptr && Parent() != nullptr) {
    const TPoint origin = Parent()->ClientOrigin();
    return {origin.X + Left(), origin.Y + Top()};
  }
  POINT origin{0, 0};
  ::ClientToScreen(Handle(), &origin);
  return {origin.x, origin.y};
}

void TWinControl::Invalidate() {
  if (fHandle != nullptr) InvalidateRect(fHandle, nullptr, !ControlStyle().Contains(csOpaque));
}

void TWinControl::ChangeScale(int aM, int aD) {
  if (aM == aD || aD == 0) return;
  DisableAlign();
  const std::vector<TControl*> controls = fControls;
  for (TControl* control : controls) control->ChangeScale(aM, aD);
  TControl::ChangeScale(aM, aD);
  EnableAlign();
}

void TWinControl::Loaded() {
  TControl::Loaded();
  Realign();
}

String TWinControl::GetText() {
  if (fHandle == nullptr) return TControl::GetText();
  const int length = GetWindowTextLengthW(fHandle);
  std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(fHandle, buffer.data(), length + 1);
  return FromWide(buffer.data(), static_cast<size_t>(std::max(copied, 0)));
}

void TWinControl::SetTextValue(const String& aText) {
  TControl::SetTextValue(aText);
  if (fHandle != nullptr) SetWindowTextW(fHandle, WidePtr(aText));
}

// --- messages

void TWinControl::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case WM_SETFOCUS:
      if (TCustomForm* form = GetParentForm(this); form != nullptr && !form->SetFocusedControl(this)) return;
      break;
    case WM_KILLFOCUS:
      if (ControlState().Contains(csFocusing)) return;
      break;
    default:
      if (IsMouseButtonOrMove(aMessage.Msg)) {
        // Mouse messages over a graphic child (or to the one holding the mouse) are its own.
        TControl* target = nullptr;
        const TPoint point = MessagePoint(aMessage.LParam);
        if (fHandle != nullptr && GetCapture() == fHandle) {
          TControl* capture = GetCaptureControl();
          if (capture != nullptr && capture->Parent() == this) target = capture;
        } else {
          target = ControlAtPos(point, false);
        }
        if (aMessage.Msg == WM_MOUSEMOVE) {
          if (gMouseWindow != fHandle && fHandle != nullptr) {
            gMouseWindow = fHandle;
            TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, fHandle, 0};
            TrackMouseEvent(&track);
          }
          SetMouseControl(target != nullptr ? target : this);
        }
        if (target != nullptr) {
          aMessage.Result = target->Perform(aMessage.Msg, aMessage.WParam,
                                            MAKELPARAM(point.X - target->Left(), point.Y - target->Top()));
          if (aMessage.Result == 0 && fHandle != nullptr) {
            DefWindowProcW(fHandle, aMessage.Msg, aMessage.WParam, aMessage.LParam);
          }
          return;
        }
      } else if (aMessage.Msg == WM_MOUSELEAVE) {
        if (gMouseWindow == fHandle) gMouseWindow = nullptr;
        // The pointer left this window: for itself or one of its graphic children.
        const bool graphicChild = gMouseControl != nullptr && gMouseControl->Parent() == this &&
                                  dynamic_cast<TWinControl*>(gMouseControl) == nullptr;
        if (gMouseControl == this || graphicChild) SetMouseControl(nullptr);
      }
      break;
  }
  TControl::WndProc(aMessage);
}

bool TWinControl::ReflectToChild(TMessage& aMessage, HWND aChild) {
  TWinControl* control = FindControl(aChild);
  if (control == nullptr || control == this) return false;
  aMessage.Result = control->Perform(CN_BASE + aMessage.Msg, aMessage.WParam, aMessage.LParam);
  return true;
}

void TWinControl::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case WM_PAINT: {
      if (!fDoubleBuffered || aMessage.WParam != 0) {
        bool hasGraphicChildren = false;
        for (TControl* control : fControls) hasGraphicChildren |= dynamic_cast<TWinControl*>(control) == nullptr;
        if (!ControlState().Contains(csCustomPaint) && !hasGraphicChildren) {
          DefaultHandler(aMessage);
        } else {
          PaintHandler(aMessage);
        }
        return;
      }
      // Double buffered: erase and paint into a memory bitmap, then copy it.
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(fHandle, &paint);
      const TRect client = ClientRect();
      HDC memory = CreateCompatibleDC(dc);
      HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max(client.Right, 1), std::max(client.Bottom, 1));
      HGDIOBJ old = SelectObject(memory, bitmap);
      Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), reinterpret_cast<LPARAM>(memory));
      TMessage inner{WM_PAINT, reinterpret_cast<WPARAM>(memory), 0, 0};
      Dispatch(inner);
      BitBlt(dc, 0, 0, client.Right, client.Bottom, memory, 0, 0, SRCCOPY);
      SelectObject(memory, old);
      DeleteObject(bitmap);
      DeleteDC(memory);
      EndPaint(fHandle, &paint);
      return;
    }
    case WM_ERASEBKGND: {
      // A double-buffered paint erases its buffer (the same context in both parameters).
      if (!fDoubleBuffered || aMessage.WParam == static_cast<WPARAM>(aMessage.LParam)) {
        const TRect client = ClientRect();
        ::FillRect(reinterpret_cast<HDC>(aMessage.WParam), reinterpret_cast<const RECT*>(&client), fBrush->Handle());
      }
      aMessage.Result = 1;
      return;
    }
    case WM_WINDOWPOSCHANGED: {
      DefaultHandler(aMessage);
      const int oldWidth = Width(), oldHeight = Height();
      UpdateBoundsFromWindow();
      if (Width() != oldWidth || Height() != oldHeight) {
        Realign();
        if (!ComponentState().Contains(csLoading)) Resize();
      }
      return;
    }
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(aMessage.WParam) == fHandle && LOWORD(aMessage.LParam) == HTCLIENT && Screen != nullptr) {
        TCursor cursor = Screen->Cursor();
        if (cursor == crDefault) {
          POINT point;
          GetCursorPos(&point);
          TControl* control = ControlAtPos(ScreenToClient({point.x, point.y}), false);
          cursor = control != nullptr ? control->Cursor() : Cursor();
        }
        if (cursor != crDefault) {
          ::SetCursor(Screen->Cursors(cursor));
          aMessage.Result = 1;
          return;
        }
      }
      DefaultHandler(aMessage);
      return;
    case WM_COMMAND:
      if (aMessage.LParam == 0 || !ReflectToChild(aMessage, reinterpret_cast<HWND>(aMessage.LParam))) DefaultHandler(aMessage);
      return;
    case WM_NOTIFY:
      if (!ReflectToChild(aMessage, reinterpret_cast<NMHDR*>(aMessage.LParam)->hwndFrom)) DefaultHandler(aMessage);
      return;
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_CHARTOITEM:
    case WM_VKEYTOITEM:
      if (aMessage.LParam == 0 || !ReflectToChild(aMessage, reinterpret_cast<HWND>(aMessage.LParam))) DefaultHandler(aMessage);
      return;
    case WM_DRAWITEM:
      if (!ReflectToChild(aMessage, reinterpret_cast<DRAWITEMSTRUCT*>(aMessage.LParam)->hwndItem)) DefaultHandler(aMessage);
      return;
    case WM_DELETEITEM:
      if (!ReflectToChild(aMessage, reinterpret_cast<DELETEITEMSTRUCT*>(aMessage.LParam)->hwndItem)) DefaultHandler(aMessage);
      return;
    case WM_COMPAREITEM:
      if (!ReflectToChild(aMessage, reinterpret_cast<COMPAREITEMSTRUCT*>(aMessage.LParam)->hwndItem)) DefaultHandler(aMessage);
      return;
    case CN_CTLCOLORMSGBOX:
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORLISTBOX:
    case CN_CTLCOLORBTN:
    case CN_CTLCOLORDLG:
    case CN_CTLCOLORSCROLLBAR:
    case CN_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(aMessage.WParam);
      SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Font().Color())));
      SetBkColor(dc, static_cast<COLORREF>(ColorToRGB(fBrush->Color())));
      aMessage.Result = reinterpret_cast<LRESULT>(fBrush->Handle());
      return;
    }
    case WM_SYSCOLORCHANGE:
      DefaultHandler(aMessage);
      Perform(CM_SYSCOLORCHANGE, 0, 0);
      return;
    case WM_THEMECHANGED:
      DefaultHandler(aMessage);
      NotifyControls(CM_THEMECHANGED);
      return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      uint16_t key = static_cast<uint16_t>(aMessage.WParam);
      if (DoKeyDown(key, aMessage.LParam)) return;
      aMessage.WParam = key;
      DefaultHandler(aMessage);
      return;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      uint16_t key = static_cast<uint16_t>(aMessage.WParam);
      if (DoKeyUp(key, aMessage.LParam)) return;
      aMessage.WParam = key;
      DefaultHandler(aMessage);
      return;
    }
    case WM_CHAR: {
      char16_t key = static_cast<char16_t>(aMessage.WParam);
      if (DoKeyPress(key)) return;
      aMessage.WParam = key;
      DefaultHandler(aMessage);
      return;
    }
    case CN_KEYDOWN: {
      aMessage.Result = 1;
      if (Perform(CM_CHILDKEY, aMessage.WParam, reinterpret_cast<LPARAM>(this)) != 0) return;
      LRESULT mask = 0;
      switch (aMessage.WParam) {
        case VK_TAB: mask = DLGC_WANTTAB; break;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: mask = DLGC_WANTARROWS; break;
        case VK_RETURN:
        case VK_EXECUTE:
        case VK_ESCAPE:
        case VK_CANCEL: mask = DLGC_WANTALLKEYS; break;
        default: break;
      }
      if (mask != 0 && Perform(CM_WANTSPECIALKEY, aMessage.WParam, 0) == 0 && (Perform(WM_GETDLGCODE, 0, 0) & mask) == 0) {
        TCustomForm* form = GetParentForm(this);
        if (form != nullptr && form->Perform(CM_DIALOGKEY, aMessage.WParam, aMessage.LParam) != 0) return;
      }
      aMessage.Result = 0;
      return;
    }
    case CN_CHAR: {
      if ((Perform(WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS) == 0) {
        TCustomForm* form = GetParentForm(this);
        if (form != nullptr && form->Perform(CM_DIALOGCHAR, aMessage.WParam, aMessage.LParam) != 0) {
          aMessage.Result = 1;
          return;
        }
      }
      aMessage.Result = 0;
      return;
    }
    case CN_SYSCHAR: {
      TCustomForm* form = GetParentForm(this);
      aMessage.Result = form != nullptr && aMessage.WParam != VK_SPACE &&
                        form->Perform(CM_DIALOGCHAR, aMessage.WParam, aMessage.LParam) != 0;
      return;
    }
    case CN_SYSKEYDOWN:
    case CN_KEYUP:
      aMessage.Result = 0;
      return;
    case CM_CHILDKEY:
      if (Parent() != nullptr) Parent()->WindowProc()(aMessage);
      return;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
    case CM_FOCUSCHANGED:
      Broadcast(aMessage);
      return;
    case CM_SYSCOLORCHANGE:
    case CM_THEMECHANGED:
      NotifyControls(aMessage.Msg);
      Invalidate();
      return;
    case CM_ENTER:
      DoEnter();
      return;
    case CM_EXIT:
      DoExit();
      return;
    case CM_ENABLEDCHANGED:
      if (!Enabled() && Parent() != nullptr) RemoveFocus(false);
      if (fHandle != nullptr) EnableWindow(fHandle, Enabled());
      return;
    case CM_VISIBLECHANGED:
      if (!Visible() && Parent() != nullptr) RemoveFocus(false);
      UpdateShowing();
      return;
    case CM_FONTCHANGED:
      if (fHandle != nullptr) SendMessageW(fHandle, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), 0);
      NotifyControls(CM_PARENTFONTCHANGED);
      Invalidate();
      return;
    case CM_COLORCHANGED:
      fBrush->SetColor(Color());
      NotifyControls(CM_PARENTCOLORCHANGED);
      Invalidate();
      return;
    case CM_CTL3DCHANGED:
      NotifyControls(CM_PARENTCTL3DCHANGED);
      return;
    case CM_PARENTCTL3DCHANGED:
      if (fParentCtl3D && Parent() != nullptr) SetCtl3DValue(Parent()->Ctl3D());
      return;
    case CM_RECREATEWND:
      RecreateWnd();
      return;
    case CM_CURSORCHANGED:
      if (fHandle != nullptr && Screen != nullptr && Screen->Cursor() == crDefault) {
        POINT point;
        GetCursorPos(&point);
        if (WindowFromPoint(point) == fHandle) Perform(WM_SETCURSOR, reinterpret_cast<WPARAM>(fHandle), HTCLIENT);
      }
      return;
    default:
      TControl::Dispatch(aMessage);
      return;
  }
}

void TWinControl::DefaultHandler(TMessage& aMessage) {
  if (fHandle == nullptr) {
    TControl::DefaultHandler(aMessage);
    return;
  }
  aMessage.Result = CallWindowProcW(fDefWndProc != nullptr ? fDefWndProc : DefWindowProcW, fHandle, aMessage.Msg,
                                    aMessage.WParam, aMessage.LParam);
}

// --- painting

void TWinControl::PaintHandler(TMessage& aMessage) {
  HDC dc = reinterpret_cast<HDC>(aMessage.WParam);
  PAINTSTRUCT paint{};
  const bool ownPaint = dc == nullptr;
  if (ownPaint) dc = BeginPaint(fHandle, &paint);
  try {
    PaintWindow(dc);
    PaintControls(dc, nullptr);
  } catch (...) {
    if (ownPaint) EndPaint(fHandle, &paint);
    throw;
  }
  if (ownPaint) EndPaint(fHandle, &paint);
}

void TWinControl::PaintWindow(HDC aDC) {
  TMessage message{WM_PAINT, reinterpret_cast<WPARAM>(aDC), 0, 0};
  DefaultHandler(message);
}

void TWinControl::PaintControls(HDC aDC, TControl* aFirst) {
  auto it = fControls.begin();
  if (aFirst != nullptr) it = std::find(fControls.begin(), fControls.end(), aFirst);
  const std::vector<TControl*> controls(it, fControls.end());
  for (TControl* control : controls) {
    if (dynamic_cast<TWinControl*>(control) != nullptr || !control->Visible()) continue;
    const TRect bounds = control->BoundsRect();
    if (!RectVisible(aDC, reinterpret_cast<const RECT*>(&bounds))) continue;
    const int saved = SaveDC(aDC);
    POINT origin{};
    GetViewportOrgEx(aDC, &origin);
    SetViewportOrgEx(aDC, origin.x + bounds.Left, origin.y + bounds.Top, nullptr);
    IntersectClipRect(aDC, 0, 0, bounds.Width(), bounds.Height());
    try {
      control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(aDC), 0);
    } catch (...) {
      RestoreDC(aDC, saved);
      throw;
    }
    RestoreDC(aDC, saved);
  }
}

// --- keys

bool TWinControl::DoKeyDown(uint16_t& aKey, LPARAM aKeyData) {
  TCustomForm* form = GetParentForm(this);
  if (form != nullptr && form != this && form->KeyPreview() && form->DoKeyDown(aKey, aKeyData)) return true;
  if (!ControlStyle().Contains(csNoStdEvents)) {
    KeyDown(aKey, KeyDataToShiftState(aKeyData));
    if (aKey == 0) return true;
  }
  return false;
}

bool TWinControl::DoKeyUp(uint16_t& aKey, LPARAM aKeyData) {
  TCustomForm* form = GetParentForm(this);
  if (form != nullptr && form != this && form->KeyPreview() && form->DoKeyUp(aKey, aKeyData)) return true;
  if (!ControlStyle().Contains(csNoStdEvents)) {
    KeyUp(aKey, KeyDataToShiftState(aKeyData));
    if (aKey == 0) return true;
  }
  return false;
}

bool TWinControl::DoKeyPress(char16_t& aKey) {
  TCustomForm* form = GetParentForm(this);
  if (form != nullptr && form != this && form->KeyPreview() && form->DoKeyPress(aKey)) return true;
  if (!ControlStyle().Contains(csNoStdEvents)) {
    KeyPress(aKey);
    if (aKey == 0) return true;
  }
  return false;
}

void TWinControl::KeyDown(uint16_t& aKey, TShiftState aShift) {
  if (fOnKeyDown) fOnKeyDown(this, aKey, aShift);
}

void TWinControl::KeyUp(uint16_t& aKey, TShiftState aShift) {
  if (fOnKeyUp) fOnKeyUp(this, aKey, aShift);
}

void TWinControl::KeyPress(char16_t& aKey) {
  if (fOnKeyPress) fOnKeyPress(this, aKey);
}

void TWinControl::DoEnter() {
  if (fOnEnter) fOnEnter(this);
}

void TWinControl::DoExit() {
  if (fOnExit) fOnExit(this);
}
