#pragma once
// Forms: top-level windows owned by the application's window (the host's), built in code
// (see Component.h: made with CreateComponent, "loading" until the constructor ends).
// They keep the active control, turn Tab, Shift+Tab and the arrows into focus moves and
// broadcast every other dialog key to their controls (default and cancel buttons take
// Return and Escape), preview keys for their controls (KeyPreview), run their own message
// loop in ShowModal, and follow a change of screen density.
#include <windows.h>

#include <cstdint>

#include "Events.h"
#include "WinControl.h"

class TMonitor;

enum TBorderIcon : uint8_t { biSystemMenu = 0, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSmallSet<TBorderIcon, uint8_t>;
enum TPosition : uint8_t { poDesigned = 0, poScreenCenter };
enum TCloseAction : uint8_t { caNone = 0, caHide, caFree, caMinimize };
enum TFormStateItem : uint8_t { fsCreating = 0, fsVisible, fsShowing, fsModal, fsCreatedMDIChild, fsActivated };
using TFormState = TSmallSet<TFormStateItem, uint8_t>;

using TModalResult = int;
inline constexpr TModalResult mrNone = 0, mrOk = IDOK, mrCancel = IDCANCEL, mrAbort = IDABORT, mrRetry = IDRETRY,
                              mrIgnore = IDIGNORE, mrYes = IDYES, mrNo = IDNO, mrClose = IDCLOSE, mrHelp = IDHELP;

using TCloseEvent = TEvent<TObject*, TCloseAction&>;
using TCloseQueryEvent = TEvent<TObject*, bool&>;
// (Sender, OldDPI, NewDPI)
using TMonitorDpiChangedEvent = TEvent<TObject*, int, int>;

class TCustomForm : public TWinControl {
 public:
  // Hidden, sizeable with all border icons, the system's message font, 96 pixels per inch;
  // "loading" until AfterConstruction.
  explicit TCustomForm(TComponent* aOwner);
  ~TCustomForm() override;
  // Loaded for the owned components and the form, then OnCreate.
  void AfterConstruction() override;
  // OnDestroy first, then the base class's (children and window go).
  void BeforeDestruction() override;

  // --- showing and closing
  void Show();  // visible, in front, active
  // Disables the thread's other windows, shows the form and runs messages until
  // ModalResult is set (and OnCloseQuery allows it); gives the windows back, hides the
  // form and answers the result. EInvalidOperation when the form is visible already.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return fModalResult; }
  void SetModalResult(TModalResult aResult) { fModalResult = aResult; }
  // Modal: ModalResult := mrCancel. Otherwise OnCloseQuery, OnClose and then as it says
  // (caHide hides, caFree releases).
  void Close();
  // Frees the form once the messages now waiting are handled (safe from its own handlers).
  void Release();
  virtual bool CloseQuery();  // OnCloseQuery
  TFormState FormState() const { return fFormState; }
  bool Active() const { return fActive; }

  // --- focus
  TWinControl* ActiveControl() const { return fActiveControl; }
  // EInvalidOperation when aControl is not on this form or cannot take the focus.
  void SetActiveControl(TWinControl* aControl);
  void FocusControl(TWinControl* aControl);
  // Takes aControl (which lost its parent or is being removed) out of the focus.
  void DefocusControl(TWinControl* aControl, bool aRemoving);
  // A control of the form got the keyboard focus: OnExit / OnEnter, the focus-changed
  // broadcast, the screen's active control. Answers False when nothing changed.
  virtual bool SetFocusedControl(TWinControl* aControl);
  void SetFocus() override;
  bool KeyPreview() const { return fKeyPreview; }
  void SetKeyPreview(bool aKeyPreview) { fKeyPreview = aKeyPreview; }

  // --- looks
  TFormBorderStyle BorderStyle() const { return fBorderStyle; }
  void SetBorderStyle(TFormBorderStyle aStyle);  // keeps the client size
  TBorderIcons BorderIcons() const { return fBorderIcons; }
  void SetBorderIcons(TBorderIcons aIcons);
  TPosition Position() const { return fPosition; }
  void SetPosition(TPosition aPosition) { fPosition = aPosition; }
  TRect ClientRect() override;  // also before the window exists
  void SetClientSize(int aWidth, int aHeight) override;

