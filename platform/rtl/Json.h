#pragma once
// The run-time library's JSON object model: values whose object members keep their text
// order, 64-bit integer numbers, compact text output and a parser that answers nil
// instead of raising for text that is not JSON.
#include <memory>

#include <nlohmann/json.hpp>

#include "RtlString.h"

using TJSONValue = nlohmann::ordered_json;

// Nesting deeper than this is refused: every level costs memory while the text is read,
// and no document that this system reads nests more than a few levels.
inline constexpr size_t MaxJSONDepth = 512;

// The value of aText, or nil when aText is not one JSON value (white space around it
// allowed) or nests deeper than MaxJSONDepth. An object keeps its members in text
// order, and a name that comes twice is kept twice: look-ups find the first.
std::unique_ptr<TJSONValue> ParseJSONValue(const String& aText);

// aValue as compact JSON text: no white space, characters beyond ASCII as they are.
String JSONText(const TJSONValue& aValue);
