#pragma once
// Drives the windows of the host's thread from a second thread, the way a person does:
// finds windows by class and text, clicks at their centre and types through the
// system's input (SendInput), ticks and selects list-view rows through the list view's
// own messages, waits until the host's thread has handled the input, and saves what a
// window shows as a PNG file.
//
// The input goes through the system's input queue, which every program on the desktop
// shares: it reaches whichever window is there, and it changes the keyboard state that
// other programs read. A test program that drives windows runs alone (RUN_SERIAL).
#include <windows.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rtl/Exception.h"

// A message box as a person reads it.
struct TMessageBoxView {
  HWND Window;
  std::wstring Title, Text;
};

// The driving could not go on: a window did not come, or the host's thread stopped
// answering.
class EWindowDriver : public Exception { using Exception::Exception; };

class TWindowDriver {
 public:
  // Made on the host's thread, before the windows to drive are shown: watches that
  // thread's input so that Settle knows when it is handled. One at a time.
  TWindowDriver();
  ~TWindowDriver();
  TWindowDriver(const TWindowDriver&) = delete;
  TWindowDriver& operator=(const TWindowDriver&) = delete;

  // Runs aModalCall on the host's thread (the caller's) and aPerson on a second thread
  // beside it. When aModalCall returns first, the person's next wait fails. When the
  // person fails, the windows of the host's thread are closed (WM_CLOSE, the way a
  // dialog's Cancel ends it) until aModalCall returns; then the person's failure is
  // raised here.
  void RunWithPerson(const std::function<void()>& aModalCall, const std::function<void(TWindowDriver&)>& aPerson);

  // The host's thread and its top-level windows that show now, in z-order.
  DWORD HostThreadId() const { return fHostThreadId; }
  std::vector<HWND> HostWindows() const;
  // The message box (a standard dialog) that the host's thread shows now, if any.
  std::optional<TMessageBoxView> ShownMessageBox() const;

  // Returns once the host's thread has handled all input sent so far (and painted).
  void Settle();
  // Calls aDone after every Settle until it answers True; EWindowDriver "... did not
  // happen" after 30 seconds, or once the modal call has returned.
  void WaitFor(const std::string& aWhat, const std::function<bool()>& aDone);
  // Calls aCheck (which may raise) until the modal call has returned; sends no input.
  // EWindowDriver "... did not happen" after 30 seconds.
  void WaitUntilReturned(const std::string& aWhat, const std::function<void()>& aCheck);

  // A left click at the window's centre, or at a point of its client area.
  void Click(HWND aWindow);
  void ClickAt(HWND aWindow, POINT aClientPoint);
  // A key pressed and let go, optionally with Ctrl, Shift or Alt held.
  void PressKey(WORD aVirtualKey, bool aCtrl = false, bool aShift = false, bool aAlt = false);
  // Types the characters into whatever has the focus.
  void Type(const std::wstring& aText);

 private:
  static LRESULT CALLBACK GetMessageHook(int aCode, WPARAM aWParam, LPARAM aLParam);
  static LRESULT CALLBACK BarrierProc(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM aLParam);
  void Send(std::vector<INPUT> aInputs);

  DWORD fHostThreadId;
  HWND fBarrierWindow = nullptr;
  HHOOK fHook = nullptr;
  HANDLE fSettled;
  std::atomic<bool> fModalReturned{false};
  POINT fLastClick{-1000, -1000};
  DWORD fLastClickTime = 0;
};

// Windows of any thread of this process, searched among aParent's descendants (every
// depth, in z-order), or its top-level windows for aParent nil, of the class aClass as
// IsOfClass tells it; an empty class matches any. A text given must match whole.
std::vector<HWND> FindWindows(HWND aParent, const std::wstring& aClass, bool aVisibleOnly = true);
HWND FindWindowByText(HWND aParent, const std::wstring& aClass, const std::wstring& aText);
std::wstring WindowClass(HWND aWindow);
// True when the window's class is aClass (class names ignore case), or a class of the
// plug-in's window layer built on it: the layer registers Windows' own controls under
// names of its own that hold the Windows class between dots ("<module>.SysListView32.8").
bool IsOfClass(HWND aWindow, const std::wstring& aClass);
std::wstring WindowText(HWND aWindow);
// True for a window that takes typed text and has a selection: an edit.
bool AcceptsText(HWND aWindow);
// The window's rectangle in the client coordinates of aParent.
RECT RectIn(HWND aWindow, HWND aParent);

// A list view's rows, through its own messages.
int ListRowCount(HWND aListView);
std::wstring ListText(HWND aListView, int aRow, int aColumn);
bool ListRowTicked(HWND aListView, int aRow);
void TickListRow(HWND aListView, int aRow, bool aTicked);
// Selects and focuses the row alone, as a click on it does.
void SelectListRow(HWND aListView, int aRow);
// The bounds of a cell, in the list view's client coordinates.
RECT ListCellRect(HWND aListView, int aRow, int aColumn);

// What aWindow shows, frame included, as a PNG file; EWindowDriver when it cannot be
// written.
void SaveWindowPicture(HWND aWindow, const std::wstring& aFileName);
