#pragma once
// The screen object: every live form, the active form and control with their change
// events, the monitors with their bounds, work areas and densities, and the cursors.
#include <windows.h>

#include <memory>
#include <vector>

#include "Component.h"
#include "Control.h"
#include "Events.h"
#include "Types.h"

class TCustomForm;
class TWinControl;

class TMonitor {
 public:
  explicit TMonitor(HMONITOR aHandle) : fHandle(aHandle) {}
  HMONITOR Handle() const { return fHandle; }
  int MonitorNum() const;
  bool Primary() const;
  TRect BoundsRect() const;
  TRect WorkareaRect() const;
  int Left() const { return BoundsRect().Left; }
  int Top() const { return BoundsRect().Top; }
  int Width() const { return BoundsRect().Width(); }
  int Height() const { return BoundsRect().Height(); }
  int PixelsPerInch() const;  // its own where the system tells it, else the screen's

 private:
  HMONITOR fHandle;
};

enum TMonitorDefaultTo : uint8_t { mdNearest = 0, mdNull, mdPrimary };

class TScreen : public TComponent {
 public:
  explicit TScreen(TComponent* aOwner);
  ~TScreen() override;

  TCustomForm* ActiveForm() const { return fActiveForm; }
  TCustomForm* ActiveCustomForm() const { return fActiveForm; }
  TWinControl* ActiveControl() const { return fActiveControl; }
  const TNotifyEvent& OnActiveControlChange() const { return fOnActiveControlChange; }
  void SetOnActiveControlChange(TNotifyEvent aHandler) { fOnActiveControlChange = std::move(aHandler); }
  const TNotifyEvent& OnActiveFormChange() const { return fOnActiveFormChange; }
  void SetOnActiveFormChange(TNotifyEvent aHandler) { fOnActiveFormChange = std::move(aHandler); }

  int FormCount() const { return static_cast<int>(fForms.size()); }
  TCustomForm* Forms(int aIndex) const;  // in creation order

  // Monitors as the system lists them now.
  int MonitorCount();
  TMonitor* Monitors(int aIndex);
  TMonitor* MonitorFromPoint(TPoint aPoint, TMonitorDefaultTo aDefault = mdNearest);
  TMonitor* MonitorFromRect(const TRect& aRect, TMonitorDefaultTo aDefault = mdNearest);
  TMonitor* MonitorFromWindow(HWND aWindow, TMonitorDefaultTo aDefault = mdNearest);
  TMonitor* PrimaryMonitor();
  int Width() const;   // of the primary monitor
  int Height() const;
  TRect WorkAreaRect() const;  // of the primary monitor
  int PixelsPerInch() const;   // the system's

  // The cursor that overrides every control's while not crDefault.
  TCursor Cursor() const { return fCursor; }
  void SetCursor(TCursor aCursor);
  HCURSOR Cursors(TCursor aCursor) const;  // the system cursor of that number

 private:
  friend class TCustomForm;
  friend class TWinControl;
  void AddForm(TCustomForm* aForm);
  void RemoveForm(TCustomForm* aForm);
  void RemoveControl(TWinControl* aControl);  // a control that goes away
  // Fires OnActiveFormChange and OnActiveControlChange for what changed since the last call.
  void UpdateLastActive();
  TMonitor* Find(HMONITOR aHandle);

  std::vector<TCustomForm*> fForms;
  std::vector<std::unique_ptr<TMonitor>> fMonitors;
  TCustomForm* fActiveForm = nullptr;
  TCustomForm* fFocusedForm = nullptr;
  TCustomForm* fLastActiveForm = nullptr;
  TWinControl* fActiveControl = nullptr;
  TWinControl* fLastActiveControl = nullptr;
  TCursor fCursor = crDefault;
  TNotifyEvent fOnActiveControlChange, fOnActiveFormChange;
};
