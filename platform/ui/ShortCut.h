#pragma once
// Short-cut values: a virtual key code in the low byte plus modifier bits, as menus and
// hot keys store them (Ctrl+S is scCtrl + 'S').
#include <cstdint>

#include "Events.h"
#include "rtl/RtlString.h"

using TShortCut = uint16_t;

inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

// aKey plus the Shift, Ctrl and Alt of aShift; 0 (no short cut) when aKey has bits above the low byte.
TShortCut ShortCut(uint16_t aKey, TShiftState aShift);
// The key (low byte) and the Shift, Ctrl and Alt that aShortCut holds.
void ShortCutToKey(TShortCut aShortCut, uint16_t& aKey, TShiftState& aShift);
// "Ctrl+Shift+S", "Alt+Down", "F5", "Enter": modifiers in the order Shift, Ctrl, Alt; a
// key without a name gives empty text.
String ShortCutToText(TShortCut aShortCut);
