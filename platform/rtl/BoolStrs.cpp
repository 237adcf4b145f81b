#include "BoolStrs.h"

#include "CharCase.h"

std::vector<String> TrueBoolStrs;
std::vector<String> FalseBoolStrs;

namespace {
bool IsOneOf(const String& aText, const std::vector<String>& aWords, const char16_t* aDefault) {
  if (aWords.empty()) return SameText(aText, aDefault);
  for (const String& word : aWords)
    if (SameText(aText, word)) return true;
  return false;
}
}  // namespace

bool TryBoolStrToBool(const String& aText, bool& aValue) {
  if (IsOneOf(aText, TrueBoolStrs, u"True")) {
    aValue = true;
    return true;
  }
  if (IsOneOf(aText, FalseBoolStrs, u"False")) {
    aValue = false;
    return true;
  }
  return false;
}
