#include "StringReplace.h"

#include "CharCase.h"

namespace {

String ReplaceFound(std::u16string_view aText, std::u16string_view aSearched, std::u16string_view aFrom,
                    std::u16string_view aTo) {
  if (aFrom.empty()) return String(aText);
  String result;
  size_t pos = 0;
  for (size_t at; (at = aSearched.find(aFrom, pos)) != std::u16string_view::npos; pos = at + aFrom.size()) {
    result.append(aText.substr(pos, at - pos));
    result.append(aTo);
  }
  result.append(aText.substr(pos));
  return result;
}

}  // namespace

String ReplaceAll(std::u16string_view aText, std::u16string_view aFrom, std::u16string_view aTo) {
  return ReplaceFound(aText, aText, aFrom, aTo);
}

String ReplaceAllIgnoreCase(std::u16string_view aText, std::u16string_view aFrom, std::u16string_view aTo) {
  return ReplaceFound(aText, LowerCase(aText), LowerCase(aFrom), aTo);
}
