#pragma once
// The control base: bounds, alignment, parent, visibility, enabled state, caption, hint,
// font, colour, cursor, mouse, the action link, and the message path every control has:
// Perform -> WindowProc (replaceable) -> WndProc -> Dispatch (a class's handlers by message
// number) -> DefaultHandler. A handler that a class does not take goes on to the base
// class's Dispatch; whatever no class takes reaches DefaultHandler (for a windowed control
// the window's own procedure).
//
// A control that is not windowed (a graphic control) is painted and fed mouse messages
// by its parent window; a windowed control (WinControl.h) has a window of its own.
#include <windows.h>

#include <cstdint>
#include <memory>

#include "Component.h"
#include "Events.h"
#include "GraphicsObjects.h"
#include "Messages.h"
#include "Types.h"
#include "rtl/Alignment.h"
#include "rtl/Exception.h"
#include "rtl/RtlString.h"

class TWinControl;
class TCustomForm;
class TBasicAction;
class TControlActionLink;

// An operation that the object's state does not allow ("Cannot focus a disabled or
// invisible window", "Control has no parent window", ...).
class EInvalidOperation : public Exception { using Exception::Exception; };

enum TFormBorderStyle : uint8_t { bsNone = 0, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;  // controls use bsNone and bsSingle
enum TAlign : uint8_t { alNone = 0, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TTextLayout : uint8_t { tlTop = 0, tlCenter, tlBottom };
enum TBiDiMode : uint8_t { bdLeftToRight = 0, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

enum TControlStyleItem : uint8_t {
  csAcceptsControls = 0, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed, csSetCaption,
  csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight, csNoDesignVisible, csReplicatable,
  csNoStdEvents, csDisplayDragImage, csReflector, csActionClient, csMenuEvents, csNeedsBorderPaint,
  csParentBackground, csPannable, csAlignWithMargins, csGestures, csPaintBlackOpaqueOnGlass,
  csOverrideStylePaint
};
using TControlStyle = TSmallSet<TControlStyleItem, uint32_t>;

enum TControlStateItem : uint8_t {
  csLButtonDown = 0, csClicked, csPalette, csReadingState, csAlignmentNeeded, csFocusing, csCreating,
  csPaintCopy, csCustomPaint, csDestroyingHandle, csDocking, csDesignerHide, csPanning, csRecreating,
  csAligning, csGlassPaint, csPrintClient
};
using TControlState = TSmallSet<TControlStateItem, uint32_t>;

// Cursors: the system's shapes by the platform's numbers (crDefault = the class cursor).
using TCursor = int16_t;
inline constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4,
                         crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10,
                         crHourGlass = -11, crNo = -18, crAppStart = -19, crHelp = -20, crHandPoint = -21,
                         crSizeAll = -22;

// A replaceable window procedure: WindowProc() is kept by whoever replaces it and called
// from the replacement for the messages it does not take.
using TWndMethod = TEvent<TMessage&>;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* aOwner);
  ~TControl() override;
  void BeforeDestruction() override;  // leaves the parent; drops capture and the action link

  // --- the message path
  LRESULT Perform(UINT aMsg, WPARAM aWParam, LPARAM aLParam);
  const TWndMethod& WindowProc() const { return fWindowProc; }
  void SetWindowProc(TWndMethod aWindowProc);  // nullptr puts WndProc back
  virtual void WndProc(TMessage& aMessage);     // mouse and key preparation, then Dispatch
  virtual void Dispatch(TMessage& aMessage);     // the class's message handlers
  virtual void DefaultHandler(TMessage& aMessage);

