#pragma once
// Where a text stands in its box, across and down.
#include <cstdint>

enum TAlignment : uint8_t { taLeftJustify = 0, taRightJustify, taCenter };
enum TVerticalAlignment : uint8_t { taAlignTop = 0, taAlignBottom, taVerticalCenter };
