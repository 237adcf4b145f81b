#pragma once
// The application object and the layer's start-up: the window the plug-in's forms belong
// to (the host's, which the plug-in sets), the forms it owns, exception handling for every
// window procedure, and the message box.
#include <windows.h>

#include <exception>

#include "Component.h"
#include "Events.h"
#include "rtl/RtlString.h"

// (Sender, E)
using TExceptionEvent = TEvent<TObject*, const std::exception&>;

class TApplication : public TComponent {
 public:
  explicit TApplication(TComponent* aOwner);
  ~TApplication() override;

  // The owner window of every form (0: none).
  HWND Handle() const { return fHandle; }
  void SetHandle(HWND aHandle) { fHandle = aHandle; }
  const String& Title() const { return fTitle; }
  void SetTitle(const String& aTitle) { fTitle = aTitle; }

  // Call inside a catch block: hands the exception being handled to OnException; with no
  // OnException, its class and message go to the debugger output. Never raises.
  void HandleException(TObject* aSender);
  const TExceptionEvent& OnException() const { return fOnException; }
  void SetOnException(TExceptionEvent aHandler) { fOnException = std::move(aHandler); }
  // Writes "<class>: <message>" of aException to the debugger output.
  static void DebugOutputException(const std::exception& aException);

  // A modal message box over the active window of the thread (else Handle); answers the
  // button that closed it (IDOK, IDYES, ...).
  int MessageBox(const String& aText, const String& aCaption, UINT aFlags);

  // Runs every waiting message; one message, waiting for it when none is there. A quit
  // message ends both and sets Terminated; TakeQuit gives it back to the queue.
  void ProcessMessages();
  void HandleMessage();
  bool Terminated() const { return fTerminated; }
  void TakeQuit();

 private:
  bool ProcessMessage(MSG& aMsg);

  HWND fHandle = nullptr;
  bool fTerminated = false;
  int fQuitCode = 0;
  String fTitle;
  TExceptionEvent fOnException;
};

// The module-wide application and screen objects: nullptr outside InitializeForms ...
// FinalizeForms. Both run on the thread that runs the windows; neither loads a library or
// creates a window, and finalizing frees the forms still alive and the window classes.
extern TApplication* Application;
class TScreen;
extern TScreen* Screen;
void InitializeForms();
void FinalizeForms();

// The module that holds this code (the plug-in library, not the host): its resources and
// window classes.
HINSTANCE HInstance();
