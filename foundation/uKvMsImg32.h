#pragma once
// The blending and gradient calls of the system's image library, and two-colour
// gradients (Windows only).
#include <windows.h>

#include "rtl/Color.h"

enum TKvGradientOrientation : uint8_t { goVertical, goHorizontal };

class TKvMsImg32 {
 public:
  static bool AlphaBlend(HDC aDcDest, int aXOriginDest, int aYOriginDest, int aWidthDest, int aHeightDest,
                         HDC aDcSrc, int aXOriginSrc, int aYOriginSrc, int aWidthSrc, int aHeightSrc,
                         BLENDFUNCTION aBlendFunc);
  static bool GradientFill(HDC aDc, TRIVERTEX* aVertex, ULONG aNumVertex, void* aMesh, ULONG aNumMesh, ULONG aMode);
  // From aFromColor at the rectangle's top or left edge to aToColor at the other.
  static void DrawGradient(HDC aDC, const RECT& aRect, TColor aFromColor, TColor aToColor,
                           TKvGradientOrientation aOrientation);
};
