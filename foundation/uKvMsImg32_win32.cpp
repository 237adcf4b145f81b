#include "uKvMsImg32.h"

bool TKvMsImg32::AlphaBlend(HDC aDcDest, int aXOriginDest, int aYOriginDest, int aWidthDest, int aHeightDest,
                            HDC aDcSrc, int aXOriginSrc, int aYOriginSrc, int aWidthSrc, int aHeightSrc,
                            BLENDFUNCTION aBlendFunc) {
  return ::AlphaBlend(aDcDest, aXOriginDest, aYOriginDest, aWidthDest, aHeightDest, aDcSrc, aXOriginSrc, aYOriginSrc,
                      aWidthSrc, aHeightSrc, aBlendFunc) != FALSE;
}

bool TKvMsImg32::GradientFill(HDC aDc, TRIVERTEX* aVertex, ULONG aNumVertex, void* aMesh, ULONG aNumMesh,
                              ULONG aMode) {
  return ::GradientFill(aDc, aVertex, aNumVertex, aMesh, aNumMesh, aMode) != FALSE;
}

namespace {
TRIVERTEX Vertex(LONG aX, LONG aY, TColor aColor) {
  const TColor rgb = ColorToRGB(aColor);
  return {aX,
          aY,
          static_cast<COLOR16>((rgb & 0xFF) << 8),
          static_cast<COLOR16>(((rgb >> 8) & 0xFF) << 8),
          static_cast<COLOR16>(((rgb >> 16) & 0xFF) << 8),
          0xFFFF};
}
}  // namespace

void TKvMsImg32::DrawGradient(HDC aDC, const RECT& aRect, TColor aFromColor, TColor aToColor,
                              TKvGradientOrientation aOrientation) {
  TRIVERTEX vertices[2] = {Vertex(aRect.left, aRect.top, aFromColor), Vertex(aRect.right, aRect.bottom, aToColor)};
  GRADIENT_RECT mesh = {0, 1};
  GradientFill(aDC, vertices, 2, &mesh, 1, aOrientation == goVertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}
