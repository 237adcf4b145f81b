#pragma once
// The words that Boolean conversion takes for true and for false, compared without regard
// to case. A program sets them to its language's words; while a list is empty it stands
// for "True" (or "False").
#include <vector>

#include "RtlString.h"

extern std::vector<String> TrueBoolStrs;
extern std::vector<String> FalseBoolStrs;

// aText as one of those words: True with aValue set, False when it is none of them.
bool TryBoolStrToBool(const String& aText, bool& aValue);
