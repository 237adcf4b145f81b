#pragma once
// Decimal text of integers, locale-free.
#include <cstdint>

#include "RtlString.h"

String IntToStr(int64_t aValue);
