#pragma once
// Points, sizes and rectangles of the window layer, laid out as Windows lays out POINT,
// SIZE and RECT (32-bit members in this order), so that they pass to Windows as they are.
#include <cstdint>

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int32_t cx = 0;
  int32_t cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  TPoint TopLeft() const { return {Left, Top}; }
  TPoint BottomRight() const { return {Right, Bottom}; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // Left and top inclusive, right and bottom exclusive.
  bool Contains(TPoint aPoint) const {
    return aPoint.X >= Left && aPoint.X < Right && aPoint.Y >= Top && aPoint.Y < Bottom;
  }
  void Offset(int32_t aDX, int32_t aDY) { Left += aDX; Right += aDX; Top += aDY; Bottom += aDY; }
  // Grows by aDX on the left and right and by aDY at the top and bottom (shrinks when negative).
  void Inflate(int32_t aDX, int32_t aDY) { Left -= aDX; Right += aDX; Top -= aDY; Bottom += aDY; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(int32_t aX, int32_t aY) { return {aX, aY}; }
inline TRect Rect(int32_t aLeft, int32_t aTop, int32_t aRight, int32_t aBottom) { return {aLeft, aTop, aRight, aBottom}; }
inline TRect Bounds(int32_t aLeft, int32_t aTop, int32_t aWidth, int32_t aHeight) {
  return {aLeft, aTop, aLeft + aWidth, aTop + aHeight};
}
