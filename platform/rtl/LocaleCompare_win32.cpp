#include <windows.h>

#include <climits>

#include "LocaleCompare.h"

namespace {
int Length(std::u16string_view aText) { return aText.size() > INT_MAX ? INT_MAX : static_cast<int>(aText.size()); }
}  // namespace

int AnsiCompareText(std::u16string_view a, std::u16string_view b) {
  int result = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, reinterpret_cast<const wchar_t*>(a.data()),
                              Length(a), reinterpret_cast<const wchar_t*>(b.data()), Length(b));
  if (result == 0) return a.compare(b);  // the system refused: fall back to the code units' order
  return result - CSTR_EQUAL;
}
