#include "CharCase.h"

#include <algorithm>
#include <cstdint>

namespace {

struct CaseRun {
  uint16_t First, Last;
  uint8_t Stride;
  int32_t Delta;
};
struct LetterRange {
  uint16_t First, Last;
};

#include "CharCaseTables.inc"

template <size_t N>
char16_t MapChar(const CaseRun (&aRuns)[N], char16_t aChar) {
  // The last run that starts at or before the character.
  auto it = std::upper_bound(std::begin(aRuns), std::end(aRuns), aChar,
                             [](char16_t c, const CaseRun& r) { return c < r.First; });
  if (it == std::begin(aRuns)) return aChar;
  const CaseRun& run = *(it - 1);
  if (aChar > run.Last || (aChar - run.First) % run.Stride != 0) return aChar;
  return static_cast<char16_t>(aChar + run.Delta);
}

}  // namespace

char16_t UpCaseChar(char16_t aChar) {
  if (aChar < 0x80) return aChar >= u'a' && aChar <= u'z' ? aChar - 32 : aChar;
  return MapChar(kUpperRuns, aChar);
}

char16_t LowCaseChar(char16_t aChar) {
  if (aChar < 0x80) return aChar >= u'A' && aChar <= u'Z' ? aChar + 32 : aChar;
  return MapChar(kLowerRuns, aChar);
}

bool IsLetterChar(char16_t aChar) {
  auto it = std::upper_bound(std::begin(kLetterRanges), std::end(kLetterRanges), aChar,
                             [](char16_t c, const LetterRange& r) { return c < r.First; });
  return it != std::begin(kLetterRanges) && aChar <= (it - 1)->Last;
}

String UpperCase(std::u16string_view aText) {
  String result(aText);
  for (auto& c : result) c = UpCaseChar(c);
  return result;
}

String LowerCase(std::u16string_view aText) {
  String result(aText);
  for (auto& c : result) c = LowCaseChar(c);
  return result;
}

bool SameText(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && UpCaseChar(a[i]) != UpCaseChar(b[i])) return false;
  return true;
}