  // --- parent and position
  TWinControl* Parent() const { return fParent; }
  virtual void SetParent(TWinControl* aParent);
  int Left() const { return fLeft; }
  int Top() const { return fTop; }
  int Width() const { return fWidth; }
  int Height() const { return fHeight; }
  void SetLeft(int aLeft) { SetBounds(aLeft, fTop, fWidth, fHeight); }
  void SetTop(int aTop) { SetBounds(fLeft, aTop, fWidth, fHeight); }
  void SetWidth(int aWidth) { SetBounds(fLeft, fTop, aWidth, fHeight); }
  void SetHeight(int aHeight) { SetBounds(fLeft, fTop, fWidth, aHeight); }
  // In the parent's client coordinates; re-aligns the parent's controls when it matters.
  virtual void SetBounds(int aLeft, int aTop, int aWidth, int aHeight);
  TRect BoundsRect() const { return Bounds(fLeft, fTop, fWidth, fHeight); }
  void SetBoundsRect(const TRect& aRect) { SetBounds(aRect.Left, aRect.Top, aRect.Width(), aRect.Height()); }
  virtual TRect ClientRect();  // (0, 0, client width, client height)
  int ClientWidth() { return ClientRect().Right; }
  int ClientHeight() { return ClientRect().Bottom; }
  void SetClientWidth(int aWidth);
  void SetClientHeight(int aHeight);
  virtual void SetClientSize(int aWidth, int aHeight);
  // The screen position of the client area's top-left corner.
  virtual TPoint ClientOrigin();
  TPoint ClientToScreen(TPoint aPoint);
  TPoint ScreenToClient(TPoint aPoint);
  TAlign Align() const { return fAlign; }
  void SetAlign(TAlign aAlign);
  void BringToFront();
  void SendToBack();
  // Bounds times aM / aD, and the own font (not a parent's) likewise (a new density).
  virtual void ChangeScale(int aM, int aD);
  // Pixels per inch of the form the control stands on (96 without a form).
  int CurrentPPI() const;
  // A system metric for the control's density (GetSystemMetrics scaled to CurrentPPI).
  int GetSystemMetrics(int aIndex) const;
  bool AutoSize() const { return fAutoSize; }
  virtual void SetAutoSize(bool aAutoSize);

  // --- state
  bool Visible() const { return fVisible; }
  virtual void SetVisible(bool aVisible);  // CM_VISIBLECHANGED
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  virtual bool Enabled() const { return fEnabled; }
  virtual void SetEnabled(bool aEnabled);  // CM_ENABLEDCHANGED
  String Caption() { return GetText(); }
  void SetCaption(const String& aCaption) { SetText(aCaption); }
  String Text() { return GetText(); }
  void SetText(const String& aText);  // CM_TEXTCHANGED when it differs
  const String& Hint() const { return fHint; }
  void SetHint(const String& aHint) { fHint = aHint; }
  bool ShowHint() const { return fShowHint; }
  void SetShowHint(bool aShowHint);
  bool ParentShowHint() const { return fParentShowHint; }
  void SetParentShowHint(bool aParentShowHint);
  TFont& Font() { return *fFont; }
  void SetFont(const TFont& aFont) { fFont->Assign(aFont); }
  bool ParentFont() const { return fParentFont; }
  void SetParentFont(bool aParentFont);  // True takes the parent's font at once
  TColor Color() const { return fColor; }
  void SetColor(TColor aColor);  // CM_COLORCHANGED; clears ParentColor
  bool ParentColor() const { return fParentColor; }
  void SetParentColor(bool aParentColor);
  TCursor Cursor() const { return fCursor; }
  void SetCursor(TCursor aCursor);
  TBiDiMode BiDiMode() const { return fBiDiMode; }
  void SetBiDiMode(TBiDiMode aMode);
  bool ParentBiDiMode() const { return fParentBiDiMode; }
  void SetParentBiDiMode(bool aParentBiDiMode);
  bool UseRightToLeftAlignment() const;  // right-to-left mode that mirrors alignment
  bool UseRightToLeftReading() const;
  // DrawText flags as a right-to-left control uses them: DT_LEFT and DT_RIGHT swapped
  // when alignment is mirrored, DT_RTLREADING added for right-to-left reading.
  UINT DrawTextBiDiModeFlags(UINT aFlags) const;
  TControlStyle ControlStyle() const { return fControlStyle; }
  void SetControlStyle(TControlStyle aStyle) { fControlStyle = aStyle; }
  TControlState ControlState() const { return fControlState; }
  void SetControlState(TControlState aState) { fControlState = aState; }
  bool MouseCapture() const;
  void SetMouseCapture(bool aCapture);
  // Visible with every parent up to a form (or the top) visible.
  bool IsVisibleOnScreen();

  // --- painting
  virtual void Invalidate();
  void Update();   // paints what is invalid now
  void Repaint();  // Invalidate, then Update
  void Refresh() { Repaint(); }

  // --- the action link
  TBasicAction* Action() const;
  void SetAction(TBasicAction* aAction);  // nullptr removes the link
  TControlActionLink* ActionLink() const { return fActionLink.get(); }
  void InitiateAction();  // asks the action to update its state

