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

// The plotter description's types.
enum TArPlotterType : uint8_t { ptUnknown = 0, ptCNC = 1 };
enum TArAxisDirection : uint8_t { adWest = 0, adNorth = 1, adEast = 2, adSouth = 3 };
enum TArMoveDirection : uint8_t { mdAlongX = 0, mdAlongY = 1, mdAny = 2 };
enum TStripCutting : uint8_t { scNone = 0, scByLength = 1, scByWidth = 2 };
enum TMirror : uint8_t { mHorizontal = 0, mVertical = 1 };
using TMirrors = TSmallSet<TMirror, uint8_t>;
static_assert(sizeof(TMaterialKinds) == 1 && sizeof(TMirrors) == 1);
