#pragma once
// Facts of a display monitor (Windows only).
#include <windows.h>

// The monitor's pixels per inch: its own where the system tells it per monitor, else the screen's.
int KvMonitorPixelsPerInch(HMONITOR aMonitor);
// The work area of a monitor (the monitor's rectangle less task bars).
RECT KvMonitorWorkArea(HMONITOR aMonitor);