  // --- events
  virtual void Click();  // OnClick, or the action
  const TNotifyEvent& OnClick() const { return fOnClick; }
  void SetOnClick(TNotifyEvent aHandler) { fOnClick = std::move(aHandler); }
  const TNotifyEvent& OnDblClick() const { return fOnDblClick; }
  void SetOnDblClick(TNotifyEvent aHandler) { fOnDblClick = std::move(aHandler); }
  const TMouseEvent& OnMouseDown() const { return fOnMouseDown; }
  void SetOnMouseDown(TMouseEvent aHandler) { fOnMouseDown = std::move(aHandler); }
  const TMouseEvent& OnMouseUp() const { return fOnMouseUp; }
  void SetOnMouseUp(TMouseEvent aHandler) { fOnMouseUp = std::move(aHandler); }
  const TMouseMoveEvent& OnMouseMove() const { return fOnMouseMove; }
  void SetOnMouseMove(TMouseMoveEvent aHandler) { fOnMouseMove = std::move(aHandler); }
  const TNotifyEvent& OnMouseEnter() const { return fOnMouseEnter; }
  void SetOnMouseEnter(TNotifyEvent aHandler) { fOnMouseEnter = std::move(aHandler); }
  const TNotifyEvent& OnMouseLeave() const { return fOnMouseLeave; }
  void SetOnMouseLeave(TNotifyEvent aHandler) { fOnMouseLeave = std::move(aHandler); }
  const TNotifyEvent& OnResize() const { return fOnResize; }
  void SetOnResize(TNotifyEvent aHandler) { fOnResize = std::move(aHandler); }

 protected:
  void Loaded() override;  // applies the action, then aligns
  void Notification(TComponent* aComponent, TOperation aOperation) override;

  virtual String GetText();
  virtual void SetTextValue(const String& aText);  // stores (and gives the window) the text
  virtual void DblClick();
  virtual void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY);
  virtual void MouseMove(TShiftState aShift, int aX, int aY);
  virtual void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY);
  virtual void Resize();  // OnResize
  // Makes the control as large as its content needs (AutoSize); the base does nothing.
  virtual void AdjustSize() {}
  // The action link class of the control: the base makes a TControlActionLink.
  virtual std::unique_ptr<TControlActionLink> CreateActionLink();
  // The action changed (or was just linked: aCheckDefaults then keeps what the control
  // has set itself): takes caption, enabled, hint, visible and OnClick.
  virtual void ActionChange(TObject* aSender, bool aCheckDefaults);
  // Tells the parent that the control's window region (graphic: its rectangle) is dirty.
  void InvalidateControl(bool aIsVisible, bool aIsOpaque);
  // Sends CM_CANCELMODE to the active control of each form above this control.
  void SendCancelMode(TControl* aSender);
  // Stores the bounds without moving anything (the window moved by itself).
  void UpdateBoundsRect(const TRect& aRect);
  void RequestAlign();  // the parent re-aligns its controls
  virtual void VisibleChanging() {}

 private:
  friend class TWinControl;
  void DoActionChange(TObject* aSender);
  void ApplyParentFont();
  void ApplyParentColor();

  TWinControl* fParent = nullptr;
  int fLeft = 0, fTop = 0, fWidth = 0, fHeight = 0;
  TAlign fAlign = alNone;
  bool fVisible = true, fEnabled = true, fAutoSize = false;
  bool fShowHint = false, fParentShowHint = true;
  bool fParentFont = true, fParentColor = true, fParentBiDiMode = true;
  bool fUpdatingFromParent = false;
  TBiDiMode fBiDiMode = bdLeftToRight;
  String fText, fHint;
  std::unique_ptr<TFont> fFont;
  TColor fColor;
  TCursor fCursor = crDefault;
  TControlStyle fControlStyle;
  TControlState fControlState;
  TWndMethod fWindowProc;
  std::unique_ptr<TControlActionLink> fActionLink;
  TNotifyEvent fOnClick, fOnDblClick, fOnMouseEnter, fOnMouseLeave, fOnResize;
  TMouseEvent fOnMouseDown, fOnMouseUp;
  TMouseMoveEvent fOnMouseMove;
};

// The form the control stands on: the topmost one (aTopForm) or the nearest; nullptr when
// the control is on none.
TCustomForm* GetParentForm(TControl* aControl, bool aTopForm = true);
// The shift state of the keys now, of a key message's key data, of a mouse message's keys.
TShiftState KeyboardStateToShiftState();
TShiftState KeyDataToShiftState(LPARAM aKeyData);
TShiftState KeysToShiftState(WPARAM aKeys);
// aKey (a character) is the accelerator ("&N") of aCaption, compared without regard to case.
bool IsAccel(WPARAM aKey, const String& aCaption);
// True while the message being handled reached its control through Perform (the layer's
// own delivery), False while it came through the window procedure (posted, sent by any
// thread or process): a message that carries an address trusts it only in the first case.
bool IsPerformedMessage();
// The control that holds the mouse (a graphic control's parent window holds it for it).
TControl* GetCaptureControl();
void SetCaptureControl(TControl* aControl);
