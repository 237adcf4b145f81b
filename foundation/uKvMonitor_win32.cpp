#include "uKvMonitor.h"

#include "ui/Screen.h"

int KvMonitorPixelsPerInch(HMONITOR aMonitor) { return TMonitor(aMonitor).PixelsPerInch(); }

RECT KvMonitorWorkArea(HMONITOR aMonitor) {
  const TRect work = TMonitor(aMonitor).WorkareaRect();
  return {work.Left, work.Top, work.Right, work.Bottom};
}
