#pragma once
// The kinds of node of the DOM, shared with the path selector that walks it.
#include <cstdint>

enum TXMLNodeType : uint8_t {
  ntDocument,
  ntDocType,
  ntXMLDeclaration,
  ntElement,
  ntAttribute,
  ntText,
  ntEntityReference,
  ntCData,
  ntComment,
  ntProcessingInstruction,
};
