#include "uPKWTypes.h"

const char16_t* PKWDefaultStateName(TPKWState aState) {
  static const char16_t* const names[] = {u"Edit", u"Insert", u"Browse", u"Select", u"Please wait..."};
  return aState <= sReset ? names[aState] : u"";
}
