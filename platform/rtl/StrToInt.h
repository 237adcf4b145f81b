#pragma once
// The strict conversion of a decimal integer text: one optional sign, then ASCII digits
// only, within the 32-bit range. Blanks, further signs, trailing text and hexadecimal
// forms are refused with EConvertError "'<text>' is not a valid integer value".
#include <cstdint>
#include <string_view>

#include "RtlString.h"

int32_t StrToInt(std::u16string_view aText);
