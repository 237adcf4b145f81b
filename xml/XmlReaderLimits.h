#pragma once
// Bounds of the XML readers. Documents of the system stay far below them; a hostile one
// meets them and ends in the reader's invalid-structure error with bounded memory.
#include <cstdint>

inline constexpr int32_t cXmlMaxDepth = 1024;                // open elements (the declaration included)
inline constexpr int32_t cXmlMaxNameLength = 4096;           // element, attribute, target and entity names
inline constexpr int32_t cXmlMaxValueLength = 8 * 1024 * 1024;  // a text, attribute value, comment, CDATA ...
inline constexpr int32_t cXmlMaxEntityValueLength = 65536;   // one declared entity value
inline constexpr int64_t cXmlMaxEntityExpansion = 1024 * 1024;  // all entity values expanded in one document
inline constexpr int32_t cXmlMaxCharRefDigits = 8;           // digits of a character reference
inline constexpr int64_t cXmlMaxDeclarationLength = 65536;   // characters up to the end of the XML declaration
inline constexpr int32_t cXmlMaxReadNodes = 1 << 20;         // nodes that one read of a sequential parser builds
inline constexpr int64_t cXmlMaxReadLength = 16 * 1024 * 1024;  // characters that one such read spans
