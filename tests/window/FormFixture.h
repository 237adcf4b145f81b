#pragma once
// Forms for control tests: the window layer and the theme library started around each
// test, a shown form to put controls on, and the input a person gives it, as window
// messages: clicks at a point, keys with Ctrl and Shift held, focus.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Form.h"
#include "uPKUxTheme.h"
#include "WindowScreenshot.h"

class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCursorPos(0, 0);  // the pointer away from the forms, so that nothing starts hovered
    InitializePKUxTheme();
    InitializeForms();
    fForm.reset(CreateComponent<TForm>(nullptr));
    fForm->SetBounds(40, 40, 480, 360);
    fForm->SetCaption(u"Control test");
  }
  void TearDown() override {
    SetKeys(false, false);
    if (GetCapture()) ReleaseCapture();
    fForm.reset();
    FinalizeForms();
    FinalizePKUxTheme();
  }

  TForm& Form() { return *fForm; }
  void ShowForm() {
    fForm->Show();
    Pump();
  }
  static void Pump() {
    for (int i = 0; i < 5; ++i) Application->ProcessMessages();
  }

  // The left button pressed, moved and released at client points of aControl.
  static void Press(TWinControl& aControl, int aX, int aY, WPARAM aKeys = MK_LBUTTON) {
    SendMessageW(aControl.Handle(), WM_LBUTTONDOWN, aKeys, MAKELPARAM(aX, aY));
  }
  static void Move(TWinControl& aControl, int aX, int aY) {
    SendMessageW(aControl.Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(aX, aY));
  }
  static void Release(TWinControl& aControl, int aX, int aY) {
    SendMessageW(aControl.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(aX, aY));
  }
  static void ClickAt(TWinControl& aControl, int aX, int aY) {
    Press(aControl, aX, aY);
    Release(aControl, aX, aY);
    Pump();
  }
  static void ClickCentre(TWinControl& aControl) { ClickAt(aControl, aControl.Width() / 2, aControl.Height() / 2); }

  // Ctrl and Shift as the thread's keyboard state says them (what GetKeyState reads).
  static void SetKeys(bool aCtrl, bool aShift) {
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_CONTROL] = state[VK_LCONTROL] = aCtrl ? 0x80 : 0;
    state[VK_SHIFT] = state[VK_LSHIFT] = aShift ? 0x80 : 0;
    SetKeyboardState(state);
  }
  // A key pressed (and released) where the focus is, through the message loop as typed.
  static void KeyDown(WORD aKey) {
    PostMessageW(GetFocus(), WM_KEYDOWN, aKey, 1);
    Pump();
  }
  static void KeyUp(WORD aKey) {
    PostMessageW(GetFocus(), WM_KEYUP, aKey, 0xC0000001);
    Pump();
  }
  static void Type(WORD aKey, bool aCtrl = false, bool aShift = false) {
    SetKeys(aCtrl, aShift);
    KeyDown(aKey);
    KeyUp(aKey);
    SetKeys(false, false);
  }

  // A control of class T on the form, which owns it, at the given bounds.
  template <class T>
  T* Place(int aLeft, int aTop, int aWidth, int aHeight) {
    T* control = new T(fForm.get());
    control->SetParent(fForm.get());
    control->SetBounds(aLeft, aTop, aWidth, aHeight);
    return control;
  }

  static bool IsShown(TWinControl& aControl) {
    return aControl.HandleAllocated() && IsWindowVisible(aControl.Handle()) != FALSE;
  }

  // The form as it is on the screen, written as a BMP file into the folder that
  // RAVLO_SHOTS names (nothing when it is not set), for a person to look at.
  void SaveScreenshot(const char* aName) {
    const char* folder = ScreenshotFolder();
    if (!folder) return;
    Pump();
    SaveWindowScreenshot(fForm->Handle(), folder, aName);
  }

 private:
  std::unique_ptr<TForm> fForm;
};

// Records the senders of a notify event.
struct TEventRecord {
  std::vector<TObject*> Senders;
  void Handle(TObject* aSender) { Senders.push_back(aSender); }
  TNotifyEvent Event() { return TNotifyEvent::Of<&TEventRecord::Handle>(this); }
};
