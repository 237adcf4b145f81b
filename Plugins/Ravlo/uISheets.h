#pragma once
#include "uICommon.h"

// Passed to LoadFile and never called.
struct ISheets : public IUnknown {};