  // --- density
  int PixelsPerInch() const { return fPixelsPerInch; }
  void SetPixelsPerInch(int aPixelsPerInch) { fPixelsPerInch = aPixelsPerInch; }
  // Rescales the client size, the controls and the fonts from PixelsPerInch to aNewPPI.
  virtual void ScaleForPPI(int aNewPPI);
  // The monitor that holds most of the form.
  TMonitor* Monitor();
  const TMonitorDpiChangedEvent& OnBeforeMonitorDpiChanged() const { return fOnBeforeMonitorDpiChanged; }
  void SetOnBeforeMonitorDpiChanged(TMonitorDpiChangedEvent aHandler) { fOnBeforeMonitorDpiChanged = std::move(aHandler); }
  const TMonitorDpiChangedEvent& OnAfterMonitorDpiChanged() const { return fOnAfterMonitorDpiChanged; }
  void SetOnAfterMonitorDpiChanged(TMonitorDpiChangedEvent aHandler) { fOnAfterMonitorDpiChanged = std::move(aHandler); }

  // --- events
  const TNotifyEvent& OnCreate() const { return fOnCreate; }
  void SetOnCreate(TNotifyEvent aHandler) { fOnCreate = std::move(aHandler); }
  const TNotifyEvent& OnDestroy() const { return fOnDestroy; }
  void SetOnDestroy(TNotifyEvent aHandler) { fOnDestroy = std::move(aHandler); }
  const TNotifyEvent& OnShow() const { return fOnShow; }
  void SetOnShow(TNotifyEvent aHandler) { fOnShow = std::move(aHandler); }
  const TNotifyEvent& OnHide() const { return fOnHide; }
  void SetOnHide(TNotifyEvent aHandler) { fOnHide = std::move(aHandler); }
  const TNotifyEvent& OnActivate() const { return fOnActivate; }
  void SetOnActivate(TNotifyEvent aHandler) { fOnActivate = std::move(aHandler); }
  const TNotifyEvent& OnDeactivate() const { return fOnDeactivate; }
  void SetOnDeactivate(TNotifyEvent aHandler) { fOnDeactivate = std::move(aHandler); }
  const TCloseEvent& OnClose() const { return fOnClose; }
  void SetOnClose(TCloseEvent aHandler) { fOnClose = std::move(aHandler); }
  const TCloseQueryEvent& OnCloseQuery() const { return fOnCloseQuery; }
  void SetOnCloseQuery(TCloseQueryEvent aHandler) { fOnCloseQuery = std::move(aHandler); }

  void Dispatch(TMessage& aMessage) override;

 protected:
  void CreateParams(TCreateParams& aParams) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void ChangeScale(int aM, int aD) override;
  virtual void DoCreate();   // OnCreate
  virtual void DoDestroy();  // OnDestroy
  virtual void DoShow();     // OnShow (before the window appears)
  virtual void DoHide();     // OnHide
  virtual void Activate();   // OnActivate
  virtual void Deactivate(); // OnDeactivate
  virtual void DoClose(TCloseAction& aAction);  // OnClose
  // Calls OnBeforeMonitorDpiChanged / OnAfterMonitorDpiChanged when assigned.
  void DoBeforeMonitorDpiChanged(int aOldDPI, int aNewDPI);
  void DoAfterMonitorDpiChanged(int aOldDPI, int aNewDPI);

 private:
  void SetActive(bool aActive);
  void SetWindowFocus();
  void CloseModal();
  void ShowingChanged();
  TRect NonClientFrame() const;

  TWinControl* fActiveControl = nullptr;
  TWinControl* fFocusedControl = nullptr;
  TFormBorderStyle fBorderStyle = bsSizeable;
  TBorderIcons fBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TPosition fPosition = poDesigned;
  TFormState fFormState;
  TModalResult fModalResult = mrNone;
  int fPixelsPerInch = 96;
  bool fKeyPreview = false, fActive = false, fDestroyDone = false, fShownOnce = false;
  TNotifyEvent fOnCreate, fOnDestroy, fOnShow, fOnHide, fOnActivate, fOnDeactivate;
  TCloseEvent fOnClose;
  TCloseQueryEvent fOnCloseQuery;
  TMonitorDpiChangedEvent fOnBeforeMonitorDpiChanged, fOnAfterMonitorDpiChanged;
};

class TForm : public TCustomForm {
 public:
  using TCustomForm::TCustomForm;
};
