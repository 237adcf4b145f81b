#pragma once
// The six borders of a cell; "auto" style and clNone colour mean "not set here".
#include <array>
#include <cstdint>

#include "rtl/Color.h"
#include "rtl/RtlString.h"
#include "rtl/SmallSet.h"

enum TCellBorderStyle : uint8_t {
  ebAuto = 0, ebNone, ebThin, ebMedium, ebDashed, ebDotted, ebThick, ebDouble, ebHair, ebMediumDashed,
  ebDashDotted, ebMediumDashDotted, ebDashDotDotted, ebMediumDashDotDotted, ebSlantedDashDotted
};
enum TCellBorder : uint8_t {
  cbTop = 0, cbRight = 1, cbBottom = 2, cbLeft = 3, cbDiagonalDown = 4, cbDiagonalUp = 5
};
using TCellBorders = TSmallSet<TCellBorder, uint8_t>;

class TExportCellBorder {
 public:
  TCellBorderStyle Style() const { return fStyle; }
  TExportCellBorder& SetStyle(TCellBorderStyle aValue) { fStyle = aValue; return *this; }
  TColor Color() const { return fColor; }
  TExportCellBorder& SetColor(TColor aValue) { fColor = aValue; return *this; }

  void Assign(const TExportCellBorder& aSource) { *this = aSource; }
  // A style other than ebAuto and a colour other than clNone.
  void AssignNoDefaults(const TExportCellBorder& aSource);
  // As AssignNoDefaults, and ebNone does not count as set either.
  void AssignNoDefaultsNoNone(const TExportCellBorder& aSource);
  bool SameAs(const TExportCellBorder& aOther) const { return fStyle == aOther.fStyle && fColor == aOther.fColor; }
  String FootPrint() const;

 private:
  TCellBorderStyle fStyle = ebAuto;
  TColor fColor = clNone;
};

class TExportCellBorders {
 public:
  TExportCellBorder& GetI(TCellBorder aBorder) { return fBorders[aBorder]; }
  const TExportCellBorder& GetI(TCellBorder aBorder) const { return fBorders[aBorder]; }
  TExportCellBorder& Top() { return fBorders[cbTop]; }
  const TExportCellBorder& Top() const { return fBorders[cbTop]; }
  TExportCellBorder& Right() { return fBorders[cbRight]; }
  const TExportCellBorder& Right() const { return fBorders[cbRight]; }
  TExportCellBorder& Bottom() { return fBorders[cbBottom]; }
  const TExportCellBorder& Bottom() const { return fBorders[cbBottom]; }
  TExportCellBorder& Left() { return fBorders[cbLeft]; }
  const TExportCellBorder& Left() const { return fBorders[cbLeft]; }
  TExportCellBorder& DiagonalDown() { return fBorders[cbDiagonalDown]; }
  const TExportCellBorder& DiagonalDown() const { return fBorders[cbDiagonalDown]; }
  TExportCellBorder& DiagonalUp() { return fBorders[cbDiagonalUp]; }
  const TExportCellBorder& DiagonalUp() const { return fBorders[cbDiagonalUp]; }

  // The border gets the style and, unless aColor is clNone, the colour.
  TExportCellBorders& SetBorder(TCellBorder aBorder, TCellBorderStyle aStyle, TColor aColor);
  // The borders in the set as SetBorder; every other border gets ebNone.
  TExportCellBorders& SetBorders(TCellBorders aBorders, TCellBorderStyle aStyle, TColor aColor);

  void Assign(const TExportCellBorders& aSource) { *this = aSource; }
  void AssignNoDefaults(const TExportCellBorders& aSource);
  void AssignNoDefaultsNoNone(const TExportCellBorders& aSource);
  bool SameAs(const TExportCellBorders& aOther) const;
  String FootPrint() const;

 private:
  std::array<TExportCellBorder, 6> fBorders{};
};
