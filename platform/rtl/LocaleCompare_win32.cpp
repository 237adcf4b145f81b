/*
 * Lets the system compare both texts under the user's locale, with a flag making the difference
 * between the two forms.
 */
#include <windows.h>

#include <climits>

#include "LocaleCompare.h"

namespace {
// The system call takes int lengths, so a longer text is compared by its first INT_MAX units.
int Length(std::u16string_view aText) { return aText.size() > INT_MAX ? INT_MAX : static_cast<int>(aText.size()); }

int Compare(std::u16string_view a, std::u16string_view b, DWORD aFlags) {
  int result = CompareStringW(LOCALE_USER_DEFAULT, aFlags, reinterpret_cast<const wchar_t*>(a.data()), Length(a),
                              reinterpret_cast<const wchar_t*>(b.data()), Length(b));
  if (result == 0) return a.compare(b);  // the system refused: fall back to the code units' order
  // Turns the system's 1, 2, 3 into -1, 0, 1.
  return result - CSTR_EQUAL;
}
}  // namespace

int AnsiCompareText(std::u16string_view a, std::u16string_view b) { return Compare(a, b, NORM_IGNORECASE); }

int AnsiCompareStr(std::u16string_view a, std::u16string_view b) { return Compare(a, b, 0); }
