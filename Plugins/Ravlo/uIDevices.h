#pragma once
#include "uICommon.h"

// Passed to LoadFile and never called.
struct IDevices : public IUnknown {};
