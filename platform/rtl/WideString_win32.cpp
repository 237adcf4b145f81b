#include "WideString.h"

BSTR StringToBstr(const String& aText) {
  BSTR result = SysAllocStringLen(WidePtr(aText), static_cast<UINT>(aText.size()));
  if (result == nullptr) throw Exception(u"Out of memory while allocating a text");
  return result;
}

String BstrToString(BSTR aText) {
  if (aText == nullptr) return String();
  return FromWide(aText, SysStringLen(aText));
}
