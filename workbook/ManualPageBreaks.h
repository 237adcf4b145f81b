#pragma once
// The manual page breaks of a sheet part's rowBreaks or colBreaks element.
#include <cstdint>
#include <vector>

class TXMLNode;

// The "id" of every child element whose "man" is true, where it is 0 or more, in order.
std::vector<int32_t> ManualPageBreaks(const TXMLNode& aNode);
