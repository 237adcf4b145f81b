#pragma once
// What the window library's units share: the editing states of a form's window panel,
// the caption identifiers of their names, the library's error class and the window
// messages between the language manager, the window panel and the bound controls.
#include <array>
#include <cstdint>

#include "rtl/Exception.h"
#include "rtl/SmallSet.h"

class EPKWError : public Exception { using Exception::Exception; };

enum TPKWState : uint8_t { sEdit = 0, sInsert = 1, sBrowse = 2, sSelect = 3, sReset = 4 };
using TPKWStates = TSmallSet<TPKWState, uint8_t>;
inline constexpr TPKWStates PKWAllStates{sEdit, sInsert, sBrowse, sSelect, sReset};

// Caption identifiers of the five state names, indexed by TPKWState; -1 = none.
using TPKWStateIndices = std::array<int32_t, 5>;

// The name of a state when the language file gives none.
const char16_t* PKWDefaultStateName(TPKWState aState);

// The PKW window messages.
enum : uint32_t {
  PKW_UPDATESTATE = 0x0500,
  PKW_HOTKEY = 0x0501,
  PKW_GETHOTKEYTEXT = 0x0502,
  PKW_CONTROLCHANGED = 0x0503,
  PKW_UPDATERIGHTS = 0x0504,
  PKW_ACTIVECONTROLCHANGED = 0x0505,
  PKW_DOHOTKEY = 0x0506,
  PKW_UPDATELANGUAGE = 0x0507,
  PKW_QUERYCONTROL = 0x0508,  // a language-bound control answers 1288 ($0508)
  PKW_SETCAPTION = 0x0509,
  PKW_SETHINT = 0x050A,
  PKW_SETHOTNAME = 0x050B,
  PKW_GETCAPTIONDATA = 0x050C,
  PKW_GETHINTDATA = 0x050D,
  PKW_GETHOTNAMEDATA = 0x050E,
  PKW_GETWINDOW = 0x050F,
  PKW_GETMAIN = 0x0510,
  PKW_GETTEXTHINTDATA = 0x0511,
  PKW_SETTEXTHINT = 0x0512,
};
