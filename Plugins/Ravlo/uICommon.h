#pragma once
// Types shared by the host's interfaces.
#include <windows.h>
#include <unknwn.h>

#include <cstdint>

#include "rtl/SmallSet.h"

// The host's Boolean: one byte, any non-zero value is true.
using Boolean = uint8_t;

enum TMaterialKind : uint8_t { mkUnknown = 0, mk1D = 1, mk2D = 2 };
using TMaterialKinds = TSmallSet<TMaterialKind, uint8_t>;

// Slots of a host interface that this plug-in never calls are still declared so that
// every later slot keeps its offset.
#define ARP_RESERVED_SLOT(n) virtual HRESULT __stdcall Reserved##n() = 0
