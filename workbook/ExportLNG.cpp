/*
 * Fills the first %s of a text; without one the text comes back unchanged.
 */
#include "ExportLNG.h"

String FormatText(std::u16string_view aFormat, const String& aArgument) {
  String result(aFormat);
  size_t at = result.find(u"%s");
  if (at != String::npos) result.replace(at, 2, aArgument);
  return result;
}
