#pragma once
// The demo host's materials and bands, described as JSON text:
//
//   {"materials": [{"id": 101, "name": "White", "thickness": 1800},
//                  {"name": "Oak worktop", "kind": "mk1D", "width": 60000, "thickness": 3800}],
//    "bands": [{"id": 201, "name": "White", "width": 2200, "max_thickness": 2000}]}
//
// Lengths are hundredths of a millimetre, as the host stores them. "id" (a positive
// 64-bit integer) may be left out: such an item takes the next free identifier. "kind"
// is "mkUnknown", "mk1D" or "mk2D" (the default), "width" of a material defaults to 0.
// Both lists may be left out; no other member is allowed.
#include <string_view>

#include "TestHost.h"
#include "rtl/Exception.h"

// A description that cannot be used; the message says where and why.
class EHostDescription : public Exception { using Exception::Exception; };

// Adds the described materials and bands to aArdeno: all of them, or, when the text is
// refused, none.
void ReadHostDescription(std::string_view aText, TTestArdeno& aArdeno);
// The same from a file of at most MaxHostDescriptionBytes.
void LoadHostDescription(const String& aFileName, TTestArdeno& aArdeno);
inline constexpr int64_t MaxHostDescriptionBytes = 1 << 20;

// The host that the demo has when it is given no description.
extern const std::string_view BuiltInHostDescription;
