#pragma once
// The layer's window classes, the activation context of the common controls, and the
// procedure at the edge between Windows and the controls (used by the layer only).
#include <windows.h>

#include "WinControl.h"

LRESULT CALLBACK ControlWindowProcedure(HWND aWindow, UINT aMsg, WPARAM aWParam, LPARAM aLParam);

// The window class that aParams describe, registered on first use: its name, and the
// procedure that the control's default handling calls (the Windows class's own, or
// DefWindowProc for the layer's own class).
const wchar_t* RegisterControlClass(const TCreateParams& aParams, WNDPROC& aDefaultProcedure);
// The styles of the Windows class aClassName (0 when it does not exist).
UINT WindowsClassStyle(const wchar_t* aClassName);
void UnregisterControlClasses();

// Marks whether the messages handled from now on came through Perform (see IsPerformedMessage).
void SetPerformedMessage(bool aPerformed);

// The next window created on this thread belongs to aControl (its first message binds it).
void SetCreatingControl(TWinControl* aControl);

// The module's manifest (version 6 of the common controls), active while a scope lives.
void CreateActivationContext();
void ReleaseActivationContext();
class TActivationScope {
 public:
  TActivationScope();
  ~TActivationScope();
  TActivationScope(const TActivationScope&) = delete;
  TActivationScope& operator=(const TActivationScope&) = delete;

 private:
  ULONG_PTR fCookie = 0;
  bool fActive = false;
};
