#pragma once
// Windowed controls: a window of their own (made when first needed, and for every child
// when the parent's window is made), whose window text is always the control's Caption;
// child controls, alignment, focus, tab order and tab stops, keys with the form's key
// preview and dialog keys, and the painting of graphic children.
//
// A windowed control built on a Windows control class (a button, an edit, a list view)
// names that class in CreateParams through CreateSubClass; DefaultHandler then hands
// messages to the Windows class's own procedure. Notifications that the Windows control
// sends its parent (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*, ...) come back to the control as
// CN_* messages.
#include <windows.h>

#include <memory>
#include <vector>

#include "Control.h"
#include "GraphicsObjects.h"

struct TCreateParams {
  String Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  HWND WndParent = nullptr;
  void* Param = nullptr;
  // The window class: its styles, background and cursor. WinClassName is left empty
  // for the layer's own class; CreateSubClass fills it with a Windows class.
  UINT ClassStyle = 0;
  String WinClassName;
};

class TWinControl;
// The control whose window aWindow is (of this module), or nullptr.
TWinControl* FindControl(HWND aWindow);
// Performs the message on the control of aWindow when it is one of this module's on this
// thread; 0 otherwise (nothing is sent to any other window).
LRESULT SendControlMessage(HWND aWindow, UINT aMsg, WPARAM aWParam, LPARAM aLParam);

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* aOwner);
  ~TWinControl() override;
  // Frees the child controls, last to first, and destroys the window.
  void BeforeDestruction() override;

  // --- the window
  HWND Handle();  // makes the window (and the parents' windows) when there is none
  bool HandleAllocated() const { return fHandle != nullptr; }
  void HandleNeeded();
  void RecreateWnd();  // destroys the window; it is made again when needed (at once when shown)
  // A window of another program part to stand in when the control has no parent control.
  HWND ParentWindow() const { return fParentWindow; }
  void SetParentWindow(HWND aParent);
  // The window exists and is visible (with every parent window).
  bool Showing() const;

  // --- children, in z-order (graphic and windowed alike)
  int ControlCount() const { return static_cast<int>(fControls.size()); }
  TControl* Controls(int aIndex) const;  // EListError outside 0..ControlCount-1
  bool ContainsControl(TControl* aControl) const;  // aControl lies anywhere inside
  // The visible child at aPos (client coordinates): graphic children when aAllowWinControls
  // is False, windowed ones too when True; the topmost; nullptr when none.
  TControl* ControlAtPos(TPoint aPos, bool aAllowDisabled, bool aAllowWinControls = false);
  // Sends aMessage to every child until one answers non-zero.
  void Broadcast(TMessage& aMessage);
  void InsertControl(TControl* aControl);  // as SetParent(this) does
  void RemoveControl(TControl* aControl);
  void DisableAlign();
  void EnableAlign();  // re-aligns when the last DisableAlign is undone
  void Realign();

  // --- focus and tab order
  virtual bool CanFocus();  // visible and enabled here and in every parent up to the form
  virtual bool Focused();   // the window has the keyboard focus
  virtual void SetFocus();  // EInvalidOperation when it cannot take it
  int TabOrder() const;     // -1 when the control has no parent
  void SetTabOrder(int aTabOrder);
  bool TabStop() const { return fTabStop; }
  void SetTabStop(bool aTabStop);
  // Every windowed control inside, in tab order, each followed by those inside it.
  void GetTabOrderList(std::vector<TWinControl*>& aList);
  // The control after (or before) aCurrent in the tab order list that can take the focus
  // (and has TabStop set, with aCheckTabStop; and has this as parent, with aCheckParent),
  // wrapping around; nullptr after a full round.
  TWinControl* FindNextControl(TWinControl* aCurrent, bool aGoForward, bool aCheckTabStop, bool aCheckParent);
  // Focuses FindNextControl(aCurrent, aGoForward, aCheckTabStop, !aCheckTabStop).
  void SelectNext(TWinControl* aCurrent, bool aGoForward, bool aCheckTabStop);
  void SelectFirst();

  // --- looks
  TBrush& Brush() { return *fBrush; }  // the background: follows Color
  bool DoubleBuffered() const { return fDoubleBuffered; }
  void SetDoubleBuffered(bool aDoubleBuffered);
  bool Ctl3D() const { return fCtl3D; }
  void SetCtl3D(bool aCtl3D);
  bool ParentCtl3D() const { return fParentCtl3D; }
  void SetParentCtl3D(bool aParentCtl3D);
  // Paints the control and its children into aDC at (aX, aY).
  void PaintTo(HDC aDC, int aX, int aY);

  void SetBounds(int aLeft, int aTop, int aWidth, int aHeight) override;
  TRect ClientRect() override;
  TPoint ClientOrigin() override;
  void Invalidate() override;
  void ChangeScale(int aM, int aD) override;  // the children too
  void WndProc(TMessage& aMessage) override;
  void Dispatch(TMessage& aMessage) override;
  void DefaultHandler(TMessage& aMessage) override;  // the window's own procedure

  // --- events
  const TKeyEvent& OnKeyDown() const { return fOnKeyDown; }
  void SetOnKeyDown(TKeyEvent aHandler) { fOnKeyDown = std::move(aHandler); }
  const TKeyEvent& OnKeyUp() const { return fOnKeyUp; }
  void SetOnKeyUp(TKeyEvent aHandler) { fOnKeyUp = std::move(aHandler); }
  const TKeyPressEvent& OnKeyPress() const { return fOnKeyPress; }
  void SetOnKeyPress(TKeyPressEvent aHandler) { fOnKeyPress = std::move(aHandler); }
  const TNotifyEvent& OnEnter() const { return fOnEnter; }
  void SetOnEnter(TNotifyEvent aHandler) { fOnEnter = std::move(aHandler); }
  const TNotifyEvent& OnExit() const { return fOnExit; }
  void SetOnExit(TNotifyEvent aHandler) { fOnExit = std::move(aHandler); }

 protected:
  void Loaded() override;
  void SetTextValue(const String& aText) override;
  String GetText() override;

  // The window: parameters, then creation; CreateWnd makes the window and then the
  // children's; DestroyWnd keeps the text, then destroys.
  virtual void CreateParams(TCreateParams& aParams);
  // Makes aParams build on the Windows class aClassName (e.g. WC_BUTTON): its procedure
  // becomes the default handling and its class styles are kept.
  void CreateSubClass(TCreateParams& aParams, const wchar_t* aClassName);
  virtual void CreateWindowHandle(const TCreateParams& aParams);
  virtual void CreateWnd();
  virtual void CreateHandle();
  virtual void DestroyWnd();
  void DestroyHandle();
  // The window procedure of the Windows class the control builds on (DefWindowProc for the
  // layer's own class); DefaultHandler calls it.
  WNDPROC DefWndProc() const { return fDefWndProc; }

  // Alignment: the area the aligned children share, then the layout.
  virtual void AdjustClientRect(TRect& aRect);
  virtual void AlignControls(TControl* aControl, TRect& aRect);

  // Painting: WM_PAINT (WParam: a DC to paint into, or 0 to paint the invalid region).
  void PaintHandler(TMessage& aMessage);
  virtual void PaintWindow(HDC aDC);  // the window itself: the default handling
  // The visible graphic children (from aFirst on, in z-order) into aDC.
  void PaintControls(HDC aDC, TControl* aFirst);

  // Keys: the form's key preview first, then the control's handler; Key 0 swallows it.
  virtual void KeyDown(uint16_t& aKey, TShiftState aShift);
  virtual void KeyUp(uint16_t& aKey, TShiftState aShift);
  virtual void KeyPress(char16_t& aKey);
  bool DoKeyDown(uint16_t& aKey, LPARAM aKeyData);  // True when swallowed
  bool DoKeyUp(uint16_t& aKey, LPARAM aKeyData);
  bool DoKeyPress(char16_t& aKey);
  virtual void DoEnter();  // OnEnter
  virtual void DoExit();   // OnExit

 private:
  friend class TControl;
  friend class TCustomForm;
  friend LRESULT CALLBACK ControlWindowProcedure(HWND, UINT, WPARAM, LPARAM);
  void UpdateShowing();
  bool ReflectToChild(TMessage& aMessage, HWND aChild);
  void NotifyControls(UINT aMsg);
  void RemoveFocus(bool aRemoving);
  void UpdateBoundsFromWindow();
  void SetCtl3DValue(bool aCtl3D);

  HWND fHandle = nullptr;
  HWND fParentWindow = nullptr;
  WNDPROC fDefWndProc = nullptr;
  std::vector<TControl*> fControls;
  std::vector<TWinControl*> fTabList;
  std::unique_ptr<TBrush> fBrush;
  bool fTabStop = false, fDoubleBuffered = false;
  bool fCtl3D = true, fParentCtl3D = true;
  int fAlignLevel = 0;
  TKeyEvent fOnKeyDown, fOnKeyUp;
  TKeyPressEvent fOnKeyPress;
  TNotifyEvent fOnEnter, fOnExit;
};
