/*
 * Turns a signed integer into plain decimal digits without any grouping.
 */
#include "NumberText.h"

#include <string>

String IntToStr(int64_t aValue) { return AsciiToString(std::to_string(aValue)); }
