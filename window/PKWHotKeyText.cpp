#include "PKWHotKeyText.h"

String FormatHotKeyText(TShortCut aShortCut, const String& aName) {
  return u"<" + ShortCutToText(aShortCut) + u"> " + aName + u"   ";
}
