/*
 * Holds the values of one row between reading and import: a layout reader creates the item with
 * its name and fills in the rest, and the import only reads it. Nothing is checked here, so ranges
 * are enforced where values are read or converted.
 */
#pragma once
// One panel row of a cutting list; sizes in millimetres.
#include <cstdint>
#include <memory>
#include <vector>

#include "rtl/RtlString.h"

class TArRvlItem {
 public:
  explicit TArRvlItem(const String& aName) : theName(aName) {}

  const String& Name() const { return theName; }
  void SetName(const String& aValue) { theName = aValue; }
  double Length() const { return theLength; }
  void SetLength(double aValue) { theLength = aValue; }
  double Width() const { return theWidth; }
  void SetWidth(double aValue) { theWidth = aValue; }
  double Thickness() const { return theThickness; }
  void SetThickness(double aValue) { theThickness = aValue; }
  const String& Color() const { return theColor; }
  void SetColor(const String& aValue) { theColor = aValue; }
  int32_t Quantity() const { return theQuantity; }
  void SetQuantity(int32_t aValue) { theQuantity = aValue; }
  // Edge bands; only the layout with band columns sets them.
  bool BandLeft() const { return theBandLeft; }
  void SetBandLeft(bool aValue) { theBandLeft = aValue; }
  bool BandTop() const { return theBandTop; }
  void SetBandTop(bool aValue) { theBandTop = aValue; }
  bool BandRight() const { return theBandRight; }
  void SetBandRight(bool aValue) { theBandRight = aValue; }
  bool BandBottom() const { return theBandBottom; }
  void SetBandBottom(bool aValue) { theBandBottom = aValue; }

 private:
  String theName;
  double theLength = 0;
  double theWidth = 0;
  double theThickness = 0;
  // May stay empty when the colour cell is empty; the material key then ends with its colon.
  String theColor;
  // Pieces per single group; the import multiplies it by the group's quantity.
  int32_t theQuantity = 0;
  // These flags name the sides only; the band itself is chosen per material key.
  bool theBandLeft = false;
  bool theBandTop = false;
  bool theBandRight = false;
  bool theBandBottom = false;
};

// An owning list of panel rows.
using TArRvlItems = std::vector<std::unique_ptr<TArRvlItem>>;
