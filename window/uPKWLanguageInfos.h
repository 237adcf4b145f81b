#pragma once
// The built-in table of Windows languages: each one's own name for itself, its
// three-letter symbol, its LCID and its locale tag. Files of the older language-file
// versions store no tag; it comes from here.
#include <cstdint>
#include <span>

struct TPKWLanguageInfo {
  const char16_t* Name;
  const char* Symbol;
  int32_t LCID;
  const char* Tag;
};

// The 79 rows, in table order.
std::span<const TPKWLanguageInfo> PKWLanguageInfos();

// The first row with that LCID, nil when none.
const TPKWLanguageInfo* FindLanguageInfo(int32_t aLCID);
