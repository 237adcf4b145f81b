#pragma once
// Replacing every occurrence of a text.
#include "RtlString.h"

String ReplaceAll(std::u16string_view aText, std::u16string_view aFrom, std::u16string_view aTo);
// Occurrences are found without regard to letter case.
String ReplaceAllIgnoreCase(std::u16string_view aText, std::u16string_view aFrom, std::u16string_view aTo);
