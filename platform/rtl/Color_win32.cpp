/*
 * Turns negative colour values, whose low byte is a system colour index, into RGB.
 */
#include <windows.h>

#include "Color.h"

TColor ColorToRGB(TColor aColor) {
  if (aColor < 0) return static_cast<TColor>(GetSysColor(aColor & 0xFF));
  return aColor;
}
