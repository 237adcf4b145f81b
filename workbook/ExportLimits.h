#pragma once
// The largest sheet the model grows to by index: the column and row counts of an
// XLSX sheet. A row or column number from a file beyond them cannot make the model
// allocate.
#include <cstdint>

inline constexpr int32_t ExportMaxColCount = 16384;
inline constexpr int32_t ExportMaxRowCount = 1048576;
