#pragma once
// The indexed colours of a workbook: the 64 default colours of SpreadsheetML, then
// black and white for the system's foreground and background (66 entries). A styles
// part may replace entries with its own indexedColors.
#include <array>
#include <cstdint>

#include "rtl/Color.h"

class TExporterXLSX_Palette {
 public:
  static constexpr int32_t kCount = 66;

  TExporterXLSX_Palette();

  int32_t Count() const { return kCount; }
  // clNone outside 0 .. Count-1.
  TColor GetI(int32_t aIndex) const;
  void SetI(int32_t aIndex, TColor aColor);
  bool Used(int32_t aIndex) const;  // writer side; entries 0 to 7 at creation

 private:
  std::array<TColor, kCount> fItems;
  std::array<bool, kCount> fUsed{};
};
