#pragma once
// The text with which a window panel lists the hot keys of its form's controls.
#include "rtl/RtlString.h"
#include "ui/ShortCut.h"

// "<" + the short cut's text + "> " + aName + three blanks, e.g. "<Ctrl+S> Save   ".
String FormatHotKeyText(TShortCut aShortCut, const String& aName);
